// Sin, Cos, Tan, Hypot, Atan, Atan2, Acos, Asin: the pinned cases, accuracy against double-precision
// references, and run-time results equal to constant evaluation.
#include "softfloatmath_test_support.h"

#include <array>
#include <cmath>

namespace {

using namespace sfm_test;
namespace M = Pellum::Mathematics::SoftFloatMath;

// Sin, Cos, Tan and Acos are expected to give this NaN even for a NaN operand, whereas Atan and
// Atan2 hand their NaN operand back.
constexpr uint32_t kNaN = 0xFFC00000u;
constexpr uint32_t kPosInf = 0x7F800000u;
constexpr uint32_t kNegInf = 0xFF800000u;
constexpr uint32_t kNegZero = 0x80000000u;

struct Unary {
    uint32_t x, expected;
};
// The member names differ from those of the Binary struct in the transcendental test. The unnamed
// namespace keeps the two types apart if both files are linked into one program.
struct Binary {
    uint32_t a, b, expected;
};

// Widening float to double is exact, so the differences below contain no conversion error.
double Value(SoftFloat v) {
    return static_cast<double>(H(v));
}

// --- Sin, Cos, Tan
// -------------------------------------------------------------------------------------------

TEST(SoftFloatMathSin, PinnedCases) {
    // These bits pin the approximation and not the true sine. 0x3F571888 is about 0.84022, while
    // sin(1) is about 0.84147; a more accurate formula would fail here. PI must give exactly +0,
    // although the sine of the rounded constant is not quite zero.
    const Unary cases[] = {
        {0u, 0u},
        {kNegZero, kNegZero},
        {M::PI.RawValue(), 0u},
        {M::HalfPI.RawValue(), 0x3F800000u},
        {B(1.0f), 0x3F571888u},
        {kPosInf, kNaN},
        {kNegInf, kNaN},
        {0x7FC00001u, kNaN},
        {M::TwoPI.RawValue(), 0u},  // Fmod gives +0
    };
    for (const Unary& c : cases)
        EXPECT_EQ(M::Sin(R(c.x)).RawValue(), c.expected) << "Sin " << Hex(c.x);

    // Cos(0) has to match Sin(HalfPI) bit for bit, which the table above pins to exactly 1.
    EXPECT_EQ(M::Cos(F(0.0f)).RawValue(), M::Sin(M::HalfPI).RawValue());
    EXPECT_EQ(M::Cos(R(kPosInf)).RawValue(), kNaN);
    EXPECT_EQ(M::Tan(R(0x7FC00001u)).RawValue(), kNaN);
    EXPECT_EQ(M::Tan(F(0.0f)).RawValue(), 0u);
}

TEST(SoftFloatMathSin, FollowsTheSineWithinItsApproximationError) {
    Bits bits(0x51);
    for (int i = 0; i < 200000; ++i) {
        // Inputs from -100 to 100 cover almost 16 periods on each side of zero, so the range
        // reduction is tested along with the approximation.
        const float x = -100.0f + static_cast<float>(bits.Below(1u << 24)) * (200.0f / 16777216.0f);
        const double sine = Value(M::Sin(F(x)));
        // The limit is absolute because the sine crosses zero, and it leaves room for the error of
        // about 1.25e-3 seen at x = 1.
        ASSERT_LT(std::fabs(sine - std::sin(static_cast<double>(x))), 2e-3) << "Sin(" << x << ")";
        // The bound of 1 has no tolerance: a sine even one ulp above it would be outside the
        // domain of Acos and turn into NaN there.
        ASSERT_LE(std::fabs(sine), 1.0) << "Sin(" << x << ")";
        ASSERT_LT(std::fabs(Value(M::Cos(F(x))) - std::cos(static_cast<double>(x))), 2e-3)
            << "Cos(" << x << ")";
        // Tan is checked only well inside its poles at about 1.5708 on either side of zero, where
        // the error would grow without bound.
        if (std::fabs(x) < 1.2f) {
            const double tangent = std::tan(static_cast<double>(x));
            // The slope of the tangent is 1 + tan^2, so the tolerance grows with it. At x = 1.2
            // the tangent is about 2.57 and the limit about 0.23, against 0.03 near zero.
            ASSERT_LT(std::fabs(Value(M::Tan(F(x))) - tangent), 3e-2 * (1 + tangent * tangent))
                << "Tan(" << x << ")";
        }
    }
}

// --- Hypot
// ---------------------------------------------------------------------------------------------------

TEST(SoftFloatMathHypot, PinnedCases) {
    // An infinite operand wins over a NaN in either position. Signs of the operands are dropped,
    // so two negative zeros give +0.
    const Binary cases[] = {
        {B(3.0f), B(4.0f), B(5.0f)},     {B(-3.0f), B(4.0f), B(5.0f)},
        {B(4.0f), B(-3.0f), B(5.0f)},    {B(1e30f), B(1.0f), B(1e30f)},  // a / b > 2^30: a + b
        {kPosInf, 0x7FC00001u, kPosInf}, {0x7FC00001u, kNegInf, kPosInf},
        {kPosInf, B(1.0f), kPosInf},     {0u, 0u, 0u},
        {kNegZero, kNegZero, 0u},        {B(5.0f), 0u, B(5.0f)},
        {0u, B(-5.0f), B(5.0f)},
    };
    for (const Binary& c : cases) {
        EXPECT_EQ(M::Hypot(R(c.a), R(c.b)).RawValue(), c.expected)
            << "Hypot " << Hex(c.a) << ", " << Hex(c.b);
    }
    // Only the NaN class is required here, so the sign and payload of the result stay free.
    EXPECT_TRUE(M::Hypot(R(0x7FC00001u), F(1.0f)).IsNaN());
}

TEST(SoftFloatMathHypot, ScalesHugeAndTinyOperandsWithoutOverflowOrUnderflow) {
    // The square of 2^-140 is 2^-280, far below the smallest subnormal 2^-149, so adding plain
    // squares would give 0.
    const float tiny = std::ldexp(1.0f, -140);
    const double expected = std::sqrt(2.0) * std::ldexp(1.0, -140);
    const SoftFloat result = M::Hypot(F(tiny), F(tiny));
    EXPECT_NEAR(Value(result), expected, std::ldexp(1.0, -149));  // within one subnormal step
    // A 3-4-5 triangle of subnormals. The tolerance of 2e-45 is a little more than one subnormal
    // step, about 1.4e-45.
    EXPECT_NEAR(Value(M::Hypot(F(3e-40f), F(4e-40f))), 5e-40, 2e-45);
    // The square of 3e37 would overflow although the result fits. The next two checks bring the
    // result closer to the largest float.
    EXPECT_NEAR(Value(M::Hypot(F(3e37f), F(4e37f))), 5e37, 5e37 * 1e-6);
    EXPECT_NEAR(Value(M::Hypot(F(2e38f), F(-2e38f))), 2.8284271e38, 2.8284271e38 * 1e-6);
    EXPECT_NEAR(Value(M::Hypot(R(0x7F7FFFFFu), F(1e30f))), 3.4028235e38, 3.4028235e38 * 1e-6);
    EXPECT_EQ(M::Hypot(F(3e38f), F(3e38f)).RawValue(), kPosInf);  // the true result is above MaxValue
}

TEST(SoftFloatMathHypot, StaysCloseToTheReference) {
    Bits bits(0x4F);
    for (int i = 0; i < 200000; ++i) {
        // Fields stop at 253, so both operands are below 2^127 and the result stays below about
        // 2.4e38, within range.
        const uint32_t field = bits.Below(254);
        const uint32_t a = bits.WithField(field, field);
        // b lies at most 14 binades below a, so it still affects the result. The condition stops
        // field - 14 from wrapping in unsigned arithmetic, as it would for field 10.
        const uint32_t b = bits.WithField(field > 14 ? field - 14 : 0, field);
        const double reference = std::hypot(static_cast<double>(std::bit_cast<float>(a)),
                                            static_cast<double>(std::bit_cast<float>(b)));
        // Tiny references are skipped because one subnormal step can exceed the relative limit of
        // 1e-6, and a zero reference could not be divided by.
        if (reference > 3.4e38 || reference < 1e-37)
            continue;
        const double got = Value(M::Hypot(R(a), R(b)));
        ASSERT_LT(std::fabs(got - reference) / reference, 1e-6) << "Hypot " << Hex(a) << ", " << Hex(b);
    }
}

// --- Atan, Atan2
// ---------------------------------------------------------------------------------------------

TEST(SoftFloatMathAtan, PinnedCases) {
    // For large operands the result is 0x3FC90FDA, one ulp below HalfPI. NaNs keep their bits
    // here, sign included.
    const Unary cases[] = {
        {kPosInf, 0x3FC90FDAu},                                                     // s_atanHi[3] + 2^-120
        {kNegInf, 0xBFC90FDAu},     {B(1e30f), 0x3FC90FDAu}, {B(1e-5f), B(1e-5f)},  // below 2^-12: unchanged
        {B(-1e-5f), B(-1e-5f)},     {kNegZero, kNegZero},    {0x7FC00001u, 0x7FC00001u},
        {0xFFC00000u, 0xFFC00000u},
    };
    for (const Unary& c : cases)
        EXPECT_EQ(M::Atan(R(c.x)).RawValue(), c.expected) << "Atan " << Hex(c.x);
    // Ties the literal in the table to the constant it comes from: adding 2^-120 is far too small
    // to change its bits.
    EXPECT_EQ(M::s_atanHi[3], 0x3FC90FDAu);
}

TEST(SoftFloatMathAtan, StaysCloseToTheReferenceAndIsOddAboveTheSmallRange) {
    Bits bits(0xA7);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t x = bits.WithField(100, 160);
        const double reference = std::atan(static_cast<double>(std::bit_cast<float>(x)));
        // The limit is absolute while the angle is below 1 and relative above it, up to about
        // 6.3e-7 near pi / 2.
        ASSERT_LT(std::fabs(Value(M::Atan(R(x))) - reference), 4e-7 * std::fmax(1.0, std::fabs(reference)))
            << "Atan " << Hex(x);
        // From 0.4375 up the reduction works on |x| and the sign is put back, so the function is odd there.
        if ((x & 0x7FFFFFFFu) >= 0x3EE00000u) {
            // Flipping the top bit negates the operand, and the result must differ in that bit
            // alone.
            ASSERT_EQ(M::Atan(R(x ^ 0x80000000u)).RawValue(), M::Atan(R(x)).RawValue() ^ 0x80000000u)
                << Hex(x);
        }
    }
}

TEST(SoftFloatMathAtan2, PinnedCases) {
    // (y, x, expected)
    const Binary cases[] = {
        {0u, kNegZero, M::PI.RawValue()},
        {kNegZero, B(-1.0f), 0xC0490FDBu},
        {kNegZero, B(1.0f), kNegZero},
        {0u, B(5.0f), 0u},
        {kNegZero, kNegZero, 0xC0490FDBu},
        {B(1.0f), 0u, M::HalfPI.RawValue()},
        {B(-1.0f), 0u, M::HalfPI.RawValue() | 0x80000000u},
        {B(-1.0f), kNegZero, M::HalfPI.RawValue() | 0x80000000u},
        {kPosInf, kNegInf, M::PITimes3Over4.RawValue()},
        {kNegInf, kNegInf, M::PITimes3Over4.RawValue() | 0x80000000u},
        {kPosInf, kPosInf, M::PIOver4.RawValue()},
        {kNegInf, kPosInf, M::PIOver4.RawValue() | 0x80000000u},
        {B(2.0f), kPosInf, 0u},
        {B(-2.0f), kPosInf, kNegZero},
        {B(2.0f), kNegInf, M::PI.RawValue()},
        {B(-2.0f), kNegInf, 0xC0490FDBu},
        {kPosInf, B(3.0f), M::HalfPI.RawValue()},
        {B(1e20f), B(1.0e-10f), M::HalfPI.RawValue()},  // |y / x| > 2^26
        {0x7FC00001u, B(1.0f), 0x7FC00001u},            // x + y passes the NaN through
    };
    for (const Binary& c : cases) {
        // The sign of a zero y picks the side of the cut along negative x: y = +0 gives PI and y =
        // -0 gives -PI, so a comparison that treated the zeros as equal would miss an error.
        EXPECT_EQ(M::Atan2(R(c.a), R(c.b)).RawValue(), c.expected)
            << "Atan2 " << Hex(c.a) << ", " << Hex(c.b);
    }
    // A tiny angle beside a negative x: z = +0, then PI - (0 + pi_lo), whose truncation leaves PI one ulp
    // low.
    EXPECT_EQ(M::Atan2(F(0.5f), F(-1e10f)).RawValue(), 0x40490FDAu);
    // The same angle mirrored below the x axis: only the sign bit differs from the result above.
    EXPECT_EQ(M::Atan2(F(-0.5f), F(-1e10f)).RawValue(), 0xC0490FDAu);
}

TEST(SoftFloatMathAtan2, WithXOneIsAtanAndStaysCloseToTheReference) {
    Bits bits(0xA72);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t y = bits.WithField(90, 170);
        ASSERT_EQ(M::Atan2(R(y), F(1.0f)).RawValue(), M::Atan(R(y)).RawValue()) << Hex(y);
        const uint32_t field = (y >> 23) & 0xFF;
        // x stays within about 20 binades of y, so the quotient remains moderate and the angle
        // varies. Since y has fields 90 to 170, the bounds run from 70 to 190 and cannot wrap or
        // reach infinity.
        const uint32_t x = bits.WithField(field - 20, field + 20);
        const double reference = std::atan2(static_cast<double>(std::bit_cast<float>(y)),
                                            static_cast<double>(std::bit_cast<float>(x)));
        ASSERT_LT(std::fabs(Value(M::Atan2(R(y), R(x))) - reference), 1e-6)
            << "Atan2 " << Hex(y) << ", " << Hex(x);
    }
}

// --- Acos, Asin
// ----------------------------------------------------------------------------------------------

TEST(SoftFloatMathAcos, PinnedCases) {
    // Acos(-1) and Acos(0) are pinned one ulp below PI and HalfPI. A NaN operand gives kNaN and
    // not its own bits.
    const Unary acos[] = {
        {B(1.0f), 0u},       {B(-1.0f), 0x40490FDAu},  // 2 * pio2_hi + 2^-120
        {B(1.5f), kNaN},     {B(-1.5f), kNaN},        {kPosInf, kNaN},
        {0x7FC00001u, kNaN}, {0u, 0x3FC90FDAu},       {kNegZero, 0x3FC90FDAu},  // pio2_hi + 2^-120
    };
    for (const Unary& c : acos)
        EXPECT_EQ(M::Acos(R(c.x)).RawValue(), c.expected) << "Acos " << Hex(c.x);

    EXPECT_EQ(M::Asin(F(1.0f)).RawValue(), M::HalfPI.RawValue());
    // Outside [-1, 1] Asin gives the library's one NaN, like Acos (HalfPI - NaN would flip its sign bit).
    EXPECT_EQ(M::Asin(F(2.0f)).RawValue(), 0xFFC00000u);
    EXPECT_EQ(M::Asin(F(-1.5f)).RawValue(), 0xFFC00000u);
    EXPECT_EQ(M::Asin(R(kNegInf)).RawValue(), 0xFFC00000u);
}

TEST(SoftFloatMathAcos, StaysCloseToTheReferenceOnTheClosedInterval) {
    Bits bits(0xAC05);
    for (int i = 0; i < 200000; ++i) {
        // The inputs step by 2^-23 from -1 up to 1 - 2^-23. The end point 1 is left to the pinned
        // cases.
        const float x = -1.0f + static_cast<float>(bits.Below(1u << 24)) * (2.0f / 16777216.0f);
        ASSERT_LT(std::fabs(Value(M::Acos(F(x))) - std::acos(static_cast<double>(x))), 1e-6)
            << "Acos(" << x << ")";
        ASSERT_LT(std::fabs(Value(M::Asin(F(x))) - std::asin(static_cast<double>(x))), 1e-6)
            << "Asin(" << x << ")";
    }
}

TEST(SoftFloatMathTrigonometry, RunTimeResultsEqualConstantEvaluation) {
    constexpr int kCount = 192;
    constexpr auto inputs = [] {
        std::array<uint32_t, 2 * kCount> values{};
        Bits bits(0x3141);
        for (int i = 0; i < kCount; ++i) {
            values[2 * i] = bits.WithField(100, 134);
            // Most pairs draw y from fields 90 to 140. Every eighth pair lowers the bottom to 0
            // and can give subnormals, and the pair after it raises the top to 254 and can give
            // the largest floats: i = 8 draws from 0 to 140, i = 9 from 90 to 254.
            values[2 * i + 1] = bits.WithField(i % 8 == 0 ? 0 : 90, i % 8 == 1 ? 254 : 140);
        }
        return values;
    }();
    // Seven results are stored per pair, and the run-time loop must read the slots in this order.
    constexpr auto expected = [inputs] {
        std::array<uint32_t, 7 * kCount> out{};
        for (int i = 0; i < kCount; ++i) {
            const SoftFloat x = SoftFloat::FromRaw(inputs[2 * i]);
            const SoftFloat y = SoftFloat::FromRaw(inputs[2 * i + 1]);
            out[7 * i + 0] = M::Sin(x).RawValue();
            out[7 * i + 1] = M::Tan(x).RawValue();
            out[7 * i + 2] = M::Hypot(x, y).RawValue();
            out[7 * i + 3] = M::Atan(y).RawValue();
            out[7 * i + 4] = M::Atan2(y, x).RawValue();
            // Acos gets a sine and Asin a cosine, so their operands stay within [-1, 1]. Raw
            // inputs would often lie outside and reduce the comparison to NaN against NaN.
            out[7 * i + 5] = M::Acos(M::Sin(y)).RawValue();
            out[7 * i + 6] = M::Asin(M::Cos(x)).RawValue();
        }
        return out;
    }();
    for (int i = 0; i < kCount; ++i) {
        // Only the operands pass through Opaque, while expected stays a compile-time constant, so
        // the two evaluations remain separate.
        const SoftFloat x = R(Opaque(inputs[2 * i]));
        const SoftFloat y = R(Opaque(inputs[2 * i + 1]));
        EXPECT_EQ(M::Sin(x).RawValue(), expected[7 * i + 0]) << Hex(x.RawValue());
        EXPECT_EQ(M::Tan(x).RawValue(), expected[7 * i + 1]) << Hex(x.RawValue());
        EXPECT_EQ(M::Hypot(x, y).RawValue(), expected[7 * i + 2])
            << Hex(x.RawValue()) << ", " << Hex(y.RawValue());
        EXPECT_EQ(M::Atan(y).RawValue(), expected[7 * i + 3]) << Hex(y.RawValue());
        EXPECT_EQ(M::Atan2(y, x).RawValue(), expected[7 * i + 4])
            << Hex(y.RawValue()) << ", " << Hex(x.RawValue());
        // The inner Sin runs at run time as well, so a changed bit there can show up in this
        // result too.
        EXPECT_EQ(M::Acos(M::Sin(y)).RawValue(), expected[7 * i + 5]) << Hex(y.RawValue());
        EXPECT_EQ(M::Asin(M::Cos(x)).RawValue(), expected[7 * i + 6]) << Hex(x.RawValue());
    }
}

}  // namespace
