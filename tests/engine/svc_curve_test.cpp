/*
 * Samples animation curves at chosen times and compares the results with values worked out by
 * hand. A curve is built from keyframes (time, value, in-tangent, out-tangent), from a factory
 * such as Linear, or key by key through AddKey, which keeps the keys sorted by time. Evaluate then
 * interpolates between the two neighbouring keys and holds the end values outside them. The JSON
 * test writes a curve out, reads it back and compares the two.
 */
#include "engine/world/AnimationCurve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(SvcAnimationCurve, LinearIsExactInsideAndClampedOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_EQ(line.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(line.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(2.0f), 10.0f);
    EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(3.0f), 10.0f);
    EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::infinity()), 10.0f);
}

TEST(SvcAnimationCurve, HermiteUsesBothTangents) {
    // A throw arc: rises with slope 1, comes back with slope -1.
    const AnimationCurve arc({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(1.0f, 0.0f, -1.0f, 0.0f)});
    // With zero end values only the tangent terms count: 1 * (0.125 - 0.5 + 0.5) + -1 * (0.125 -
    // 0.25) = 0.25.
    EXPECT_FLOAT_EQ(arc.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(arc.Evaluate(0.25f), 0.1875f);
    EXPECT_EQ(arc.Evaluate(1.01f), 0.0f);

    // Tangents are slopes per unit time: a segment twice as long scales them by its length.
    const AnimationCurve wide({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 0.0f, -1.0f, 0.0f)});
    // The same halfway point as in arc, but each tangent term is multiplied by the length 2, so
    // 0.25 becomes 0.5.
    EXPECT_FLOAT_EQ(wide.Evaluate(1.0f), 0.5f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Flat tangents reduce the cubic to 3t^2 - 2t^3, here 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
}

TEST(SvcAnimationCurve, ManyKeysPickTheRightSegment) {
    AnimationCurve c;
    // AddKey returns the index at which the key landed after sorting, so the second, earlier key
    // also gets 0.
    EXPECT_EQ(c.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(1.0f, 5.0f), 1);
    EXPECT_EQ(c.AddKey(1.0f, 99.0f), -1);  // time taken
    EXPECT_EQ(c.AddKey(std::numeric_limits<float>::quiet_NaN(), 1.0f), -1);
    ASSERT_EQ(c.Length(), 3u);
    EXPECT_EQ(c[1].value, 5.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 12.5f);  // flat tangents: half way is the mean
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.5f);

    // The key moved from time 0 to 3 passes the keys at 1 and 2 and ends at index 2.
    EXPECT_EQ(c.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_EQ(c.Keys().front().time, 1.0f);
    EXPECT_EQ(c.MoveKey(0, Keyframe(2.0f, 1.0f)), -1);  // collides: nothing changes
    EXPECT_EQ(c.Keys().front().time, 1.0f);
    c.RemoveKey(0);
    EXPECT_EQ(c.Length(), 2u);
    EXPECT_THROW(c.RemoveKey(5), std::out_of_range);
}

TEST(SvcAnimationCurve, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    const AnimationCurve single({Keyframe(1.0f, 7.0f)});
    EXPECT_EQ(single.Evaluate(-5.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(5.0f), 7.0f);
    // Both keys share time 1, so there is no length to divide by; the start value wins.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 3.0f, 1.0f, 9.0f).Evaluate(1.0f), 3.0f);
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 4.0f).Evaluate(0.5f), 4.0f);
    EXPECT_TRUE(std::isnan(single.Evaluate(std::numeric_limits<float>::quiet_NaN())));

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step that holds the left value until the right
    // key's time is reached.
    const AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 2.0f, inf, 0.0f)});
    EXPECT_EQ(step.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 2.0f);
}

TEST(SvcAnimationCurve, JsonRoundTrip) {
    const AnimationCurve arc(
        {Keyframe(0.0f, 0.0f, 0.0f, 4.0f), Keyframe(0.5f, 1.0f), Keyframe(1.0f, 0.0f, -4.0f, 0.0f)});
    const nlohmann::json j = arc;
    EXPECT_EQ(j.at("keys").size(), 3u);
    EXPECT_EQ(j.get<AnimationCurve>(), arc);

    // A bare array is read like an object with "keys", and tangents that are left out become 0.
    const auto bare =
        nlohmann::json::parse(R"([{"time": 0, "value": 1}, {"time": 1, "value": 3, "inTangent": 2}])");
    const AnimationCurve read = bare.get<AnimationCurve>();
    ASSERT_EQ(read.Length(), 2u);
    EXPECT_EQ(read[1].inTangent, 2.0f);
    EXPECT_EQ(read[0].outTangent, 0.0f);
    EXPECT_THROW((void)nlohmann::json::parse(R"({"keys": [{"value": 1}]})").get<AnimationCurve>(),
                 nlohmann::json::exception);
}

}  // namespace
