// Exp, Scalbn, Log, Log2 and Pow: the pinned special cases, accuracy against double-precision references,
// and run-time results equal to constant evaluation (the optimizer must not change a bit).
#include "softfloatmath_test_support.h"

#include <array>
#include <cmath>

namespace {

using namespace sfm_test;
namespace M = Pellum::Mathematics::SoftFloatMath;

// The NaN expected from invalid operations. Its sign bit is set, so a raw comparison tells it
// apart from the input NaN 0x7FC00001 and shows whether a function made a NaN or passed one
// through.
constexpr uint32_t kNaN = 0xFFC00000u;
constexpr uint32_t kPosInf = 0x7F800000u;
constexpr uint32_t kNegInf = 0xFF800000u;
constexpr uint32_t kNegZero = 0x80000000u;

// Operands and results are held as raw bits because float comparison would treat +0 and -0 as
// equal and a NaN as unequal to itself.
struct Unary {
    uint32_t x, expected;
};
struct Binary {
    uint32_t x, y, expected;
};

// Relative distance of a result from a double reference, with an absolute floor for results near zero.
double Error(SoftFloat value, double reference, double floor) {
    const double v = static_cast<double>(H(value));
    // The floor keeps the quotient usable near a zero reference: with floor 1e-3, a result off by
    // 1e-9 at reference 0 counts as 1e-6. A caller that passes floor 0 must rule out a zero
    // reference first, as the Pow test does by skipping tiny ones.
    return std::fabs(v - reference) / std::fmax(std::fabs(reference), floor);
}

// --- Exp and Scalbn
// ------------------------------------------------------------------------------------------

TEST(SoftFloatMathExp, PinnedCases) {
    const Unary cases[] = {
        {0u, B(1.0f)},
        {kNegZero, B(1.0f)},
        {0x7FC00001u, 0x7FC00001u},  // a NaN comes back unchanged
        {0xFFC00005u, 0xFFC00005u},
        {kPosInf, kPosInf},
        {kNegInf, 0u},
        {B(100.0f), kPosInf},
        {B(-104.0f), 0u},
        {0x35800000u, 0x3F800008u},  // 2^-20: 1 + 2^-20 as one addition
        {0xB5800000u, 0x3F7FFFF0u},  // -2^-20: 1 - 2^-20
    };
    for (const Unary& c : cases)
        EXPECT_EQ(M::Exp(R(c.x)).RawValue(), c.expected) << "Exp " << Hex(c.x);
}

TEST(SoftFloatMathExp, StaysWithinItsRelativeErrorOverTheFiniteRange) {
    Bits bits(0xE4);
    double worst = 0;
    for (int i = 0; i < 300000; ++i) {
        // Below(2^24) converts to float exactly, and the scale spreads it over -87 to 88. Both
        // ends keep the result normal and finite: exp(-87) is about 1.6e-38 and exp(88) about
        // 1.7e38.
        const float x = -87.0f + static_cast<float>(bits.Below(1u << 24)) * (175.0f / 16777216.0f);
        const double e = Error(M::Exp(F(x)), std::exp(static_cast<double>(x)), 1e-37);
        worst = std::fmax(worst, e);
        // ASSERT stops the test at the first bad input, which avoids up to 300000 repeated
        // reports.
        ASSERT_LT(e, 1e-4) << "Exp(" << x << ")";
    }
    EXPECT_GT(worst, 0.0);  // truncation shows somewhere: the reference is independent
}

TEST(SoftFloatMathScalbn, PinnedCases) {
    // n is a plain signed integer here, not float bits, so Binary would not fit.
    struct Case {
        uint32_t x;
        int32_t n;
        uint32_t expected;
    };
    // The extreme values of n check that adding it to the exponent cannot wrap. Results below the
    // normal range are truncated: 0x7F7FFFFF is just under 2^128, so scaling by 2^-276 gives just
    // under 2 * 2^-149, and the answer is one subnormal step, not two. The smallest int is written
    // as a difference because 2147483648 does not fit a 32-bit int.
    const Case cases[] = {
        {B(1.0f), 300, kPosInf},
        {B(1.0f), -149, 0x00000001u},
        {B(1.0f), -150, 0u},
        {B(3.0f), 0, B(3.0f)},
        {B(1.0f), 127, 0x7F000000u},
        {B(1.0f), 128, kPosInf},
        {0x00000001u, 276, 0x7F000000u},  // 2^-149 * 2^276 = 2^127 through two steps
        {0x00000001u, 400, kPosInf},
        {B(-1.0f), -126, 0x80800000u},
        {B(-1.0f), -127, 0x80400000u},
        {B(1.0f), -2147483647 - 1, 0u},
        {B(1.0f), 2147483647, kPosInf},
        {0x7F7FFFFFu, -380, 0x00000000u},
        {0x7F7FFFFFu, -276, 0x00000001u},
        {0x7F7FFFFFu, -150, 0x347FFFFFu},
        {0x7FC00001u, 5, 0x7FC00001u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::Scalbn(R(c.x), c.n).RawValue(), c.expected) << "Scalbn " << Hex(c.x) << ", " << c.n;
    }
}

TEST(SoftFloatMathScalbn, IsExactWhereTheResultIsNormal) {
    Bits bits(0x5CA1);
    for (int i = 0; i < 100000; ++i) {
        // Fields 1 to 254 leave out zero, subnormals, infinities and NaNs, for which the field
        // arithmetic below does not hold.
        const uint32_t x = bits.WithField(1, 254);
        const int32_t field = static_cast<int32_t>((x >> 23) & 0xFF);
        const int32_t n = static_cast<int32_t>(bits.Below(300)) - 150;
        // Results that would leave the normal range are skipped, since there the fraction or the
        // whole value changes and not just the exponent field.
        if (field + n < 1 || field + n > 254)
            continue;
        // Scaling a normal value only moves its exponent field. A negative n works through
        // unsigned wraparound: for x = 0x3F800000 and n = -1 the addend is 0xFF800000, and the sum
        // wraps to 0x3F000000, which is 0.5.
        ASSERT_EQ(M::Scalbn(R(x), n).RawValue(), x + (static_cast<uint32_t>(n) << 23)) << Hex(x) << ", " << n;
    }
}

// --- Log and Log2
// --------------------------------------------------------------------------------------------

TEST(SoftFloatMathLog, PinnedCases) {
    // One table serves both Log and Log2, because none of these results depends on the base. A NaN
    // with a clear sign bit comes back unchanged, while 0xFFC00005 turns into kNaN.
    const Unary log[] = {
        {B(1.0f), 0u},       {0u, kNegInf},       {kNegZero, kNegInf},        {B(-1.0f), kNaN},
        {kPosInf, kPosInf},  {kNegInf, kNaN},     {0x7FC00001u, 0x7FC00001u}, {kNaN, kNaN},
        {0xFFC00005u, kNaN}, {0x80000001u, kNaN},
    };
    for (const Unary& c : log)
        EXPECT_EQ(M::Log(R(c.x)).RawValue(), c.expected) << "Log " << Hex(c.x);
    for (const Unary& c : log)
        EXPECT_EQ(M::Log2(R(c.x)).RawValue(), c.expected) << "Log2 " << Hex(c.x);

    EXPECT_EQ(M::Log2(F(8.0f)).RawValue(), B(3.0f));
    // Every power of two, subnormals included, has an exact base-2 logarithm.
    for (int e = -149; e <= 127; ++e) {
        // ldexp builds each power exactly, down to the smallest subnormal at e = -149. At e = 0
        // the expected bits are those of +0, so a result of -0 would fail.
        EXPECT_EQ(M::Log2(F(std::ldexp(1.0f, e))).RawValue(), B(static_cast<float>(e))) << "Log2 2^" << e;
    }
}

TEST(SoftFloatMathLog, StaysCloseToTheReferenceOverPositiveFiniteInputs) {
    Bits bits(0x106);
    for (int i = 0; i < 300000; ++i) {
        // The remainder is at most 0x7F7FFFFE, so adding 1 gives 1 to 0x7F7FFFFF: the positive
        // finite floats, subnormals included, without zero.
        const uint32_t x = 1 + bits.Next() % 0x7F7FFFFFu;
        const double reference = std::log(static_cast<double>(std::bit_cast<float>(x)));
        // Near x = 1 the logarithm approaches zero and a purely relative limit would be too
        // strict. With the floor of 1e-3 the limit there becomes an absolute 2e-9.
        ASSERT_LT(Error(M::Log(R(x)), reference, 1e-3), 2e-6) << "Log " << Hex(x);
        const double reference2 = std::log2(static_cast<double>(std::bit_cast<float>(x)));
        ASSERT_LT(Error(M::Log2(R(x)), reference2, 1e-3), 2e-6) << "Log2 " << Hex(x);
    }
}

// --- Pow
// -----------------------------------------------------------------------------------------------------

TEST(SoftFloatMathPow, PinnedCases) {
    // For a negative base the parity of the exponent decides the sign: -149 is odd, so (-2)^-149
    // is -2^-149, or 0x80000001. Floats from 2^24 up are at least 2 apart and therefore even, so
    // (-2)^3.0e8 overflows to +Inf. An exponent that is not an integer, such as the float nearest
    // 1/3, gives kNaN for a finite negative base.
    const Binary cases[] = {
        {B(-8.0f), B(1.0f / 3.0f), kNaN},
        {B(-2.0f), B(3.0f), B(-8.0f)},
        {B(2.0f), B(10.0f), B(1024.0f)},
        {kNegZero, B(-3.0f), kNegInf},
        {kNegZero, B(0.5f), 0u},
        {kPosInf, B(-2.0f), 0u},
        {B(0.5f), kPosInf, 0u},
        {B(2.0f), kNegInf, 0u},
        {B(-1.0f), kPosInf, B(1.0f)},
        {B(1.0f), 0x7FC00001u, B(1.0f)},
        {B(-1.0f), 0x7FC00001u, kNaN},
        {0x7FC00001u, B(2.0f), kNaN},  // not propagated: the canonical NaN
        {B(2.0f), kPosInf, kPosInf},
        {B(0.5f), kNegInf, kPosInf},
        {B(-3.0f), B(-1.0f), 0xBEAAAAAAu},  // 1 / x, truncated
        {B(-3.0f), B(1.0f), B(-3.0f)},
        {B(-3.0f), B(2.0f), B(9.0f)},
        {kNegZero, B(3.0f), kNegZero},
        {kNegZero, B(-2.0f), kPosInf},
        {kNegInf, B(3.0f), kNegInf},
        {kNegInf, B(-3.0f), kNegZero},
        {kNegInf, B(0.5f), kPosInf},
        {B(-1.0f), B(0.5f), kNaN},
        {B(-1.0f), B(3.0f), B(-1.0f)},
        {B(-1.0f), B(4.0f), B(1.0f)},
        {B(-2.0f), B(16777216.0f), kPosInf},  // even (|y| >= 2^24), overflows
        {B(-2.0f), B(0.5f), kNaN},
        {B(-4.0f), B(-0.5f), kNaN},
        {B(2.0f), B(3.0e8f), kPosInf},  // |y| > 2^27, x far from 1
        {B(2.0f), B(-3.0e8f), 0u},
        {B(0.5f), B(3.0e8f), 0u},
        {B(-2.0f), B(3.0e8f), kPosInf},
        {B(2.0f), B(128.0f), kPosInf},
        {B(2.0f), B(-149.0f), 0x00000001u},
        {B(2.0f), B(-150.0f), 0u},
        {B(-2.0f), B(-149.0f), 0x80000001u},
    };
    for (const Binary& c : cases) {
        EXPECT_EQ(M::Pow(R(c.x), R(c.y)).RawValue(), c.expected) << "Pow " << Hex(c.x) << ", " << Hex(c.y);
    }
}

TEST(SoftFloatMathPow, ZeroExponentAndUnitBaseGiveOneForEveryOperand) {
    Bits bits(0x1);
    for (int i = 0; i < 20000; ++i) {
        // Any 32-bit pattern may come up, so NaNs and infinities are covered: even a NaN to the
        // power 0 has to give 1.
        const uint32_t x = bits.Next();
        EXPECT_EQ(M::Pow(R(x), R(0u)).RawValue(), B(1.0f)) << Hex(x);
        EXPECT_EQ(M::Pow(R(x), R(kNegZero)).RawValue(), B(1.0f)) << Hex(x);
        EXPECT_EQ(M::Pow(F(1.0f), R(x)).RawValue(), B(1.0f)) << Hex(x);
    }
}

TEST(SoftFloatMathPow, HalfExponentIsSqrtForNonNegativeBasesOnly) {
    Bits bits(0x2);
    for (int i = 0; i < 20000; ++i) {
        // The modulus is one more than the bits of +Inf, so infinity itself can be drawn.
        const uint32_t x = bits.Next() % 0x7F800001u;  // +0 .. +Inf
        EXPECT_EQ(M::Pow(R(x), F(0.5f)).RawValue(), M::Sqrt(R(x)).RawValue()) << Hex(x);
    }
    // The two functions part at -0: Sqrt keeps the sign and Pow drops it. Sending every 0.5
    // exponent straight to Sqrt would break the second check.
    EXPECT_EQ(M::Sqrt(R(kNegZero)).RawValue(), kNegZero);
    EXPECT_EQ(M::Pow(R(kNegZero), F(0.5f)).RawValue(), 0u);
}

TEST(SoftFloatMathPow, IntegerPowersOfTwoAreExact) {
    for (int e = -20; e <= 20; ++e) {
        for (int k = -6; k <= 6; ++k) {
            const int p = e * k;
            if (p < -126 || p > 127)
                continue;
            // (2^e)^k is 2^(e * k), so e = -3 and k = 5 must give 2^-15. Such a result has a zero
            // fraction, which lets the test demand equal bits where other bases get a tolerance.
            EXPECT_EQ(M::Pow(F(std::ldexp(1.0f, e)), F(static_cast<float>(k))).RawValue(),
                      B(std::ldexp(1.0f, p)))
                << "2^" << e << " ^ " << k;
        }
    }
}

TEST(SoftFloatMathPow, StaysCloseToTheReference) {
    Bits bits(0x90);
    for (int i = 0; i < 200000; ++i) {
        // A significand in [1, 2) is scaled by 2^-30 to 2^29, so bases lie far on both sides of 1.
        const float x = std::ldexp(1.0f + static_cast<float>(bits.Below(1u << 23)) / 8388608.0f,
                                   static_cast<int>(bits.Below(60)) - 30);
        const float y = -12.0f + static_cast<float>(bits.Below(1u << 24)) * (24.0f / 16777216.0f);
        const double reference = std::pow(static_cast<double>(x), static_cast<double>(y));
        // Large bases with large exponents leave the float range; a base near 2^29 with y near 12
        // would reach about 2^348. Skipping the tiny references also makes the floor of 0 in Error
        // valid.
        if (reference > 1e37 || reference < 1e-37)
            continue;
        ASSERT_LT(Error(M::Pow(F(x), F(y)), reference, 0), 1e-5) << "Pow(" << x << ", " << y << ")";
        // Odd integral exponents of negative bases keep the sign.
        const float odd = static_cast<float>(2 * static_cast<int>(bits.Below(9)) - 9);
        // odd runs over the odd numbers from -9 to 7, so this reference is negative, and the range
        // test below has to use its magnitude.
        const double signedReference = std::pow(-static_cast<double>(x), static_cast<double>(odd));
        if (std::fabs(signedReference) > 1e37 || std::fabs(signedReference) < 1e-37)
            continue;
        ASSERT_LT(Error(M::Pow(F(-x), F(odd)), signedReference, 0), 1e-5)
            << "Pow(" << -x << ", " << odd << ")";
    }
    // Bases within a few ulps of 1 with huge exponents take the short logarithm.
    for (uint32_t x = 0x3F7FFFF8u; x <= 0x3F800007u; ++x) {
        for (const float y : {2.0e8f, -2.0e8f, 5.0e8f}) {
            const double reference =
                std::pow(static_cast<double>(std::bit_cast<float>(x)), static_cast<double>(y));
            // Even this close to 1 many powers leave the range. 0x3F800001 is 1 + 2^-23, and its
            // power 2.0e8 is about e^23.8, or 2e10, which is kept; 0x3F800007 gives about e^167
            // and is skipped.
            if (reference > 1e37 || reference < 1e-37)
                continue;
            // The limit is looser than for ordinary exponents because y multiplies whatever error
            // the logarithm carries.
            ASSERT_LT(Error(M::Pow(R(x), F(y)), reference, 0), 1e-3) << "Pow(" << Hex(x) << ", " << y << ")";
        }
    }
}

TEST(SoftFloatMathTranscendental, RunTimeResultsEqualConstantEvaluation) {
    constexpr int kCount = 192;
    // The lambda is evaluated at compile time, so both passes below work on the same operands.
    // Each pair holds x at 2 * i and y at 2 * i + 1.
    constexpr auto inputs = [] {
        std::array<uint32_t, 2 * kCount> values{};
        Bits bits(0x7777);
        for (int i = 0; i < kCount; ++i) {
            // x: any sign and a wide range; y: moderate exponents so Pow takes its main path.
            values[2 * i] = bits.WithField(60, 190);
            // Fields 110 to 132 put |y| between 2^-17 and 64, which keeps Exp(y) finite and
            // normal.
            values[2 * i + 1] = bits.WithField(110, 132);
        }
        return values;
    }();
    // As a constexpr initializer this compiles only if each call in it can be constant-evaluated.
    // The six slots per pair have to keep the order in which the run-time loop reads them.
    constexpr auto expected = [inputs] {
        std::array<uint32_t, 6 * kCount> out{};
        for (int i = 0; i < kCount; ++i) {
            const SoftFloat x = SoftFloat::FromRaw(inputs[2 * i]);
            const SoftFloat y = SoftFloat::FromRaw(inputs[2 * i + 1]);
            out[6 * i + 0] = M::Exp(y).RawValue();
            out[6 * i + 1] = M::Log(SoftFloat::Abs(x)).RawValue();
            out[6 * i + 2] = M::Log2(SoftFloat::Abs(x)).RawValue();
            out[6 * i + 3] = M::Pow(SoftFloat::Abs(x), y).RawValue();
            // The base is forced negative and the exponent rounded to an integer, so the
            // negative-base path gives numbers instead of NaN.
            out[6 * i + 4] = M::Pow(-SoftFloat::Abs(y), M::Round(x)).RawValue();
            // The bits of y are reused as an integer to get n from -150 to 150 without a third
            // input.
            out[6 * i + 5] = M::Scalbn(x, static_cast<int32_t>(inputs[2 * i + 1] % 301) - 150).RawValue();
        }
        return out;
    }();
    for (int i = 0; i < kCount; ++i) {
        // Only the operands are hidden. With plain constants the compiler could fold these calls
        // too, and the test would compare constant evaluation with itself.
        const SoftFloat x = R(Opaque(inputs[2 * i]));
        const SoftFloat y = R(Opaque(inputs[2 * i + 1]));
        EXPECT_EQ(M::Exp(y).RawValue(), expected[6 * i + 0]) << Hex(y.RawValue());
        EXPECT_EQ(M::Log(SoftFloat::Abs(x)).RawValue(), expected[6 * i + 1]) << Hex(x.RawValue());
        EXPECT_EQ(M::Log2(SoftFloat::Abs(x)).RawValue(), expected[6 * i + 2]) << Hex(x.RawValue());
        EXPECT_EQ(M::Pow(SoftFloat::Abs(x), y).RawValue(), expected[6 * i + 3]) << Hex(x.RawValue());
        EXPECT_EQ(M::Pow(-SoftFloat::Abs(y), M::Round(x)).RawValue(), expected[6 * i + 4])
            << Hex(y.RawValue());
        // This must stay the same formula as in the constant pass, or the two sides would scale by
        // different n.
        const int32_t n = static_cast<int32_t>(Opaque(inputs[2 * i + 1]) % 301) - 150;
        EXPECT_EQ(M::Scalbn(x, n).RawValue(), expected[6 * i + 5]);
    }
}

}  // namespace
