/*
 * Checks the animator: its parameters, state playback, clip events, transitions and the refusal of
 * broken controllers. The fixture gives an animator a freshly built controller and lists the clip
 * events it hears, so the order and number of entries show how time was spent. Time moves in two
 * ways: a runtime step runs a whole frame, with time scale and active state taken into account,
 * while Advance moves one animator directly. The last tests spoil a valid controller one way at a
 * time and read a controller from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/Animator.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::GameObject;

constexpr const char* kShootState = "Base Layer.Weapon Shoot Blend Tree";

// Builds a new controller on each call, so a test may change the one it gets. No default state is
// named, and an animator then begins in Idle, the first state added. Except for Loop, the states
// last one second, so seconds and normalized time are the same number in them.
std::shared_ptr<AnimatorController> FighterController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Fighter";
    c->AddParameter("Shoot", AnimatorParameterType::Trigger);
    c->AddParameter("WeaponSwap", AnimatorParameterType::Trigger);
    c->AddParameter("CurrentWeapon", AnimatorParameterType::Float).defaultFloat = 1.0f;
    c->AddParameter("Crouch", AnimatorParameterType::Bool);
    c->AddParameter("Ammo", AnimatorParameterType::Int).defaultInt = 3;
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Idle", 1.0f).loop = true;
    layer.AddState("Weapon Shoot Blend Tree", 1.0f).AddEvent("Shoot", 0.25f).AddEvent("Recoil", 0.5f);
    auto& loop = layer.AddState("Loop", 0.4f);
    loop.loop = true;
    loop.AddEvent("Tick", 0.0f).AddEvent("Step", 0.2f);
    layer.AddState("Crouched", 1.0f);
    // An empty source name means any state. This transition waits for a trigger, while the next
    // one has no condition and is taken on its exit time alone.
    layer.AddTransition("", "Weapon Shoot Blend Tree").When(AnimatorConditionMode::If, "Shoot");
    layer.AddTransition("Weapon Shoot Blend Tree", "Idle").hasExitTime = true;
    // Both conditions must hold. Ammo starts at 3, which is above 2, so from the defaults setting
    // Crouch is enough to leave Idle.
    layer.AddTransition("Idle", "Crouched")
        .When(AnimatorConditionMode::If, "Crouch")
        .When(AnimatorConditionMode::Greater, "Ammo", 2.0f);
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : animator(GameObject::Create("Fighter").AddComponent<Animator>(FighterController())) {
        for (const char* name : {"Shoot", "Recoil", "Tick", "Step"}) {
            // The name is captured as a pointer to a string literal, so it stays valid after the
            // loop has ended.
            animator.OnAnimationEvent(name).Add([this, name](const AnimationEvent& e) {
                fired.push_back(e.functionName);
                EXPECT_EQ(e.functionName, name);
            });
        }
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& f : fired)
            n += f == name ? 1 : 0;
        return n;
    }
    // Takes the bare state name or the full path with the layer's name in front; the tests use
    // both.
    bool InState(const char* name) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(name); }

    // Declared first because members are built in this order: the runtime is there before the
    // constructor creates the object, and it outlives the members below.
    engine::Runtime runtime;
    Animator& animator;
    std::vector<std::string> fired;
};

TEST_F(AnimatorTest, ParametersSetResetAndRead) {
    EXPECT_EQ(animator.GetFloat("CurrentWeapon"), 1.0f);  // defaults
    EXPECT_EQ(animator.GetInteger("Ammo"), 3);
    EXPECT_FALSE(animator.GetBool("Crouch"));

    animator.SetFloat("CurrentWeapon", 4.0f);
    // A name and its hash reach the same parameter. Ammo is set by hash and read by name,
    // CurrentWeapon the other way round.
    animator.SetInteger(Animator::StringToHash("Ammo"), 7);
    animator.SetBool("Crouch", true);
    animator.SetTrigger("WeaponSwap");
    EXPECT_EQ(animator.GetFloat(Animator::StringToHash("CurrentWeapon")), 4.0f);
    EXPECT_EQ(animator.GetInteger("Ammo"), 7);
    EXPECT_TRUE(animator.GetBool("Crouch"));
    EXPECT_TRUE(animator.GetBool("WeaponSwap"));
    animator.ResetTrigger("WeaponSwap");
    EXPECT_FALSE(animator.GetBool("WeaponSwap"));

    {
        // A wrong name or type is reported as a warning and not thrown: the write is ignored, and
        // reading an unknown float gives 0.
        engine::LogCapture log;
        animator.SetFloat("NoSuchParameter", 1.0f);
        animator.SetFloat("Crouch", 2.0f);  // a bool
        EXPECT_EQ(animator.GetFloat("NoSuchParameter"), 0.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'NoSuchParameter' does not exist"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Crouch' is a Bool, not a Float"));
    }
    EXPECT_TRUE(animator.GetBool("Crouch"));  // unchanged by the mistyped call

    // Puts the parameters back to the controller's defaults, so CurrentWeapon goes from 4 to 1.
    animator.Rebind();
    EXPECT_EQ(animator.GetFloat("CurrentWeapon"), 1.0f);
    EXPECT_FALSE(animator.GetBool("Crouch"));
    EXPECT_TRUE(animator.HasParameter("Ammo"));
    EXPECT_FALSE(animator.HasParameter("ammo"));
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));  // CRC-32 check value
}

// A controller is checked and laid out once for all its animators; each animator still keeps its own
// parameters and states, and a controller that is gone is never mistaken for a new one.
TEST_F(AnimatorTest, AnimatorsOfOneControllerKeepTheirOwnState) {
    const std::shared_ptr<const AnimatorController> shared = FighterController();
    Animator& first = GameObject::Create("First").AddComponent<Animator>(shared);
    Animator& second = GameObject::Create("Second").AddComponent<Animator>(shared);
    first.SetInteger("Ammo", 9);
    first.SetBool("Crouch", true);
    first.Play("Loop");
    EXPECT_EQ(second.GetInteger("Ammo"), 3);
    EXPECT_FALSE(second.GetBool("Crouch"));
    EXPECT_TRUE(first.GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    EXPECT_TRUE(second.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Each round drops one controller and makes another, which may land at the same address. If
    // the shared layout were found by address alone, the new animator could be given the old
    // controller's parameters, and the checks on Ammo and Only would show it.
    for (int round = 0; round < 3; ++round) {
        {
            auto small = std::make_shared<AnimatorController>();
            small->name = "Small";
            small->AddParameter("Only", AnimatorParameterType::Float);
            Animator& brief = GameObject::Create("Brief").AddComponent<Animator>(small);
            EXPECT_TRUE(brief.HasParameter("Only"));
            // Ends the animator's hold on the controller, so that it can be freed when the block
            // closes.
            brief.SetController(nullptr);
        }
        Animator& next = GameObject::Create("Next").AddComponent<Animator>(FighterController());
        EXPECT_TRUE(next.HasParameter("Ammo"));
        EXPECT_FALSE(next.HasParameter("Only"));
    }
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingAsScaledTimePasses) {
    ASSERT_TRUE(animator.Play(Animator::StringToHash(kShootState), 0, 0.0f));
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_TRUE(fired.empty());  // 0.2 s: before the shot
    // Goes from 0.2 to 0.3 s and so crosses the Shoot event at 0.25 s.
    runtime.Step(0.1f);
    EXPECT_EQ(fired, std::vector<std::string>{"Shoot"});
    // Two more seconds pass Recoil at 0.5 s and the end at 1 s. Idle has no events, so the list
    // stops at two entries.
    for (int i = 0; i < 20; ++i)
        runtime.Step(0.1f);  // past the end; its exit-time transition goes to Idle
    EXPECT_EQ(fired, (std::vector<std::string>{"Shoot", "Recoil"}));

    // One long step passes both events, in time order.
    fired.clear();
    animator.Play("Weapon Shoot Blend Tree");
    animator.Advance(2.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Shoot", "Recoil"}));

    // Exactly reaching an event time fires it once, not again from there.
    fired.clear();
    animator.Play("Weapon Shoot Blend Tree");
    // A step includes the time it ends on but not the time it starts from: 0 to 0.25 fires Shoot,
    // 0.25 to 0.35 does not. The exception is the point where playback begins, which counts too.
    animator.Advance(0.25f);
    animator.Advance(0.1f);
    EXPECT_EQ(fired, std::vector<std::string>{"Shoot"});
}

TEST_F(AnimatorTest, ReplayingRestartsAtZero) {
    animator.Play(kShootState, 0);
    animator.Advance(0.3f);
    EXPECT_EQ(Count("Shoot"), 1);
    // Play on the running state is not ignored. Time drops from 0.3 to 0 at once, so the next 0.3
    // s cross 0.25 a second time and never get to Recoil at 0.5.
    animator.Play(kShootState, 0);  // again while it plays
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator.Advance(0.3f);
    EXPECT_EQ(Count("Shoot"), 2);
    EXPECT_EQ(Count("Recoil"), 0);

    // Playing twice before time passes is one restart.
    animator.Play(kShootState, 0);
    animator.Play(kShootState, 0);
    animator.Advance(0.3f);
    EXPECT_EQ(Count("Shoot"), 3);

    // Starting half-way skips the earlier event and fires the one where playback starts.
    animator.Play(kShootState, 0, 0.5f);
    // The start offset is normalized. In this clip of one second, 0.5 is also 0.5 s, exactly where
    // Recoil lies.
    animator.Advance(0.1f);
    EXPECT_EQ(Count("Shoot"), 3);
    EXPECT_EQ(Count("Recoil"), 1);

    // A handler that replays the state ends that step: the later event waits for the new pass.
    fired.clear();
    // Runs after the fixture's own handler, which has already listed this event. The count is thus
    // 1 on the first pass, which replays, and 2 on the second, which plays on to Recoil. Without
    // the count check each pass would restart the state.
    animator.OnAnimationEvent("Shoot").Add([this](const AnimationEvent&) {
        if (Count("Shoot") == 1)
            animator.Play(kShootState, 0);
    });
    animator.Play(kShootState, 0);
    animator.Advance(1.0f);
    // The step was cut off at 0.25 s and its remaining 0.75 s were not spent on the new pass;
    // otherwise a second Shoot would be listed here.
    EXPECT_EQ(fired, std::vector<std::string>{"Shoot"});
    animator.Advance(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Shoot", "Shoot", "Recoil"}));
}

// Tick lies at time 0, so it fires when playback starts and again at each wrap. Two passes raise
// it three times, because the end of the second is already the start of the third.
TEST_F(AnimatorTest, LoopingStateRaisesItsEventsOnEveryPass) {
    animator.Play("Loop");
    for (int i = 0; i < 8; ++i)
        animator.Advance(0.1f);   // 0.8 s: two passes of 0.4 s
    EXPECT_EQ(Count("Tick"), 3);  // at 0, 0.4 and 0.8
    EXPECT_EQ(Count("Step"), 2);  // at 0.2 and 0.6
    // Normalized time keeps counting passes and does not go back to 0: 0.8 s in a clip of 0.4 s
    // gives 2.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);

    fired.clear();
    animator.Play("Loop");
    animator.Advance(0.8f);  // the same two passes in one step
    EXPECT_EQ(fired, (std::vector<std::string>{"Tick", "Step", "Tick", "Step", "Tick"}));
}

TEST_F(AnimatorTest, SpeedTimeScaleAndUpdateMode) {
    animator.speed(0.5f);
    animator.Play(kShootState);
    runtime.Step(0.4f);  // 0.2 s of clip
    EXPECT_EQ(Count("Shoot"), 0);
    runtime.Step(0.2f);  // 0.3 s
    EXPECT_EQ(Count("Shoot"), 1);
    EXPECT_THROW(animator.speed(-1.0f), std::invalid_argument);

    // Time scale 0.1 (set now, in force from the next frame): a real second is 0.1 s of game time.
    animator.speed(1.0f);
    animator.Play(kShootState);
    runtime.SetTimeScale(0.1f);
    runtime.Step(1.0f);
    runtime.Step(1.0f);
    EXPECT_EQ(Count("Shoot"), 1);  // 0.2 s of clip
    // Takes the clip from 0.2 to 0.3 s, over the event at 0.25 s.
    runtime.Step(1.0f);
    EXPECT_EQ(Count("Shoot"), 2);

    // Stopped time: nothing moves, nothing fires.
    animator.Play(kShootState);
    runtime.SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i)
        runtime.Step(1.0f);
    EXPECT_EQ(Count("Shoot"), 2);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // An animator on real time ignores the time scale.
    animator.updateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // The time scale is still 0 and the clip still at 0, so real time alone carries it past 0.25
    // s.
    runtime.Step(0.3f);
    EXPECT_EQ(Count("Shoot"), 3);
}

TEST_F(AnimatorTest, TransitionsConsumeTriggersAndHonourExitTime) {
    EXPECT_TRUE(InState("Idle"));
    animator.SetTrigger("Shoot");
    // The transition is taken first and the step's whole 0.1 s is then spent in the new state,
    // which is why normalized time reads 0.1 and not 0.
    runtime.Step(0.1f);
    EXPECT_TRUE(InState(kShootState));
    EXPECT_TRUE(InState("Weapon Shoot Blend Tree"));
    EXPECT_FALSE(animator.GetBool("Shoot"));  // consumed
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);

    // Together with the step above these make 1.0 s, the clip's length. Transitions are tested
    // before time moves, so leaving the state takes one step more.
    for (int i = 0; i < 9; ++i)
        runtime.Step(0.1f);
    EXPECT_TRUE(InState(kShootState));  // the exit time is reached at the end of this step
    runtime.Step(0.1f);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_EQ(Count("Shoot"), 1);

    // Every condition of a transition must hold.
    animator.SetBool("Crouch", true);
    // Greater is strict: 2 is not above the limit of 2, so the animator stays in Idle until Ammo
    // is 3.
    animator.SetInteger("Ammo", 2);
    runtime.Step(0.1f);
    EXPECT_TRUE(InState("Idle"));
    animator.SetInteger("Ammo", 3);
    runtime.Step(0.1f);
    EXPECT_TRUE(InState("Crouched"));

    // An any-state transition does not restart the state it leads to unless allowed.
    animator.Play(kShootState);
    animator.Advance(0.3f);
    // The state is already playing, so time runs on from 0.3 to 0.4. A trigger is cleared by the
    // transition that takes it, and here none does.
    animator.SetTrigger("Shoot");
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
    EXPECT_TRUE(animator.GetBool("Shoot"));  // nothing took it
}

TEST_F(AnimatorTest, PlayOfAnUnknownStateOrLayerIsReportedAndIgnored) {
    engine::LogCapture log;
    EXPECT_FALSE(animator.Play("Dance"));
    EXPECT_FALSE(animator.Play("Idle", 3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "state 'Dance' could not be found"));
    EXPECT_TRUE(InState("Idle"));
    // Play answers a missing layer with false, but asking for the state of a missing layer throws.
    // The controller has one layer, so index 1 is already out of range.
    EXPECT_THROW(animator.GetCurrentAnimatorStateInfo(1), std::out_of_range);
}

TEST_F(AnimatorTest, InactiveDisabledAndDestroyedAnimatorsDoNotStep) {
    animator.Play(kShootState);
    animator.enabled(false);
    // A full second would pass both events, so an empty list shows that no time was spent. The
    // clip is still at 0 after the disabled and the inactive step, and the later 0.3 s fire Shoot
    // alone.
    runtime.Step(1.0f);
    EXPECT_TRUE(fired.empty());
    animator.enabled(true);
    animator.gameObject().SetActive(false);
    runtime.Step(1.0f);
    EXPECT_TRUE(fired.empty());
    animator.gameObject().SetActive(true);
    runtime.Step(0.3f);
    EXPECT_EQ(fired, std::vector<std::string>{"Shoot"});

    engine::Destroy(animator.gameObject());
    // This frame still moves the clip from 0.3 to 0.6 s and fires Recoil. The next one finds no
    // animator, and the count is read from the fixture's list, not from the destroyed object.
    runtime.Step(0.3f);  // destroyed at the end of this frame
    runtime.Step(0.3f);
    EXPECT_EQ(Count("Recoil"), 1);
}

TEST(AnimatorControllerChecks, BadControllersAreRefused) {
    engine::Runtime runtime;
    GameObject& go = GameObject::Create("Broken");
    // Spoils a fresh, valid controller in one way and expects AddComponent to throw. The unspoiled
    // one accepted at the end shows that the refusals come from the change and not from the base.
    const auto refused = [&](const std::function<void(AnimatorController&)>& spoil) {
        auto c = FighterController();
        spoil(*c);
        EXPECT_THROW(go.AddComponent<Animator>(c), std::invalid_argument);
    };
    refused([](AnimatorController& c) { c.layers[0].AddState("Idle"); });
    refused([](AnimatorController& c) { c.AddParameter("Ammo", AnimatorParameterType::Float); });
    // The event lies at 1.5 s in a clip that lasts 1 s.
    refused([](AnimatorController& c) { c.layers[0].states[1].AddEvent("Late", 1.5f); });
    refused([](AnimatorController& c) { c.layers[0].states[0].length = 0.0f; });
    refused([](AnimatorController& c) { c.layers[0].states[0].speed = -1.0f; });
    refused([](AnimatorController& c) { c.layers[0].defaultState = "Nowhere"; });
    refused([](AnimatorController& c) { c.layers[0].AddTransition("Idle", "Nowhere").hasExitTime = true; });
    // Has neither a condition nor an exit time, so nothing would say when to take it.
    refused([](AnimatorController& c) { c.layers[0].AddTransition("Idle", "Loop"); });
    // Greater compares numbers, and Crouch is a Bool.
    refused([](AnimatorController& c) {
        c.layers[0].AddTransition("Idle", "Loop").When(AnimatorConditionMode::Greater, "Crouch");
    });
    refused([](AnimatorController& c) {
        c.layers[0].AddTransition("Idle", "Loop").When(AnimatorConditionMode::If, "Missing");
    });
    EXPECT_NO_THROW(go.AddComponent<Animator>(FighterController()));
    EXPECT_NO_THROW(go.AddComponent<Animator>());  // no controller: nothing to play
}

TEST(AnimatorControllerJson, ReadsTheResourceForm) {
    // Fields may be left out. The transition names no source state and still leads out of Run, and
    // states without a speed or events are accepted.
    const auto j = nlohmann::json::parse(R"({
        "name": "Enemy",
        "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "RandomRun", "type": "Float", "defaultFloat": 2}],
        "layers": [{"name": "Base Layer", "defaultState": "Run",
                    "states": [{"name": "Run", "length": 0.8, "loop": true},
                               {"name": "Attack", "length": 1.2, "speed": 2,
                                "events": [{"function": "Hit", "time": 0.6, "intParameter": 4}]}],
                    "transitions": [{"to": "Attack", "conditions": [{"mode": "If", "parameter": "Attack"}]}]}]})");
    auto controller = std::make_shared<AnimatorController>(j.get<AnimatorController>());
    EXPECT_EQ(controller->layers.at(0).states.at(1).events.at(0).intParameter, 4);

    engine::Runtime runtime;
    auto& animator = GameObject::Create("Enemy").AddComponent<Animator>(controller);
    EXPECT_EQ(animator.GetFloat("RandomRun"), 2.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    int hits = 0;
    animator.OnAnimationEvent("Hit").Add([&](const AnimationEvent& e) { hits += e.intParameter; });
    animator.SetTrigger("Attack");
    runtime.Step(0.25f);  // 0.5 s of a clip whose event is at 0.6 s
    EXPECT_EQ(hits, 0);
    // At the state's speed of 2 this adds 0.2 s and brings the clip to 0.7 s, past the event at
    // 0.6 s. The total of 4 also shows that the event fired just once.
    runtime.Step(0.1f);
    EXPECT_EQ(hits, 4);

    // An unknown type name is refused and does not fall back to a default type.
    EXPECT_THROW(nlohmann::json::parse(R"({"name": "x", "type": "Vector"})").get<engine::AnimatorParameter>(),
                 std::invalid_argument);
}

}  // namespace
