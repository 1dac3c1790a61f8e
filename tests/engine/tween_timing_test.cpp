// Tween timing and life: easing, delays, loops, scaled and unscaled time, callbacks, kill and complete, and
// tweens dying with their targets.

#include "engine/world/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
namespace DOTween = engine::DOTween;

// A component holding one animated value; writes are also counted outside it, so that a test can tell whether
// a destroyed gauge was written to.
class Gauge : public engine::Component {
public:
    float value = 0.0f;
};

// Supplies a fresh runtime and an empty write log for each test. Nothing moves between calls to
// Step, so every expected value follows from the sum of the steps so far.
class TweenTiming : public testing::Test {
protected:
    // Splitting time into frames matters here: Step(0.25f, 3) gives three updates and three
    // writes, Step(0.75f) only one.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime.Step(dt);
    }

    // A linear tween of `value` (a plain float of the test) with a write log.
    Tween Track(float& value, float endValue, float duration) {
        // The lambdas refer to the caller's float and to the fixture, so both must outlive the
        // tween's last step. The getter is not read here but when the tween starts, unless From
        // asks for it earlier.
        return DOTween::To<float>([&value] { return value; },
                                  [this, &value](float v) {
                                      value = v;
                                      writes.push_back(v);
                                  },
                                  endValue, duration)
            .SetEase(Ease::Linear);
    }

    engine::Runtime runtime;
    // Shared by all tweens that Track makes in one test, in the order of their writes. Its size
    // tells whether a tween wrote at all, which the value alone cannot show when it is written
    // unchanged.
    std::vector<float> writes;
};

TEST(TweenEase, CurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Inputs and results are binary fractions, so they can be compared exactly. OutQuad at 0.25,
    // for example, is 1 - 0.75 * 0.75 = 0.4375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::EvaluateEase(c.ease, c.t), c.expected) << engine::EaseName(c.ease) << " at " << c.t;
    }
    // Sine values such as sin(pi/4) have no exact float, hence the tolerance.
    EXPECT_NEAR(engine::EvaluateEase(Ease::OutSine, 0.5f), 0.70710678f, 1e-6f);
    EXPECT_NEAR(engine::EvaluateEase(Ease::InSine, 0.5f), 0.29289322f, 1e-6f);
    EXPECT_NEAR(engine::EvaluateEase(Ease::InOutSine, 0.25f), 0.14644661f, 1e-6f);
}

TEST(TweenEase, EveryCurveRunsFromExactlyZeroToExactlyOneWithoutTurningBack) {
    // Walks the enum by number and so relies on Linear being first, InOutSine last and no gaps
    // between them. A curve added after InOutSine is not tested until this bound moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutSine); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(engine::EvaluateEase(ease, 0.0f), 0.0f) << engine::EaseName(ease);
        EXPECT_EQ(engine::EvaluateEase(ease, 1.0f), 1.0f) << engine::EaseName(ease);
        // Input outside 0 to 1 is clamped, and NaN counts as 0, so bad timing cannot push a value
        // past its ends.
        EXPECT_EQ(engine::EvaluateEase(ease, -0.5f), 0.0f) << engine::EaseName(ease);
        EXPECT_EQ(engine::EvaluateEase(ease, 1.5f), 1.0f) << engine::EaseName(ease);
        EXPECT_EQ(engine::EvaluateEase(ease, std::nanf("")), 0.0f) << engine::EaseName(ease);
        float previous = 0.0f;
        // Dividing by 256 is exact in float. Equal neighbours are accepted, because a flat stretch
        // is not a step back.
        for (int i = 1; i <= 256; ++i) {
            const float v = engine::EvaluateEase(ease, static_cast<float>(i) / 256.0f);
            EXPECT_GE(v, previous) << engine::EaseName(ease) << " step " << i;
            previous = v;
        }
    }
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    float value = 0.0f;
    Tween t = DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    EXPECT_EQ(t.GetEase(), Ease::OutQuad);
    // OutQuad at half time is 0.75, which gives 7.5 of 10; a linear tween would stand at 5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTiming, RunsFrameByFrameAndLandsExactlyOnTheEnd) {
    float value = 0.1f;
    int updates = 0;
    int completions = 0;
    Tween t = Track(value, 0.7f, 1.0f);
    // The completion callback uses t itself, so the handle has to exist before the callback is
    // attached.
    t.OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
        EXPECT_TRUE(t.IsActive());  // still active inside its own completion
    });
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    // Three quarters of the way from 0.1 to 0.7 is 0.1 + 0.6 * 0.75 = 0.55.
    Step(0.25f, 3);
    EXPECT_NEAR(value, 0.55f, 1e-6f);
    EXPECT_EQ(completions, 0);
    Step(0.25f);
    EXPECT_EQ(value, 0.7f);  // exact, not 0.1 + 0.6 * 1
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    // A finished tween stays silent: the count remains at one write for each of its four frames.
    Step(0.25f, 2);
    EXPECT_EQ(writes.size(), 4u);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
    float value = 0.0f;
    int starts = 0;
    Tween t = Track(value, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    value = 4.0f;
    Step(0.25f);
    EXPECT_TRUE(writes.empty());
    EXPECT_FALSE(t.IsStarted());
    value = 6.0f;  // changed during the delay: the tween starts from here
    // The delay ends exactly here with no time left over, so the first write is the start value
    // itself.
    Step(0.25f);
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0], 6.0f);
    // Halfway from 6 to 10. Had the start been read when the tween was made, it would be halfway
    // from 0, at 5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Step(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTiming, TimeLeftOverFromTheDelayMovesTheTweenInTheSameFrame) {
    float value = 0.0f;
    Track(value, 8.0f, 1.0f).SetDelay(0.25f);
    // The delay takes 0.25 s of this frame and the other 0.25 s moves the tween a quarter of the
    // way to 8.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTiming, RestartLoopsJumpBackToTheStart) {
    float value = 0.0f;
    int completions = 0;
    Tween t = Track(value, 4.0f, 1.0f).SetLoops(3, LoopType::Restart).OnComplete([&] { ++completions; });
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Step(0.75f);  // 1.5 s: half of loop 2
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    // 2.25 s is a quarter of the third loop, so the value is 1.
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 0);
    // The end of the last loop holds the end value; jumping back happens only when another loop
    // follows.
    Step(0.75f);  // 3 s
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t.CompletedLoops(), 3);
}

TEST_F(TweenTiming, YoyoRunsBackAlongTheSameCurveAndAnEvenCountEndsAtTheStart) {
    float value = 0.0f;
    int completions = 0;
    Tween t = Track(value, 4.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    // OutQuad at 0.5 is 0.75, so the value is 3 of 4.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Step(0.25f);
    const float goingOut = value;
    // The way back runs time backwards through the curve: 1.25 s reads it at 0.75, giving 3.75.
    // Easing the return as a new movement would give 4 - 4 * 0.4375 = 2.25 instead.
    Step(0.5f);  // 1.25 s: a quarter of the way back, where 0.75 s stood on the way out
    EXPECT_FLOAT_EQ(value, goingOut);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Step(0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, EndlessLoopsNeverComplete) {
    float value = 0.0f;
    bool completed = false;
    Tween t = Track(value, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    EXPECT_TRUE(std::isinf(t.Duration()));
    // 10.125 s at 0.5 s a loop is 20.25 loops. An even number is complete, so the tween is moving
    // forward again and stands at a quarter.
    Step(0.125f, 81);  // 10.125 s
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTiming, OneLongFrameCrossesSeveralLoops) {
    float value = 0.0f;
    int completions = 0;
    Tween t = Track(value, 4.0f, 0.25f).SetLoops(10, LoopType::Restart).OnComplete([&] { ++completions; });
    // 1.125 s at 0.25 s a loop is 4.5 loops: four complete and the fifth halfway to 4.
    Step(1.125f);
    EXPECT_EQ(t.CompletedLoops(), 4);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Far beyond the 2.5 s that ten loops take. The value stops at the end and completion is
    // reported once, however many loops the frame crossed.
    Step(5.0f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, UnscaledTweensKeepFullSpeedUnderASlowTimeScale) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Track(scaled, 1.0f, 1.0f);
    Tween real = Track(unscaled, 1.0f, 1.0f).SetUpdate(true);
    EXPECT_TRUE(real.IsUnscaled());
    // Set after both tweens were made, so the scale is applied as they are stepped and not fixed
    // at creation.
    engine::Time::timeScale(0.1f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.5f * 0.1f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Step(0.5f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(real.IsActive());
    EXPECT_FLOAT_EQ(scaled, 0.1f);

    engine::Time::timeScale(0.0f);  // stopped game time: only the unscaled tween would move
    Step(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.1f);
}

TEST_F(TweenTiming, KillWithoutCompletingLeavesTheValueAndSkipsTheCallback) {
    float value = 0.0f;
    bool completed = false;
    Tween t = Track(value, 10.0f, 1.0f).OnComplete([&] { completed = true; });
    Step(0.5f);
    // Halfway to 10, and the value stays at 5: a plain kill neither finishes the movement nor
    // takes it back.
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Step(0.5f, 3);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(writes.size(), 1u);
    // Kill accepts a handle whose tween is over and one that never had a tween, so callers need no
    // check first.
    t.Kill();  // again: nothing
    Tween().Kill();
}

TEST_F(TweenTiming, KillWithCompletingJumpsToTheEndEvenDuringTheDelay) {
    float value = 2.0f;
    int completions = 0;
    Tween t = Track(value, 10.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
    Step(0.5f);
    EXPECT_TRUE(writes.empty());
    // The tween has not started, yet it goes directly to 10 with a single write and reports its
    // completion.
    t.Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Passes the end of the original 5 s delay, where a surviving tween would start.
    Step(1.0f, 6);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(TweenTiming, CompletingAnEndlessTweenStopsAtTheEndOfItsCurrentLoop) {
    float value = 0.0f;
    Tween t = Track(value, 4.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Step(1.5f);  // half way back in loop 2
    // There is no final loop to jump to, so the current one counts. Loop 2 of a yoyo runs back and
    // ends at the start value, 0 and not 4.
    t.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, PausedTweensHoldTheirPlaceAndTheirDelay) {
    float value = 0.0f;
    Tween t = Track(value, 8.0f, 1.0f).SetDelay(0.25f);
    t.Pause();
    // Four times the length of the delay. If a pause let the delay run down, the tween would be
    // further on after Play.
    Step(1.0f);
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // The whole delay is still to come: 0.25 s of waiting, then a quarter of the way to 8.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTiming, ATweenMadeInACallbackStartsInTheNextFrame) {
    // The fade-in-then-fade-out pattern: the completion of one tween starts the next, kept in the same
    // handle.
    float alpha = 0.0f;
    Tween current;
    // The callback replaces the very handle through which the finishing tween was held, so that
    // tween must not depend on its handle to get through its completion.
    current =
        Track(alpha, 1.0f, 0.5f).OnComplete([&] { current = Track(alpha, 0.0f, 0.5f).SetDelay(0.25f); });
    Step(0.5f);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_TRUE(current.IsActive());
    EXPECT_FALSE(current.IsStarted());  // not stepped in the frame that made it
    Step(0.25f);                        // its delay, counted from this frame
    EXPECT_TRUE(current.IsStarted());
    EXPECT_EQ(alpha, 1.0f);
    // Half of the 0.5 s fade from 1 to 0.
    Step(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    current.Kill();  // the running fade, killed without completing
    Step(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(TweenTiming, ATweenKillingItselfFromItsUpdateStopsAtOnce) {
    float value = 0.0f;
    bool completed = false;
    Tween t = Track(value, 1.0f, 1.0f);
    t.OnUpdate([&] { t.Kill(); }).OnComplete([&] { completed = true; });
    // Four frames would bring the tween to its end. The single write shows that the kill made in
    // the first frame holds.
    Step(0.25f, 4);
    EXPECT_EQ(writes.size(), 1u);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTiming, CompletingFromItsOwnUpdateFinishesAfterTheStep) {
    float value = 0.0f;
    int completions = 0;
    Tween t = Track(value, 1.0f, 1.0f);
    // Complete is called while the tween is in the middle of its own step. It must still reach its
    // end within that frame and report completion just once.
    t.OnUpdate([&] { t.Complete(); }).OnComplete([&] { ++completions; });
    Step(0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    engine::LogCapture log;
    float a = 0.0f;
    float b = 0.0f;
    Tween bad = Track(a, 1.0f, 1.0f);
    bad.OnUpdate([] { throw std::runtime_error("label gone"); });
    Tween good = Track(b, 1.0f, 1.0f);
    // The value is written before OnUpdate runs, so a has reached 0.25 when the exception ends its
    // tween. It stays there while the other tween goes on to 0.5.
    Step(0.25f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "label gone"));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTiming, ATweenDiesWithItsTargetWithoutCallingBack) {
    Gauge& gauge = engine::GameObject::Create("Gauge").AddComponent<Gauge>();
    int writesToGauge = 0;
    bool completed = false;
    // The overload that takes the gauge as its first argument ties the tween to that component's
    // life. Without it the lambdas would go on using a freed gauge.
    Tween t = DOTween::To<float>(
                  gauge, [&gauge] { return gauge.value; },
                  [&gauge, &writesToGauge](float v) {
                      gauge.value = v;
                      ++writesToGauge;
                  },
                  1.0f, 1.0f)
                  .OnComplete([&] { completed = true; });
    Step(0.25f);
    EXPECT_EQ(writesToGauge, 1);
    engine::Destroy(gauge.gameObject());
    Step(0.25f);  // the object still exists during this frame and is freed at its end
    EXPECT_TRUE(t.IsActive());
    // Counted only after the frame that frees the object, since writing during that frame is still
    // allowed.
    const int beforeFree = writesToGauge;
    Step(0.25f, 4);
    EXPECT_EQ(writesToGauge, beforeFree);  // never written once freed (ASan would catch it)
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // completing a dead tween calls nothing either
    EXPECT_FALSE(completed);
}

TEST_F(TweenTiming, ALinkedObjectEndsTheTweenToo) {
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    float value = 0.0f;
    bool completed = false;
    // The tween moves a plain float and has no target of its own; the link gives it an object to
    // die with.
    Tween t = Track(value, 1.0f, 1.0f).SetLink(owner).OnComplete([&] { completed = true; });
    Tween paused = Track(value, 1.0f, 1.0f).SetLink(owner);
    paused.Pause();
    engine::Destroy(owner);
    Step(0.25f);  // freed at the end of this frame
    Step(0.25f, 4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(paused.IsActive());  // a paused tween dies with its link as well
    // An empty weak pointer names no object to follow, so it is refused instead of ending the
    // tween at once.
    EXPECT_THROW(Track(value, 1.0f, 1.0f).SetLink(std::weak_ptr<const void>{}), std::invalid_argument);
}

TEST_F(TweenTiming, KillByTargetAndKillAll) {
    Gauge& a = engine::GameObject::Create("A").AddComponent<Gauge>();
    Gauge& b = engine::GameObject::Create("B").AddComponent<Gauge>();
    // Capturing g by reference binds to the gauge itself and not to the parameter, so the lambdas
    // stay valid after make returns.
    auto make = [](Gauge& g) {
        return DOTween::To<float>(
            g, [&g] { return g.value; }, [&g](float v) { g.value = v; }, 1.0f, 1.0f);
    };
    Tween a1 = make(a);
    Tween a2 = make(a);
    Tween b1 = make(b);
    // Returns how many tweens it ended; the tween of b is left alone.
    EXPECT_EQ(engine::DOKill(a), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());
    // Only b1 is left to count, and completing it brings b to its end value.
    EXPECT_EQ(DOTween::KillAll(true), 1);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTiming, SettingsAreCheckedAndTimingIsFixedOncePlaying) {
    float value = 0.0f;
    EXPECT_THROW(Track(value, 1.0f, -1.0f), std::invalid_argument);
    EXPECT_THROW(Track(value, 1.0f, std::nanf("")), std::invalid_argument);
    EXPECT_THROW(DOTween::To<float>(
                     nullptr, [](float) {}, 1.0f, 1.0f),
                 std::invalid_argument);
    Tween t = Track(value, 1.0f, 1.0f);
    EXPECT_THROW(t.SetDelay(-0.5f), std::invalid_argument);
    // The tween moves a float, so a start value with two components does not fit it.
    EXPECT_THROW(t.From(glm::vec2(1.0f)), std::invalid_argument);
    Step(0.25f);
    // Delay, loops and relative mode decide where a running tween stands, so they are locked once
    // it plays. The ease may still change.
    EXPECT_THROW(t.SetDelay(1.0f), std::logic_error);
    EXPECT_THROW(t.SetLoops(2), std::logic_error);
    EXPECT_THROW(t.SetRelative(), std::logic_error);
    EXPECT_NO_THROW(t.SetEase(Ease::OutCubic));
    // Unlike Kill, a setting on an empty handle is an error.
    EXPECT_THROW(Tween().SetEase(Ease::Linear), std::logic_error);
    EXPECT_THROW(engine::DOTween::Sequence().From(1.0f), std::logic_error);
}

TEST_F(TweenTiming, FromAppliesAtOnceAndRelativeAddsToTheStart) {
    float value = 3.0f;
    // Only the start is replaced: half a second later the value is halfway from 0 to 10.
    Tween from = Track(value, 10.0f, 1.0f).From(0.0f);
    EXPECT_EQ(value, 0.0f);  // before any frame
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    from.Kill();

    float swapped = 3.0f;
    Track(swapped, 10.0f, 1.0f).From();  // from the end value back to the current one
    EXPECT_EQ(swapped, 10.0f);
    Step(1.0f);
    EXPECT_EQ(swapped, 3.0f);

    float offset = 5.0f;
    // The end value is an offset here. Added to the 6 found at the start it gives 4; the 5 held
    // when the tween was made would give 3.
    Track(offset, -2.0f, 1.0f).SetRelative();
    offset = 6.0f;  // read when the tween starts
    Step(1.0f);
    EXPECT_EQ(offset, 4.0f);
}

TEST_F(TweenTiming, VectorTweensAcceptARealFromValue) {
    glm::vec3 v(0.0f);
    // The single number is applied to all three components.
    DOTween::To<glm::vec3>([&] { return v; }, [&](glm::vec3 x) { v = x; }, glm::vec3(0.85f), 1.0f).From(1.0f);
    EXPECT_EQ(v, glm::vec3(1.0f));
}

TEST_F(TweenTiming, TweensAreSteppedAfterRoutines) {
    // A routine that waits for seconds and the tween that it starts see the same frame.
    class Starter : public engine::Component {
    public:
        float* value = nullptr;
        engine::Routine Run() {
            co_await engine::WaitForSeconds(0.5f);
            // These lambdas use the component, so it has to stay alive while the tween runs.
            DOTween::To<float>([this] { return *value; }, [this](float v) { *value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
        }
    };
    float value = 0.0f;
    Starter& starter = engine::GameObject::Create("Starter").AddComponent<Starter>();
    starter.value = &value;
    starter.StartRoutine(starter.Run());
    // The wait of 0.5 s ends in the second frame, and the same frame gives the new tween its first
    // 0.25 s. A tween made in another tween's callback would have to wait for the next frame.
    Step(0.25f, 2);  // the routine resumes in the second frame, then the tween phase steps the new tween
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTiming, TheServiceDiesWithItsRuntime) {
    float value = 0.0f;
    Tween t;
    {
        // While it lives, new tweens belong to this runtime and not to the fixture's, which is why
        // inner.Step moves the tween.
        engine::Runtime inner;
        t = Track(value, 1.0f, 1.0f);
        inner.Step(0.5f);
        EXPECT_FLOAT_EQ(value, 0.5f);
    }
    EXPECT_FALSE(t.IsActive());
    // The handle outlives the service, and completing through it changes nothing: the value stays
    // at 0.5.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace
