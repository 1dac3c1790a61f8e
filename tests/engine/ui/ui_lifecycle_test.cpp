// Lifetimes of UI objects and their subscriptions, UI particles, UI animators, tweens and lines.

#include <vector>

#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Tween.h"
#include "ui_test_support.h"

namespace {

// Checks what becomes of running or subscribed UI objects as frames pass, above all when an object
// is destroyed or its run is replaced. Time moves in runtime steps of this fixed length, so
// expected values follow from frame counts: 15 frames are a quarter second, 31 just over half. A
// destroyed object is given at least one step before the effects are checked. Counters and values
// captured by the callbacks show how often an event fired or what a track wrote.
constexpr float kFrame = 1.0f / 60.0f;

class UiLifecycleTest : public uitest::UiFixture {};

// A widget that shows a balance it follows through an event.
class BalanceLabel : public engine::Component {
public:
    void Show(int amount) {
        ++shown;
        last = amount;
    }
    int shown = 0;
    int last = -1;
};

TEST_F(UiLifecycleTest, AWidgetDestroyedWhileSubscribedDropsItsSubscription) {
    engine::Event<int> balanceChanged;
    engine::Label& text = engine::ui::CreateLabel("Balance", root);
    auto& widget = text.gameObject().AddComponent<BalanceLabel>();
    balanceChanged.Add(&widget, &BalanceLabel::Show);
    engine::Button& buy = ButtonAt("Buy", {300.0f, 300.0f}, {100.0f, 100.0f});
    int seenByLambda = 0;
    // A lambda has no object of its own to watch, so the widget's lifetime is passed along, and
    // the subscription ends with the widget although the button lives on.
    buy.onClick.Add(widget.Lifetime(), [&seenByLambda] { ++seenByLambda; });

    balanceChanged.Raise(5);
    input.Click(buy);
    EXPECT_EQ(widget.last, 5);
    EXPECT_EQ(seenByLambda, 1);

    engine::Destroy(text.gameObject());
    runtime.Step(kFrame);
    // Checked before the next raise: the subscription is gone already, not dropped on a later
    // delivery.
    EXPECT_FALSE(balanceChanged.HasListeners());
    balanceChanged.Raise(7);  // nothing is called on the destroyed widget
    input.Click(buy);
    EXPECT_EQ(seenByLambda, 1);
    EXPECT_FALSE(buy.onClick.HasListeners());
}

TEST_F(UiLifecycleTest, DestroyingPressedOrSelectedControlsLeavesTheEventSystemSound) {
    engine::Button& held = ButtonAt("Held", {300.0f, 300.0f}, {100.0f, 100.0f});
    engine::TextInput& field = engine::ui::CreateTextInput("Field", root);
    engine::ui::Place(field.rectTransform(), glm::vec2(0.0f), {700.0f, 700.0f}, {200.0f, 80.0f});
    int clicks = 0;
    held.onClick.Add([&] { ++clicks; });

    input.Type(field, "ab");
    input.PointerDown(held);  // ends the edit, presses the button
    engine::Destroy(held.gameObject());
    engine::Destroy(field.gameObject());
    runtime.Step(kFrame);
    // The release comes where the button was; with the pressed object gone it yields null and no
    // click.
    EXPECT_EQ(input.PointerUp(glm::vec2(300.0f, 300.0f)), nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(input.Type("c"));
    EXPECT_EQ(input.events().currentSelectedGameObject(), nullptr);
}

TEST_F(UiLifecycleTest, AUIParticleRaisesItsFinishEventOnceWhenItsRunEnds) {
    engine::UIParticle& crystals = engine::ui::CreateParticle("Crystals", root, 0.5f);
    crystals.texture(engine::Sprite::Create("Gem", engine::Color::blue));
    runtime.Step(kFrame);
    EXPECT_FALSE(crystals.isPlaying()) << "it does not play on awake";
    int finished = 0;
    crystals.onFinished().Add([&] { ++finished; });
    crystals.Play();
    // The run lasts 0.5 s, which 29 frames do not reach and 31 (0.517 s) do.
    runtime.RunFrames(29, kFrame);  // 0.483 s
    EXPECT_TRUE(crystals.isPlaying());
    EXPECT_EQ(finished, 0);
    runtime.RunFrames(2, kFrame);
    EXPECT_FALSE(crystals.isPlaying());
    EXPECT_EQ(finished, 1);
    runtime.RunFrames(60, kFrame);
    EXPECT_EQ(finished, 1);

    // Raising the finish event early and playing again: the replaced run never finishes on its own.
    crystals.Play();
    runtime.RunFrames(10, kFrame);
    if (crystals.isPlaying())
        crystals.onFinished().Raise();
    EXPECT_EQ(finished, 2);
    // Detaches the first counter, so finished must stay at 2 while the new counter watches the
    // next run.
    crystals.onFinished().Clear();
    int second = 0;
    crystals.onFinished().Add([&] { ++second; });
    crystals.Play();
    // Had the replaced run gone on, it would end about 20 frames into this stretch and make second
    // 2.
    runtime.RunFrames(31, kFrame);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(crystals.texture()->name(), "Gem");
    EXPECT_EQ(&crystals.system(), crystals.GetComponent<engine::ParticleSystem>());
}

TEST_F(UiLifecycleTest, AUIAnimatorTriggerPlaysAClipWhoseTracksAnimateTheNode) {
    engine::RectTransform& banner = NodeAt("Banner", {540.0f, 1500.0f}, {800.0f, 200.0f});
    auto& group = banner.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha(0.0f);
    auto& animator = banner.gameObject().AddComponent<engine::UIAnimator>(
        engine::UIAnimator::TriggeredClip("Show", "Show", 1.0f));
    // The curve reaches 2 at one second, so a quarter second in it gives 0.5, and halfway through
    // the clip it passes 1, where the group's alpha stops.
    animator.AddTrack("Show", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f),
                      [&group](float a) { group.alpha(a); });

    runtime.RunFrames(10, kFrame);
    EXPECT_EQ(group.alpha(), 0.0f) << "idle: the track is not written";
    animator.SetTrigger("Show");
    runtime.RunFrames(15, kFrame);  // a quarter second into the clip
    EXPECT_NEAR(group.alpha(), 0.5f, 0.05f);
    // 75 frames are 1.25 s, past the one-second clip, so the state machine is back in Idle.
    runtime.RunFrames(60, kFrame);
    EXPECT_EQ(group.alpha(), 1.0f) << "the track wrote its clamped end value";
    EXPECT_TRUE(animator.animator().GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Play starts a clip at once and writes its tracks right away.
    engine::Label& caption = engine::ui::CreateLabel("Caption", banner);
    auto& intro =
        caption.gameObject().AddComponent<engine::UIAnimator>(engine::UIAnimator::SingleClip("Intro", 2.0f));
    float written = -1.0f;
    intro.AddTrack("Intro", engine::AnimationCurve::Linear(0.0f, 3.0f, 2.0f, 5.0f),
                   [&](float v) { written = v; });
    EXPECT_TRUE(intro.Play("Intro"));
    // No step has run since Play, so the first value was written inside the call itself.
    EXPECT_EQ(written, 3.0f);
    runtime.RunFrames(60, kFrame);
    // The curve climbs by 1 a second: one second after 3 it reads 4, with about one frame of
    // slack.
    EXPECT_NEAR(written, 4.0f, 0.02f);
}

TEST_F(UiLifecycleTest, UiTweensRunOnTheirTargetsAndDieWithThem) {
    auto& group = root.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha(0.0f);
    engine::DOFade(group, 1.0f, 0.25f).SetEase(engine::Ease::Linear);
    engine::Slider& bar = engine::ui::CreateSlider("Bar", root, 0.0f);
    std::vector<float> values;
    bar.onValueChanged.Add([&](float v) { values.push_back(v); });
    engine::DOValue(bar, 0.5f, 0.5f).SetEase(engine::Ease::Linear);
    engine::Image& cooldown = engine::ui::CreateImage("Cooldown", root);
    cooldown.type(engine::ImageType::Filled);
    engine::Tween fill = engine::DOFillAmount(cooldown, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    // The cast picks the overload for graphics. At two seconds this fade, like the fill above, is
    // still running when its image is destroyed.
    engine::DOFade(static_cast<engine::Graphic&>(cooldown), 0.0f, 2.0f);

    runtime.RunFrames(15, kFrame);  // 0.25 s
    EXPECT_NEAR(group.alpha(), 1.0f, 1e-4f);
    // Half of the bar's 0.5 s has passed, so it is halfway from 0 to 0.5; the cooldown is a
    // quarter of the way from 1 to 0.
    EXPECT_NEAR(bar.value(), 0.25f, 1e-3f);
    EXPECT_NEAR(bar.fillImage()->fillAmount(), bar.value(), 1e-6f)
        << "the slider's fill follows its tweened value";
    EXPECT_NEAR(cooldown.fillAmount(), 0.75f, 1e-3f);
    EXPECT_FALSE(values.empty());

    engine::Destroy(cooldown.gameObject());
    runtime.RunFrames(2, kFrame);
    EXPECT_FALSE(fill.IsActive()) << "a tween dies with its target";
    runtime.RunFrames(30, kFrame);
    // 47 frames are 0.78 s, past the bar's 0.5 s; the destruction of the other target did not stop
    // it.
    EXPECT_NEAR(bar.value(), 0.5f, 1e-6f);
}

TEST_F(UiLifecycleTest, ALineRendererHoldsItsTwoPoints) {
    engine::GameObject& stat = engine::GameObject::Create("WorldStat");
    auto& line = stat.AddComponent<engine::LineRenderer>();
    EXPECT_EQ(line.positionCount(), 2);
    line.SetPosition(0, {1.0f, 2.0f, 3.0f});
    line.SetPosition(1, {4.0f, 5.0f, 6.0f});
    EXPECT_EQ(line.GetPosition(1), glm::vec3(4.0f, 5.0f, 6.0f));
    // The valid indexes are 0 and 1; a bad index and a negative count raise different exception
    // types.
    EXPECT_THROW(line.SetPosition(2, glm::vec3(0.0f)), std::out_of_range);
    EXPECT_THROW(line.GetPosition(-1), std::out_of_range);
    EXPECT_THROW(line.positionCount(-1), std::invalid_argument);
}

}  // namespace
