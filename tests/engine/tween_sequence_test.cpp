// Sequences: placing elements, playing them, loops, nesting, completing, and dying with a child's target.

#include "engine/world/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/TweenManager.h"
#include "engine/world/TweenTransform.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
namespace DOTween = engine::DOTween;

// Gives a tween a target whose life the engine controls, unlike the plain floats of the other
// tests.
class Gauge : public engine::Component {
public:
    float value = 0.0f;
};

// Each test gets its own runtime, so no tween is carried over from one test to the next. Time
// moves only when a test calls Step.
class TweenSequence : public testing::Test {
protected:
    // Most steps are binary fractions such as 0.25 or 0.125, whose sums are exact in float, so a
    // test can land precisely on the boundary between two elements.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime.Step(dt);
    }
    // Linear easing makes the value proportional to the elapsed time, which lets the tests read
    // positions straight from it. The lambdas hold a reference, so the float must outlive the
    // tween's last step.
    static Tween Linear(float& value, float endValue, float duration) {
        return DOTween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, endValue,
                                  duration)
            .SetEase(Ease::Linear);
    }

    engine::Runtime runtime;
    std::vector<std::string> journal;
};

TEST_F(TweenSequence, AppendIntervalAndCallbackPlaceElementsEndToEnd) {
    float a = 0.0f;
    float b = 0.0f;
    int aDone = 0;
    bool bStarted = false;
    int called = 0;
    int done = 0;
    Sequence s = DOTween::Sequence();
    s.Append(Linear(a, 1.0f, 1.0f).OnComplete([&] { ++aDone; }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++called; })
        .Append(Linear(b, 1.0f, 1.0f).SetDelay(0.5f).OnStart([&] { bStarted = true; }))
        .OnComplete([&] { ++done; });
    // 1 for a, 0.5 for the interval, 0 for the callback, and 0.5 of delay plus 1 for b. A child's
    // delay counts as part of its length.
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);  // the sequence; its tweens are played by it

    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    Step(0.75f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(aDone, 1);
    // 1.25 s, still inside the interval, so the callback at 1.5 s must not have run.
    Step(0.25f);
    EXPECT_EQ(called, 0);
    Step(0.25f);  // 1.5 s
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(bStarted);  // inside its own delay
    Step(0.5f);              // 2 s
    EXPECT_TRUE(bStarted);
    EXPECT_EQ(b, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(done, 0);
    Step(0.5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(aDone, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, RestartLoopsRewindEveryTweenAndReplayTheCallbacks) {
    float a = 0.0f;
    float b = 0.0f;
    int called = 0;
    Sequence s = DOTween::Sequence();
    s.Append(Linear(a, 1.0f, 1.0f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++called; })
        .Append(Linear(b, 1.0f, 1.0f).SetDelay(0.5f))
        .SetLoops(2, LoopType::Restart);
    // One loop lasts 3 s, so this lands on the boundary. Both values are already rewound to 0, and
    // rewinding past the callback does not call it a second time.
    Step(0.5f, 6);  // 3 s: the end of the first loop is the start of the second
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(called, 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.0f);
    // 3.25 s plus 11 steps of 0.25 s. No loop follows the last one, so the values stay at their
    // ends instead of being rewound.
    Step(0.25f, 11);  // 6 s
    EXPECT_EQ(called, 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, AYoyoPlaysBackwardsAndCrossesItsCallbacksAgain) {
    float a = 0.0f;
    float c = 0.0f;
    int called = 0;
    Sequence s = DOTween::Sequence();
    s.Append(Linear(a, 1.0f, 1.0f))
        .AppendCallback([&] { ++called; })
        .Append(Linear(c, 1.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo);
    // The callback sits at 1 s, and reaching its time exactly is enough to run it.
    Step(1.0f);
    EXPECT_EQ(called, 1);
    // Each loop lasts 2 s, so 2.5 s plays position 4 - 2.5 = 1.5 s: halfway through c and past the
    // end of a.
    Step(1.5f);  // 2.5 s: half a second back from the end
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(a, 1.0f);
    // 3 s is position 1 s on the way back. The callback there counts as crossed again, which makes
    // two calls.
    Step(0.5f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(called, 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, JoinInsertAndPrependPlaceByTime) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    Sequence s = DOTween::Sequence();
    // Before the Prepend, a covers 0 to 1 s, b 0 to 0.5 s and c 0.25 to 0.75 s. Prepending d moves
    // them to 0.5-1.5, 0.5-1 and 0.75-1.25 s, so the whole lasts as long as d and a together.
    s.Append(Linear(a, 1.0f, 1.0f))
        .Join(Linear(b, 1.0f, 0.5f))  // with a
        .Insert(0.25f, Linear(c, 1.0f, 0.5f))
        .Prepend(Linear(d, 1.0f, 0.5f));  // everything else moves 0.5 s later
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    // a has run for 0.25 s of 1 s and b for 0.25 s of 0.5 s, while c only starts now.
    Step(0.5f);  // 0.75 s
    EXPECT_EQ(d, 1.0f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.0f);
    Step(0.25f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Step(0.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(TweenSequence, SequencesNest) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    bool called = false;
    Sequence inner = DOTween::Sequence();
    inner.Append(Linear(a, 1.0f, 0.5f)).Append(Linear(b, 1.0f, 0.5f));
    Sequence outer = DOTween::Sequence();
    outer.Append(inner).AppendCallback([&] { called = true; }).Append(Linear(c, 1.0f, 0.5f));
    // The callback and c were placed by the length of inner, so it may no longer grow.
    EXPECT_THROW(inner.AppendInterval(1.0f), std::logic_error);  // fixed once inside another sequence
    // a covers 0 to 0.5 s and b 0.5 to 1 s, which puts b halfway. The outer callback waits at 1 s,
    // the end of inner.
    Step(0.75f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FALSE(called);
    Step(0.25f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_TRUE(called);
    Step(0.5f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenSequence, CallbacksOnlyRunInOrderInTheFirstFrame) {
    Sequence s = DOTween::Sequence();
    s.AppendCallback([&] { journal.push_back("first"); })
        .AppendCallback([&] { journal.push_back("second"); })
        .OnComplete([&] { journal.push_back("done"); });
    // The sequence has no length, so a frame of zero seconds is enough to finish it. Callbacks at
    // the same time run in the order they were appended, and completion comes after them.
    Step(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "done"}));
}

TEST_F(TweenSequence, CompletingPlaysEverythingToTheEnd) {
    float a = 0.0f;
    float b = 0.0f;
    int called = 0;
    bool done = false;
    Sequence s = DOTween::Sequence();
    s.Append(Linear(a, 1.0f, 1.0f))
        .AppendCallback([&] { ++called; })
        .Append(Linear(b, 2.0f, 1.0f))
        .OnComplete([&] { done = true; });
    Step(0.25f);
    // Completing also plays what has not started: b goes straight to 2 and the callback between
    // the tweens still runs once.
    s.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(done);
    Step(1.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(TweenSequence, AnEndlessPointingFingerRepeatsFromItsStartOnRealTime) {
    engine::Transform& finger = engine::GameObject::Create("Finger").transform();
    engine::Transform& image = engine::GameObject::Create("Image", &finger).transform();
    Sequence s = DOTween::Sequence();
    // One loop lasts 0.35 + (0.5 + 1.5) + (0.2 + 0.45) = 3 s.
    s.Append(engine::DOScale(image, 0.8f, 0.35f))
        .Append(engine::DOMove(finger, {100.0f, 0.0f, 0.0f}, 1.5f).SetEase(Ease::OutCubic).SetDelay(0.5f))
        .Append(engine::DOScale(image, 1.0f, 0.45f).SetDelay(0.2f))
        .SetLoops(-1, LoopType::Restart)
        .SetUpdate(true);
    // With game time stopped, any movement below comes from SetUpdate(true).
    engine::Time::timeScale(0.0f);
    // The first scaling ended at 0.35 s, and the finger waits in its delay until 0.85 s.
    Step(0.125f, 3);  // 0.375 s
    EXPECT_EQ(image.localScale(), glm::vec3(0.8f));
    EXPECT_EQ(finger.position(), glm::vec3(0.0f));
    // The move ended at 2.35 s, and the second scaling is in its delay until 2.55 s.
    Step(0.125f, 16);  // 2.375 s
    EXPECT_EQ(finger.position(), glm::vec3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(image.localScale(), glm::vec3(0.8f));
    // The scale is 1 at both ends of the loop, so it is the finger's position that shows the
    // rewind.
    Step(0.125f, 5);  // 3 s: one loop done, back at the start
    EXPECT_EQ(finger.position(), glm::vec3(0.0f));
    EXPECT_EQ(image.localScale(), glm::vec3(1.0f));
    Step(0.125f, 3);
    EXPECT_EQ(image.localScale(), glm::vec3(0.8f));
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(TweenSequence, ASequenceDiesWithTheTargetOfATweenInIt) {
    Gauge& gauge = engine::GameObject::Create("Gauge").AddComponent<Gauge>();
    int called = 0;
    bool done = false;
    Sequence s = DOTween::Sequence();
    s.Append(DOTween::To<float>(
                 gauge, [&gauge] { return gauge.value; }, [&gauge](float v) { gauge.value = v; }, 1.0f, 1.0f))
        .AppendCallback([&] { ++called; })
        .OnComplete([&] { done = true; });
    Step(0.25f);
    engine::Destroy(gauge.gameObject());
    Step(0.25f);
    // Brings the total to 2.5 s, well past the callback at 1 s, so a sequence that lived on would
    // have called it.
    Step(0.5f, 4);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(done);
}

TEST_F(TweenSequence, TweensJoinOnlyBeforeTheyPlayAndOnlyOnce) {
    float v = 0.0f;
    Sequence s = DOTween::Sequence();
    Tween child = Linear(v, 1.0f, 1.0f);
    s.Append(child);
    // Refusals come in two kinds: logic_error when the tween or sequence is in the wrong state,
    // invalid_argument when the thing passed in can never be accepted.
    EXPECT_THROW(s.Append(child), std::logic_error);
    EXPECT_THROW(DOTween::Sequence().Append(child), std::logic_error);
    EXPECT_THROW(child.SetDelay(1.0f), std::logic_error);
    // A tween without an end would leave no time at which the next element could be placed.
    EXPECT_THROW(s.Append(Linear(v, 1.0f, 1.0f).SetLoops(-1)), std::invalid_argument);
    EXPECT_THROW(s.Append(Tween()), std::invalid_argument);
    EXPECT_THROW(s.Append(s), std::invalid_argument);
    EXPECT_THROW(s.AppendInterval(-1.0f), std::invalid_argument);
    EXPECT_THROW(s.AppendCallback(nullptr), std::invalid_argument);
    {
        // The newer runtime takes over while it lives, so the tween made here belongs to it and
        // not to the runtime of s.
        engine::Runtime other;
        float w = 0.0f;
        Tween foreign = Linear(w, 1.0f, 1.0f);
        EXPECT_THROW(s.Append(foreign), std::invalid_argument);
    }

    Tween playing = Linear(v, 1.0f, 1.0f);
    Step(0.25f);
    EXPECT_THROW(DOTween::Sequence().Append(playing), std::logic_error);
    EXPECT_THROW(s.AppendInterval(1.0f), std::logic_error);  // the sequence is playing too

    engine::LogCapture log;
    // Refused with a warning instead of an exception, and the child stays active. Only ending the
    // sequence ends it.
    child.Kill();  // controlled by its sequence
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sequence"));
    EXPECT_TRUE(child.IsActive());
    s.Kill();
    Step(0.25f);
    EXPECT_FALSE(child.IsActive());
}

}  // namespace
