// The affine and projection builders of Float4X4 and the Math builders named Float4X4.
#include "math_rotation_test_support.h"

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
// Tests compare this whole pattern where the sign and payload of the NaN matter, and use IsNaN
// where they do not.
constexpr uint32_t kNaN = 0xFFC00000u;
constexpr uint32_t kOne = 0x3F800000u;
constexpr uint32_t kInf = 0x7F800000u;
constexpr uint32_t kMinusInf = 0xFF800000u;

// The depth after the division by w of the view-space point (0, 0, z).
float Depth(const Float4X4& projection, float z) {
    // With w = 1 the translation column c3 takes part in the product.
    const Float4 clip = Math::Mul(projection, Float4(V3(0.0f, 0.0f, z), SoftFloat::One()));
    // For the orthographic matrices w stays 1. For the perspective ones c2.w is -1 and c3.w is 0,
    // so w is -z: z = -0.1 divides by 0.1. The division is in native float, so callers compare
    // with a tolerance.
    return static_cast<float>(clip.z) / static_cast<float>(clip.w);
}

TEST(AffineMatrix, RotationWithTranslation) {
    const Float3X3 rotation = Float3X3::EulerYXZ(V3(0.2f, -0.4f, 1.6f));
    // A -0, a NaN with a payload and 3. Arithmetic on the way could show: adding +0, for example,
    // would turn the -0 into +0.
    const Float3 translation = Float3(R(0x80000000u), R(0x7FC00001u), R(0x40400000u));
    const Float4X4 m(rotation, translation);
    EXPECT_EQ(Bits(Float3X3(m)), Bits(rotation));
    EXPECT_EQ(Bits(m.c3), (Words{0x80000000u, 0x7FC00001u, 0x40400000u, kOne}));
    // The bottom row must be +0 by bits; a -0 would fail.
    EXPECT_EQ(Bits(Float3(m.c0.w, m.c1.w, m.c2.w)), (Words{0u, 0u, 0u}));
    EXPECT_EQ(Bits(Math::Float4X4(rotation, translation)), Bits(m));

    const Quaternion q = Math::Normalize(Quaternion::EulerZYX(V3(1.0f, 0.5f, -0.5f)));
    // Building from a quaternion must equal converting it to a Float3X3 first, bit for bit.
    EXPECT_EQ(Bits(Float4X4(q, translation)), Bits(Float4X4(Float3X3(q), translation)));
    EXPECT_EQ(Bits(Math::Float4X4(q, translation)), Bits(Float4X4(q, translation)));
    const RigidTransform t(q, V3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Bits(Float4X4(t)), Bits(Float4X4(t._rot, t._pos)));
    EXPECT_EQ(Bits(Math::Float4X4(t)), Bits(Float4X4(t)));

    EXPECT_EQ(Bits(Float4X4::Translate(translation)), Bits(Float4X4(Float3X3::identity, translation)));
    // All sums here are exact in binary, such as 1 + 0.5 = 1.5, so bits can be compared without a
    // tolerance.
    EXPECT_EQ(Bits(Math::Transform(Float4X4::Translate(V3(1.0f, 2.0f, 3.0f)), V3(0.5f, 0.5f, 0.5f))),
              Bits(V3(1.5f, 2.5f, 3.5f)));
}

TEST(AffineMatrix, TranslateRotateScale) {
    const Quaternion q = Math::Normalize(Quaternion::EulerXYZ(V3(0.7f, -0.2f, 0.3f)));
    const Float3 translation = V3(1.0f, -2.0f, 0.5f);
    // Three different factors, one of them negative, so a scale applied to the wrong column would
    // show.
    const Float3 scale = V3(2.0f, 0.5f, -3.0f);
    const Float4X4 m = Float4X4::TRS(translation, q, scale);
    const Float3X3 r(q);
    // Scale multiplies whole columns of the rotation, not rows, and w is a plain zero.
    EXPECT_EQ(Bits(m.c0), Bits(Float4(r.c0 * scale.x, SoftFloat::Zero())));
    EXPECT_EQ(Bits(m.c2), Bits(Float4(r.c2 * scale.z, SoftFloat::Zero())));
    EXPECT_EQ(Bits(m.c3), Bits(Float4(translation, SoftFloat::One())));
    // Scaled first, then rotated, then translated.
    const Float3 p = V3(1.0f, 4.0f, -0.5f);
    // p * scale is (2, 2, 1.5). The matrix and quaternion routes round differently, hence the
    // tolerance.
    EXPECT_TRUE(Near(Math::Transform(m, p), Math::Rotate(q, p * scale) + translation, 1e-5f));
    // A zero scale lane gives signed zeros where the rotation element is finite and NaN where it is not.
    const Float4X4 flat = Float4X4::TRS(translation, Quaternion::Identity(), V3(1.0f, -0.0f, 1.0f));
    // Column c1 of the identity is (0, 1, 0), and each of these times -0 is -0. The w lane is +0
    // because it is not scaled.
    EXPECT_EQ(Bits(flat.c1), (Words{0x80000000u, 0x80000000u, 0x80000000u, 0u}));
    // An infinite component makes elements of the rotation matrix non-finite.
    const Quaternion broken(R(kInf), R(0u), R(0u), R(kOne));
    const Float4X4 nan = Float4X4::TRS(translation, broken, V3(1.0f, 0.0f, 1.0f));
    // The expectation is read from the unscaled matrix: a finite element times zero is a zero,
    // while an infinity or NaN times zero is NaN.
    const Float3X3 br(broken);
    for (int lane = 0; lane < 3; ++lane) {
        // Column c1 is the one examined because scale.y is the zero factor.
        const SoftFloat element = lane == 0 ? br.c1.x : lane == 1 ? br.c1.y : br.c1.z;
        const SoftFloat got = lane == 0 ? nan.c1.x : lane == 1 ? nan.c1.y : nan.c1.z;
        EXPECT_EQ(got.IsNaN(), !Math::IsFinite(element)) << lane;
    }
}

TEST(AffineMatrix, LookAt) {
    const Float3 eye = V3(1.0f, 2.0f, 3.0f);
    const Float3 target = V3(4.0f, 2.0f, -1.0f);
    const Float3 up = V3(0.0f, 1.0f, 0.0f);
    const Float4X4 m = Float4X4::LookAt(eye, target, up);
    // It places an object at eye with its z axis toward target; its inverse is the view matrix.
    EXPECT_EQ(Bits(m.c3), Bits(Float4(eye, SoftFloat::One())));
    // target - eye is (3, 0, -4) with length 5, which gives (0.6, 0, -0.8).
    EXPECT_TRUE(Near(m.c2.xyz(), V3(0.6f, 0.0f, -0.8f), 1e-6f));
    EXPECT_EQ(Bits(Float3X3(m)), Bits(Float3X3::LookRotation(Math::Normalize(target - eye), up)));
    const Float4X4 view = Math::FastInverse(m);
    EXPECT_TRUE(Near(Math::Transform(view, eye), V3(0.0f, 0.0f, 0.0f), 1e-6f));
    // The target lies 5 units from the eye, so in the space of the inverse it sits at z = +5.
    EXPECT_TRUE(Near(Math::Transform(view, target), V3(0.0f, 0.0f, 5.0f), 1e-5f));
    // Up parallel to the direction: NaN in the x, y, z lanes of c0 and c1.
    const Float4X4 parallel = Float4X4::LookAt(eye, V3(1.0f, 7.0f, 3.0f), up);
    for (SoftFloat l :
         {parallel.c0.x, parallel.c0.y, parallel.c0.z, parallel.c1.x, parallel.c1.y, parallel.c1.z}) {
        // The exact pattern is required here, not just some NaN.
        EXPECT_EQ(l.RawValue(), kNaN);
    }
    // The direction (0, 5, 0) still normalizes, and c2 does not depend on up, so it stays valid
    // while c0 and c1 do not.
    EXPECT_EQ(Bits(parallel.c2), Bits(Float4(Math::Normalize(V3(0.0f, 5.0f, 0.0f)), SoftFloat::Zero())));
    EXPECT_EQ(Bits(parallel.c3), Bits(Float4(eye, SoftFloat::One())));
    // target = eye: every x, y, z lane of c0, c1, c2 is NaN.
    const Float4X4 same = Float4X4::LookAt(eye, eye, up);
    for (const Float4& c : {same.c0, same.c1, same.c2}) {
        EXPECT_TRUE(c.x.IsNaN() && c.y.IsNaN() && c.z.IsNaN());
        // The w lanes are constants, so the NaNs do not reach them.
        EXPECT_EQ(c.w.RawValue(), 0u);
    }
}

// Expected words run column by column. For Ortho(4, 2, 1, 3), c0.x = 2/4, c1.y = 2/2, c2.z = -2/2
// and c3.z = -(1 + 3)/2 = -2. For the off-centre case, c3.x = -(3 - 1)/4 = -0.5 and c3.z = -(1 +
// 5)/4 = -1.5.
TEST(Projection, Orthographic) {
    // Ortho(4, 2, 1, 3): rx = 1/4, ry = 1/2, rz = 1/2, all exact.
    EXPECT_EQ(Bits(Float4X4::Ortho(S(4.0f), S(2.0f), S(1.0f), S(3.0f))),
              (Words{0x3F000000u, 0u, 0u, 0u, 0u, kOne, 0u, 0u, 0u, 0u, 0xBF800000u, 0u, 0u, 0u, 0xC0000000u,
                     kOne}));
    // OrthoOffCenter(-1, 3, -2, 2, 1, 5): -(top + bottom) is -0, so c3.y is -0.
    EXPECT_EQ(Bits(Float4X4::OrthoOffCenter(S(-1.0f), S(3.0f), S(-2.0f), S(2.0f), S(1.0f), S(5.0f))),
              (Words{0x3F000000u, 0u, 0u, 0u, 0u, 0x3F000000u, 0u, 0u, 0u, 0u, 0xBF000000u, 0u, 0xBF000000u,
                     0x80000000u, 0xBFC00000u, kOne}));
    const Float4X4 o = Float4X4::Ortho(S(8.0f), S(6.0f), S(0.5f), S(50.0f));
    // Visible points have negative z: the near plane at z = -near maps to -1 and the far plane at
    // z = -far to 1.
    EXPECT_NEAR(Depth(o, -0.5f), -1.0f, 1e-6f);
    EXPECT_NEAR(Depth(o, -50.0f), 1.0f, 1e-6f);
    // near = far: rz = +infinity, c2.z = -infinity; c3.z follows the sign of near + far, NaN for 0.
    const Float4X4 flat = Float4X4::Ortho(S(1.0f), S(1.0f), S(2.0f), S(2.0f));
    EXPECT_EQ(flat.c2.z.RawValue(), kMinusInf);
    EXPECT_EQ(flat.c3.z.RawValue(), kMinusInf);
    // near + far is -4, and its negation times +infinity is +infinity.
    EXPECT_EQ(Float4X4::Ortho(S(1.0f), S(1.0f), S(-2.0f), S(-2.0f)).c3.z.RawValue(), kInf);
    EXPECT_EQ(Float4X4::Ortho(S(1.0f), S(1.0f), S(0.0f), S(0.0f)).c3.z.RawValue(), kNaN);
    // A zero width makes the reciprocal infinite in the same way.
    EXPECT_EQ(Float4X4::Ortho(S(0.0f), S(1.0f), S(0.0f), S(1.0f)).c0.x.RawValue(), kInf);
}

TEST(Projection, Perspective) {
    const SoftFloat fov = S(1.0471976f);  // 60 degrees
    const Float4X4 p = Float4X4::PerspectiveFov(fov, S(1.5f), S(0.1f), S(100.0f));
    // The angle is vertical: the cotangent of its half goes into c1.y, and c0.x is that divided by
    // the aspect ratio.
    const SoftFloat cot = SoftFloat::One() / PM::SoftFloatMath::Tan(fov * S(0.5f));
    // near - far, so rz is negative for an ordinary frustum. The expected matrix repeats the same
    // operations in the same order, because it is compared by bits.
    const SoftFloat rz = SoftFloat::One() / (S(0.1f) - S(100.0f));
    EXPECT_EQ(Bits(p),
              Bits(Float4X4(Float4(cot / S(1.5f), R(0u), R(0u), R(0u)), Float4(R(0u), cot, R(0u), R(0u)),
                            Float4(R(0u), R(0u), (S(100.0f) + S(0.1f)) * rz, R(0xBF800000u)),
                            Float4(R(0u), R(0u), S(2.0f) * S(0.1f) * S(100.0f) * rz, R(0u)))));
    // The bit comparison above uses the library's own Tan on both sides, so this checks the
    // cotangent of 30 degrees against an independent value, the square root of 3.
    EXPECT_NEAR(static_cast<float>(cot), 1.7320508f, 5e-3f);
    EXPECT_NEAR(Depth(p, -0.1f), -1.0f, 1e-4f);
    EXPECT_NEAR(Depth(p, -100.0f), 1.0f, 1e-4f);
    // The off-centre form of the same frustum agrees; a symmetric one has c2.x = c2.y = +0.
    const SoftFloat top = S(0.1f) / cot;
    // The half height at the near plane is near / cot, and the half width is that times the aspect
    // ratio.
    const SoftFloat right = top * S(1.5f);
    const Float4X4 off = Float4X4::PerspectiveOffCenter(-right, right, -top, top, S(0.1f), S(100.0f));
    // right + left cancels exactly to +0, so bits can be compared even though right itself is
    // rounded.
    EXPECT_EQ(off.c2.x.RawValue(), 0u);
    EXPECT_EQ(off.c2.y.RawValue(), 0u);
    EXPECT_TRUE(Near(off, p, 1e-5f));
    const Float4X4 shifted =
        Float4X4::PerspectiveOffCenter(S(-1.0f), S(3.0f), S(-1.0f), S(1.0f), S(1.0f), S(9.0f));
    // Width 4, height 2 and near 1 give c0.x = 2/4, c1.y = 2/2 and c2.x = (3 - 1)/4 = 0.5.
    EXPECT_EQ(Bits(Float4(shifted.c0.x, shifted.c1.y, shifted.c2.x, shifted.c2.w)),
              (Words{0x3F000000u, kOne, 0x3F000000u, 0xBF800000u}));
    // near = far: infinite depth terms; both zero gives the NaN.
    const Float4X4 flat = Float4X4::PerspectiveFov(fov, S(1.0f), S(2.0f), S(2.0f));
    // near - far is +0, so rz is +infinity and both depth terms are positive multiples of it; the
    // orthographic c2.z has the opposite sign.
    EXPECT_EQ(flat.c2.z.RawValue(), kInf);
    EXPECT_EQ(flat.c3.z.RawValue(), kInf);
    const Float4X4 zero =
        Float4X4::PerspectiveOffCenter(S(-1.0f), S(1.0f), S(-1.0f), S(1.0f), S(0.0f), S(0.0f));
    // Here both factors before rz are zero, and zero times infinity is NaN.
    EXPECT_EQ(zero.c2.z.RawValue(), kNaN);
    EXPECT_EQ(zero.c3.z.RawValue(), kNaN);
    EXPECT_EQ(Float4X4::PerspectiveFov(fov, S(1.0f), S(0.0f), S(0.0f)).c3.z.RawValue(), kNaN);
}

}  // namespace
