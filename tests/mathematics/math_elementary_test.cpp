// Math's elementary functions: the eight own formulas on the documented bit patterns; the forwarding
// families are SoftFloatMath's own results (the lane-by-lane table of math_lanewise_test.cpp covers vectors).
#include "math_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace MathTest;
namespace Math = PM::Math;

// Pins the scalar formulas in one table of calls and raw results, most of them at zeros,
// infinities and NaNs where a rewritten formula would first differ. Modf, Atan2 and Sqrt then show
// how vectors behave: out-parameters are filled per lane, operand order is kept, and a NaN does
// not spread.
TEST(MathElementary, OwnFormulasOnTheDocumentedValues) {
    // Exp2 is held to Exp(x) * Ln2, so at 0 it leaves Ln2 itself. NaN and both zeros give Sign +0.
    // Frac measures from the floor, so -0.25 gives -0.25 + 1 = 0.75, and infinity minus infinity
    // gives NaN. Rsqrt(-0) is -infinity because the root of -0 is -0, and its reciprocal keeps the
    // sign.
    const struct {
        const char* what;
        SoftFloat result;
        uint32_t raw;
    } cases[] = {
        {"Exp2(0) is Ln2", Math::Exp2(R(0)), 0x3F317218u},
        {"Exp10(0) is Ln10", Math::Exp10(R(0)), 0x40135D8Eu},
        {"Exp2(1)", Math::Exp2(F(1)), (PM::SoftFloatMath::Exp(F(1)) * Math::Ln2).RawValue()},
        {"Sign(NaN)", Math::Sign(R(0xFFC00000u)), 0x00000000u},
        {"Sign(+0)", Math::Sign(R(0x00000000u)), 0x00000000u},
        {"Sign(-0)", Math::Sign(R(0x80000000u)), 0x00000000u},
        {"Sign(-5)", Math::Sign(F(-5)), 0xBF800000u},
        {"Sign(subnormal)", Math::Sign(R(0x00000001u)), 0x3F800000u},
        {"Sign(-inf)", Math::Sign(R(0xFF800000u)), 0xBF800000u},
        {"Frac(-0.25)", Math::Frac(R(0xBE800000u)), 0x3F400000u},
        {"Frac(3)", Math::Frac(F(3)), 0x00000000u},
        {"Frac(-0)", Math::Frac(R(0x80000000u)), 0x00000000u},
        {"Frac(+inf)", Math::Frac(R(0x7F800000u)), 0xFFC00000u},
        {"Rcp(+0)", Math::Rcp(R(0x00000000u)), 0x7F800000u},
        {"Rcp(-0)", Math::Rcp(R(0x80000000u)), 0xFF800000u},
        {"Rcp(4)", Math::Rcp(F(4)), 0x3E800000u},
        {"Rsqrt(-0)", Math::Rsqrt(R(0x80000000u)), 0xFF800000u},
        {"Rsqrt(-1)", Math::Rsqrt(F(-1)), 0xFFC00000u},
        {"Rsqrt(4)", Math::Rsqrt(F(4)), 0x3F000000u},
        {"Log10(1)", Math::Log10(F(1)), 0x00000000u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result.RawValue(), c.raw) << c.what;
}

TEST(MathElementary, ModfStoresTheTruncatedPart) {
    SoftFloat i;
    // Truncation goes toward zero, so both parts keep the sign of the input. Frac would measure
    // from -3 instead and give 0.5.
    EXPECT_EQ(Math::Modf(R(0xC0200000u), i).RawValue(), 0xBF000000u);  // -2.5 -> -0.5
    EXPECT_EQ(i.RawValue(), 0xC0000000u);                              // -2
    EXPECT_EQ(Math::Modf(R(0x3F400000u), i).RawValue(), 0x3F400000u);  // 0.75
    // The variable still held -2 from the call above, so the zero proves that it is written even
    // when there is no integer part.
    EXPECT_EQ(i.RawValue(), 0x00000000u);
    PM::Float2 parts;
    const PM::Float2 fractions = Math::Modf(PM::Float2(R(0xC0200000u), R(0x3F400000u)), parts);
    EXPECT_EQ(fractions.x.RawValue(), 0xBF000000u);
    EXPECT_EQ(parts.x.RawValue(), 0xC0000000u);
    EXPECT_EQ(fractions.y.RawValue(), 0x3F400000u);
    EXPECT_EQ(parts.y.RawValue(), 0x00000000u);
}

TEST(MathElementary, Atan2TakesYFirstInEveryLane) {
    // The lanes hold the same two numbers in opposite roles, so swapping y and x would exchange
    // the two results.
    const PM::Float2 r = Math::Atan2(PM::Float2(F(1), F(0)), PM::Float2(F(0), F(1)));
    EXPECT_EQ(r.x.RawValue(), PM::SoftFloatMath::Atan2(F(1), F(0)).RawValue());
    EXPECT_EQ(r.y.RawValue(), PM::SoftFloatMath::Atan2(F(0), F(1)).RawValue());
    // Without this check, a function that ignored the order of its operands could pass.
    EXPECT_NE(r.x.RawValue(), r.y.RawValue());
}

TEST(MathElementary, ANaNLaneStaysInItsLane) {
    const PM::Float4 r = Math::Sqrt(PM::Float4(F(4), F(16), R(0x7FC00001u), F(1)));
    EXPECT_EQ(r.x.RawValue(), F(2).RawValue());
    EXPECT_EQ(r.y.RawValue(), F(4).RawValue());
    // Only NaN-ness is checked here; the payload is left open.
    EXPECT_TRUE(r.z.IsNaN());
    EXPECT_EQ(r.w.RawValue(), F(1).RawValue());
}

}  // namespace
