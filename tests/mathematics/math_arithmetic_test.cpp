// Math's component-wise arithmetic: the NaN and signed-zero rules of Min and Max and what is built on them,
// wrapping integers, the unfused hardware Mad and the documented results.
#include "math_test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

using namespace MathTest;
namespace Math = PM::Math;

// Compares Math's component-wise results as raw bits, because float equality would treat +0 and -0
// as the same and a NaN as different from itself. Operands are built from bit patterns with R or
// from small numbers with F, and one result is read through RawValue. Clamp, Saturate and the NaN
// lanes rest on the Min and Max rules pinned first, so a change there shows up in several tests.
// Lerp, Unlerp, Remap and the real Dot are recomputed operation by operation on seeded random
// operands, which fixes the order of the roundings as well as the value.
constexpr uint32_t kPlusZero = 0x00000000u;
constexpr uint32_t kMinusZero = 0x80000000u;
constexpr uint32_t kOne = 0x3F800000u;
constexpr uint32_t kNaN = 0xFFC00000u;
// Differs from kNaN in both sign and payload, so a raw result tells which of two NaN operands came
// back.
constexpr uint32_t kOtherNaN = 0x7FC00123u;

// The rows all fit one rule: Min gives x when y is NaN or x < y, and y otherwise; Max does the
// same with x > y. The two zeros compare equal, so both functions return the second operand, -0
// for (+0, -0) and +0 for (-0, +0).
TEST(MathMinMax, PassOverNaNAndReturnTheSecondOnATie) {
    const struct {
        uint32_t x, y, min, max;
    } cases[] = {
        {kNaN, kOne, kOne, kOne},
        {kOne, kNaN, kOne, kOne},
        {kNaN, kOtherNaN, kNaN, kNaN},  // two NaNs: the first one, payload and sign included
        {kOtherNaN, kNaN, kOtherNaN, kOtherNaN},
        {kPlusZero, kMinusZero, kMinusZero, kMinusZero},
        {kMinusZero, kPlusZero, kPlusZero, kPlusZero},
        {kOne, 0x40000000u, kOne, 0x40000000u},
        {0xFF800000u, 0x7F800000u, 0xFF800000u, 0x7F800000u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Math::Min(R(c.x), R(c.y)).RawValue(), c.min) << std::hex << c.x << " " << c.y;
        EXPECT_EQ(Math::Max(R(c.x), R(c.y)).RawValue(), c.max) << std::hex << c.x << " " << c.y;
    }
}

TEST(MathMinMax, IntegersCompareByTheirSignedness) {
    EXPECT_EQ(Math::Min(-1, 1), -1);
    EXPECT_EQ(Math::Max(-1, 1), 1);
    // Read as signed, 0xFFFFFFFF would be -1 and win Min, so the answer 1 proves an unsigned
    // comparison. The first lane of the UInt2 case does the same with 0x80000000.
    EXPECT_EQ(Math::Min(0xFFFFFFFFu, 1u), 1u);
    EXPECT_EQ(Math::Max(0xFFFFFFFFu, 1u), 0xFFFFFFFFu);
    EXPECT_EQ(Math::Min(int64_t{-5}, int64_t{3}), -5);
    EXPECT_EQ(Math::Max(~uint64_t{0}, uint64_t{3}), ~uint64_t{0});
    const PM::UInt2 u = Math::Min(PM::UInt2(0x80000000u, 2u), PM::UInt2(1u, 0xFFFFFFFFu));
    EXPECT_EQ(u.x, 1u);
    EXPECT_EQ(u.y, 2u);
}

// Only the y lane holds a NaN and falls back to 5; x and z are still compared normally and give 1
// and -3.
TEST(MathMinMax, AVectorNaNLanePassesOverOnlyThatLane) {
    const PM::Float3 x(F(1), F(5), F(-2));
    const PM::Float3 y(F(2), R(kNaN), F(-3));
    const PM::Float3 m = Math::Min(x, y);
    EXPECT_EQ(m.x.RawValue(), F(1).RawValue());
    EXPECT_EQ(m.y.RawValue(), F(5).RawValue());
    EXPECT_EQ(m.z.RawValue(), F(-3).RawValue());
}

// The results follow Max(a, Min(b, x)). With crossed bounds, Clamp(5, 10, 0) goes Min(0, 5) = 0,
// then Max(10, 0) = 10, so the lower bound wins.
TEST(MathClamp, LowerBoundAppliedLastAndNaNRules) {
    EXPECT_EQ(Math::Clamp(5, 10, 0), 10);
    EXPECT_EQ(Math::Clamp(5u, 10u, 0u), 10u);
    EXPECT_EQ(Math::Clamp(F(5), F(10), F(0)).RawValue(), F(10).RawValue());
    // A NaN x is passed over by Min, which leaves the upper bound 1, and Max(0, 1) keeps it. A NaN
    // therefore clamps to the top of the range, not the bottom.
    EXPECT_EQ(Math::Clamp(R(kNaN), F(0), F(1)).RawValue(), kOne);             // Max(a, b)
    EXPECT_EQ(Math::Clamp(F(3), F(0), R(kNaN)).RawValue(), F(3).RawValue());  // Max(a, x)
    EXPECT_EQ(Math::Clamp(F(3), R(kNaN), F(2)).RawValue(), F(2).RawValue());  // Min(b, x)
    EXPECT_EQ(Math::Clamp(int64_t{-7}, int64_t{-5}, int64_t{5}), -5);

    // Saturate follows the same order with bounds 0 and 1. Minus zero survives because Max(+0, -0)
    // is a tie and returns its second operand; -3 becomes +0, and NaN becomes 1.
    const struct {
        uint32_t x, saturated;
    } saturate[] = {{kNaN, kOne},        {kMinusZero, kMinusZero}, {kPlusZero, kPlusZero},
                    {0x40000000u, kOne}, {0xC0400000u, kPlusZero}, {0x3F000000u, 0x3F000000u}};
    for (const auto& c : saturate)
        EXPECT_EQ(Math::Saturate(R(c.x)).RawValue(), c.saturated) << std::hex << c.x;
    const PM::Float2 v = Math::Saturate(PM::Float2(R(kNaN), R(kMinusZero)));
    EXPECT_EQ(v.x.RawValue(), kOne);
    EXPECT_EQ(v.y.RawValue(), kMinusZero);
}

TEST(MathAbs, MinimumStaysAndNaNKeepsItsSign) {
    // The minimum has no positive counterpart in two's complement, so its wrapped negation is the
    // minimum again.
    EXPECT_EQ(Math::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Math::Abs(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Math::Abs(-7), 7);
    EXPECT_EQ(Math::Abs(int64_t{-7}), 7);
    // Simply clearing the sign bit would turn this into 0x7FC00001. The NaN has to come back
    // untouched, while -0 and -infinity below do lose their sign.
    EXPECT_EQ(Math::Abs(R(0xFFC00001u)).RawValue(), 0xFFC00001u);
    EXPECT_EQ(Math::Abs(R(kMinusZero)).RawValue(), kPlusZero);
    EXPECT_EQ(Math::Abs(R(0xFF800000u)).RawValue(), 0x7F800000u);
    const PM::Int2 a = Math::Abs(PM::Int2(std::numeric_limits<int32_t>::min(), -3));
    EXPECT_EQ(a.x, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(a.y, 3);
}

TEST(MathLerp, FollowsTheRecipeStepByStep) {
    // x + s * (y - x): the difference first, then s on the left of the product, then the sum.
    Bits bits(7);
    // The operands come from a fixed seed, so a failure repeats. Equal bits are demanded, so an
    // algebraically equal form such as (1 - s) * x + s * y would not do, since it rounds
    // differently.
    for (int i = 0; i < 2000; ++i) {
        const SoftFloat x = bits.Real(), y = bits.Real(), s = bits.Real();
        const SoftFloat d = y + (-x);
        ASSERT_EQ(Math::Lerp(x, y, s).RawValue(), (x + s * d).RawValue());
        const SoftFloat a = bits.Real(), b = bits.Real();
        ASSERT_EQ(Math::Unlerp(a, b, x).RawValue(), ((x - a) / (b - a)).RawValue());
        const SoftFloat c = bits.Real();
        // Here y serves as the upper end of the target range: x is first placed within a..b by
        // Unlerp, and that fraction then runs from c to y.
        ASSERT_EQ(Math::Remap(a, b, c, y, x).RawValue(), Math::Lerp(c, y, Math::Unlerp(a, b, x)).RawValue());
    }
    EXPECT_EQ(Math::Lerp(F(2), F(4), R(0x3F000000u)).RawValue(), F(3).RawValue());
    // Equal bounds divide by zero: 0 / 0 gives the NaN 0xFFC00000, while (3 - 2) / 0 gives
    // +infinity.
    EXPECT_EQ(Math::Unlerp(F(2), F(2), F(2)).RawValue(), kNaN);
    EXPECT_EQ(Math::Unlerp(F(2), F(2), F(3)).RawValue(), 0x7F800000u);
    // The same scalar s in every lane.
    const PM::Float2 l = Math::Lerp(PM::Float2(F(0), F(10)), PM::Float2(F(4), F(20)), R(0x3F000000u));
    EXPECT_EQ(l.x.RawValue(), F(2).RawValue());
    EXPECT_EQ(l.y.RawValue(), F(15).RawValue());
}

TEST(MathMad, HardwareSinglePrecisionIsNeverFused) {
    // a is 1 + 2^-12 and c is -(1 + 2^-11), chosen so that c cancels the rounded square exactly.
    const float a = std::bit_cast<float>(0x3F800800u);
    const float c = std::bit_cast<float>(0xBF801000u);
    // (1 + 2^-12)^2 rounds to 1 + 2^-11 before the add, so the sum is exactly 0; a fused multiply-add keeps
    // the 2^-24 and gives 0x33800000.
    EXPECT_EQ(std::bit_cast<uint32_t>(Math::Mad(a, a, c)), 0u);
    EXPECT_EQ(Math::Mad(2.0f, 3.0f, 1.0f), 7.0f);
}

TEST(MathMad, IntegersWrap) {
    // 0x7FFFFFFF * 2 + 2 is 2^32, which wraps to 0 in 32 bits. In the unsigned row both factors
    // act as -1, so the result is 1 + 1 = 2.
    EXPECT_EQ(Math::Mad(0x7FFFFFFF, 2, 2), 0);
    EXPECT_EQ(Math::Mad(0xFFFFFFFFu, 0xFFFFFFFFu, 1u), 2u);
    EXPECT_EQ(Math::Mad(std::numeric_limits<int64_t>::max(), int64_t{2}, int64_t{2}), 0);
    EXPECT_EQ(Math::Mad(~uint64_t{0}, uint64_t{2}, uint64_t{3}), 1u);
    const PM::Int3 v = Math::Mad(PM::Int3(0x7FFFFFFF, 3, -1), PM::Int3(2, 4, 5), PM::Int3(2, 1, 0));
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 13);
    EXPECT_EQ(v.z, -5);
    // The real vectors: (a * b) + c per lane in SoftFloat.
    const PM::Float2 f =
        Math::Mad(PM::Float2(R(0x3F800800u)), PM::Float2(R(0x3F800800u)), PM::Float2(R(0xBF801000u)));
    const SoftFloat lane = R(0x3F800800u) * R(0x3F800800u) + R(0xBF801000u);
    EXPECT_EQ(f.x.RawValue(), lane.RawValue());
}

TEST(MathDot, IntegersWrapAndRealsSumLeftToRight) {
    // Each product is 2^32 and wraps to 0 before the sum, so the dot product is 0 as well.
    EXPECT_EQ(Math::Dot(PM::Int2(0x10000, 0x10000), PM::Int2(0x10000, 0x10000)), 0);
    EXPECT_EQ(Math::Dot(PM::UInt3(1u, 2u, 3u), PM::UInt3(4u, 5u, 6u)), 32u);
    // For scalars Dot is just the product.
    EXPECT_EQ(Math::Dot(-3, 4), -12);
    EXPECT_EQ(Math::Dot(F(3), F(4)).RawValue(), F(12).RawValue());
    // (2^24 + 1 + 1) + 1, strictly left to right: each + 1 is truncated away.
    const PM::Float4 big(R(0x4B800000u), F(1), F(1), F(1));
    const PM::Float4 ones(F(1));
    // Pairing the terms as (2^24 + 1) + (1 + 1) would reach 2^24 + 2, or 0x4B800001, so the
    // unchanged 0x4B800000 pins the order of the additions.
    EXPECT_EQ(Math::Dot(big, ones).RawValue(), 0x4B800000u);
    Bits bits(11);
    for (int i = 0; i < 1000; ++i) {
        const PM::Float3 x = bits.Vector<PM::Float3>(), y = bits.Vector<PM::Float3>();
        ASSERT_EQ(Math::Dot(x, y).RawValue(), ((x.x * y.x + x.y * y.y) + x.z * y.z).RawValue());
    }
}

}  // namespace
