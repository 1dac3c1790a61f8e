// Remainders, integral roundings and the square root: the pinned cases, and agreement with the C library
// (and the correctly rounded hardware square root) over millions of finite inputs.
#include "softfloatmath_test_support.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace sfm_test;
namespace M = Pellum::Mathematics::SoftFloatMath;

// Checks remainders, integral roundings and the square root bit for bit. For each group, pinned
// cases fix the special values and the points where results depart from the C library, then sweeps
// and random inputs compare against the C library, with helpers adjusting the reference where the
// sign of zero differs. Random inputs come from generators with fixed seeds, so a failure can be
// repeated. The last test compares run-time results with those of the compiler's constant
// evaluator.
constexpr uint32_t kNaN = 0xFFC00000u;
constexpr uint32_t kPosInf = 0x7F800000u;
constexpr uint32_t kNegInf = 0xFF800000u;
constexpr uint32_t kNegZero = 0x80000000u;

// Operands and results are raw bits, so a row can tell +0 from -0 and one NaN from another.
struct Binary {
    uint32_t x, y, expected;
};
struct Unary {
    uint32_t x, expected;
};

TEST(SoftFloatMathConstants, HoldTheirBitPatterns) {
    // PI, HalfPI, TwoPI and PIOver4 differ by powers of two, so they share the fraction bits
    // 0x490FDB and differ just in the exponent. PITimes3Over4 has a fraction of its own.
    EXPECT_EQ(M::PI.RawValue(), 0x40490FDBu);
    EXPECT_EQ(M::HalfPI.RawValue(), 0x3FC90FDBu);
    EXPECT_EQ(M::TwoPI.RawValue(), 0x40C90FDBu);
    EXPECT_EQ(M::PIOver4.RawValue(), 0x3F490FDBu);
    EXPECT_EQ(M::PITimes3Over4.RawValue(), 0x4016CBE4u);
}

// --- Fmod
// ----------------------------------------------------------------------------------------------------

TEST(SoftFloatMathFmod, PinnedCases) {
    // The quotient is cut toward zero, so a nonzero result has the sign of x: -5.5 = -2 * 2 - 1.5
    // gives -1.5, and the sign of y plays no part.
    const Binary cases[] = {
        {B(5.5f), B(2.0f), B(1.5f)},
        {B(-5.5f), B(2.0f), B(-1.5f)},
        {B(-6.0f), B(3.0f), 0x00000000u},   // exact zero is +0 even for negative x
        {B(-3.0f), B(-3.0f), 0x00000000u},  // |x| = |y|
        {B(-7.0f), B(0.5f), 0x00000000u},   // exact zero inside the reduction loop
        {B(3.0f), kPosInf, B(3.0f)},
        {B(-3.0f), kNegInf, B(-3.0f)},
        {B(1.0f), 0x00000000u, kNaN},
        {B(1.0f), kNegZero, kNaN},
        {kPosInf, B(2.0f), kNaN},
        {kNegInf, kPosInf, kNaN},
        {0x7FC00001u, B(2.0f), kNaN},  // the payload is not kept
        {B(2.0f), 0x7FC00001u, kNaN},
        {kNegZero, B(2.0f), kNegZero},            // |x| < |y|: x unchanged
        {0x00000003u, 0x00000002u, 0x00000001u},  // subnormals on both sides
        {B(1.0f), 0x00000003u, 0x00000002u},      // 2^149 mod 3 = 2, in units of the smallest subnormal
    };
    for (const Binary& c : cases) {
        EXPECT_EQ(M::Fmod(R(c.x), R(c.y)).RawValue(), c.expected) << Hex(c.x) << " fmod " << Hex(c.y);
    }
}

TEST(SoftFloatMathFmod, IsThePercentOperator) {
    EXPECT_EQ((F(5.5f) % F(2.0f)).RawValue(), B(1.5f));
    EXPECT_EQ((F(-6.0f) % F(3.0f)).RawValue(), 0u);
}

// The C library's fmodf is exact; only the sign of an exact zero differs (+0 here).
void ExpectFmodMatchesC(uint32_t x, uint32_t y) {
    const float reference = std::fmod(std::bit_cast<float>(x), std::bit_cast<float>(y));
    uint32_t expected = B(reference);
    // The comparison is true for both zeros, so a -0 from the C library becomes +0. The helper
    // must not be given x = -0, which Fmod returns unchanged.
    if (reference == 0.0f)
        expected = 0u;
    // A failed ASSERT leaves just this helper; the loop that called it goes on with the next pair.
    ASSERT_EQ(M::Fmod(R(x), R(y)).RawValue(), expected) << Hex(x) << " fmod " << Hex(y);
}

TEST(SoftFloatMathFmod, MatchesTheCLibraryOnFiniteInputs) {
    Bits bits(0xF30D);
    for (int i = 0; i < 400000; ++i) {
        const uint32_t x = bits.Finite();
        uint32_t y = bits.Finite();
        // The shift drops the sign bit, so this catches both zeros. A zero divisor would give a
        // NaN, whose bits the C library doesn't promise to match.
        if ((y << 1) == 0)
            y = B(1.0f);
        ExpectFmodMatchesC(x, y);
    }
    // Close exponents (short loops, many exact results) and subnormal divisors.
    for (int i = 0; i < 400000; ++i) {
        const uint32_t field = bits.Below(254);
        // 254 is the largest exponent field of a finite value; 255 would mean an infinity or a
        // NaN.
        const uint32_t x = bits.WithField(field, field + 1 > 254 ? 254 : field + 1);
        // The mask clears the exponent field and leaves sign and fraction, which makes y a
        // subnormal or a zero. In the other branch the guard on field stops the unsigned
        // subtraction from wrapping for small fields.
        uint32_t y =
            i % 4 == 0 ? (bits.Next() & 0x807FFFFFu) : bits.WithField(field > 3 ? field - 3 : 0, field);
        if ((y << 1) == 0)
            y = 0x00000001u;
        ExpectFmodMatchesC(x, y);
    }
    // Small integers, where exact zeros are common.
    for (int a = -40; a <= 40; ++a) {
        // Multiples of 0.25 and 0.5 this small are exact floats, so many divisions come out even:
        // a = 12 and b = 3 give 3 fmod 1.5 = 0. Negative a also exercises the sign of an exact
        // zero.
        for (int b = -12; b <= 12; ++b) {
            if (b != 0)
                ExpectFmodMatchesC(B(static_cast<float>(a) * 0.25f), B(static_cast<float>(b) * 0.5f));
        }
    }
}

// --- Remquo / Remainder
// --------------------------------------------------------------------------------------

TEST(SoftFloatMathRemquo, PinnedCases) {
    struct Case {
        float x, y, remainder;
        int32_t quotient;
    };
    // The quotient is the integer nearest to x / y, and the remainder can therefore have the
    // opposite sign to x. 5 / 3 is about 1.67, which rounds to 2 and leaves 5 - 6 = -1. The ties
    // 1.5 and 2.5 both go to the even quotient 2, leaving -0.5 and 0.5.
    const Case cases[] = {
        {5, 3, -1, 2},         {7, 2, -1, 4},  {5, 2, 1, 2},        {-7, 2, 1, -4},
        {0.75f, 1, -0.25f, 1}, {1, 3, 1, 0},   {0, 3, 0, 0},        {-5, 3, 1, -2},
        {5, -3, -1, -2},       {-5, -3, 1, 2}, {1.5f, 1, -0.5f, 2},  // tie: quotient rounds to even
        {2.5f, 1, 0.5f, 2},
    };
    for (const Case& c : cases) {
        SoftFloat remainder;
        // No case expects 99, so a call that failed to write the quotient would show up.
        int32_t quotient = 99;
        M::Remquo(F(c.x), F(c.y), remainder, quotient);
        EXPECT_EQ(remainder.RawValue(), B(c.remainder)) << c.x << " remquo " << c.y;
        EXPECT_EQ(quotient, c.quotient) << c.x << " remquo " << c.y;
        EXPECT_EQ(M::Remainder(F(c.x), F(c.y)).RawValue(), B(c.remainder));
    }
}

TEST(SoftFloatMathRemquo, InvalidOperandsGiveTheNaNAndQuotientZero) {
    // The NaN operands differ in payload, and 0x7FA00000 is a signalling one, but the result must
    // be the same 0xFFC00000 for every row.
    const uint32_t cases[][2] = {{B(1.0f), 0u},          {B(1.0f), kNegZero},    {kPosInf, B(2.0f)},
                                 {0x7FC00001u, B(2.0f)}, {B(2.0f), 0x7FA00000u}, {kNegInf, kNegInf}};
    for (const auto& c : cases) {
        SoftFloat remainder;
        int32_t quotient = 99;
        M::Remquo(R(c[0]), R(c[1]), remainder, quotient);
        EXPECT_EQ(remainder.RawValue(), kNaN) << Hex(c[0]) << " remquo " << Hex(c[1]);
        // The quotient has to be written on the invalid path too, replacing the 99 set above.
        EXPECT_EQ(quotient, 0);
    }
}

TEST(SoftFloatMathRemquo, ZerosAndSmallDividendsComeBackUnchanged) {
    SoftFloat remainder;
    int32_t quotient = 99;
    M::Remquo(R(kNegZero), F(3.0f), remainder, quotient);
    EXPECT_EQ(remainder.RawValue(), kNegZero);
    EXPECT_EQ(quotient, 0);
    // The nearest quotient is 0, so nothing is subtracted and x must come back with its exact
    // bits.
    M::Remquo(F(-0.001f), F(3.0f), remainder, quotient);  // |x| < |y| / 2
    EXPECT_EQ(remainder.RawValue(), B(-0.001f));
    EXPECT_EQ(quotient, 0);
    M::Remquo(F(-7.0f), R(kPosInf), remainder, quotient);
    EXPECT_EQ(remainder.RawValue(), B(-7.0f));
}

TEST(SoftFloatMathRemquo, QuotientKeepsTheLow31BitsWithTheSignOfTheQuotient) {
    SoftFloat remainder;
    int32_t quotient = 0;
    // 2^40 = 3n + 1 with n = 366503875925, far above 31 bits.
    M::Remquo(F(1099511627776.0f), F(3.0f), remainder, quotient);
    const uint64_t n = (1099511627776ull - 1) / 3;
    // n is 0x5555555555 in hex, so its low 31 bits are 0x55555555, or 1431655765.
    EXPECT_EQ(quotient, static_cast<int32_t>(n & 0x7FFFFFFFu));
    EXPECT_EQ(remainder.RawValue(), B(1.0f));
    M::Remquo(F(-1099511627776.0f), F(3.0f), remainder, quotient);
    // The magnitude is masked first and the sign applied afterwards. Masking a negative two's
    // complement number would give different bits.
    EXPECT_EQ(quotient, -static_cast<int32_t>(n & 0x7FFFFFFFu));
    EXPECT_EQ(remainder.RawValue(), B(-1.0f));
}

// remainderf is exact and gives an exact zero the sign of x, as Remainder does.
void ExpectRemainderMatchesC(uint32_t x, uint32_t y) {
    // Unlike the Fmod helper, this one uses the reference as it is, including the sign of a zero
    // result. y must not be zero.
    const float reference = std::remainder(std::bit_cast<float>(x), std::bit_cast<float>(y));
    ASSERT_EQ(M::Remainder(R(x), R(y)).RawValue(), B(reference)) << Hex(x) << " remainder " << Hex(y);
}

TEST(SoftFloatMathRemquo, RemainderMatchesTheCLibraryOnFiniteInputs) {
    Bits bits(0x4E3);
    for (int i = 0; i < 400000; ++i) {
        const uint32_t x = bits.Finite();
        uint32_t y = bits.Finite();
        if ((y << 1) == 0)
            y = B(1.0f);
        ExpectRemainderMatchesC(x, y);
    }
    for (int i = 0; i < 400000; ++i) {
        const uint32_t field = bits.Below(254);
        const uint32_t x = bits.WithField(field, field + 2 > 254 ? 254 : field + 2);
        // The field range for y reaches from below that of x to above it, so the pairs include |x|
        // < |y|. There the quotient may still round up to 1 in magnitude, when |x| is more than
        // half of |y|.
        uint32_t y =
            i % 4 == 0 ? (bits.Next() & 0x807FFFFFu) : bits.WithField(field > 2 ? field - 2 : 0, field + 1);
        if ((y << 1) == 0)
            y = 0x80000001u;
        ExpectRemainderMatchesC(x, y);
    }
    // Halfway cases between small integers exercise the ties-to-even choice.
    for (int a = -64; a <= 64; ++a) {
        // With x in steps of 0.5, an odd a and b = 1 always give a tie: a = 3 is 1.5, which takes
        // quotient 2 and remainder -0.5. Negative exact multiples check that a zero result keeps
        // the sign of x.
        for (int b = -8; b <= 8; ++b) {
            if (b != 0)
                ExpectRemainderMatchesC(B(static_cast<float>(a) * 0.5f), B(static_cast<float>(b)));
        }
    }
}

TEST(SoftFloatMathRemquo, QuotientAgreesWithTheCLibraryInItsLowBits) {
    Bits bits(0xC0DE);
    for (int i = 0; i < 100000; ++i) {
        const uint32_t field = 100 + bits.Below(60);
        const uint32_t x = bits.WithField(field, field + 20);
        const uint32_t y = bits.WithField(field, field + 2);
        SoftFloat remainder;
        int32_t quotient = 0;
        M::Remquo(R(x), R(y), remainder, quotient);
        int reference = 0;
        std::remquo(std::bit_cast<float>(x), std::bit_cast<float>(y), &reference);
        // The C library promises the sign and at least the low 3 bits of the quotient.
        if (reference != 0) {
            // A reference of 0 has no sign to compare. It can also stand for a nonzero quotient,
            // such as 8, when a library returns no more than the low 3 bits.
            ASSERT_EQ(quotient < 0, reference < 0) << Hex(x) << " remquo " << Hex(y);
        }
        // The magnitude is taken before masking, since -3 & 7 is 5 and not 3. The negation can't
        // overflow because Remquo keeps at most 31 bits of magnitude.
        const int32_t low = (quotient < 0 ? -quotient : quotient) & 7;
        const int32_t referenceLow = (reference < 0 ? -reference : reference) & 7;
        ASSERT_EQ(low, referenceLow) << Hex(x) << " remquo " << Hex(y);
    }
}

// --- Round, Floor, Ceil, Trunc
// -------------------------------------------------------------------------------

TEST(SoftFloatMathRounding, PinnedCases) {
    // Ties go away from zero and zero results are +0 for either sign. 0.49999997 catches an
    // implementation that adds 0.5 and truncates, because that float sum rounds up to 1. 8388607.5
    // is the largest float with a fraction part. NaNs come back with their payload, unlike in
    // Fmod.
    const Unary round[] = {
        {B(2.5f), B(3.0f)},
        {B(-2.5f), B(-3.0f)},
        {B(0.5f), B(1.0f)},
        {B(-0.5f), B(-1.0f)},
        {B(-0.4f), 0u},
        {B(0.49999997f), 0u},
        {kNegZero, 0u},
        {0x80000001u, 0u},
        {B(1.4999999f), B(1.0f)},
        {B(-1.5f), B(-2.0f)},
        {B(8388607.5f), B(8388608.0f)},
        {B(8388608.0f), B(8388608.0f)},
        {kNegInf, kNegInf},
        {0x7FC00001u, 0x7FC00001u},
        {0xFFC00005u, 0xFFC00005u},
    };
    for (const Unary& c : round)
        EXPECT_EQ(M::Round(R(c.x)).RawValue(), c.expected) << "Round " << Hex(c.x);

    // Any negative value with a fraction goes down, so even the smallest negative subnormal gives
    // -1, while its positive counterpart gives +0.
    const Unary floor[] = {
        {B(-0.5f), B(-1.0f)},       {kNegZero, kNegZero}, {0u, 0u},
        {0x80000001u, B(-1.0f)},    {0x00000001u, 0u},    {B(2.7f), B(2.0f)},
        {B(-2.7f), B(-3.0f)},       {B(-2.0f), B(-2.0f)}, {kPosInf, kPosInf},
        {0x7FC00001u, 0x7FC00001u},
    };
    for (const Unary& c : floor)
        EXPECT_EQ(M::Floor(R(c.x)).RawValue(), c.expected) << "Floor " << Hex(c.x);

    // A negative input above -1 gives -0 rather than +0, so the sign of x survives in a zero
    // result.
    const Unary ceil[] = {
        {B(-0.5f), kNegZero},       {B(0.2f), B(1.0f)}, {kNegZero, kNegZero}, {0u, 0u},
        {0x00000001u, B(1.0f)},     {B(2.2f), B(3.0f)}, {B(-2.7f), B(-2.0f)}, {kNegInf, kNegInf},
        {0xFFC00000u, 0xFFC00000u},
    };
    for (const Unary& c : ceil)
        EXPECT_EQ(M::Ceil(R(c.x)).RawValue(), c.expected) << "Ceil " << Hex(c.x);

    // Trunc also keeps the sign on a zero result: -0.7 gives -0 and 0.7 gives +0. The signalling
    // NaN must come back with its bits unchanged.
    const Unary trunc[] = {
        {B(-1.7f), B(-1.0f)}, {B(1.7f), B(1.0f)},         {B(-0.7f), kNegZero},
        {B(0.7f), 0u},        {kNegZero, kNegZero},       {B(-123456.75f), B(-123456.0f)},
        {kPosInf, kPosInf},   {0x7F800001u, 0x7F800001u},
    };
    for (const Unary& c : trunc)
        EXPECT_EQ(M::Trunc(R(c.x)).RawValue(), c.expected) << "Trunc " << Hex(c.x);
}

// Floor, Ceil and Trunc equal the C library bit for bit (signed zeros included); Round equals it except that
// results of zero are +0 for either sign.
void ExpectRoundingsMatchC(uint32_t x) {
    const float f = std::bit_cast<float>(x);
    ASSERT_EQ(M::Floor(R(x)).RawValue(), B(std::floor(f))) << "Floor " << Hex(x);
    ASSERT_EQ(M::Ceil(R(x)).RawValue(), B(std::ceil(f))) << "Ceil " << Hex(x);
    ASSERT_EQ(M::Trunc(R(x)).RawValue(), B(std::trunc(f))) << "Trunc " << Hex(x);
    // std::round takes ties away from zero whatever the current rounding mode, which is the rule
    // Round follows. It gives -0 for an input like -0.4, hence the mapping to +0 below.
    const float rounded = std::round(f);
    ASSERT_EQ(M::Round(R(x)).RawValue(), rounded == 0.0f ? 0u : B(rounded)) << "Round " << Hex(x);
}

TEST(SoftFloatMathRounding, MatchesTheCLibraryOnFiniteInputs) {
    // Every value from 2^-2 up to 2^24 in both signs at a stride, which covers each binade that has a
    // fraction part, plus random finite patterns and the region around every half-integer below 64.
    for (uint32_t bits = 0x3E800000u; bits <= 0x4B800000u; bits += 97) {
        // A stride of 97 takes about 86,000 samples from each binade, and being odd it keeps the
        // low fraction bits varying.
        ExpectRoundingsMatchC(bits);
        ExpectRoundingsMatchC(bits | 0x80000000u);
    }
    Bits random(0x5EED);
    for (int i = 0; i < 1000000; ++i)
        ExpectRoundingsMatchC(random.Finite());
    for (int k = 0; k < 128; ++k) {
        // Odd k gives a tie and even k an integer. Consecutive raw values are neighbouring floats,
        // so adding d moves d representable steps away from zero.
        const uint32_t centre = B(static_cast<float>(k) * 0.5f);
        for (uint32_t d = 0; d < 64; ++d) {
            ExpectRoundingsMatchC(centre + d);
            ExpectRoundingsMatchC((centre - d) | 0x80000000u);
            if (centre >= d)
                ExpectRoundingsMatchC(centre - d);
        }
    }
}

// --- Sqrt
// ----------------------------------------------------------------------------------------------------

TEST(SoftFloatMathSqrt, PinnedCases) {
    // The largest finite value is 2^128 * (1 - 2^-24). Its root lies just under 2^64 * (1 -
    // 2^-25), the midpoint between 0x5F7FFFFF and 2^64, so it must round down. Negative inputs
    // give the NaN, except -0, which is returned as it is.
    const Unary cases[] = {
        {B(2.0f), 0x3FB504F3u},     {B(4.0f), B(2.0f)},         {kNegZero, kNegZero}, {0u, 0u},
        {B(-1.0f), kNaN},           {kPosInf, kPosInf},         {kNegInf, kNaN},      {0x7FC00001u, kNaN},
        {0x80000001u, kNaN},        {0x00000001u, 0x1A3504F3u},  // sqrt(2^-149) = 2^-74.5
        {0x7F7FFFFFu, 0x5F7FFFFFu},
    };
    for (const Unary& c : cases)
        EXPECT_EQ(M::Sqrt(R(c.x)).RawValue(), c.expected) << "Sqrt " << Hex(c.x);
}

TEST(SoftFloatMathSqrt, EqualsTheCorrectlyRoundedHardwareRootOnMillionsOfInputs) {
    // A stride through every positive finite pattern (subnormals included), then random patterns.
    for (uint32_t bits = 1; bits < 0x7F800000u; bits += 331) {
        // IEEE 754 requires a correctly rounded square root, so the hardware result can serve as
        // an exact reference. The stride tests about 6.5 million patterns.
        ASSERT_EQ(M::Sqrt(R(bits)).RawValue(), B(std::sqrt(std::bit_cast<float>(bits)))) << Hex(bits);
    }
    Bits random(0x50A7);
    for (int i = 0; i < 2000000; ++i) {
        // The modulus keeps the pattern below that of +Inf, so it is finite and has no sign bit.
        const uint32_t bits = random.Next() % 0x7F800000u;
        if (bits == 0)
            continue;
        ASSERT_EQ(M::Sqrt(R(bits)).RawValue(), B(std::sqrt(std::bit_cast<float>(bits)))) << Hex(bits);
    }
    // Every subnormal near the low end and the region just below each power of four.
    for (uint32_t bits = 1; bits < 0x20000u; ++bits) {
        // These patterns have their highest set bit anywhere from position 0 to 16, so they need
        // many different shifts to normalise.
        ASSERT_EQ(M::Sqrt(R(bits)).RawValue(), B(std::sqrt(std::bit_cast<float>(bits)))) << Hex(bits);
    }
}

TEST(SoftFloatMathArithmetic, RunTimeResultsEqualConstantEvaluation) {
    // The optimizer must not change a bit: results evaluated by the compiler's constant evaluator are
    // compared with the same calls compiled and run.
    constexpr int kCount = 256;
    // Evaluated at compile time, two raw operands for each of the kCount cases.
    constexpr auto inputs = [] {
        std::array<uint32_t, 2 * kCount> values{};
        Bits bits(0xABCD);
        for (auto& v : values)
            v = bits.Next();
        return values;
    }();
    constexpr auto expected = [inputs] {
        // Six results per case, stored in a fixed order. The loop at the end must use the same
        // slots and the same operands: x for Round, Trunc and Sqrt, y for Floor.
        std::array<uint32_t, 6 * kCount> out{};
        for (int i = 0; i < kCount; ++i) {
            const SoftFloat x = SoftFloat::FromRaw(inputs[2 * i]);
            const SoftFloat y = SoftFloat::FromRaw(inputs[2 * i + 1]);
            out[6 * i + 0] = M::Fmod(x, y).RawValue();
            out[6 * i + 1] = M::Remainder(x, y).RawValue();
            out[6 * i + 2] = M::Round(x).RawValue();
            out[6 * i + 3] = M::Floor(y).RawValue();
            out[6 * i + 4] = M::Trunc(x).RawValue();
            // Abs keeps the root meaningful for inputs with the sign bit set, which would
            // otherwise nearly all give the same NaN.
            out[6 * i + 5] = M::Sqrt(SoftFloat::Abs(x)).RawValue();
        }
        return out;
    }();
    for (int i = 0; i < kCount; ++i) {
        // The inputs are constants, so if their values were visible here the compiler could fold
        // the calls below, and the test would compare constant evaluation with itself.
        const SoftFloat x = R(Opaque(inputs[2 * i]));
        const SoftFloat y = R(Opaque(inputs[2 * i + 1]));
        // Raw bits are compared, so a changed NaN or a flipped zero sign counts as a difference.
        EXPECT_EQ(M::Fmod(x, y).RawValue(), expected[6 * i + 0]);
        EXPECT_EQ(M::Remainder(x, y).RawValue(), expected[6 * i + 1]);
        EXPECT_EQ(M::Round(x).RawValue(), expected[6 * i + 2]);
        EXPECT_EQ(M::Floor(y).RawValue(), expected[6 * i + 3]);
        EXPECT_EQ(M::Trunc(x).RawValue(), expected[6 * i + 4]);
        EXPECT_EQ(M::Sqrt(SoftFloat::Abs(x)).RawValue(), expected[6 * i + 5]);
    }
}

}  // namespace
