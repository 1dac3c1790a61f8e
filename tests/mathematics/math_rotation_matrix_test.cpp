// The rotation and scale members of Float2X2, Float3X3 and Float4X4, the Math builders named Float3X3 and
// Math::Orthonormalize.
#include "math_rotation_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

namespace PM = Pellum::Mathematics;
namespace Math = PM::Math;
using MathTest::R;
using PM::Float2;
using PM::Float2X2;
using PM::Float3;
using PM::Float3X3;
using PM::Float4;
using PM::Float4X4;
using PM::Quaternion;
using PM::SoftFloat;
using RotationTest::AngleTriples;
using RotationTest::Bits;
using RotationTest::Near;
using RotationTest::S;
using RotationTest::V3;

using Words = std::vector<uint32_t>;
constexpr uint32_t kNaN = 0xFFC00000u;
constexpr uint32_t kOne = 0x3F800000u;

void SinCosOf(SoftFloat angle, SoftFloat& s, SoftFloat& c) {
    Math::SinCos(angle, s, c);
}

TEST(RotationMatrix, SingleAxisRotationsAndScales) {
    const SoftFloat angle = S(0.8f);
    SoftFloat s, c;
    SinCosOf(angle, s, c);
    const uint32_t sb = s.RawValue(), cb = c.RawValue(), ns = (-s).RawValue();
    EXPECT_EQ(Bits(Float2X2::Rotate(angle)), (Words{cb, sb, ns, cb}));
    EXPECT_EQ(Bits(Float3X3::RotateX(angle)), (Words{kOne, 0u, 0u, 0u, cb, sb, 0u, ns, cb}));
    EXPECT_EQ(Bits(Float3X3::RotateY(angle)), (Words{cb, 0u, ns, 0u, kOne, 0u, sb, 0u, cb}));
    EXPECT_EQ(Bits(Float3X3::RotateZ(angle)), (Words{cb, sb, 0u, ns, cb, 0u, 0u, 0u, kOne}));
    EXPECT_EQ(Bits(Float4X4::RotateZ(angle)),
              (Words{cb, sb, 0u, 0u, ns, cb, 0u, 0u, 0u, 0u, kOne, 0u, 0u, 0u, 0u, kOne}));
    // RotateZ maps the x axis to (cos, sin): counter-clockwise.
    EXPECT_TRUE(
        Near(Math::Mul(Float3X3::RotateZ(Math::PIHalf), V3(1.0f, 0.0f, 0.0f)), V3(0.0f, 1.0f, 0.0f), 2e-3f));

    const uint32_t m = 0x80000000u, two = 0x40000000u, three = 0x40400000u;
    EXPECT_EQ(Bits(Float2X2::Scale(R(m))), (Words{m, 0u, 0u, m}));
    EXPECT_EQ(Bits(Float2X2::Scale(R(two), R(three))), (Words{two, 0u, 0u, three}));
    EXPECT_EQ(Bits(Float2X2::Scale(Float2(R(two), R(kNaN)))), (Words{two, 0u, 0u, kNaN}));
    EXPECT_EQ(Bits(Float3X3::Scale(R(two))), (Words{two, 0u, 0u, 0u, two, 0u, 0u, 0u, two}));
    EXPECT_EQ(Bits(Float3X3::Scale(Float3(R(two), R(three), R(m)))),
              (Words{two, 0u, 0u, 0u, three, 0u, 0u, 0u, m}));
    EXPECT_EQ(Bits(Float4X4::Scale(Float3(R(two), R(three), R(m)))),
              (Words{two, 0u, 0u, 0u, 0u, three, 0u, 0u, 0u, 0u, m, 0u, 0u, 0u, 0u, kOne}));
    EXPECT_EQ(Bits(Float4X4::Scale(R(three))), Bits(Float4X4::Scale(R(three), R(three), R(three))));
}

// Each Euler order against the product of its three axis rotations, built from the same members, applied in
// the order of the name (the first letter's axis rightmost in the product).
TEST(RotationMatrix, EachEulerOrderIsTheProductOfItsAxisRotations) {
    using Builder = Float3X3 (*)(Float3);
    struct Order {
        const char* name;
        Builder build;
        int first, second, third;
    };
    const Order orders[] = {
        {"XYZ", &Float3X3::EulerXYZ, 0, 1, 2}, {"XZY", &Float3X3::EulerXZY, 0, 2, 1},
        {"YXZ", &Float3X3::EulerYXZ, 1, 0, 2}, {"YZX", &Float3X3::EulerYZX, 1, 2, 0},
        {"ZXY", &Float3X3::EulerZXY, 2, 0, 1}, {"ZYX", &Float3X3::EulerZYX, 2, 1, 0},
    };
    for (const Float3& xyz : AngleTriples()) {
        const auto axis = [&](int a) {
            return a == 0   ? Float3X3::RotateX(xyz.x)
                   : a == 1 ? Float3X3::RotateY(xyz.y)
                            : Float3X3::RotateZ(xyz.z);
        };
        for (const Order& o : orders) {
            const Float3X3 product = Math::Mul(axis(o.third), Math::Mul(axis(o.second), axis(o.first)));
            EXPECT_TRUE(Near(o.build(xyz), product, 2e-6f)) << o.name;
        }
    }
}

TEST(RotationMatrix, EulerDispatchAndTheLaneOverloads) {
    const Float3 xyz = V3(-0.6f, 2.2f, 0.9f);
    const Float3X3 byOrder[] = {Float3X3::EulerXYZ(xyz), Float3X3::EulerXZY(xyz), Float3X3::EulerYXZ(xyz),
                                Float3X3::EulerYZX(xyz), Float3X3::EulerZXY(xyz), Float3X3::EulerZYX(xyz)};
    const Float4X4 byOrder4[] = {Float4X4::EulerXYZ(xyz), Float4X4::EulerXZY(xyz), Float4X4::EulerYXZ(xyz),
                                 Float4X4::EulerYZX(xyz), Float4X4::EulerZXY(xyz), Float4X4::EulerZYX(xyz)};
    for (int order = 0; order < 6; ++order) {
        const auto o = static_cast<Math::RotationOrder>(order);
        EXPECT_EQ(Bits(Float3X3::Euler(xyz, o)), Bits(byOrder[order])) << order;
        EXPECT_EQ(Bits(Float3X3::Euler(xyz.x, xyz.y, xyz.z, o)), Bits(byOrder[order])) << order;
        EXPECT_EQ(Bits(Float4X4::Euler(xyz, o)), Bits(byOrder4[order])) << order;
        EXPECT_EQ(Bits(Float4X4::Euler(xyz.x, xyz.y, xyz.z, o)), Bits(byOrder4[order])) << order;
        // The Float4X4 form is the Float3X3 block with the identity's fourth row and column.
        const Float4X4 m = byOrder4[order];
        EXPECT_EQ(Bits(Float3X3(m)), Bits(byOrder[order])) << order;
        EXPECT_EQ(Bits(Float4(m.c0.w, m.c1.w, m.c2.w, m.c3.w)), (Words{0u, 0u, 0u, kOne}));
        EXPECT_EQ(Bits(m.c3.xyz()), (Words{0u, 0u, 0u}));
    }
    EXPECT_EQ(Bits(Float3X3::Euler(xyz)), Bits(Float3X3::EulerZXY(xyz)));
    EXPECT_EQ(Bits(Float4X4::Euler(xyz)), Bits(Float4X4::EulerZXY(xyz)));
    EXPECT_EQ(Bits(Float3X3::EulerXZY(xyz.x, xyz.y, xyz.z)), Bits(Float3X3::EulerXZY(xyz)));
    EXPECT_EQ(Bits(Float4X4::EulerZYX(xyz.x, xyz.y, xyz.z)), Bits(Float4X4::EulerZYX(xyz)));
    for (int order : {6, 100, 255}) {
        const auto o = static_cast<Math::RotationOrder>(order);
        EXPECT_EQ(Bits(Float3X3::Euler(xyz, o)), Bits(Float3X3::identity)) << order;
        EXPECT_EQ(Bits(Float4X4::Euler(xyz, o)), Bits(Float4X4::identity)) << order;
    }
}

TEST(RotationMatrix, FromQuaternion) {
    // The identity quaternion gives exactly the identity: every element ends with the addition of +0 or 1.
    EXPECT_EQ(Bits(Float3X3(Quaternion::Identity())), Bits(Float3X3::identity));
    EXPECT_EQ(Bits(Float3X3(Quaternion(R(0x80000000u), R(0x80000000u), R(0u), R(kOne)))),
              Bits(Float3X3::identity));
    EXPECT_EQ(Bits(Math::Float3X3(Quaternion::Identity())), Bits(Float3X3::identity));
    // The quaternion is not normalised: (0, 0, 0, 2) gives the identity too (its vector part is zero), and a
    // half turn about x scaled by 2 gives the diagonal (1, -7, -7).
    EXPECT_EQ(Bits(Float3X3(Quaternion(R(0u), R(0u), R(0u), R(0x40000000u)))), Bits(Float3X3::identity));
    EXPECT_EQ(Bits(Float3X3(Quaternion(R(0x40000000u), R(0u), R(0u), R(0u)))),
              (Words{kOne, 0u, 0u, 0u, 0xC0E00000u, 0u, 0u, 0u, 0xC0E00000u}));
    const Quaternion q = Math::Normalize(Quaternion::EulerXZY(V3(0.5f, -1.0f, 2.5f)));
    const Float3 p = V3(-1.0f, 0.5f, 3.0f);
    EXPECT_TRUE(Near(Math::Mul(Float3X3(q), p), Math::Rotate(q, p), 2e-5f));
}

TEST(RotationMatrix, AxisAngle) {
    const SoftFloat angle = S(1.1f);
    SoftFloat s, c;
    SinCosOf(angle, s, c);
    const uint32_t diag = (SoftFloat::Zero() + c).RawValue();
    // The zero axis: +0 + c on the diagonal, +0 elsewhere.
    EXPECT_EQ(Bits(Float3X3::AxisAngle(V3(0.0f, 0.0f, 0.0f), angle)),
              (Words{diag, 0u, 0u, 0u, diag, 0u, 0u, 0u, diag}));
    for (const Float3& xyz : AngleTriples()) {
        const Float3 axis = Math::Normalize(xyz);
        // About a coordinate axis it is that axis' rotation; about any unit axis, the quaternion's.
        EXPECT_TRUE(Near(Float3X3::AxisAngle(V3(0.0f, 1.0f, 0.0f), xyz.x), Float3X3::RotateY(xyz.x), 2e-6f));
        EXPECT_TRUE(Near(Math::Mul(Float3X3::AxisAngle(axis, xyz.z), axis), axis, 2e-6f));
    }
    // An axis of length 2 is not normalised, so the result is no rotation.
    const Float3X3 doubled = Float3X3::AxisAngle(V3(2.0f, 0.0f, 0.0f), angle);
    EXPECT_FALSE(Near(doubled, Float3X3::RotateX(angle), 1e-1f));
    // The Float4X4 form: its block, and w lanes that are real sums: +0 for finite input, NaN where the axis
    // lane or the angle is not finite.
    const Float3 axis = V3(0.6f, -0.8f, 0.0f);
    const Float4X4 m = Float4X4::AxisAngle(axis, angle);
    EXPECT_EQ(Bits(Float3X3(m)), Bits(Float3X3::AxisAngle(axis, angle)));
    EXPECT_EQ(Bits(Float4(m.c0.w, m.c1.w, m.c2.w, m.c3.w)), (Words{0u, 0u, 0u, kOne}));
    EXPECT_EQ(Bits(m.c3.xyz()), (Words{0u, 0u, 0u}));
    const Float4X4 inf = Float4X4::AxisAngle(Float3(R(0u), R(0x7F800000u), R(0u)), angle);
    EXPECT_EQ(Bits(Float3(inf.c0.w, inf.c1.w, inf.c2.w)), (Words{0u, kNaN, 0u}));
    const Float4X4 nanAngle = Float4X4::AxisAngle(axis, R(kNaN));
    EXPECT_TRUE(nanAngle.c0.w.IsNaN() && nanAngle.c1.w.IsNaN() && nanAngle.c2.w.IsNaN());
}

TEST(RotationMatrix, LookRotations) {
    const Float3 forward = V3(0.0f, 0.0f, 2.0f);
    const Float3 up = V3(0.0f, 1.0f, 0.0f);
    // Parallel: Cross(up, forward) is exactly zero, so c0 and c1 are NaN and c2 is forward.
    const Float3X3 parallel = Float3X3::LookRotation(forward, V3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(Bits(parallel), (Words{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 0u, 0u, 0x40000000u}));
    // forward is not normalised by LookRotation, and is by LookRotationSafe.
    EXPECT_EQ(Bits(Float3X3::LookRotation(forward, up).c2), Bits(forward));
    EXPECT_EQ(Bits(Float3X3::LookRotationSafe(forward, up)), Bits(Float3X3::identity));
    const Float3 unitForward = V3(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(Bits(Float3X3::LookRotationSafe(unitForward, up)),
              Bits(Float3X3::LookRotation(unitForward, up)));
    const Float3 rejected[][2] = {
        {forward, V3(0.0f, 0.0f, -1.0f)},
        {V3(0.0f, 0.0f, 0.0f), up},
        {forward, V3(0.0f, 0.0f, 0.0f)},
        {Float3(R(0u), R(kNaN), R(0x3F800000u)), up},
        {forward, Float3(R(0xFF800000u), R(0u), R(0u))},
        {V3(3.2e17f, 0.0f, 0.0f), up},
        {V3(0.0f, 0.0f, 1e-18f), up},
    };
    for (const auto& [f, u] : rejected)
        EXPECT_EQ(Bits(Float3X3::LookRotationSafe(f, u)), Bits(Float3X3::identity));
    // A general look rotation is orthonormal with c2 the normalised forward.
    const Float3X3 m = Float3X3::LookRotationSafe(V3(1.0f, 2.0f, -2.0f), V3(0.3f, 1.0f, 0.1f));
    EXPECT_TRUE(Near(m.c2, V3(1.0f / 3.0f, 2.0f / 3.0f, -2.0f / 3.0f), 1e-6f));
    EXPECT_TRUE(Near(Math::Mul(Math::Transpose(m), m), Float3X3::identity, 1e-6f));
}

TEST(RotationMatrix, OrthonormalizeKeepsItsRawProjection) {
    const auto column = [](float x, float y, float z) { return V3(x, y, z); };
    // c0 = (2, 0, 0), c1 = (1, 1, 0): d = 2, v = (-3, 1, +0); c0 = (1, +0, +0), c1 = v / Sqrt(10).
    const Float3X3 a = Math::Orthonormalize(Float3X3(column(2, 0, 0), column(1, 1, 0), column(0, 0, 1)));
    const SoftFloat root10 = PM::SoftFloatMath::Sqrt(S(10.0f));
    EXPECT_EQ(Bits(a.c0), (Words{kOne, 0u, 0u}));
    EXPECT_EQ(Bits(a.c1), Bits(Float3(S(-3.0f) / root10, S(1.0f) / root10, SoftFloat::Zero() / root10)));
    EXPECT_EQ(Bits(a.c2), Bits(Math::Cross(a.c0, a.c1)));
    EXPECT_FALSE(Near(SoftFloat(Math::Dot(a.c0, a.c1)), SoftFloat::Zero(), 1e-3f));  // not orthogonal
    // A zero first column, or a unit first column with a parallel second one, gives exactly the identity.
    EXPECT_EQ(Bits(Math::Orthonormalize(Float3X3(column(0, 0, 0), column(1, 1, 0), column(0, 0, 1)))),
              Bits(Float3X3::identity));
    EXPECT_EQ(Bits(Math::Orthonormalize(Float3X3(column(1, 0, 0), column(-3, 0, 0), column(5, 5, 5)))),
              Bits(Float3X3::identity));
    // (2, 0, 0) and (4, 0, 0) pass the test: c1 = (-1, +0, +0) and c2 is the zero vector.
    EXPECT_EQ(Bits(Math::Orthonormalize(Float3X3(column(2, 0, 0), column(4, 0, 0), column(0, 0, 1)))),
              (Words{kOne, 0u, 0u, 0xBF800000u, 0u, 0u, 0u, 0u, 0u}));
    // A unit first column gives an orthonormal basis.
    const Float3X3 b =
        Math::Orthonormalize(Float3X3(column(0, 0.6f, 0.8f), column(1, 2, 3), column(0, 0, 0)));
    EXPECT_TRUE(Near(Math::Mul(Math::Transpose(b), b), Float3X3::identity, 1e-6f));
}

TEST(RotationMatrix, UpperLeftBlockKeepsItsBits) {
    MathTest::Bits bits(113u);
    for (int i = 0; i < 20; ++i) {
        const Float4X4 m(bits.Vector<Float4>(), bits.Vector<Float4>(), bits.Vector<Float4>(),
                         bits.Vector<Float4>());
        const Words expected{m.c0.x.RawValue(), m.c0.y.RawValue(), m.c0.z.RawValue(),
                             m.c1.x.RawValue(), m.c1.y.RawValue(), m.c1.z.RawValue(),
                             m.c2.x.RawValue(), m.c2.y.RawValue(), m.c2.z.RawValue()};
        EXPECT_EQ(Bits(Float3X3(m)), expected);
        EXPECT_EQ(Bits(static_cast<Float3X3>(m)), expected);
        EXPECT_EQ(Bits(Math::Float3X3(m)), expected);
    }
}

}  // namespace
