// Quaternion: the value type, its builders and the Math functions on it.
#include "math_rotation_test_support.h"

#include <text/Culture.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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
using PM::SoftFloat;
using RotationTest::AngleTriples;
using RotationTest::Bits;
using RotationTest::Near;
using RotationTest::S;
using RotationTest::V3;

using Bits4 = std::vector<uint32_t>;
constexpr uint32_t kNaN = 0xFFC00000u;

Quaternion Q(uint32_t x, uint32_t y, uint32_t z, uint32_t w) {
    return Quaternion(R(x), R(y), R(z), R(w));
}

// --- the value type ---

TEST(QuaternionValue, IdentityIsBuiltFromZerosAndOne) {
    EXPECT_EQ(Bits(Quaternion::Identity()), (Bits4{0u, 0u, 0u, 0x3F800000u}));
    EXPECT_TRUE(Quaternion::Identity().Equals(Quaternion::Identity()));
    EXPECT_EQ(Bits(Quaternion(Float4(R(1u), R(2u), R(3u), R(4u)))), (Bits4{1u, 2u, 3u, 4u}));
    const Quaternion converted = Float4(R(0x80000000u), R(kNaN), R(5u), R(6u));
    EXPECT_EQ(Bits(converted), (Bits4{0x80000000u, kNaN, 5u, 6u}));
    EXPECT_EQ(Bits(Math::Quaternion(R(1u), R(2u), R(3u), R(4u))), (Bits4{1u, 2u, 3u, 4u}));
}

TEST(QuaternionValue, EqualityIsLaneWiseWhileTheHashReadsRawBits) {
    const Quaternion plus = Q(0u, 0x3F000000u, 0u, 0x3F800000u);
    const Quaternion minus = Q(0x80000000u, 0x3F000000u, 0u, 0x3F800000u);
    EXPECT_TRUE(plus.Equals(minus));
    EXPECT_NE(plus.GetHashCode(), minus.GetHashCode());
    for (int lane = 0; lane < 4; ++lane) {
        Quaternion q = Quaternion::Identity();
        (lane == 0 ? q.value.x : lane == 1 ? q.value.y : lane == 2 ? q.value.z : q.value.w) = R(kNaN);
        EXPECT_FALSE(q.Equals(q)) << lane;
    }
    EXPECT_FALSE(Q(0u, 0u, 0u, 0x3F800000u).Equals(Q(0u, 0u, 0u, 0x40000000u)));
}

TEST(QuaternionValue, EqualsOfABoxNeedsAQuaternion) {
    const Quaternion q = Q(1u, 2u, 3u, 4u);
    EXPECT_TRUE(q.Equals(PM::Object::Box(q)));
    EXPECT_FALSE(q.Equals(PM::Object::Box(Q(1u, 2u, 3u, 5u))));
    EXPECT_THROW((void)q.Equals(PM::Object()), PM::NullReferenceException);
    EXPECT_THROW((void)q.Equals(PM::Object::Box(q.value)), PM::InvalidCastException);
}

TEST(QuaternionValue, HashIsTheFloat4Rule) {
    EXPECT_EQ(Math::Hash(Quaternion::Identity()), 0xAF836EE1u + 0x3F800000u * 0x43BE0B51u);
    EXPECT_EQ(Quaternion::Identity().GetHashCode(),
              static_cast<int32_t>(0xAF836EE1u + 0x3F800000u * 0x43BE0B51u));
    MathTest::Bits bits(25u);
    for (int i = 0; i < 50; ++i) {
        const Quaternion q = bits.Vector<Float4>();
        const uint32_t expected = 0xAF836EE1u + q.value.x.RawValue() * 0xE69626FFu +
                                  q.value.y.RawValue() * 0xBD010EEBu + q.value.z.RawValue() * 0x9CEDE1D1u +
                                  q.value.w.RawValue() * 0x43BE0B51u;
        EXPECT_EQ(Math::Hash(q), expected);
        const PM::UInt4 wide = Math::HashWide(q);
        EXPECT_EQ(wide.x, 0xA8977779u + q.value.x.RawValue() * 0xB130C137u);
        EXPECT_EQ(wide.w, 0xA8977779u + q.value.w.RawValue() * 0xA2D00EDFu);
    }
    const PM::UInt4 identity = Math::HashWide(Quaternion::Identity());
    EXPECT_EQ(identity.x, 0xA8977779u);
    EXPECT_EQ(identity.y, 0xA8977779u);
    EXPECT_EQ(identity.z, 0xA8977779u);
}

TEST(QuaternionValue, TextForms) {
    const text::Culture* invariant = &text::Culture::Invariant();
    {
        const text::ScopedCulture current(*invariant);
        EXPECT_EQ(Quaternion::Identity().ToString(), "quaternion(0f, 0f, 0f, 1f)");
        EXPECT_EQ(Q(0x3F000000u, 0xC0200000u, 0x80000000u, 0x40490FDBu).ToString(),
                  "quaternion(0.5f, -2.5f, -0f, 3.1415927f)");
    }
    EXPECT_EQ(Q(0x3F000000u, 0xC0200000u, 0u, 0x3F800000u).ToString("F2", invariant),
              "quaternion(0.50f, -2.50f, 0.00f, 1.00f)");
}

// --- construction from rotation matrices ---

TEST(QuaternionFromMatrix, TheDocumentedExamples) {
    EXPECT_EQ(Bits(Quaternion(Float3X3::identity)), (Bits4{0u, 0u, 0u, 0x3F800000u}));
    EXPECT_EQ(Bits(Quaternion(Float3X3::zero)), (Bits4{0u, 0u, 0u, 0x3F800000u}));
    const Float3 x(R(0x3F800000u), R(0u), R(0u));
    const Float3 y(R(0u), R(0xBF800000u), R(0u));
    const Float3 z(R(0u), R(0u), R(0xBF800000u));
    EXPECT_EQ(Bits(Quaternion(Float3X3(x, y, z))), (Bits4{0x3F800000u, 0u, 0u, 0u}));  // half turn about x
    EXPECT_EQ(Bits(Math::Quaternion(Float3X3(x, y, z))), (Bits4{0x3F800000u, 0u, 0u, 0u}));
}

TEST(QuaternionFromMatrix, MinusZeroInC0XTakesTheNegativeBranch) {
    // With c0.x = -0 the lanes rotate to (z, w, x, y); with +0 they do not. For this matrix (a half turn
    // about y, c0 = (-0, 0, 0)) the two choices give different quaternions.
    const Float3 c1(R(0u), R(0x3F800000u), R(0u));
    const Float3 c2(R(0u), R(0u), R(0xBF800000u));
    const Quaternion minus(Float3X3(Float3(R(0x80000000u), R(0u), R(0u)), c1, c2));
    const Quaternion plus(Float3X3(Float3(R(0u), R(0u), R(0u)), c1, c2));
    // -0: uNeg set, t = 1 + 1 = 2, q = (1 + 2, 0 + -0, 0 + 0, 0 + 0) rotated to (+0, +0, 3, +0), reversed.
    EXPECT_EQ(Bits(minus), (Bits4{0u, (Math::Rsqrt(S(9.0f)) * S(3.0f)).RawValue(), 0u, 0u}));
    // +0: t = 1 + -1 = +0, q = (1, -0 + 0, 0 + -0, 0 + -0) = (1, +0, +0, +0), reversed to (0, 0, 0, 1).
    EXPECT_EQ(Bits(plus), (Bits4{0u, 0u, 0u, 0x3F800000u}));
}

TEST(QuaternionFromMatrix, TheFloat4X4FormReadsTheUpperLeftBlockOnly) {
    const Float3X3 m = Float3X3::EulerZXY(V3(0.3f, -1.2f, 2.0f));
    Float4X4 a(m, V3(1.0f, 2.0f, 3.0f));
    Float4X4 b(m, V3(-7.0f, 0.0f, 9.0f));
    a.c0.w = R(kNaN);
    b.c2.w = S(5.0f);
    b.c3.w = S(-2.0f);
    EXPECT_EQ(Bits(Quaternion(a)), Bits(Quaternion(m)));
    EXPECT_EQ(Bits(Quaternion(b)), Bits(Quaternion(m)));
    EXPECT_EQ(Bits(Math::Quaternion(a)), Bits(Quaternion(m)));
}

TEST(QuaternionFromMatrix, RoundTripsThroughTheMatrixOfARotation) {
    for (const Float3& xyz : AngleTriples()) {
        // Normalised, so that its matrix is a rotation up to truncation.
        const Quaternion q = Math::Normalize(Quaternion::EulerYZX(xyz));
        const Quaternion back{Float3X3(q)};
        // q and -q are the same rotation; the constructor may pick either sign.
        const bool flipped = static_cast<float>(Math::Dot(q, back)) < 0.0f;
        EXPECT_TRUE(Near(flipped ? Quaternion(-back.value) : back, q, 2e-5f));
    }
}

// --- builders ---

TEST(QuaternionBuilders, AxisAngleAndSingleAxesUseHalfAngles) {
    const SoftFloat angle = S(1.3f);
    SoftFloat s, c;
    Math::SinCos(SoftFloat::FromRaw(0x3F000000u) * angle, s, c);
    EXPECT_EQ(Bits(Quaternion::RotateX(angle)), (Bits4{s.RawValue(), 0u, 0u, c.RawValue()}));
    EXPECT_EQ(Bits(Quaternion::RotateY(angle)), (Bits4{0u, s.RawValue(), 0u, c.RawValue()}));
    EXPECT_EQ(Bits(Quaternion::RotateZ(angle)), (Bits4{0u, 0u, s.RawValue(), c.RawValue()}));
    EXPECT_EQ(Bits(Quaternion::AxisAngle(V3(1.0f, 0.0f, 0.0f), angle)), Bits(Quaternion::RotateX(angle)));
    // The axis is not normalised: twice the axis gives twice the vector part.
    const Quaternion doubled = Quaternion::AxisAngle(V3(2.0f, 0.0f, 0.0f), angle);
    EXPECT_EQ(doubled.value.x.RawValue(), (SoftFloat::FromRaw(0x40000000u) * s).RawValue());
    EXPECT_EQ(doubled.value.w.RawValue(), c.RawValue());
}

// Each Euler order equals, up to truncation, the product of its three single-axis rotations applied in the
// order of its name (the first letter's first, so rightmost in the product).
TEST(QuaternionBuilders, EachEulerOrderIsTheProductOfItsAxisRotations) {
    using Builder = Quaternion (*)(Float3);
    struct Order {
        const char* name;
        Builder build;
        int first, second, third;  // axes 0 = x, 1 = y, 2 = z in the order they apply
    };
    const Order orders[] = {
        {"XYZ", &Quaternion::EulerXYZ, 0, 1, 2}, {"XZY", &Quaternion::EulerXZY, 0, 2, 1},
        {"YXZ", &Quaternion::EulerYXZ, 1, 0, 2}, {"YZX", &Quaternion::EulerYZX, 1, 2, 0},
        {"ZXY", &Quaternion::EulerZXY, 2, 0, 1}, {"ZYX", &Quaternion::EulerZYX, 2, 1, 0},
    };
    for (const Float3& xyz : AngleTriples()) {
        const auto axis = [&](int a) {
            return a == 0   ? Quaternion::RotateX(xyz.x)
                   : a == 1 ? Quaternion::RotateY(xyz.y)
                            : Quaternion::RotateZ(xyz.z);
        };
        for (const Order& o : orders) {
            const Quaternion product = Math::Mul(axis(o.third), Math::Mul(axis(o.second), axis(o.first)));
            EXPECT_TRUE(Near(o.build(xyz), product, 2e-6f)) << o.name;
        }
    }
}

TEST(QuaternionBuilders, EulerDispatchesOnTheByteOfTheOrder) {
    const Float3 xyz = V3(0.4f, -1.1f, 2.3f);
    const Quaternion byOrder[] = {Quaternion::EulerXYZ(xyz), Quaternion::EulerXZY(xyz),
                                  Quaternion::EulerYXZ(xyz), Quaternion::EulerYZX(xyz),
                                  Quaternion::EulerZXY(xyz), Quaternion::EulerZYX(xyz)};
    for (int order = 0; order < 6; ++order) {
        const auto o = static_cast<Math::RotationOrder>(order);
        EXPECT_EQ(Bits(Quaternion::Euler(xyz, o)), Bits(byOrder[order])) << order;
        EXPECT_EQ(Bits(Quaternion::Euler(xyz.x, xyz.y, xyz.z, o)), Bits(byOrder[order])) << order;
    }
    EXPECT_EQ(Bits(Quaternion::Euler(xyz)), Bits(Quaternion::EulerZXY(xyz)));
    EXPECT_EQ(Bits(Quaternion::Euler(xyz, Math::RotationOrder::Default)), Bits(Quaternion::EulerZXY(xyz)));
    EXPECT_EQ(Bits(Quaternion::EulerYXZ(xyz.x, xyz.y, xyz.z)), Bits(Quaternion::EulerYXZ(xyz)));
    for (int order : {6, 7, 128, 255}) {
        EXPECT_EQ(Bits(Quaternion::Euler(xyz, static_cast<Math::RotationOrder>(order))),
                  Bits(Quaternion::Identity()))
            << order;
    }
}

// The quaternion and matrix forms of one rotation agree within the accuracy of the rational sine (the
// quaternion works on half angles, so the two forms see different sine errors; the quaternion is normalised
// first, since sin^2 + cos^2 of the approximation is not exactly 1).
TEST(QuaternionBuilders, QuaternionAndMatrixFormsOfOneRotationAgree) {
    using QBuilder = Quaternion (*)(Float3);
    using MBuilder = Float3X3 (*)(Float3);
    const std::pair<QBuilder, MBuilder> pairs[] = {
        {&Quaternion::EulerXYZ, &Float3X3::EulerXYZ}, {&Quaternion::EulerXZY, &Float3X3::EulerXZY},
        {&Quaternion::EulerYXZ, &Float3X3::EulerYXZ}, {&Quaternion::EulerYZX, &Float3X3::EulerYZX},
        {&Quaternion::EulerZXY, &Float3X3::EulerZXY}, {&Quaternion::EulerZYX, &Float3X3::EulerZYX},
    };
    for (const Float3& xyz : AngleTriples()) {
        for (const auto& [q, m] : pairs)
            EXPECT_TRUE(Near(Float3X3(Math::Normalize(q(xyz))), m(xyz), 1e-2f));
        const Float3 axis = Math::Normalize(xyz);
        EXPECT_TRUE(Near(Float3X3(Math::Normalize(Quaternion::AxisAngle(axis, xyz.y))),
                         Float3X3::AxisAngle(axis, xyz.y), 1e-2f));
    }
}

TEST(QuaternionBuilders, LookRotations) {
    const Float3 forward = V3(0.0f, 0.0f, 1.0f);
    const Float3 up = V3(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(Bits(Quaternion::LookRotationSafe(forward, up)), Bits(Quaternion::LookRotation(forward, up)));
    EXPECT_EQ(Bits(Quaternion::LookRotation(forward, up)), (Bits4{0u, 0u, 0u, 0x3F800000u}));
    // Parallel inputs: Cross is exactly zero and every lane is the NaN.
    EXPECT_EQ(Bits(Quaternion::LookRotation(forward, V3(0.0f, 0.0f, 3.0f))), (Bits4{kNaN, kNaN, kNaN, kNaN}));
    const Bits4 identity = Bits(Quaternion::Identity());
    const Float3 rejected[][2] = {
        {forward, V3(0.0f, 0.0f, 3.0f)},                  // parallel
        {V3(0.0f, 0.0f, 0.0f), up},                       // zero forward
        {forward, V3(0.0f, 0.0f, 0.0f)},                  // zero up
        {Float3(R(kNaN), R(0u), R(0x3F800000u)), up},     // NaN
        {forward, Float3(R(0x7F800000u), R(0u), R(0u))},  // infinite
        {V3(0.0f, 0.0f, 3.2e17f), up},                    // squared length above 1e35
    };
    for (const auto& [f, u] : rejected)
        EXPECT_EQ(Bits(Quaternion::LookRotationSafe(f, u)), identity);
    // A turned camera: its forward axis comes back through Math::Forward.
    const Float3 dir = Math::Normalize(V3(1.0f, -0.5f, 2.0f));
    EXPECT_TRUE(Near(Math::Forward(Quaternion::LookRotationSafe(V3(2.0f, -1.0f, 4.0f), up)), dir, 1e-5f));
}

// --- functions ---

TEST(QuaternionFunctions, ConjugateAndInverse) {
    EXPECT_EQ(Bits(Math::Conjugate(Q(0u, 0x80000000u, 0x7FC00001u, 0x3F800000u))),
              (Bits4{0x80000000u, 0u, 0x7FC00001u, 0x3F800000u}));
    EXPECT_EQ(Bits(Math::Inverse(Q(0u, 0u, 0u, 0x40000000u))),
              (Bits4{0x80000000u, 0x80000000u, 0x80000000u, 0x3F000000u}));
    EXPECT_EQ(Bits(Math::Inverse(Q(0u, 0u, 0u, 0u))), (Bits4{kNaN, kNaN, kNaN, kNaN}));
    // The builders' results are unit only up to the rational sine; normalised, the inverse is the conjugate.
    const Quaternion q = Math::Normalize(Quaternion::EulerXYZ(V3(0.3f, 1.4f, -2.0f)));
    EXPECT_TRUE(Near(Math::Mul(q, Math::Inverse(q)), Quaternion::Identity(), 1e-6f));
    EXPECT_TRUE(Near(Math::Inverse(q), Math::Conjugate(q), 1e-6f));
}

TEST(QuaternionFunctions, LengthsAndNormalisation) {
    const Quaternion q = Q(0x40400000u, 0u, 0x40800000u, 0u);  // (3, 0, 4, 0)
    EXPECT_EQ(Math::LengthSqr(q).RawValue(), 0x41C80000u);
    EXPECT_EQ(Math::Length(q).RawValue(), 0x40A00000u);
    const Bits4 nan{kNaN, kNaN, kNaN, kNaN};
    EXPECT_EQ(Bits(Math::Normalize(Q(0u, 0u, 0u, 0u))), nan);
    const Bits4 identity = Bits(Quaternion::Identity());
    EXPECT_EQ(Bits(Math::NormalizeSafe(Q(0u, 0u, 0u, 0u))), identity);
    EXPECT_EQ(Bits(Math::NormalizeSafe(Q(0x20000000u, 0u, 0u, 0u))), identity);  // dot exactly 2^-126
    EXPECT_NE(Bits(Math::NormalizeSafe(Q(0x20000001u, 0u, 0u, 0u))), identity);
    EXPECT_EQ(Bits(Math::NormalizeSafe(Q(kNaN, 0u, 0u, 0x3F800000u))), identity);
    const Quaternion fallback = Q(1u, 2u, 3u, 4u);
    EXPECT_EQ(Bits(Math::NormalizeSafe(Q(0u, kNaN, 0u, 0u), fallback)), (Bits4{1u, 2u, 3u, 4u}));
    // Normalize puts the root on the left, NormalizeSafe the lane.
    const Quaternion n = Math::Normalize(q);
    EXPECT_EQ(Bits(n), (Bits4{(Math::Rsqrt(R(0x41C80000u)) * R(0x40400000u)).RawValue(), 0u,
                              (Math::Rsqrt(R(0x41C80000u)) * R(0x40800000u)).RawValue(), 0u}));
    EXPECT_TRUE(Near(Math::NormalizeSafe(q), n, 1e-7f));
}

TEST(QuaternionFunctions, ProductAndRotation) {
    const Quaternion q = Q(0x3F000000u, 0xBF000000u, 0x3F000000u, 0x3F000000u);
    EXPECT_EQ(Bits(Math::Mul(Quaternion::Identity(), q)), Bits(q));
    EXPECT_EQ(Bits(Math::Mul(Quaternion::Identity(), Q(0x80000000u, 0u, 0u, 0x3F800000u))),
              (Bits4{0u, 0u, 0u, 0x3F800000u}));
    EXPECT_EQ(Bits(Math::Forward(Quaternion::Identity())), (std::vector<uint32_t>{0u, 0u, 0x3F800000u}));
    const Float3 p = V3(1.0f, -2.0f, 3.0f);
    EXPECT_EQ(Bits(Math::Rotate(Quaternion::Identity(), p)), Bits(p));
    EXPECT_EQ(Bits(Math::Mul(Quaternion::Identity(), p)), Bits(p));
    // b applies first: rotating by Mul(a, b) is rotating by b, then by a; and Rotate agrees with the matrix.
    const Quaternion a = Math::Normalize(Quaternion::EulerZXY(V3(0.2f, 1.0f, -0.4f)));
    const Quaternion b =
        Math::Normalize(Quaternion::AxisAngle(Math::Normalize(V3(1.0f, 1.0f, 0.0f)), S(2.0f)));
    EXPECT_TRUE(Near(Math::Rotate(Math::Mul(a, b), p), Math::Rotate(a, Math::Rotate(b, p)), 2e-5f));
    EXPECT_TRUE(Near(Math::Rotate(a, p), Math::Mul(Float3X3(a), p), 2e-5f));
    // A quarter turn about z maps x to y (within the sine's accuracy).
    EXPECT_TRUE(Near(Math::Rotate(Quaternion::RotateZ(Math::PIHalf), V3(1.0f, 0.0f, 0.0f)),
                     V3(0.0f, 1.0f, 0.0f), 1e-2f));
}

TEST(QuaternionFunctions, Interpolation) {
    const Quaternion q1 = Math::Normalize(Quaternion::RotateY(S(0.5f)));
    const Quaternion q2 = Math::Normalize(Quaternion::RotateY(S(1.5f)));
    // Halfway between two turns about one axis is the turn by the mean angle (within the rational sine's
    // accuracy), and the ends are the ends.
    const Quaternion mean = Math::Normalize(Quaternion::RotateY(S(1.0f)));
    EXPECT_TRUE(Near(Math::Slerp(q1, q2, S(0.5f)), mean, 1e-2f));
    EXPECT_TRUE(Near(Math::Nlerp(q1, q2, S(0.5f)), mean, 5e-3f));
    EXPECT_TRUE(Near(Math::Slerp(q1, q2, S(0.0f)), q1, 5e-3f));
    EXPECT_TRUE(Near(Math::Slerp(q1, q2, S(1.0f)), q2, 5e-3f));
    // A negative dot flips q2: q and -q are the same rotation.
    const Quaternion unit = Math::Normalize(Q(0x3F000000u, 0xBF000000u, 0x3F000000u, 0x3F000000u));
    const Quaternion opposite(-unit.value);
    EXPECT_EQ(Bits(Math::Slerp(unit, opposite, S(0.3f))), Bits(Math::Nlerp(unit, unit, S(0.3f))));
    EXPECT_EQ(Bits(Math::Nlerp(unit, opposite, S(0.3f))), Bits(Math::Nlerp(unit, unit, S(0.3f))));
    // A dot of exactly 0x3F7FDF3B takes the Nlerp branch; one step below it is spherical.
    for (uint32_t d : {0x3F7FDF3Bu, 0x3F7FDF3Au}) {
        const Quaternion a = Quaternion::Identity();
        const Quaternion b = Q(0u, 0u, 0x3C800000u, d);
        ASSERT_EQ(Math::Dot(a, b).RawValue(), d);
        const bool nlerp = Bits(Math::Slerp(a, b, S(0.25f))) == Bits(Math::Nlerp(a, b, S(0.25f)));
        EXPECT_EQ(nlerp, d == 0x3F7FDF3Bu) << std::hex << d;
    }
}

TEST(QuaternionFunctions, ExponentialAndLogarithm) {
    // Unitlog clamps w: with w = 2 (or a NaN w) a = Acos(1) * Rsqrt(0) = +0 * +infinity, the NaN.
    const Bits4 clamped{kNaN, kNaN, kNaN, 0u};
    EXPECT_EQ(Bits(Math::Unitlog(Q(0x3E800000u, 0u, 0x80000000u, 0x40000000u))), clamped);
    EXPECT_EQ(Bits(Math::Unitlog(Q(0x3E800000u, 0u, 0u, kNaN))), clamped);
    // The exponential of (axis * angle / 2, 0) is the rotation by angle about the axis, and the logarithm
    // takes it back.
    const Float3 axis = Math::Normalize(V3(0.2f, -1.0f, 0.6f));
    const SoftFloat angle = S(1.7f);
    const Quaternion half(Float4(axis * (S(0.5f) * angle), SoftFloat::Zero()));
    const Quaternion rotation = Quaternion::AxisAngle(axis, angle);
    const Quaternion unit = Math::Normalize(rotation);
    EXPECT_TRUE(Near(Math::Unitexp(half), rotation, 1e-5f));
    EXPECT_TRUE(Near(Math::Exp(half), rotation, 1e-5f));
    EXPECT_TRUE(Near(Math::Unitlog(unit), half, 5e-3f));
    EXPECT_TRUE(Near(Math::Log(unit), half, 5e-3f));
    // Exp scales by e^w; Log's w lane is half the log of the squared length.
    const Quaternion scaled(Float4(half.value.xyz(), S(1.0f)));
    EXPECT_TRUE(Near(Math::Exp(scaled), Quaternion(rotation.value * PM::SoftFloatMath::Exp(S(1.0f))), 1e-4f));
    EXPECT_TRUE(Near(Math::Log(Quaternion(unit.value * S(2.0f))).value.w, S(0.6931472f), 1e-4f));
}

}  // namespace
