// RigidTransform: the value type, its builders and the Math functions on it.
#include "math_rotation_test_support.h"

#include <text/Culture.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

namespace PM = Pellum::Mathematics;
namespace Math = PM::Math;
using MathTest::R;
using PM::Float3;
using PM::Float3X3;
using PM::Float4;
using PM::Float4X4;
using PM::Quaternion;
using PM::RigidTransform;
using PM::SoftFloat;
using RotationTest::Bits;
using RotationTest::Near;
using RotationTest::S;
using RotationTest::V3;

using Words = std::vector<uint32_t>;
// The bit pattern of 1.0f. Expected lanes are written as raw words because a float comparison
// would treat +0 and -0 as equal and could not match a NaN.
constexpr uint32_t kOne = 0x3F800000u;

// Normalises the Euler quaternion first, since the builder's result is unit only up to the sine
// approximation. Without that, the length error would scale rotated points and eat into the
// tolerances of the tests below.
RigidTransform Sample(float ax, float ay, float az, Float3 pos) {
    return RigidTransform(Math::Normalize(Quaternion::EulerZXY(V3(ax, ay, az))), pos);
}

TEST(RigidTransformValue, IdentityAndBuilders) {
    EXPECT_EQ(Bits(RigidTransform::Identity._rot), (Words{0u, 0u, 0u, kOne}));
    EXPECT_EQ(Bits(RigidTransform::Identity._pos), (Words{0u, 0u, 0u}));
    // The lanes are -0, a NaN with a payload bit and 3. Translate has to carry them over
    // untouched: adding +0 to the first lane, for example, would already turn 0x80000000 into 0.
    const Float3 v = Float3(R(0x80000000u), R(0x7FC00001u), R(0x40400000u));
    const RigidTransform t = RigidTransform::Translate(v);
    EXPECT_EQ(Bits(t._rot), (Words{0u, 0u, 0u, kOne}));
    EXPECT_EQ(Bits(t._pos), Bits(v));
    const SoftFloat angle = S(0.9f);
    EXPECT_EQ(Bits(RigidTransform::RotateX(angle)._rot), Bits(Quaternion::RotateX(angle)));
    EXPECT_EQ(Bits(RigidTransform::RotateX(angle)._pos), (Words{0u, 0u, 0u}));
    EXPECT_EQ(Bits(RigidTransform::RotateY(angle)._rot), Bits(Quaternion::RotateY(angle)));
    EXPECT_EQ(Bits(RigidTransform::RotateZ(angle)._rot), Bits(Quaternion::RotateZ(angle)));
    const Float3 axis = V3(0.0f, 0.6f, 0.8f);
    EXPECT_EQ(Bits(RigidTransform::AxisAngle(axis, angle)._rot), Bits(Quaternion::AxisAngle(axis, angle)));

    const Float3 xyz = V3(0.3f, -1.2f, 2.0f);
    EXPECT_EQ(Bits(RigidTransform::EulerXYZ(xyz)._rot), Bits(Quaternion::EulerXYZ(xyz)));
    EXPECT_EQ(Bits(RigidTransform::EulerYZX(xyz.x, xyz.y, xyz.z)._rot), Bits(Quaternion::EulerYZX(xyz)));
    for (int order = 0; order < 6; ++order) {
        const auto o = static_cast<Math::RotationOrder>(order);
        EXPECT_EQ(Bits(RigidTransform::Euler(xyz, o)._rot), Bits(Quaternion::Euler(xyz, o))) << order;
        EXPECT_EQ(Bits(RigidTransform::Euler(xyz.x, xyz.y, xyz.z, o)._rot), Bits(Quaternion::Euler(xyz, o)));
    }
    EXPECT_EQ(Bits(RigidTransform::Euler(xyz)._rot), Bits(RigidTransform::EulerZXY(xyz)._rot));
    // Values past the six orders fall back to the identity. Equals alone would accept a -0 lane;
    // the hash comparison also catches a single one, because it works on raw bits.
    for (int order : {6, 255}) {
        const RigidTransform fallback = RigidTransform::Euler(xyz, static_cast<Math::RotationOrder>(order));
        EXPECT_TRUE(fallback.Equals(RigidTransform::Identity));
        EXPECT_TRUE(fallback.Equals(RigidTransform::Translate(V3(0.0f, 0.0f, 0.0f))));
        EXPECT_EQ(Math::Hash(fallback), Math::Hash(RigidTransform::Identity));
    }
}

TEST(RigidTransformValue, ConstructorsFromMatrices) {
    const Float3X3 rotation = Float3X3::EulerXYZ(V3(0.5f, 0.1f, -0.7f));
    const Float3 translation = V3(4.0f, -5.0f, 6.0f);
    const RigidTransform a(rotation, translation);
    EXPECT_EQ(Bits(a._rot), Bits(Quaternion(rotation)));
    EXPECT_EQ(Bits(a._pos), Bits(translation));
    Float4X4 m(rotation, translation);
    m.c0.w = S(9.0f);  // row w is not read
    const RigidTransform b(m);
    EXPECT_EQ(Bits(b._rot), Bits(Quaternion(rotation)));
    EXPECT_EQ(Bits(b._pos), Bits(translation));
    EXPECT_EQ(Bits(Math::RigidTransform(m)._rot), Bits(b._rot));
    EXPECT_EQ(Bits(Math::RigidTransform(rotation, translation)._rot), Bits(a._rot));
    EXPECT_EQ(Bits(Math::RigidTransform(a._rot, translation)._pos), Bits(translation));
}

TEST(RigidTransformValue, EqualityHashAndText) {
    // The two positions differ only in the sign of a zero, so they compare equal yet hash
    // differently. The x multiplier is odd, so 0x80000000 times it wraps to 0x80000000 and flips
    // just the top bit of the sum. Equal transforms therefore need not share a hash.
    const RigidTransform plus(Quaternion::Identity(), Float3(R(0u), R(kOne), R(0u)));
    const RigidTransform minus(Quaternion::Identity(), Float3(R(0x80000000u), R(kOne), R(0u)));
    EXPECT_TRUE(plus.Equals(minus));
    EXPECT_NE(plus.GetHashCode(), minus.GetHashCode());
    EXPECT_FALSE(plus.Equals(RigidTransform(Quaternion::Identity(), Float3(R(0u), R(0u), R(0u)))));
    // A boxed argument must hold a RigidTransform. An empty object and a box of another type, even
    // the rotation's own type, throw instead of returning false.
    EXPECT_TRUE(plus.Equals(PM::Object::Box(minus)));
    EXPECT_THROW((void)plus.Equals(PM::Object()), PM::NullReferenceException);
    EXPECT_THROW((void)plus.Equals(PM::Object::Box(Quaternion::Identity())), PM::InvalidCastException);

    // Every identity lane but the rotation's w is +0, so the sum shrinks to the constant plus one
    // product.
    EXPECT_EQ(Math::Hash(RigidTransform::Identity), 0xB27FB9D4u + 0x3F800000u * 0x43BE0B51u);
    MathTest::Bits bits(116u);
    for (int i = 0; i < 50; ++i) {
        const RigidTransform t(bits.Vector<Float4>(), bits.Vector<Float3>());
        const auto b = [](SoftFloat v) { return v.RawValue(); };
        const Float4 q = t._rot.value;
        // All seven lanes enter one flat sum, each with its own multiplier. The arithmetic is
        // unsigned and wraps modulo 2^32; only the final value is cast to int32_t for GetHashCode.
        const uint32_t expanded = 0xB27FB9D4u + b(q.x) * 0xE69626FFu + b(q.y) * 0xBD010EEBu +
                                  b(q.z) * 0x9CEDE1D1u + b(q.w) * 0x43BE0B51u + b(t._pos.x) * 0xF3A3452Fu +
                                  b(t._pos.y) * 0x44629891u + b(t._pos.z) * 0xB1ACA801u;
        EXPECT_EQ(Math::Hash(t), expanded);
        EXPECT_EQ(t.GetHashCode(), static_cast<int32_t>(expanded));
        const PM::UInt4 wide = Math::HashWide(t);
        const PM::UInt4 rq = Math::HashWide(t._rot);
        // The wide hash nests: the position's own wide hash is scaled by one factor and added to
        // the rotation's, lane by lane.
        EXPECT_EQ(wide.x, rq.x + 0xC5C5394Bu * (0x6FCA387Du + b(t._pos.x) * 0x5AB3E8CDu));
        EXPECT_EQ(wide.y, rq.y + 0xC5C5394Bu * (0x6FCA387Du + b(t._pos.y) * 0x676E8407u));
        EXPECT_EQ(wide.z, rq.z + 0xC5C5394Bu * (0x6FCA387Du + b(t._pos.z) * 0xB36DE767u));
        // The position has only three lanes, so w takes z again, with the same multiplier as the
        // line above.
        EXPECT_EQ(wide.w, rq.w + 0xC5C5394Bu * (0x6FCA387Du + b(t._pos.z) * 0xB36DE767u));
    }

    const text::Culture* invariant = &text::Culture::Invariant();
    {
        // ToString without arguments formats by the current culture, so the test pins it for this
        // block; the calls below pass the culture explicitly.
        const text::ScopedCulture current(*invariant);
        EXPECT_EQ(RigidTransform::Identity.ToString(), "RigidTransform((0f, 0f, 0f, 1f),  (0f, 0f, 0f))");
    }
    const RigidTransform t(Quaternion(S(0.5f), S(-0.5f), S(0.5f), S(0.5f)), V3(1.25f, -3.0f, 0.0f));
    // 1.25 is exact in binary and so a true tie at one decimal. The expected 1.3 shows that ties
    // round away from zero; rounding to even would print 1.2.
    EXPECT_EQ(t.ToString("F1", invariant), "RigidTransform((0.5f, -0.5f, 0.5f, 0.5f),  (1.3f, -3.0f, 0.0f))");
    EXPECT_EQ(t.ToString("", invariant), "RigidTransform((0.5f, -0.5f, 0.5f, 0.5f),  (1.25f, -3f, 0f))");
}

TEST(RigidTransformMath, ApplyingToPointsAndDirections) {
    const Float3 p = V3(1.0f, -2.0f, 3.0f);
    EXPECT_EQ(Bits(Math::Transform(RigidTransform::Identity, p)), Bits(p));
    EXPECT_EQ(Bits(Math::Rotate(RigidTransform::Identity, p)), Bits(p));
    const RigidTransform t = Sample(0.4f, -1.0f, 2.5f, V3(1.0f, 2.0f, 3.0f));
    // With w = 1 the translation is added in full, as Transform does, and w comes through as 1.
    const Float4 point = Math::Mul(t, Float4(p, SoftFloat::One()));
    EXPECT_EQ(Bits(point), Bits(Float4(Math::Transform(t, p), SoftFloat::One())));
    // With w = 0 the translation drops out: the vector is turned but not moved by (1, 2, 3).
    const Float4 direction = Math::Mul(t, Float4(p, SoftFloat::Zero()));
    EXPECT_TRUE(Near(direction.xyz(), Math::Rotate(t, p), 1e-6f));
    EXPECT_EQ(direction.w.RawValue(), 0u);
    EXPECT_EQ(Bits(Math::Rotate(t, p)), Bits(Math::Rotate(t._rot, p)));
    // The same transform as a matrix.
    EXPECT_TRUE(Near(Math::Transform(Float4X4(t), p), Math::Transform(t, p), 2e-5f));
}

TEST(RigidTransformMath, CompositionAppliesTheSecondFirst) {
    const RigidTransform a = Sample(0.4f, -1.0f, 2.5f, V3(1.0f, 2.0f, 3.0f));
    const RigidTransform b = Sample(-2.0f, 0.3f, 0.8f, V3(-4.0f, 0.5f, 7.0f));
    const Float3 p = V3(0.5f, -6.0f, 2.0f);
    const RigidTransform ab = Math::Mul(a, b);
    EXPECT_EQ(Bits(ab._rot), Bits(Math::Mul(a._rot, b._rot)));
    // Expanding a(b(p)) gives Ra(Rb p + pb) + pa, which is (Ra Rb)p + (Ra pb + pa). So b's
    // position is turned by a's rotation before a's position is added.
    EXPECT_EQ(Bits(ab._pos), Bits(Math::Rotate(a._rot, b._pos) + a._pos));
    EXPECT_TRUE(Near(Math::Transform(ab, p), Math::Transform(a, Math::Transform(b, p)), 5e-5f));
    // Guards the order: if both products moved p alike, the check above could not tell Mul(a, b)
    // from Mul(b, a).
    EXPECT_FALSE(Near(Math::Transform(Math::Mul(b, a), p), Math::Transform(ab, p), 1e-1f));
}

TEST(RigidTransformMath, Inverse) {
    // The rotation is divided by its squared length, not merely conjugated.
    const RigidTransform scaled(Quaternion(R(0u), R(0u), R(0u), R(0x40000000u)), V3(0.0f, 0.0f, 0.0f));
    // For w = 2 the squared length is 4, so w becomes 2 / 4 = 0.5; a plain conjugate would leave
    // 2. The vector lanes are negated zeros, hence the sign bits.
    EXPECT_EQ(Bits(Math::Inverse(scaled)._rot), (Words{0x80000000u, 0x80000000u, 0x80000000u, 0x3F000000u}));
    const RigidTransform t = Sample(1.4f, 0.2f, -0.6f, V3(10.0f, -3.0f, 0.25f));
    const RigidTransform inverse = Math::Inverse(t);
    // Undoing q = R p + t gives p = R^-1 q + R^-1(-t), so the new position depends on the already
    // inverted rotation.
    EXPECT_EQ(Bits(inverse._pos), Bits(Math::Rotate(inverse._rot, -t._pos)));
    const Float3 p = V3(-1.5f, 4.0f, 2.0f);
    EXPECT_TRUE(Near(Math::Transform(inverse, Math::Transform(t, p)), p, 5e-5f));
    EXPECT_TRUE(Near(Math::Mul(inverse, t)._rot, Quaternion::Identity(), 1e-6f));
    // Here the inverse applies first, so its position is turned back to -t and then cancelled by
    // t. The tolerance is wider than the rotation's because the lanes cancelled are as large as
    // 10.
    EXPECT_TRUE(Near(Math::Mul(t, inverse)._pos, V3(0.0f, 0.0f, 0.0f), 5e-5f));
    // The zero rotation gives NaN lanes.
    const RigidTransform zero(Quaternion(R(0u), R(0u), R(0u), R(0u)), V3(1.0f, 0.0f, 0.0f));
    // The squared length is 0, and zero lanes divided by zero have no value. Only NaN-ness is
    // checked, not the exact bits.
    for (SoftFloat l : RotationTest::LanesOf(Math::Inverse(zero)._rot))
        EXPECT_TRUE(l.IsNaN());
}

}  // namespace
