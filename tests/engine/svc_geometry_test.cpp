/*
 * Checks the vector, quaternion and angle helpers against results that can be worked out by hand.
 * Rotations are mostly tested by turning an axis vector and looking where it lands, or by the
 * angle between two quaternions, because different components can describe the same orientation.
 * The axes are right +x, up +y and forward +z, and angles are in degrees. Near-equality is used
 * where trigonometry rounds, and exact equality where the result must be hit precisely, such as a
 * clamped end value.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geo = engine::geo;

namespace {

constexpr float kTol = 1e-4f;

// Compares each component on its own, so a failure names the axis that is off.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol) << "x";
    EXPECT_NEAR(actual.y, expected.y, tol) << "y";
    EXPECT_NEAR(actual.z, expected.z, tol) << "z";
}

// Same orientation (q and -q are the same rotation).
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, float tolDegrees = 0.01f) {
    // Comparing components would fail for q against -q; the angle between those two is 0.
    EXPECT_LE(geo::Angle(a, b), tolDegrees)
        << "a=(" << a.x << "," << a.y << "," << a.z << "," << a.w << ") b=(" << b.x << "," << b.y << ","
        << b.z << "," << b.w << ")";
}

const glm::vec3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);

TEST(SvcGeometryEuler, SingleAxisTurnsFollowTheLeftHandedAxes) {
    // Yaw 90 turns forward to the right; pitch 90 turns forward down; roll 90 turns right to up.
    ExpectVec(geo::Rotate(geo::EulerToQuaternion({0, 90, 0}), kForward), kRight);
    ExpectVec(geo::Rotate(geo::EulerToQuaternion({90, 0, 0}), kForward), -kUp);
    ExpectVec(geo::Rotate(geo::EulerToQuaternion({0, 0, 90}), kRight), kUp);
    // A quaternion stores half the angle: for 90 degrees both the sine and the cosine of 45 are
    // sqrt(0.5).
    const glm::quat q = geo::EulerToQuaternion({0, 90, 0});
    EXPECT_NEAR(q.y, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-6f);
}

TEST(SvcGeometryEuler, AnglesApplyZThenXThenY) {
    // (x 90, y 90): x first keeps right, then y turns it backwards. The other order would give up.
    ExpectVec(geo::Rotate(geo::EulerToQuaternion({90, 90, 0}), kRight), -kForward);
    // (y 90, z 90): z first turns right to up, which y keeps. The other order would give back.
    ExpectVec(geo::Rotate(geo::EulerToQuaternion({0, 90, 90}), kRight), kUp);
    // The whole composition equals Y * X * Z of single-axis turns.
    const glm::vec3 e(30, -50, 70);
    // In a quaternion product the rightmost factor turns the vector first, so this reads z, then
    // x, then y.
    const glm::quat composed =
        geo::AngleAxis(e.y, kUp) * geo::AngleAxis(e.x, kRight) * geo::AngleAxis(e.z, kForward);
    ExpectSameRotation(geo::EulerToQuaternion(e), composed);
}

TEST(SvcGeometryEuler, QuaternionToEulerRoundTripsIntoZeroTo360) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // The pitches stay between -90 and 90, so the same three angles come back, merely wrapped: -10
    // becomes 350, 370 becomes 10 and 720.5 becomes 0.5. A pitch beyond that range would return as
    // a different triple for the same rotation.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-10, 370, 0}, {350, 10, 0}},
        {{45, -90, 180}, {45, 270, 180}},
        {{80, 120, 200}, {80, 120, 200}},
        {{-80, 5, 359}, {280, 5, 359}},
        {{0, 720.5f, -0.5f}, {0, 0.5f, 359.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
        const glm::vec3 back = geo::QuaternionToEuler(geo::EulerToQuaternion(c.in));
        ExpectVec(back, c.out, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The range is half open: a full turn is reported as 0 and not as 360.
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(SvcGeometryEuler, GimbalLockKeepsTheRotation) {
    // Pitch of +-90 degrees leaves y and z turning about the same axis: the angles change, the rotation not.
    for (const glm::vec3 e : {glm::vec3(90, 30, 40), glm::vec3(-90, 10, 75), glm::vec3(90, 0, 0)}) {
        const glm::quat q = geo::EulerToQuaternion(e);
        const glm::vec3 back = geo::QuaternionToEuler(q);
        ExpectSameRotation(geo::EulerToQuaternion(back), q, 0.05f);
        // In gimbal lock the whole remaining turn is put into y, and z is set to exactly 0.
        EXPECT_EQ(back.z, 0.0f);
    }
    // At pitch 90 only the difference of y and z matters: 30 - 40 = -10, which wraps to 350.
    ExpectVec(geo::QuaternionToEuler(geo::EulerToQuaternion({90, 30, 40})), {90, 350, 0}, 2e-2f);
}

TEST(SvcGeometryLookRotation, TurnsForwardOntoTheDirectionKeepingUp) {
    ExpectSameRotation(geo::LookRotation(kForward), geo::Identity());
    ExpectSameRotation(geo::LookRotation(kRight), geo::EulerToQuaternion({0, 90, 0}));
    ExpectSameRotation(geo::LookRotation(-kForward), geo::EulerToQuaternion({0, 180, 0}));

    // Not of unit length on purpose; LookRotation has to normalize it, as the expected value does.
    const glm::vec3 dir(3, -2, 5);
    const glm::quat q = geo::LookRotation(dir);
    ExpectVec(geo::Rotate(q, kForward), geo::Normalize(dir));
    const glm::vec3 up = geo::Rotate(q, kUp);
    // Up cannot stay vertical when the direction slopes. It is tilted until it is perpendicular to
    // the direction, and the next check makes sure that it is not upside down.
    EXPECT_NEAR(glm::dot(up, geo::Normalize(dir)), 0.0f, 1e-5f);
    EXPECT_GT(up.y, 0.0f);
    // The order of the cross product matters: up x forward gives +x for these axes, while the
    // reverse would give left.
    ExpectVec(geo::Rotate(q, kRight), geo::Normalize(glm::cross(kUp, dir)));

    // A custom up: looking forward with up along +x rolls the object.
    ExpectVec(geo::Rotate(geo::LookRotation(kForward, kRight), kUp), kRight);
}

TEST(SvcGeometryLookRotation, DegenerateInputs) {
    // A zero vector has no direction, so the result is no rotation at all.
    ExpectSameRotation(geo::LookRotation(glm::vec3(0)), geo::Identity());
    // Forward parallel to up still points forward where asked.
    ExpectVec(geo::Rotate(geo::LookRotation(kUp), kForward), kUp);
    // Up and direction are parallel, so their cross product is zero and another right axis is
    // needed. Only the forward direction is checked, since the roll is not determined.
    ExpectVec(geo::Rotate(geo::LookRotation(-kUp * 4.0f), kForward), -kUp);
}

TEST(SvcGeometryRotation, RotateTowardsStepsByAtMostTheGivenAngle) {
    const glm::quat from = geo::Identity();
    const glm::quat to = geo::EulerToQuaternion({0, 90, 0});
    const glm::quat step = geo::RotateTowards(from, to, 30.0f);
    // The whole turn is 90 degrees, so a step of 30 leaves 60.
    EXPECT_NEAR(geo::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_NEAR(geo::Angle(step, to), 60.0f, 1e-2f);
    // A step larger than the remaining 90 degrees stops at the target instead of passing it.
    ExpectSameRotation(geo::RotateTowards(from, to, 200.0f), to);
    ExpectSameRotation(geo::RotateTowards(to, to, 5.0f), to);
    // The short way round: -q is the same orientation as q.
    const glm::quat negated(-to.w, -to.x, -to.y, -to.z);
    // Taken by its raw components, the negated quaternion is 270 degrees away from the identity.
    // Measuring the step as 30 does not show the direction by itself, but the turn must not grow
    // beyond it.
    EXPECT_NEAR(geo::Angle(from, geo::RotateTowards(from, negated, 30.0f)), 30.0f, 1e-2f);
    EXPECT_NEAR(geo::Angle(from, to), 90.0f, 1e-3f);
}

TEST(SvcGeometryRotation, FromToAndSlerp) {
    ExpectVec(geo::Rotate(geo::FromToRotation(kRight, kUp), kRight), kUp);
    // Opposite vectors have a zero cross product and therefore no unique axis; a half turn about
    // some perpendicular axis has to be chosen.
    ExpectVec(geo::Rotate(geo::FromToRotation(kRight, -kRight), kRight), -kRight);
    const glm::quat half = geo::Slerp(geo::Identity(), geo::EulerToQuaternion({0, 90, 0}), 0.5f);
    ExpectSameRotation(half, geo::EulerToQuaternion({0, 45, 0}));
    // The factor 3 is clamped to 1, so the result is the target and not a turn of 270 degrees.
    ExpectSameRotation(geo::Slerp(geo::Identity(), geo::EulerToQuaternion({0, 90, 0}), 3.0f),
                       geo::EulerToQuaternion({0, 90, 0}));
}

TEST(SvcGeometryVectors, MoveTowardsLerpDistanceNormalizeAngle) {
    ExpectVec(geo::MoveTowards(glm::vec3(0), glm::vec3(10, 0, 0), 3.0f), {3, 0, 0});
    // The distance is 1 and the step 5, so the target itself is returned, exactly.
    EXPECT_EQ(geo::MoveTowards(glm::vec3(1, 2, 3), glm::vec3(1, 2, 4), 5.0f), glm::vec3(1, 2, 4));
    // Distance and step are both zero; dividing by that distance would give NaN.
    EXPECT_EQ(geo::MoveTowards(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3), 0.0f), glm::vec3(1, 2, 3));

    EXPECT_EQ(geo::Lerp(glm::vec3(0), glm::vec3(10, 20, 30), 1.5f), glm::vec3(10, 20, 30));
    EXPECT_EQ(geo::Lerp(glm::vec3(0), glm::vec3(10, 20, 30), -1.0f), glm::vec3(0));
    EXPECT_EQ(geo::LerpUnclamped(glm::vec3(0), glm::vec3(10, 20, 30), 1.5f), glm::vec3(15, 30, 45));

    EXPECT_FLOAT_EQ(geo::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_EQ(geo::Normalize({3, 0, 4}), glm::vec3(0.6f, 0, 0.8f));
    // Vectors this short count as zero, which avoids scaling up rounding noise. A length of 2e-5,
    // tested below, is still normalized, so the cutoff lies between the two.
    EXPECT_EQ(geo::Normalize({1e-6f, 0, 0}), glm::vec3(0));
    EXPECT_EQ(geo::Normalize(glm::vec3(0)), glm::vec3(0));
    EXPECT_NEAR(geo::Magnitude(geo::Normalize({2e-5f, 0, 0})), 1.0f, 1e-6f);

    EXPECT_NEAR(geo::Angle(kRight, kUp), 90.0f, 1e-4f);
    EXPECT_NEAR(geo::Angle(kRight, -kRight * 7.0f), 180.0f, 1e-4f);
    EXPECT_EQ(geo::Angle(kRight, kRight), 0.0f);
    // The angle to a zero vector is undefined and is reported as 0.
    EXPECT_EQ(geo::Angle(glm::vec3(0), kRight), 0.0f);

    // The length is 50, so the vector is scaled by 5 / 50.
    ExpectVec(geo::ClampMagnitude({0, 30, 40}, 5.0f), {0, 3, 4});
}

TEST(SvcGeometryScalars, ClampLerpMoveTowardsAndAngles) {
    EXPECT_EQ(geo::Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(geo::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(geo::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(geo::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(geo::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(geo::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
    // An empty range would divide by zero; the answer is 0.
    EXPECT_EQ(geo::InverseLerp(5.0f, 5.0f, 3.0f), 0.0f);
    EXPECT_EQ(geo::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // The step takes the sign of the way to the target: 5 goes down and stops at 4 instead of
    // reaching 2.
    EXPECT_EQ(geo::MoveTowards(5.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(geo::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f);
    // At 0.5 the curve 3t^2 - 2t^3 gives 0.75 - 0.25 = 0.5, the middle of the range.
    EXPECT_EQ(geo::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(geo::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);

    EXPECT_TRUE(geo::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(geo::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(geo::Approximately(0.0f, 0.0f));
    // The tolerance shrinks with the size of the numbers, so even a tiny value differs from zero.
    EXPECT_FALSE(geo::Approximately(0.0f, 1e-30f));

    // 1080 is three full turns, so it counts as 0.
    EXPECT_EQ(geo::DeltaAngle(1080.0f, 90.0f), 90.0f);
    EXPECT_EQ(geo::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_EQ(geo::DeltaAngle(0.0f, 180.0f), 180.0f);
    // Half a turn is reported as +180 from either side; the result never is -180.
    EXPECT_EQ(geo::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_EQ(geo::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The difference is +20 across the wrap. A step that covers it returns the target as given, 10
    // and not 370.
    EXPECT_EQ(geo::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    // 350 + 20 * 0.5; the result is not wrapped back to 0.
    EXPECT_EQ(geo::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    // A plain fmod would keep the sign and return -1.
    EXPECT_EQ(geo::Repeat(-1.0f, 360.0f), 359.0f);
}

}  // namespace
