// Tween shortcuts on transforms: moves, scales, rotations, jumps and rotation shakes.

#include "engine/world/TweenTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/world/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Transform;
using engine::Tween;

// Each test gets its own Runtime, makes objects in it, starts tweens on their transforms and then
// moves time on by hand with Step. Nothing depends on the wall clock, so a check can name the
// exact value expected at a given moment. Where a test needs a value in mid-flight it mostly sets
// a linear ease, which makes that value simple arithmetic.
class TweenTransform : public testing::Test {
protected:
    // Here dt is the length of one frame, not of the whole call: Step(0.25f, 2) advances 0.5 s in
    // two frames.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime.Step(dt);
    }
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent).transform();
    }
    // Degrees between two rotations.
    static float AngleBetween(const glm::quat& a, const glm::quat& b) { return engine::geo::Angle(a, b); }

    engine::Runtime runtime;
};

// Checks the axes one by one with an absolute tolerance, so a failure shows which axis is off. It
// suits values that were interpolated or went through a parent; values a tween writes directly at
// its end are mostly compared exactly.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenTransform, WorldAndLocalMoves) {
    Transform& parent = Make("Parent");
    parent.position({10.0f, 0.0f, 0.0f});
    Transform& child = Make("Child", &parent);
    // The child starts at local zero, which is world x 10. Half way to world x 12 is therefore 11,
    // and 1 as seen from the parent.
    engine::DOMove(child, {12.0f, 2.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectVec(child.position(), {11.0f, 1.0f, 0.0f});
    ExpectVec(child.localPosition(), {1.0f, 1.0f, 0.0f});
    Step(0.5f);
    ExpectVec(child.position(), {12.0f, 2.0f, 0.0f});

    engine::DOLocalMove(child, {0.0f, 0.0f, 4.0f}, 1.0f).SetEase(Ease::Linear);
    Step(1.0f);
    // The tween writes this end value in local space, so it must match exactly; the world position
    // is derived through the parent and gets a tolerance.
    EXPECT_EQ(child.localPosition(), glm::vec3(0.0f, 0.0f, 4.0f));
    ExpectVec(child.position(), {10.0f, 0.0f, 4.0f});
}

TEST_F(TweenTransform, OneAxisMovesLeaveTheOtherAxesToOthers) {
    Transform& block = Make("Block");
    block.localPosition({0.0f, 5.0f, 0.0f});
    // Relative makes 3 a distance and not a target: y goes from 5 to 5 + 3 = 8.
    engine::DOLocalMoveY(block, 3.0f, 0.65f).SetRelative();
    Step(0.25f);
    // Writes y back as the tween left it and changes x alone. A tween that wrote the whole vector
    // from its own start would pull x back to 0.
    block.localPosition({7.0f, block.localPosition().y, 0.0f});  // moved sideways by someone else meanwhile
    // Brings the total to 0.75 s, past the 0.65 s duration, so the end value is due whatever the
    // ease.
    Step(0.25f, 2);
    EXPECT_EQ(block.localPosition(), glm::vec3(7.0f, 8.0f, 0.0f));

    Transform& banner = Make("Banner");
    // From sets the start and leaves the 0 given to the shortcut as the end, so the banner slides
    // in from -1500.
    Tween slide = engine::DOLocalMoveX(banner, 0.0f, 0.65f).From(-1500.0f);
    EXPECT_EQ(banner.localPosition().x, -1500.0f);  // applied at once
    Step(0.25f);
    EXPECT_GT(banner.localPosition().x, -1500.0f);
    EXPECT_LT(banner.localPosition().x, 0.0f);
    Step(0.5f);
    EXPECT_EQ(banner.localPosition().x, 0.0f);
    EXPECT_FALSE(slide.IsActive());

    engine::DOMoveZ(banner, 2.0f, 0.5f);
    Step(0.5f);
    EXPECT_EQ(banner.position(), glm::vec3(0.0f, 0.0f, 2.0f));
}

TEST_F(TweenTransform, SnappingWritesWholeUnits) {
    Transform& t = Make("Snapped");
    // The last argument turns snapping on. At 0.33 s the unsnapped point would be (3.3, -3.3,
    // 0.99), which rounds to (3, -3, 1).
    engine::DOMove(t, {10.0f, -10.0f, 3.0f}, 1.0f, true).SetEase(Ease::Linear);
    Step(0.33f);
    const glm::vec3 p = t.position();
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
    ExpectVec(p, {3.0f, -3.0f, 1.0f});
}

TEST_F(TweenTransform, UniformPerAxisAndSingleAxisScales) {
    Transform& arrow = Make("Arrow");
    arrow.localScale({1.0f, -1.0f, 1.0f});
    // One number is the target for all three axes, but each starts from its own value: half way, x
    // is (1 + 0.5) / 2 = 0.75 and y is (-1 + 0.5) / 2 = -0.25.
    engine::DOScale(arrow, 0.5f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectVec(arrow.localScale(), {0.75f, -0.25f, 0.75f});
    Step(0.5f);
    EXPECT_EQ(arrow.localScale(), glm::vec3(0.5f));

    engine::DOScale(arrow, glm::vec3(2.0f, 3.0f, 4.0f), 1.0f);
    Step(1.0f);
    EXPECT_EQ(arrow.localScale(), glm::vec3(2.0f, 3.0f, 4.0f));

    engine::DOScaleY(arrow, 0.0f, 0.35f).SetEase(Ease::InOutCubic);
    Step(0.35f);
    EXPECT_EQ(arrow.localScale(), glm::vec3(2.0f, 0.0f, 4.0f));
}

TEST_F(TweenTransform, APulseFromOneBackAndForthOnRealTime) {
    Transform& finger = Make("Finger");
    finger.localScale(glm::vec3(0.5f));
    // From replaces the scale of 0.5 set above as the start. With -1 loops the pulse has no end,
    // and SetUpdate(true) lets it run on unscaled time.
    Tween pulse = engine::DOScale(finger, 0.85f, 0.35f)
                      .From(1.0f)
                      .SetEase(Ease::InOutCubic)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetUpdate(true);
    EXPECT_EQ(finger.localScale(), glm::vec3(1.0f));
    engine::Time::timeScale(0.0f);  // the tutorial stops game time; the pulse goes on
    Step(0.35f);
    ExpectVec(finger.localScale(), glm::vec3(0.85f));
    // The second leg runs backwards from 0.85 to 1, as Yoyo asks; a Restart loop would be back at
    // 0.85 here.
    Step(0.35f);
    ExpectVec(finger.localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(pulse.IsPlaying());
}

TEST_F(TweenTransform, RelativeZRotationBeyond360TurnsAFullCircle) {
    Transform& spinner = Make("Spinner");
    // Start and end are the same orientation, so blending the two rotations would not move at all.
    // The angle itself has to run, here at 180 degrees per second.
    engine::DOLocalRotate(spinner, {0.0f, 0.0f, -360.0f}, 2.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    const auto z = [](float degrees) { return engine::geo::EulerToQuaternion({0.0f, 0.0f, degrees}); };
    // The checks at -90 and -270 settle the direction of the turn, since a half turn looks the
    // same either way round.
    Step(0.5f);
    EXPECT_LT(AngleBetween(spinner.localRotation(), z(-90.0f)), 0.01f);
    Step(0.5f);
    EXPECT_LT(AngleBetween(spinner.localRotation(), z(-180.0f)), 0.01f);
    Step(0.5f);
    EXPECT_LT(AngleBetween(spinner.localRotation(), z(-270.0f)),
              0.01f);  // past the half turn, same direction
    Step(0.75f);       // 2.25 s: an eighth into the next turn, which starts over from the start rotation
    EXPECT_LT(AngleBetween(spinner.localRotation(), z(-45.0f)), 0.01f);
}

TEST_F(TweenTransform, FastRotationTakesTheShortWay) {
    Transform& t = Make("Turner");
    t.rotation(engine::geo::EulerToQuaternion({0.0f, 0.0f, 350.0f}));
    // The two rotations lie 20 degrees apart the short way, so half the time covers 10 degrees,
    // from 350 to 0.
    engine::DORotate(t, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_LT(AngleBetween(t.rotation(), engine::geo::Identity()), 0.01f);  // through 0, not back through 180
    Step(0.5f);
    EXPECT_LT(AngleBetween(t.rotation(), engine::geo::EulerToQuaternion({0.0f, 0.0f, 10.0f})), 0.01f);
}

TEST_F(TweenTransform, AJumpHopsAlongParabolasAndLandsOnTheEnd) {
    Transform& coin = Make("Coin");
    bool collected = false;
    Tween hop = engine::DOJump(coin, {2.0f, 0.0f, 4.0f}, 1.0f, 1, 0.5f);
    EXPECT_EQ(hop.GetEase(), Ease::OutQuad);
    // Replaces the default ease so that the points on the way can be worked out by hand.
    hop.SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] { collected = true; });
    Step(0.25f);
    EXPECT_EQ(coin.position(), glm::vec3(0.0f));  // still waiting
    // A quarter of the hop: x and z are at a quarter of their way, and the height is 4 * 0.25 *
    // 0.75 = 0.75 of the jump power 1.
    Step(0.125f);
    ExpectVec(coin.position(), {0.5f, 0.75f, 1.0f});
    Step(0.125f);
    ExpectVec(coin.position(), {1.0f, 1.0f, 2.0f});  // the top of the hop, half way
    EXPECT_FALSE(collected);
    Step(0.25f);
    EXPECT_EQ(coin.position(), glm::vec3(2.0f, 0.0f, 4.0f));
    EXPECT_TRUE(collected);

    Transform& hopper = Make("Hopper");
    hopper.position({0.0f, 1.0f, 0.0f});
    // Two hops of 0.5 s each with power 2, while the base climbs evenly from 1 to 3. At 0.25 s the
    // base is at 1.5, at 0.5 s at 2.
    engine::DOJump(hopper, {0.0f, 3.0f, 0.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    ExpectVec(hopper.position(), {0.0f, 1.5f + 2.0f, 0.0f});  // top of the first hop over the rising base
    Step(0.25f);
    ExpectVec(hopper.position(), {0.0f, 2.0f, 0.0f});  // down between the hops
}

TEST_F(TweenTransform, ARotationShakeAboutZFadesOutAndEndsAtTheStartRotation) {
    engine::Random::InitState(7);
    Transform& car = Make("Car");
    car.localRotation(engine::geo::EulerToQuaternion({0.0f, 30.0f, 0.0f}));
    const glm::quat start = car.localRotation();
    Tween shake = engine::DOShakeRotation(car, 0.5f, {0.0f, 0.0f, 5.0f}, 10, 90.0f, true);
    EXPECT_EQ(shake.GetEase(), Ease::Linear);
    // Five moves of 0.1 s: extremes at 0.1, 0.2, 0.3 and 0.4 s with strengths 5, 3.75, 2.5 and 1.25.
    std::vector<float> extremes;
    for (int i = 0; i < 4; ++i) {
        Step(0.1f);
        // Takes the start rotation out on the left, which leaves the shake in the car's own axes;
        // the 30 degree turn about y would otherwise mix in.
        const glm::quat offset = glm::inverse(start) * car.localRotation();
        EXPECT_NEAR(offset.x, 0.0f, 1e-6f);  // only about the car's own z
        EXPECT_NEAR(offset.y, 0.0f, 1e-6f);
        // A turn about z alone has w = cos(half angle) and z = sin(half angle), so this gives the
        // angle with its sign. AngleBetween could not tell the two sides apart.
        const float degrees = 2.0f * std::atan2(offset.z, offset.w) * engine::geo::kRad2Deg;
        extremes.push_back(degrees);
    }
    const float expected[] = {5.0f, 3.75f, 2.5f, 1.25f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(std::fabs(extremes[i]), expected[i], 0.05f) << "extreme " << i;
    // A negative product means that neighbouring extremes lie on opposite sides of the start
    // rotation.
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(extremes[i] * extremes[i - 1], 0.0f) << "no swing back at " << i;
    Step(0.1f);
    const glm::quat end = car.localRotation();
    EXPECT_FLOAT_EQ(end.w, start.w);
    EXPECT_FLOAT_EQ(end.x, start.x);
    EXPECT_FLOAT_EQ(end.y, start.y);
    EXPECT_FLOAT_EQ(end.z, start.z);
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenTransform, ShakesAreRepeatableFromASeedAndStayWithinTheirStrength) {
    // Seeds first and then shakes a new object to its end, so a run depends on the seed alone and
    // leaves no shake running into the next one.
    const auto run = [this](std::uint32_t seed) {
        engine::Random::InitState(seed);
        Transform& t = Make("Shaken");
        engine::DOShakeRotation(t, 1.0f, 20.0f, 12, 60.0f, false);
        std::vector<glm::quat> path;
        for (int i = 0; i < 20; ++i) {
            Step(0.05f);
            path.push_back(t.localRotation());
            // Each Euler offset is within 20 degrees per axis, so the turn stays within |(20, 20, 20)|.
            EXPECT_LE(AngleBetween(t.localRotation(), engine::geo::Identity()), 34.7f);
        }
        Step(0.1f);  // past the end whatever the rounding of the sum of the frames
        EXPECT_EQ(t.localRotation(), engine::geo::Identity());
        return path;
    };
    const auto a = run(11);
    const auto b = run(11);
    const auto c = run(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The upper bound alone would also hold for a shake that hardly moves, so this asks for a
    // visible swing.
    float largest = 0.0f;
    for (const glm::quat& q : a)
        largest = std::max(largest, AngleBetween(q, engine::geo::Identity()));
    EXPECT_GT(largest, 5.0f);
}

TEST_F(TweenTransform, TransformTweensDieWithTheirObject) {
    Transform& doomed = Make("Doomed");
    bool completed = false;
    Tween move = engine::DOMove(doomed, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { completed = true; });
    Tween shake = engine::DOShakeRotation(doomed, 1.0f, 10.0f);
    Step(0.25f);
    engine::Destroy(doomed.gameObject());
    Step(0.25f);
    // Two more seconds, well past both durations: a tween that had outlived its object would have
    // completed by now.
    Step(1.0f, 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenTransform, KillByTransform) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    engine::DOMove(a, {1.0f, 0.0f, 0.0f}, 1.0f);
    engine::DOScale(a, 2.0f, 1.0f);
    Tween other = engine::DOMove(b, {1.0f, 0.0f, 0.0f}, 1.0f);
    // Passing true completes the tweens before they are killed, so the end values are there
    // without another Step. The result counts the tweens of this transform only.
    EXPECT_EQ(engine::DOKill(a, true), 2);
    EXPECT_EQ(a.position(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(a.localScale(), glm::vec3(2.0f));
    EXPECT_TRUE(other.IsActive());
}

}  // namespace
