// Math's vector geometry and reductions on the documented cases: guards returning their fallback whole, the
// operand orders that show in the bits, the NaN and tie rules of the component reductions.
#include "math_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace MathTest;
namespace Math = PM::Math;
using PM::Float2;
using PM::Float3;
using PM::Float4;

// Checks Math's vector functions by comparing raw 32-bit patterns, because a float comparison
// would accept -0 for +0 and could never match a NaN. Inputs are built from plain values with F or
// from bit patterns with R, and Float3 results go through this helper, which reports each lane
// separately. The MathGeometry tests cover lengths, directions, steps and angles; the
// MathReductions tests cover folding lanes to one value, selecting, and reordering. The tests
// share no state and can run in any order.
void ExpectLanes(const Float3& v, uint32_t x, uint32_t y, uint32_t z) {
    EXPECT_EQ(v.x.RawValue(), x);
    EXPECT_EQ(v.y.RawValue(), y);
    EXPECT_EQ(v.z.RawValue(), z);
}

TEST(MathGeometry, LengthsAndDistances) {
    EXPECT_EQ(Math::Length(F(-3)).RawValue(), F(3).RawValue());
    EXPECT_EQ(Math::LengthSqr(F(-3)).RawValue(), F(9).RawValue());
    EXPECT_EQ(Math::Length(Float3(F(3), F(0), F(4))).RawValue(), F(5).RawValue());
    EXPECT_EQ(Math::LengthSqr(Float2(F(3), F(4))).RawValue(), F(25).RawValue());
    EXPECT_EQ(Math::Distance(Float2(F(1), F(1)), Float2(F(4), F(5))).RawValue(), F(5).RawValue());
    EXPECT_EQ(Math::DistanceSqr(F(1), F(4)).RawValue(), F(9).RawValue());
    // The difference is y - x: near 49 against a small negative value the two orders differ in the last bit.
    const SoftFloat x = R(0x42440000u), y = R(0xBD0003F6u);
    // The exact distance lies about 0.99 of a last-place unit above 0x42442000, so the
    // subtraction's rounding decides the final bit. Swapping the operands inside Distance would
    // fail here although the two results are mathematically equal.
    EXPECT_EQ(Math::Distance(x, y).RawValue(), 0x42442001u);
    EXPECT_EQ(Math::Distance(y, x).RawValue(), 0x42442000u);
    EXPECT_EQ(Math::Distance(x, y).RawValue(), SoftFloat::Abs(y - x).RawValue());
}

TEST(MathGeometry, NormalizeAndItsGuard) {
    const Float3 zero{};
    const Float3 n = Math::Normalize(zero);
    // Normalize has no guard, so a zero vector comes back as NaN in every lane rather than as
    // zero.
    ExpectLanes(n, 0xFFC00000u, 0xFFC00000u, 0xFFC00000u);
    const Float3 fallback(F(7), F(8), F(9));
    ExpectLanes(Math::NormalizeSafe(zero, fallback), F(7).RawValue(), F(8).RawValue(), F(9).RawValue());
    ExpectLanes(Math::NormalizeSafe(zero), 0u, 0u, 0u);
    // Dot of (2^-63, 0) is exactly FloatMinNormal, which the strict test refuses.
    const Float2 tiny = Math::NormalizeSafe(Float2(R(0x20000000u), R(0)), Float2(F(5)));
    EXPECT_EQ(tiny.x.RawValue(), F(5).RawValue());
    const Float3 unit = Math::NormalizeSafe(Float3(F(3), F(0), F(4)));
    // The expected lanes are products with Rsqrt(25), where 25 = 9 + 16. Dividing by the length 5
    // could round differently, so the reciprocal root is part of what is pinned.
    const SoftFloat r = Math::Rsqrt(F(25));
    ExpectLanes(unit, (F(3) * r).RawValue(), (F(0) * r).RawValue(), (F(4) * r).RawValue());
    ExpectLanes(Math::Normalize(Float3(F(0), F(-2), F(0))), 0u, 0xBF800000u, 0u);
}

TEST(MathGeometry, CrossReflectRefractProjectFaceForward) {
    ExpectLanes(Math::Cross(Math::Right(), Math::Up()), 0u, 0u, 0x3F800000u);
    ExpectLanes(Math::Cross(Float3(F(1), F(2), F(3)), Float3(F(4), F(5), F(6))), F(-3).RawValue(),
                F(6).RawValue(), F(-3).RawValue());
    // Dot is -1, so the result is (1, -1) + 2 * (0, 1) = (1, 1).
    const Float2 reflected = Math::Reflect(Float2(F(1), F(-1)), Float2(F(0), F(1)));
    EXPECT_EQ(reflected.x.RawValue(), F(1).RawValue());
    EXPECT_EQ(reflected.y.RawValue(), F(1).RawValue());

    // With dot = -1 and ratio 2, k = 1 - 4 * (1 - 1) = 1, and the result is (2, -2, 0) - (-2 + 1)
    // * (0, 1, 0) = (2, -1, 0). The next case has dot = -0.5, so k = 1 - 4 * 0.75 = -2.
    ExpectLanes(Math::Refract(Float3(F(1), F(-1), F(0)), Float3(F(0), F(1), F(0)), F(2)), 0x40000000u,
                0xBF800000u, 0u);
    // Total internal reflection and a NaN k give the zero vector.
    ExpectLanes(Math::Refract(Float3(F(1), R(0xBF000000u), F(0)), Float3(F(0), F(1), F(0)), F(2)), 0u, 0u,
                0u);
    ExpectLanes(Math::Refract(Float3(F(1)), Float3(F(1)), R(0xFFC00000u)), 0u, 0u, 0u);

    // Dot(a, b) / Dot(b, b) = 6 / 4, and 1.5 * 2 gives the 3 in lane y.
    const Float3 p = Math::Project(Float3(F(2), F(3), F(4)), Float3(F(0), F(2), F(0)));
    ExpectLanes(p, 0u, F(3).RawValue(), 0u);
    ExpectLanes(Math::ProjectSafe(Float3(F(2), F(3), F(4)), Float3{}, Float3(F(1))), F(1).RawValue(),
                F(1).RawValue(), F(1).RawValue());
    ExpectLanes(Math::ProjectSafe(Float3(F(2), F(3), F(4)), Float3{}), 0u, 0u, 0u);

    // The -0 in lane y shows whether n was negated: it turns into +0 when flipped and keeps its
    // sign bit when returned as is.
    const Float2 n(F(1), R(0x80000000u));
    const Float2 perpendicular = Math::FaceForward(n, Float2(F(0), F(1)), Float2(F(1), F(0)));  // Dot = 0
    EXPECT_EQ(perpendicular.x.RawValue(), 0xBF800000u);
    EXPECT_EQ(perpendicular.y.RawValue(), 0u);
    // A NaN dot fails the comparison that triggers the flip, so n comes back unchanged, as it does
    // for a negative dot.
    const Float2 nan_dot = Math::FaceForward(n, Float2(R(0xFFC00000u)), Float2(F(1), F(0)));
    EXPECT_EQ(nan_dot.x.RawValue(), F(1).RawValue());
    EXPECT_EQ(nan_dot.y.RawValue(), 0x80000000u);
    EXPECT_EQ(Math::FaceForward(n, Float2(F(-1), F(0)), Float2(F(1), F(0))).x.RawValue(), F(1).RawValue());
}

TEST(MathGeometry, StepsSinCosAndAngleUnits) {
    // Equal edges divide by zero: 1 / 0 is +infinity and saturates to 1, while -1 / 0 in the next
    // case saturates to 0.
    EXPECT_EQ(Math::Smoothstep(F(2), F(2), F(3)).RawValue(), 0x3F800000u);
    EXPECT_EQ(Math::Smoothstep(F(2), F(2), F(1)).RawValue(), 0u);
    EXPECT_EQ(Math::Smoothstep(F(2), F(2), F(2)).RawValue(), 0x3F800000u);  // 0 / 0 saturates to 1
    EXPECT_EQ(Math::Smoothstep(F(0), F(2), F(1)).RawValue(), 0x3F000000u);
    EXPECT_EQ(Math::Step(F(1), F(1)).RawValue(), 0x3F800000u);
    // The threshold comes first and equality counts as reached, so -0 against +0 gives 1. A NaN on
    // either side fails the comparison and gives 0.
    EXPECT_EQ(Math::Step(R(0), R(0x80000000u)).RawValue(), 0x3F800000u);
    EXPECT_EQ(Math::Step(R(0xFFC00000u), F(1)).RawValue(), 0u);
    EXPECT_EQ(Math::Step(F(1), R(0xFFC00000u)).RawValue(), 0u);
    EXPECT_EQ(Math::Step(F(2), F(1)).RawValue(), 0u);

    Float2 s, c;
    Math::SinCos(Float2(F(1), F(2)), s, c);
    EXPECT_EQ(s.y.RawValue(), PM::SoftFloatMath::Sin(F(2)).RawValue());
    EXPECT_EQ(c.x.RawValue(), PM::SoftFloatMath::Cos(F(1)).RawValue());

    EXPECT_EQ(Math::Radians(F(180)).RawValue(), 0x40490FDAu);  // one below PI: the product truncates
    EXPECT_EQ(Math::Degrees(Math::PI).RawValue(), (Math::PI * R(Math::Rad2Deg)).RawValue());
}

TEST(MathReductions, AnyAllByLaneKind) {
    // Float lanes are tested against zero by value, not by bits: -0 counts as zero, while a NaN
    // and the smallest denormal count as nonzero.
    EXPECT_FALSE(Math::Any(Float2(R(0x80000000u), R(0))));
    EXPECT_TRUE(Math::All(Float2(R(0xFFC00000u), F(1))));
    EXPECT_TRUE(Math::Any(Float3(R(0), R(0x00000001u), R(0))));
    EXPECT_FALSE(Math::All(Float3(R(0x7F800000u), F(1), R(0x80000000u))));
    EXPECT_TRUE(Math::Any(PM::Int3(0, 0, -1)));
    EXPECT_FALSE(Math::All(PM::UInt4(1u, 2u, 0u, 4u)));
    EXPECT_TRUE(Math::All(PM::Bool2(true, true)));
    EXPECT_FALSE(Math::Any(PM::Bool4(false)));
}

TEST(MathReductions, ComponentsFollowMinMaxAndPairwiseSums) {
    EXPECT_EQ(Math::MinComponent(Float2(R(0xFFC00000u), F(1))).RawValue(), F(1).RawValue());
    // The two zeros compare equal, and both Min and Max then return the second operand, hence -0
    // in both cases.
    EXPECT_EQ(Math::MinComponent(Float2(R(0), R(0x80000000u))).RawValue(), 0x80000000u);
    EXPECT_EQ(Math::MaxComponent(Float2(R(0), R(0x80000000u))).RawValue(), 0x80000000u);
    EXPECT_EQ(Math::MaxComponent(Float4(F(1), F(7), F(3), F(5))).RawValue(), F(7).RawValue());
    // At 2^24 floats are 2 apart, so a single added 1 is lost. Pairwise, the other two ones first
    // make 2, which survives as 0x4B800001; adding left to right would stay at 2^24, as the
    // three-lane sum below does.
    EXPECT_EQ(Math::SumComponents(Float4(R(0x4B800000u), F(1), F(1), F(1))).RawValue(), 0x4B800001u);
    EXPECT_EQ(Math::SumComponents(Float3(R(0x4B800000u), F(1), F(1))).RawValue(), 0x4B800000u);
    EXPECT_EQ(Math::MinComponent(PM::Int3(5, -2, 3)), -2);
    // As a signed value 0xFFFFFFFE would be -2 and the minimum, so this case and the next require
    // an unsigned comparison.
    EXPECT_EQ(Math::MinComponent(PM::UInt3(5u, 0xFFFFFFFEu, 3u)), 3u);
    EXPECT_EQ(Math::MaxComponent(PM::UInt2(5u, 0xFFFFFFFEu)), 0xFFFFFFFEu);
    // Integer sums wrap modulo 2^32: 0x7FFFFFFF + 1 becomes the most negative int32_t.
    EXPECT_EQ(Math::SumComponents(PM::Int4(0x7FFFFFFF, 1, 0, 0)), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(Math::SumComponents(PM::UInt2(0xFFFFFFFFu, 2u)), 1u);
}

TEST(MathReductions, SelectCopiesBits) {
    // The second argument is the one chosen when the condition is true.
    EXPECT_EQ(Math::Select(1, 2, true), 2);
    EXPECT_EQ(Math::Select(1u, 2u, false), 1u);
    EXPECT_EQ(Math::Select(int64_t{1}, int64_t{2}, true), 2);
    // The NaN payload must survive, so the chosen value has to be passed through without
    // arithmetic.
    EXPECT_EQ(Math::Select(R(0x80000000u), R(0x7FC00001u), true).RawValue(), 0x7FC00001u);
    const Float3 a(R(0x80000000u), F(1), F(2)), b(F(5), R(0xFFC00001u), F(6));
    ExpectLanes(Math::Select(a, b, true), F(5).RawValue(), 0xFFC00001u, F(6).RawValue());
    // A Bool3 chooses lane by lane: x and z come from a, y from b.
    ExpectLanes(Math::Select(a, b, PM::Bool3(false, true, false)), 0x80000000u, 0xFFC00001u, F(2).RawValue());
    const PM::Int2 picked = Math::Select(PM::Int2(1, 2), PM::Int2(3, 4), PM::Bool2(true, false));
    EXPECT_EQ(picked.x, 3);
    EXPECT_EQ(picked.y, 2);
}

TEST(MathReductions, FixedVectorsAndInterleaves) {
    ExpectLanes(Math::Up(), 0u, 0x3F800000u, 0u);
    ExpectLanes(Math::Down(), 0u, 0xBF800000u, 0u);
    ExpectLanes(Math::Forward(), 0u, 0u, 0x3F800000u);
    ExpectLanes(Math::Back(), 0u, 0u, 0xBF800000u);
    ExpectLanes(Math::Left(), 0xBF800000u, 0u, 0u);
    ExpectLanes(Math::Right(), 0x3F800000u, 0u, 0u);

    // Small raw patterns serve as lane labels, and the NaN with a payload shows that the shuffles
    // move bits untouched.
    const Float4 a(R(1), R(2), R(3), R(4)), b(R(5), R(6), R(7), R(0xFFC00001u));
    const auto raw = [](const Float4& v) {
        return std::array<uint32_t, 4>{v.x.RawValue(), v.y.RawValue(), v.z.RawValue(), v.w.RawValue()};
    };
    EXPECT_EQ(raw(Math::Unpacklo(a, b)), (std::array<uint32_t, 4>{1, 5, 2, 6}));
    EXPECT_EQ(raw(Math::Unpackhi(a, b)), (std::array<uint32_t, 4>{3, 7, 4, 0xFFC00001u}));
    EXPECT_EQ(raw(Math::Movelh(a, b)), (std::array<uint32_t, 4>{1, 2, 5, 6}));
    // Here b's upper half comes first and a's second, the reverse of Movelh, where a's lower half
    // leads.
    EXPECT_EQ(raw(Math::Movehl(a, b)), (std::array<uint32_t, 4>{7, 0xFFC00001u, 3, 4}));
}

}  // namespace
