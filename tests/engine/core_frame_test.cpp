// The frame loop: phase order, fixed steps, clocks, frame hooks, services.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core_test_support.h"

namespace {

using coretest::Journal;
using Lines = std::vector<std::string>;

// Journals each callback it gets. Its Update also asks for a destruction and starts two routines,
// so the journal of one frame shows where the deferred work lands between the callbacks.
class Stepper : public engine::Component {
public:
    explicit Stepper(Journal& j) : j_(j) {}
    // Empty until the test assigns it, so the first frame asks for no destruction.
    engine::Handle<engine::GameObject> doomed;

protected:
    void Start() override { j_.Add("Start"); }
    void FixedUpdate() override { j_.Add("FixedUpdate"); }
    void Update() override {
        j_.Add("Update");
        if (doomed)
            engine::Destroy(*doomed);
        // The "routine" line seen in one frame comes from the routine started by Update in the
        // frame before, so a first frame has none.
        StartRoutine([this]() -> engine::Routine {
            co_await engine::NextFrame();
            j_.Add("routine");
        });
        // Awaited in the middle of a frame, this wait ends with that same frame, so each frame
        // shows the line of its own routine.
        StartRoutine([this]() -> engine::Routine {
            co_await engine::WaitForEndOfFrame();
            j_.Add("end-of-frame wait");
        });
    }
    void LateUpdate() override { j_.Add("LateUpdate"); }

private:
    Journal& j_;
};

// Marks the moment when a requested destruction is really carried out.
class Doomed : public engine::Component {
public:
    explicit Doomed(Journal& j) : j_(j) {}

protected:
    void OnDestroy() override { j_.Add("OnDestroy"); }

private:
    Journal& j_;
};

TEST(CoreFrame, OneFrameRunsItsPhasesInOrder) {
    // Declared before the runtime so that it is destroyed after it; hooks and components keep
    // references to it.
    Journal j;
    engine::Runtime runtime;
    const engine::FramePhase phases[] = {engine::FramePhase::FrameStart,  engine::FramePhase::FixedStep,
                                         engine::FramePhase::AfterUpdate, engine::FramePhase::AfterRoutines,
                                         engine::FramePhase::Animators,   engine::FramePhase::AfterLateUpdate,
                                         engine::FramePhase::Draw,        engine::FramePhase::EndOfFrame,
                                         engine::FramePhase::FrameEnd};
    for (engine::FramePhase p : phases) {
        // The hook outlives the loop pass, so it takes p by value. A reference would dangle once
        // the loop moves on.
        runtime.AddFrameHook(p, engine::FramePhaseName(p), [&j, p] { j.Add(engine::FramePhaseName(p)); });
    }
    auto& stepper = engine::GameObject::Create("Stepper").AddComponent<Stepper>(j);
    auto& doomed = engine::GameObject::Create("Doomed");
    doomed.AddComponent<Doomed>(j);
    // A warm-up frame: it uses up Start and leaves a routine waiting for the next frame.
    runtime.Step(0.02f);  // one fixed step
    // Drops the lines of the warm-up frame, so that the comparison below sees one settled frame.
    j.Take();
    stepper.doomed = doomed;
    runtime.Step(0.02f);
    // A hook runs after the engine's own work of its phase: "FixedStep" follows FixedUpdate and
    // "AfterRoutines" follows the resumed routine. Destroy is called in Update, yet OnDestroy
    // comes after EndOfFrame and just before FrameEnd.
    EXPECT_EQ(j.Take(), (Lines{"FrameStart", "FixedUpdate", "FixedStep", "Update", "AfterUpdate", "routine",
                               "AfterRoutines", "Animators", "LateUpdate", "AfterLateUpdate", "Draw",
                               "end-of-frame wait", "EndOfFrame", "OnDestroy", "FrameEnd"}));
}

// Counts fixed steps and keeps the delta time read in the latest one.
class FixedCounter : public engine::Component {
public:
    int steps = 0;
    float deltaSeen = 0.0f;

protected:
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime gives the length of the step, not that of the frame.
        deltaSeen = engine::Time::deltaTime();
        EXPECT_TRUE(engine::Time::inFixedTimeStep());
    }
};

TEST(CoreFrame, FixedStepsComeFromAccumulatedScaledTime) {
    engine::Runtime runtime;
    auto& counter = engine::GameObject::Create("C").AddComponent<FixedCounter>();
    std::vector<int> perFrame;
    for (int i = 0; i < 4; ++i) {
        const int before = counter.steps;
        // Frame 1 has 0.05 s: two steps of 0.02 s, 0.01 s left over. Frame 2 has 0.06 s: three
        // steps, nothing left. The pattern then repeats.
        runtime.Step(0.05f);  // 2.5 fixed steps per frame
        perFrame.push_back(counter.steps - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3}));
    EXPECT_FLOAT_EQ(counter.deltaSeen, 0.02f);
    EXPECT_FALSE(engine::Time::inFixedTimeStep());

    // Half speed: 40 frames of 0.05 s real time make 1 s of scaled time, 50 fixed steps.
    engine::Time::timeScale(0.5f);
    // Steps are compared as differences because the counter runs on through the whole test.
    const int before = counter.steps;
    // Each frame adds 0.025 s of scaled time, so most frames make one step and the leftovers add
    // up to a second one in every fourth frame: 5 steps in 4 frames, 50 in 40.
    runtime.RunFrames(40, 0.05f);
    EXPECT_EQ(counter.steps - before, 50);
    // At scale 0 a frame adds nothing to the accumulated time, so no fixed step becomes due.
    engine::Time::timeScale(0.0f);
    const int frozen = counter.steps;
    runtime.RunFrames(10, 0.05f);
    EXPECT_EQ(counter.steps, frozen);

    // With a step of 0.5 s, four frames of 0.25 s make 1 s and thus two steps. The step length can
    // be changed while the runtime lives.
    engine::Time::fixedDeltaTime(0.5f);
    engine::Time::timeScale(1.0f);
    const int slow = counter.steps;
    runtime.RunFrames(4, 0.25f);
    EXPECT_EQ(counter.steps - slow, 2);
    // A step of no length could never use up the accumulated time, so it is refused.
    EXPECT_THROW(engine::Time::fixedDeltaTime(0.0f), std::invalid_argument);
}

// Changes the time scale in the middle of frame 2 and records the delta of each frame, which shows
// when the change takes hold.
class ScaleSetter : public engine::Component {
public:
    std::vector<float> deltas;

protected:
    void Update() override {
        // Recorded before the change below. That the second entry is still 0.25 says little; the
        // third one, 0.125, is the first at half speed.
        deltas.push_back(engine::Time::deltaTime());
        // The count is already 1 in the first Update, so this is the second frame.
        if (engine::Time::frameCount() == 2)
            engine::Time::timeScale(0.5f);
    }
};

TEST(CoreFrame, ClocksAdvancePerFrameAndATimeScaleChangeAppliesFromTheNextFrame) {
    engine::Runtime runtime;
    // The count starts at 0 and goes up as a frame begins.
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), -1);
    // The target rate is set and read back; the frame lengths in this test come from the arguments
    // of RunFrames.
    engine::Time::targetFrameRate(60);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);

    auto& setter = engine::GameObject::Create("S").AddComponent<ScaleSetter>();
    runtime.RunFrames(4, 0.25f);
    // Exact comparison works here because 0.25 and 0.125 have exact binary forms.
    EXPECT_EQ(setter.deltas, (std::vector<float>{0.25f, 0.25f, 0.125f, 0.125f}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(engine::Time::frameCount(), 4);
    // Scaled time is 0.25 + 0.25 + 0.125 + 0.125 = 0.75, while the unscaled and real-time clocks
    // get four full frames of 0.25.
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.75f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.125f);

    EXPECT_THROW(engine::Time::timeScale(-1.0f), std::invalid_argument);
    // NaN needs its own check in the engine, since a plain test for "less than zero" is false for
    // it.
    EXPECT_THROW(engine::Time::timeScale(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    // A frame length must be finite and not negative; the same exception type reports both cases.
    EXPECT_THROW(runtime.Step(-0.1f), std::invalid_argument);
    EXPECT_THROW(runtime.Step(std::numeric_limits<float>::infinity()), std::invalid_argument);
}

// Calls Step from a hook, that is, while another Step is running.
TEST(CoreFrame, StepIsNotReentrant) {
    engine::Runtime runtime;
    bool refused = false;
    runtime.AddFrameHook(engine::FramePhase::AfterUpdate, "reenter", [&] {
        // Caught inside the hook, because an exception that leaves a hook is logged by the frame
        // loop and would not reach the test.
        try {
            runtime.Step(0.1f);
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    runtime.Step(0.1f);
    EXPECT_TRUE(refused);
    // The refused call did not advance the clock: one frame, not two.
    EXPECT_EQ(engine::Time::frameCount(), 1);
}

// The hooks are registered as 10, 5, 0 but run as 0, 5, 10, so the order number decides and not
// the order of registration.
TEST(CoreFrame, HooksRunByOrderCanBeRemovedAndFailAlone) {
    engine::Runtime runtime;
    engine::LogCapture log;
    Journal j;
    engine::FrameHookToken late;
    runtime.AddFrameHook(
        engine::FramePhase::Draw, "second", [&] { j.Add("second"); }, 10);
    // Sits between the other two, so "second" appears only if the loop goes on after a failed
    // hook.
    runtime.AddFrameHook(
        engine::FramePhase::Draw, "broken", [] { throw std::runtime_error("hook exploded"); }, 5);
    runtime.AddFrameHook(
        engine::FramePhase::Draw, "first",
        [&] {
            j.Add("first");
            // The token is empty until the hook is added, which keeps later frames from adding it
            // again while it is held.
            if (!late)
                late = runtime.AddFrameHook(
                    engine::FramePhase::Draw, "late", [&] { j.Add("late"); }, 0);
        },
        0);
    runtime.Step(0.1f);
    EXPECT_EQ(j.Take(), (Lines{"first", "second"}));  // a hook added during its phase waits for the next run
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "hook exploded"));
    // The log entry names the hook that failed, not just the message of the exception.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'broken'"));
    runtime.Step(0.1f);
    // "late" has the same order number as "first" and was added after it, so it runs second.
    EXPECT_EQ(j.Take(), (Lines{"first", "late", "second"}));
    // The result tells whether a hook was removed; a used token is harmless and gives false.
    EXPECT_TRUE(runtime.RemoveFrameHook(late));
    EXPECT_FALSE(runtime.RemoveFrameHook(late));
    runtime.Step(0.1f);
    EXPECT_EQ(j.Take(), (Lines{"first", "second"}));
}

// A static way to the journal for types that are built without a journal argument. It must be set
// before one of them is destroyed, since their destructors and OnDestroy use it unchecked.
struct Tracker {
    static inline Journal* journal = nullptr;
};

// A service that takes the runtime in its constructor, hooks into the frame and listens for
// destroyed objects.
class TweenLikeService {
public:
    explicit TweenLikeService(engine::Runtime& runtime) : runtime_(runtime) {
        hook_ = runtime.AddFrameHook(engine::FramePhase::AfterRoutines, "tweens", [this] { ++steps; });
        // Keeps the ID and not a pointer, because the object is about to go away.
        runtime.OnDestroying().Add([this](engine::Object& o) { destroyed.push_back(o.GetInstanceID()); });
    }
    // Still calls the runtime, so services must be destroyed while its hooks and its object count
    // can be used.
    ~TweenLikeService() {
        runtime_.RemoveFrameHook(hook_);
        Tracker::journal->Add("service gone, objects left: " + std::to_string(runtime_.ObjectCount()));
    }
    int steps = 0;
    std::vector<int> destroyed;

private:
    engine::Runtime& runtime_;
    engine::FrameHookToken hook_;
};

// A service without a constructor argument; Service accepts both forms.
class PlainService {
public:
    ~PlainService() { Tracker::journal->Add("plain gone"); }
};

// Puts the end of an object into the same journal as the end of the services, so that their order
// can be compared.
class Owner : public engine::Component {
protected:
    void OnDestroy() override { Tracker::journal->Add("object destroyed"); }
};

// The inner scope ends the runtime before the journal is read.
TEST(CoreFrame, ServicesLiveInTheRuntimeAndGoAfterTheWorldNewestFirst) {
    Journal j;
    Tracker::journal = &j;
    {
        engine::Runtime runtime;
        TweenLikeService& tweens = runtime.Service<TweenLikeService>();
        EXPECT_EQ(&runtime.Service<TweenLikeService>(), &tweens);
        // FindService only looks and gives null for a service that was never asked for; Service
        // creates it.
        EXPECT_EQ(runtime.FindService<PlainService>(), nullptr);
        runtime.Service<PlainService>();
        auto& go = engine::GameObject::Create("Go");
        go.AddComponent<Owner>();
        const int id = go.GetInstanceID();
        runtime.RunFrames(3, 0.1f);
        EXPECT_EQ(tweens.steps, 3);
        // Only a request; the next Step carries it out and tells the listener.
        engine::Destroy(go);
        runtime.Step(0.1f);
        ASSERT_FALSE(tweens.destroyed.empty());
        // Looks at the last entry, so the test does not depend on how many other objects were
        // reported before this one.
        EXPECT_EQ(tweens.destroyed.back(), id);
        // Still alive when the runtime ends, so its OnDestroy comes from the teardown.
        engine::GameObject::Create("Leftover").AddComponent<Owner>();
    }
    // The first line is from the explicit Destroy, the second from the leftover object. Then the
    // services go, newest first, and the older one already counts 0 objects.
    EXPECT_EQ(j.Take(),
              (Lines{"object destroyed", "object destroyed", "plain gone", "service gone, objects left: 0"}));
    // The pointer is static and would outlast the local journal.
    Tracker::journal = nullptr;
}

TEST(CoreFrame, TheNewestLiveRuntimeIsCurrent) {
    // Holds only if no earlier test left a runtime alive; the tests here keep theirs as locals.
    EXPECT_EQ(engine::Runtime::TryCurrent(), nullptr);
    EXPECT_THROW(engine::Runtime::Current(), std::logic_error);
    // The static clock functions read the current runtime, so without one they fail in the same
    // way.
    EXPECT_THROW(engine::Time::frameCount(), std::logic_error);
    engine::Runtime outer;
    EXPECT_EQ(&engine::Runtime::Current(), &outer);
    {
        engine::Runtime inner;
        EXPECT_EQ(&engine::Runtime::Current(), &inner);
        outer.Step(0.1f);  // stepping makes it current meanwhile
        // The older runtime was current only during its own step; the newer one is current again
        // afterwards.
        EXPECT_EQ(&engine::Runtime::Current(), &inner);
    }
    EXPECT_EQ(&engine::Runtime::Current(), &outer);
    // The count is that of the outer runtime, which made one step; the inner one made none.
    EXPECT_EQ(engine::Time::frameCount(), 1);
}

}  // namespace
