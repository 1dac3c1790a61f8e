// SoftFloat representation, bit helpers, the four operators and the conversions: pinned bit patterns, plus
// properties against the hardware (rounding toward zero) as an independent reference.
#include <Pellum/Mathematics/SoftFloat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>

namespace {

using Pellum::Mathematics::IndexOutOfRangeException;
using Pellum::Mathematics::SoftFloat;

// Test values are given as bit patterns, so no result depends on how the host parses or rounds a
// float literal, and subnormals, signed zeros and NaN payloads can be named exactly.
constexpr SoftFloat R(uint32_t raw) {
    return SoftFloat::FromRaw(raw);
}

// Hardware arithmetic in round-toward-zero mode, through volatile so nothing is folded at compile time.
class TowardZero {
public:
    // The current mode is read in the initializer, before the body replaces it, so the destructor
    // has the caller's mode to put back.
    TowardZero() : saved_(std::fegetround()) { std::fesetround(FE_TOWARDZERO); }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test at
    // once; otherwise the changed mode would leak into later tests on the thread.
    ~TowardZero() { std::fesetround(saved_); }
    // A copy's destructor would put the old rounding mode back while the original object was still
    // in scope.
    TowardZero(const TowardZero&) = delete;
    TowardZero& operator=(const TowardZero&) = delete;

private:
    int saved_;
};

uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}
float Float(uint32_t raw) {
    return std::bit_cast<float>(raw);
}

// The rounding follows the thread's current mode, so a caller that needs truncation must hold a
// TowardZero while calling. The volatile store to r also forces the result to single precision
// before its bits are read.
uint32_t HardwareAdd(uint32_t a, uint32_t b) {
    volatile float x = Float(a);
    volatile float y = Float(b);
    volatile float r = x + y;
    return Bits(r);
}
uint32_t HardwareMul(uint32_t a, uint32_t b) {
    volatile float x = Float(a);
    volatile float y = Float(b);
    volatile float r = x * y;
    return Bits(r);
}
uint32_t HardwareDiv(uint32_t a, uint32_t b) {
    volatile float x = Float(a);
    volatile float y = Float(b);
    volatile float r = x / y;
    return Bits(r);
}
// Integers with more than 24 significant bits do not fit a float, so here too the result depends
// on the current rounding mode.
uint32_t HardwareFromInt(int32_t v) {
    volatile int32_t x = v;
    volatile float r = static_cast<float>(x);
    return Bits(r);
}

// The biased exponent, with the sign bit masked off: 0 for zeros and subnormals, 255 for
// infinities and NaNs.
uint32_t Field(uint32_t raw) {
    return (raw >> 23) & 0xFFu;
}
bool IsNormalRaw(uint32_t raw) {
    return Field(raw) != 0 && Field(raw) != 255;
}

// A random raw pattern spread over every exponent field (uniform bits would hardly ever give subnormals).
class RawSource {
public:
    explicit RawSource(uint32_t seed) : engine_(seed) {}
    uint32_t Positive() {
        // The remainder is 0 to 254, so field 255 cannot occur. About one draw in 255 has field 0,
        // which gives a subnormal or, very rarely, plain zero; tests that divide or multiply skip
        // that zero.
        const uint32_t field = static_cast<uint32_t>(engine_() % 255u);  // finite only
        return (field << 23) | (static_cast<uint32_t>(engine_()) & 0x7FFFFFu);
    }
    // The & binds tighter than the conditional, so the low bit of a fresh draw decides the sign
    // and about half the values are negative.
    uint32_t Any() { return Positive() | (engine_() & 1u ? SoftFloat::SignMask : 0u); }
    // Exponent fields near a centre, so that sums and products neither underflow nor overflow wholesale.
    uint32_t Near(uint32_t centre, uint32_t spread) {
        // The draw is 0 to 2 * spread and is shifted down to -spread to +spread; a spread of 30
        // around 127 gives fields 97 to 157. Both sides are cast first because an unsigned
        // subtraction would wrap for negative offsets.
        const int32_t offset =
            static_cast<int32_t>(engine_() % (2 * spread + 1)) - static_cast<int32_t>(spread);
        // The clamp matters for centres near the ends: centre 0 with offset -2 becomes field 0
        // rather than spilling into the sign bit, and 254 as the top keeps the value finite.
        const int32_t field = std::clamp(static_cast<int32_t>(centre) + offset, 0, 254);
        return (static_cast<uint32_t>(field) << 23) | (static_cast<uint32_t>(engine_()) & 0x7FFFFFu);
    }

private:
    std::mt19937 engine_;
};

constexpr int kSamples = 1'000'000;

// --- constants, tables, accessors -------------------------------------------------------------------------

TEST(SoftFloatRepresentation, NamedConstantsAndStaticValues) {
    EXPECT_EQ(SoftFloat::SignMask, 0x80000000u);
    EXPECT_EQ(SoftFloat::MantissaBits, 23);
    EXPECT_EQ(SoftFloat::ExponentBits, 8);
    EXPECT_EQ(SoftFloat::ExponentBias, 127);
    // Epsilon is the smallest subnormal, not the gap above 1, MinValue is the most negative finite
    // value, and the standard NaN has its sign bit set.
    const struct {
        SoftFloat value;
        uint32_t raw;
    } cases[] = {
        {SoftFloat::Zero(), 0x00000000u},
        {SoftFloat::One(), 0x3F800000u},
        {SoftFloat::MinusOne(), 0xBF800000u},
        {SoftFloat::MaxValue(), 0x7F7FFFFFu},
        {SoftFloat::MinValue(), 0xFF7FFFFFu},
        {SoftFloat::Epsilon(), 0x00000001u},
        {SoftFloat::NaN(), 0xFFC00000u},
        {SoftFloat::PositiveInfinity(), 0x7F800000u},
        {SoftFloat::NegativeInfinity(), 0xFF800000u},
        {SoftFloat(), 0x00000000u},
    };
    for (const auto& c : cases) {
        // Raw bits are compared because an IEEE comparison would call -0 equal to 0 and a NaN
        // unequal to itself.
        EXPECT_EQ(c.value.RawValue(), c.raw);
    }
    static_assert(std::is_trivially_copyable_v<SoftFloat> && sizeof(SoftFloat) == 4);
}

TEST(SoftFloatRepresentation, DebruijnTableHoldsLeadingZeroCounts) {
    // The lookup first sets every bit below the highest set one, then multiplies and uses the top
    // six bits of the product as an index from 0 to 63. Only 33 smeared patterns exist, one for
    // each possible count of leading zeros.
    const auto& table = SoftFloat::s_debruijn32;
    EXPECT_EQ(table[0], 32);
    EXPECT_EQ(table[28], 0);
    int filled = 0;
    for (uint32_t k = 0; k <= 32; ++k) {
        // k is the number of significant bits. k = 32 needs its own branch because shifting a
        // 32-bit value by 32 is undefined. For k = 32 the product is 0x73F4D76F, whose top six
        // bits are 28, which is why slot 28 holds 0.
        const uint32_t smeared = k == 32 ? 0xFFFFFFFFu : (1u << k) - 1u;
        EXPECT_EQ(table[(smeared * 0x8C0B2891u) >> 26], static_cast<int32_t>(32 - k)) << "k=" << k;
    }
    // The loop above found 33 different values, hence 33 different slots; a total of 33 therefore
    // proves that no other slot holds a stray count.
    for (int32_t slot : table)
        filled += slot != -1 ? 1 : 0;
    EXPECT_EQ(filled, 33);  // the other 31 slots hold -1
}

TEST(SoftFloatRepresentation, NormalizeAndMsbTables) {
    for (int count = 0; count < 32; ++count) {
        // The amount is a whole number of bytes and stops short of the full count, so a nonzero
        // count is left with 1 to 8 leading zeros. With 20 leading zeros the amount is 16 and 4
        // remain.
        const int expected = count <= 8 ? 0 : count <= 16 ? 8 : count <= 24 ? 16 : 24;
        EXPECT_EQ(SoftFloat::s_normalizeAmounts[static_cast<size_t>(count)], expected) << count;
    }
    // Zero has no set bit, so its entry is -1 and it must stay out of the loop's formula check by
    // starting at 1.
    EXPECT_EQ(SoftFloat::s_msb[0], -1);
    for (int i = 1; i < 256; ++i) {
        EXPECT_EQ(SoftFloat::s_msb[static_cast<size_t>(i)],
                  static_cast<int8_t>(std::bit_width(unsigned(i)) - 1))
            << i;
    }
}

TEST(SoftFloatRepresentation, ClzMatchesTheStandardCount) {
    EXPECT_EQ(SoftFloat::Clz(0), 32);
    EXPECT_EQ(SoftFloat::Clz(1), 31);
    // The argument is signed but is counted as a bit pattern, so a negative number has no leading
    // zeros.
    EXPECT_EQ(SoftFloat::Clz(-5), 0);
    EXPECT_EQ(SoftFloat::Clz(std::numeric_limits<int32_t>::min()), 0);
    EXPECT_EQ(SoftFloat::Clz(std::numeric_limits<int32_t>::max()), 1);
    std::mt19937 engine(7);
    for (int i = 0; i < 100'000; ++i) {
        // The random right shift spreads the samples over the possible counts; unshifted, half of
        // them would have no leading zero and long runs would hardly occur.
        const uint32_t x = static_cast<uint32_t>(engine()) >> (engine() % 32);
        EXPECT_EQ(SoftFloat::Clz(static_cast<int32_t>(x)), std::countl_zero(x)) << x;
    }
}

TEST(SoftFloatRepresentation, BitScanReverse8AndItsRange) {
    EXPECT_EQ(SoftFloat::BitScanReverse8(0), -1);
    EXPECT_EQ(SoftFloat::BitScanReverse8(1), 0);
    EXPECT_EQ(SoftFloat::BitScanReverse8(0x80), 7);
    EXPECT_EQ(SoftFloat::BitScanReverse8(255), 7);
    EXPECT_THROW(SoftFloat::BitScanReverse8(256), IndexOutOfRangeException);
    // EXPECT_THROW accepts the named type or one derived from it, so this line checks that a
    // caller can catch the range error through the standard type.
    EXPECT_THROW(SoftFloat::BitScanReverse8(-1), std::out_of_range);
}

TEST(SoftFloatRepresentation, PartsAndAccessors) {
    // The exponent keeps 0x7F of 0x17F and the mantissa its low 23 bits. An unmasked mantissa
    // would overwrite the whole exponent field and give 0xFFFFFFFF.
    EXPECT_EQ(SoftFloat::FromParts(true, 0x17F, 0xFFFFFFFF).RawValue(), 0xBFFFFFFFu);  // each part masked
    EXPECT_EQ(SoftFloat::FromParts(false, 127, 0).RawValue(), 0x3F800000u);
    // An unsigned argument is taken as raw bits, while a signed int is converted by value, so the
    // u suffix changes the meaning: SoftFloat(1u) is the smallest subnormal, SoftFloat(1) is 1.0.
    EXPECT_EQ(SoftFloat(0xC0533334u).RawValue(), 0xC0533334u);

    // Mantissa() adds the implicit bit when the field is nonzero and then applies the sign:
    // 0x533334 becomes 0xD33334, negated for 0xC0533334. Exponent() is the field minus 127 in 8
    // signed bits, so 255 gives 128, which wraps to -128, and a subnormal reports -127 rather than
    // its effective -126.
    const struct {
        uint32_t raw;
        uint32_t rawMantissa;
        uint8_t rawExponent;
        int8_t exponent;
        int32_t mantissa;
    } cases[] = {
        {0x3F800000u, 0, 127, 0, 0x800000},
        {0xC0533334u, 0x533334, 128, 1, -0xD33334},
        {0x00000001u, 1, 0, -127, 1},  // subnormal: no implicit bit
        {0x80400000u, 0x400000, 0, -127, -0x400000},
        {0x7F800000u, 0, 255, -128, 0x800000},  // field 255 kept in 8 bits
        {0x80000000u, 0, 0, -127, 0},
    };
    for (const auto& c : cases) {
        const SoftFloat f = R(c.raw);
        EXPECT_EQ(f.RawMantissa(), c.rawMantissa) << std::hex << c.raw;
        EXPECT_EQ(f.RawExponent(), c.rawExponent) << std::hex << c.raw;
        EXPECT_EQ(f.Exponent(), c.exponent) << std::hex << c.raw;
        EXPECT_EQ(f.Mantissa(), c.mantissa) << std::hex << c.raw;
    }
}

// --- operators: pinned results
// ------------------------------------------------------------------------------

enum class Op { Add, Sub, Mul, Div, Mod, Neg };

// Gives the table one call shape for all operators. Neg ignores b, so its rows carry 0 there.
SoftFloat Apply(Op op, SoftFloat a, SoftFloat b) {
    switch (op) {
        case Op::Add:
            return a + b;
        case Op::Sub:
            return a - b;
        case Op::Mul:
            return a * b;
        case Op::Div:
            return a / b;
        case Op::Mod:
            return a % b;
        case Op::Neg:
            return -a;
    }
    // Reached only if op holds no listed enumerator; it gives every path a return value.
    return {};
}

struct OperatorCase {
    const char* what;
    Op op;
    uint32_t a;
    uint32_t b;
    uint32_t expected;
};

// Several rows differ from IEEE defaults. 0.1 + 0.2 ends in 99 where rounding to nearest gives 9A,
// -0 + -0 is +0, and -6 % 3 is +0 although the dividend is negative. A NaN added to a finite value
// or to its own pattern passes through unchanged, but meeting another NaN or an infinity gives
// 0xFFC00000. Multiplication passes a NaN through beside 2 but not beside 0 or infinity, and the
// division rows drop the payload.
const OperatorCase kOperatorCases[] = {
    // addition truncates; a negative smaller addend rounds its magnitude up
    {"0.1 + 0.2", Op::Add, 0x3DCCCCCD, 0x3E4CCCCD, 0x3E999999},
    {"1 + 2^-24", Op::Add, 0x3F800000, 0x33800000, 0x3F800000},
    {"1 + -2^-24", Op::Add, 0x3F800000, 0xB3800000, 0x3F7FFFFF},
    {"1 + -2^-26 (too far apart)", Op::Add, 0x3F800000, 0xB2800000, 0x3F800000},
    {"-0 + -0", Op::Add, 0x80000000, 0x80000000, 0x00000000},
    {"5 + -5", Op::Add, 0x40A00000, 0xC0A00000, 0x00000000},
    {"-5 + 5", Op::Add, 0xC0A00000, 0x40A00000, 0x00000000},
    {"-0 + 3", Op::Add, 0x80000000, 0x40400000, 0x40400000},
    {"3 - 3", Op::Sub, 0x40400000, 0x40400000, 0x00000000},
    {"2 - 0.5", Op::Sub, 0x40000000, 0x3F000000, 0x3FC00000},
    {"eps + eps", Op::Add, 0x00000001, 0x00000001, 0x00000002},
    {"subnormal + 2^-126", Op::Add, 0x00400000, 0x00800000, 0x00C00000},
    {"2^-126 - eps", Op::Sub, 0x00800000, 0x00000001, 0x007FFFFF},
    {"max + max", Op::Add, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F800000},
    {"min + min", Op::Add, 0xFF7FFFFF, 0xFF7FFFFF, 0xFF800000},
    // addition with infinities and NaNs
    {"+Inf + -Inf", Op::Add, 0x7F800000, 0xFF800000, 0xFFC00000},
    {"+Inf + +Inf", Op::Add, 0x7F800000, 0x7F800000, 0x7F800000},
    {"+Inf - +Inf", Op::Sub, 0x7F800000, 0x7F800000, 0xFFC00000},
    {"1 + -Inf", Op::Add, 0x3F800000, 0xFF800000, 0xFF800000},
    {"NaN(7FC00001) + 1", Op::Add, 0x7FC00001, 0x3F800000, 0x7FC00001},
    {"1 + NaN(7FC00001)", Op::Add, 0x3F800000, 0x7FC00001, 0x7FC00001},
    {"NaN + same NaN", Op::Add, 0x7FC00001, 0x7FC00001, 0x7FC00001},
    {"NaN + other NaN", Op::Add, 0x7FC00001, 0x7FC00002, 0xFFC00000},
    {"NaN + Inf", Op::Add, 0x7FC00001, 0x7F800000, 0xFFC00000},
    // multiplication
    {"1.1 * 3", Op::Mul, 0x3F8CCCCD, 0x40400000, 0x40533333},
    {"-1.1 * 3", Op::Mul, 0xBF8CCCCD, 0x40400000, 0xC0533334},
    {"1.1 * -3", Op::Mul, 0x3F8CCCCD, 0xC0400000, 0xC0533334},
    {"-1.1 * -3", Op::Mul, 0xBF8CCCCD, 0xC0400000, 0x40533333},
    {"-0 * 3", Op::Mul, 0x80000000, 0x40400000, 0x80000000},
    {"3 * -0", Op::Mul, 0x40400000, 0x80000000, 0x80000000},
    {"0 * Inf", Op::Mul, 0x00000000, 0x7F800000, 0xFFC00000},
    {"Inf * 0", Op::Mul, 0x7F800000, 0x00000000, 0xFFC00000},
    {"Inf * -2", Op::Mul, 0x7F800000, 0xC0000000, 0xFF800000},
    {"-2 * Inf", Op::Mul, 0xC0000000, 0x7F800000, 0xFF800000},
    {"Inf * NaN", Op::Mul, 0x7F800000, 0x7FC00001, 0xFFC00000},
    {"0 * NaN", Op::Mul, 0x00000000, 0x7FC00001, 0xFFC00000},
    {"NaN(7FC00001) * 2", Op::Mul, 0x7FC00001, 0x40000000, 0x7FC00001},
    {"2 * NaN(7FC00001)", Op::Mul, 0x40000000, 0x7FC00001, 0x7FC00001},
    {"2^-126 * 0.5", Op::Mul, 0x00800000, 0x3F000000, 0x00400000},
    {"-(2^-126) * 0.5", Op::Mul, 0x80800000, 0x3F000000, 0x80400000},
    {"1e-20 * 1e-20", Op::Mul, 0x1E3CE508, 0x1E3CE508, 0x000116C2},
    {"eps * 0.5 underflows to zero", Op::Mul, 0x00000001, 0x3F000000, 0x00000000},
    {"-eps * 2^-30 keeps the sign", Op::Mul, 0x80000001, 0x30800000, 0x80000000},
    {"eps * 2^23", Op::Mul, 0x00000001, 0x4B000000, 0x00800000},
    {"max * 2", Op::Mul, 0x7F7FFFFF, 0x40000000, 0x7F800000},
    {"max * -2", Op::Mul, 0x7F7FFFFF, 0xC0000000, 0xFF800000},
    // division truncates toward zero
    {"1 / 3", Op::Div, 0x3F800000, 0x40400000, 0x3EAAAAAA},
    {"1 / 10", Op::Div, 0x3F800000, 0x41200000, 0x3DCCCCCC},
    {"-1 / 3", Op::Div, 0xBF800000, 0x40400000, 0xBEAAAAAA},
    {"6 / 3", Op::Div, 0x40C00000, 0x40400000, 0x40000000},
    {"8 / 0", Op::Div, 0x41000000, 0x00000000, 0x7F800000},
    {"-8 / 0", Op::Div, 0xC1000000, 0x00000000, 0xFF800000},
    {"8 / -0", Op::Div, 0x41000000, 0x80000000, 0xFF800000},
    {"0 / 0", Op::Div, 0x00000000, 0x00000000, 0xFFC00000},
    {"-0 / 5", Op::Div, 0x80000000, 0x40A00000, 0x80000000},
    {"+Inf / 2", Op::Div, 0x7F800000, 0x40000000, 0x7F800000},
    {"+Inf / 0", Op::Div, 0x7F800000, 0x00000000, 0x7F800000},
    {"2 / +Inf", Op::Div, 0x40000000, 0x7F800000, 0x00000000},
    {"-2 / +Inf", Op::Div, 0xC0000000, 0x7F800000, 0x80000000},
    {"+Inf / -0", Op::Div, 0x7F800000, 0x80000000, 0xFF800000},
    {"+Inf / +Inf", Op::Div, 0x7F800000, 0x7F800000, 0xFFC00000},
    {"NaN(7FC00001) / 2", Op::Div, 0x7FC00001, 0x40000000, 0xFFC00000},
    {"2 / NaN(7FC00001)", Op::Div, 0x40000000, 0x7FC00001, 0xFFC00000},
    {"eps / eps", Op::Div, 0x00000001, 0x00000001, 0x3F800000},
    {"2^-126 / 4", Op::Div, 0x00800000, 0x40800000, 0x00200000},
    {"eps / 4 underflows", Op::Div, 0x00000001, 0x40800000, 0x00000000},
    {"-eps / 4 keeps the sign", Op::Div, 0x80000001, 0x40800000, 0x80000000},
    {"max / 0.5", Op::Div, 0x7F7FFFFF, 0x3F000000, 0x7F800000},
    // % is the truncated remainder
    {"5.5 % 2", Op::Mod, 0x40B00000, 0x40000000, 0x3FC00000},
    {"-5.5 % 2", Op::Mod, 0xC0B00000, 0x40000000, 0xBFC00000},
    {"-6 % 3", Op::Mod, 0xC0C00000, 0x40400000, 0x00000000},
    {"1 % 0", Op::Mod, 0x3F800000, 0x00000000, 0xFFC00000},
    // negation flips the sign bit of everything
    {"-(0)", Op::Neg, 0x00000000, 0, 0x80000000},
    {"-(-0)", Op::Neg, 0x80000000, 0, 0x00000000},
    {"-(+Inf)", Op::Neg, 0x7F800000, 0, 0xFF800000},
    {"-(NaN)", Op::Neg, 0xFFC00000, 0, 0x7FC00000},
    {"-(1.5)", Op::Neg, 0x3FC00000, 0, 0xBFC00000},
};

TEST(SoftFloatArithmetic, PinnedResults) {
    for (const OperatorCase& c : kOperatorCases) {
        // EXPECT rather than ASSERT lets one run report every failing row, and what tells them
        // apart.
        EXPECT_EQ(Apply(c.op, R(c.a), R(c.b)).RawValue(), c.expected)
            << c.what << ": got 0x" << std::hex << Apply(c.op, R(c.a), R(c.b)).RawValue();
    }
}

TEST(SoftFloatArithmetic, CompoundAssignmentMatchesTheOperators) {
    SoftFloat x = R(0x3DCCCCCD);
    x += R(0x3E4CCCCD);
    EXPECT_EQ(x.RawValue(), 0x3E999999u);
    // Relies on the sum just checked: subtracting that same pattern must give +0, not -0.
    x -= R(0x3E999999);
    EXPECT_EQ(x.RawValue(), 0u);
    x = R(0xBF8CCCCD);
    x *= R(0x40400000);
    EXPECT_EQ(x.RawValue(), 0xC0533334u);
    x = SoftFloat::One();
    x /= R(0x41200000);
    EXPECT_EQ(x.RawValue(), 0x3DCCCCCCu);
    x = R(0x40B00000);
    x %= R(0x40000000);
    EXPECT_EQ(x.RawValue(), 0x3FC00000u);
}

// A failure here stops the build instead of the test run. It also shows that none of these
// operations needs anything that constant evaluation forbids.
TEST(SoftFloatArithmetic, OperatorsAreUsableAtCompileTime) {
    static_assert((R(0x3DCCCCCD) + R(0x3E4CCCCD)).RawValue() == 0x3E999999u);
    static_assert((R(0xBF8CCCCD) * R(0x40400000)).RawValue() == 0xC0533334u);
    static_assert((R(0x3F800000) / R(0x40400000)).RawValue() == 0x3EAAAAAAu);
    // The int literal selects the converting constructor. 16777219 is 2^24 + 3, where floats are 2
    // apart, so it truncates to 16777218; rounding to nearest would give 16777220.
    static_assert(SoftFloat(16777219).RawValue() == 0x4B800001u);
    static_assert(static_cast<int32_t>(R(0xBFF33333)) == -1);
    static_assert(SoftFloat::Clz(1) == 31);
    static_assert((R(0x40B00000) % R(0x40000000)).RawValue() == 0x3FC00000u);
}

// --- operators: properties against the hardware ---------------------------------------------------------

// Sums whose result is positive are truncated exactly like IEEE rounding toward zero, except that a negative
// addend too far below the other (more than 25 exponent steps) leaves the other unchanged and overflow gives
// infinity instead of the largest finite value.
TEST(SoftFloatArithmetic, PositiveSumsTruncateTowardZero) {
    TowardZero mode;
    RawSource source(11);
    int checked = 0;
    for (int i = 0; i < kSamples; ++i) {
        // Odd rounds cover the whole finite range, where operands are usually too far apart to
        // interact; even rounds keep fields within 97 to 157 so that mantissas overlap. In even
        // rounds a is positive and b is negative every second time.
        const uint32_t a = i % 2 ? source.Any() : source.Near(127, 30);
        const uint32_t b = i % 2 ? source.Any() : (source.Near(127, 30) | (i & 2 ? SoftFloat::SignMask : 0u));
        const uint32_t hardware = HardwareAdd(a, b);
        // Negative sums round differently and have their own test. 0x7F7FFFFF is skipped because
        // hardware in this mode also returns it on overflow, where SoftFloat gives infinity.
        if ((hardware & SoftFloat::SignMask) != 0 || hardware == 0 || hardware == 0x7F7FFFFFu)
            continue;
        // Holds the one negative operand, or 0 if there is none. Two negative operands cannot get
        // here, as their sum has the sign bit set and was skipped above.
        const uint32_t negative = (a & SoftFloat::SignMask) ? a : (b & SoftFloat::SignMask) ? b : 0u;
        const uint32_t positive = negative == a ? b : a;
        // With 1 and -2^-26 the fields are 127 and 101, a gap of 26, so 1 comes back unchanged,
        // while truncating hardware steps down to 0x3F7FFFFF. At a gap of exactly 25 the results
        // must still agree.
        if (negative != 0 && static_cast<int>(Field(positive)) - static_cast<int>(Field(negative)) > 25) {
            EXPECT_EQ((R(a) + R(b)).RawValue(), positive);
            continue;
        }
        ++checked;
        // ASSERT stops at the first mismatch, so a broken operator does not print up to a million
        // failures.
        ASSERT_EQ((R(a) + R(b)).RawValue(), hardware) << std::hex << a << " + " << b;
    }
    // Guards against the skips hollowing out the test. Rounds with i divisible by 4 add two
    // positive values and all count, which gives a quarter by itself; the strict comparison
    // demands that other rounds count too.
    EXPECT_GT(checked, kSamples / 4);
}

// A negative sum's magnitude is that of the positive sum or one unit in the last place above it.
TEST(SoftFloatArithmetic, NegativeSumsRoundTheirMagnitudeUpByAtMostOneUnit) {
    RawSource source(12);
    for (int i = 0; i < kSamples; ++i) {
        // Fields stay at 157 or below, so the sums cannot overflow, and at 97 or above, so they
        // are nonzero and the sign check below is meaningful. No hardware is consulted, hence no
        // rounding mode is set.
        const uint32_t a = source.Near(127, 30);
        const uint32_t b = source.Near(127, 30);
        const uint32_t positive = (R(a) + R(b)).RawValue();
        const uint32_t negative = (R(a | SoftFloat::SignMask) + R(b | SoftFloat::SignMask)).RawValue();
        ASSERT_TRUE(negative & SoftFloat::SignMask);
        const uint32_t magnitude = negative & 0x7FFFFFFFu;
        // Adding 1 to the raw bits steps to the next larger magnitude even across an exponent
        // boundary: 0x3FFFFFFF + 1 is 0x40000000, which is 2.
        ASSERT_TRUE(magnitude == positive || magnitude == positive + 1) << std::hex << a << " + " << b;
    }
}

TEST(SoftFloatArithmetic, AdditionIsCommutativeAndSubtractionAddsTheNegation) {
    RawSource source(13);
    for (int i = 0; i < kSamples; ++i) {
        const uint32_t a = source.Any();
        // Every third b has an exponent within 2 of a's and the opposite sign: the first XOR
        // copies a's sign onto the positive draw, the second flips it. This exercises heavy
        // cancellation, which independent draws would rarely reach.
        const uint32_t b =
            i % 3 ? source.Any() : source.Near(Field(a), 2) ^ (a & SoftFloat::SignMask) ^ SoftFloat::SignMask;
        ASSERT_EQ((R(a) + R(b)).RawValue(), (R(b) + R(a)).RawValue()) << std::hex << a << " " << b;
        ASSERT_EQ((R(a) - R(b)).RawValue(), (R(a) + (-R(b))).RawValue());
    }
}

// Products of positive operands are IEEE products rounded toward zero (but overflow gives infinity).
TEST(SoftFloatArithmetic, PositiveProductsTruncateTowardZero) {
    TowardZero mode;
    RawSource source(21);
    for (int i = 0; i < kSamples; ++i) {
        // Fields 57 to 197 let even rounds cross both ends: two operands at 57 give a subnormal
        // product or zero, and two at 197 overflow.
        const uint32_t a = i % 2 ? source.Positive() : source.Near(127, 70);
        const uint32_t b = i % 2 ? source.Positive() : source.Near(127, 70);
        if (a == 0 || b == 0)
            continue;
        const uint32_t hardware = HardwareMul(a, b);
        const uint32_t soft = (R(a) * R(b)).RawValue();
        // Hardware returns the largest finite value both for a product truncated to it and for an
        // overflow, so the two cannot be told apart here and either soft result is accepted.
        if (hardware == 0x7F7FFFFFu) {
            ASSERT_TRUE(soft == 0x7F7FFFFFu || soft == 0x7F800000u) << std::hex << a << " * " << b;
            continue;
        }
        ASSERT_EQ(soft, hardware) << std::hex << a << " * " << b;
    }
}

// A negative product's magnitude is the positive one's or one unit above it, and equal when exact.
TEST(SoftFloatArithmetic, NegativeProductsRoundTheirMagnitudeUp) {
    RawSource source(22);
    int roundedUp = 0;
    for (int i = 0; i < kSamples; ++i) {
        const uint32_t a = source.Near(127, 40);
        // Every fourth b loses its low 12 mantissa bits, which makes exactly representable
        // products far more frequent, so the equality branch below gets real use.
        const uint32_t b = i % 4 ? source.Near(127, 40) : (source.Near(127, 40) & 0xFFFFF000u);
        const uint32_t positive = (R(a) * R(b)).RawValue();
        if (!IsNormalRaw(positive))
            continue;
        const uint32_t negative = (R(a | SoftFloat::SignMask) * R(b)).RawValue();
        // The sign may sit on either operand; rounding must depend on the sign of the product
        // alone.
        ASSERT_EQ((R(a) * R(b | SoftFloat::SignMask)).RawValue(), negative);
        ASSERT_TRUE(negative & SoftFloat::SignMask);
        const uint32_t magnitude = negative & 0x7FFFFFFFu;
        // Two 24-bit significands give at most 48 bits, which a double holds exactly. The round
        // trip through float on the next line is therefore lossless exactly when the product
        // itself fits a float.
        const double exact = static_cast<double>(Float(a)) * static_cast<double>(Float(b));
        if (static_cast<double>(static_cast<float>(exact)) == exact) {
            ASSERT_EQ(magnitude, positive) << std::hex << a << " * " << b;
        } else {
            ASSERT_TRUE(magnitude == positive || magnitude == positive + 1) << std::hex << a << " * " << b;
        }
        roundedUp += magnitude != positive ? 1 : 0;
    }
    // The inexact branch also accepts an unrounded magnitude, so without this count a
    // multiplication that simply truncated would pass.
    EXPECT_GT(roundedUp, 0);
}

// Quotients are truncated toward zero; when the dividend's significand is below the divisor's the quotient
// carries one bit less, so its last bit is 0. Division is symmetric in the signs.
TEST(SoftFloatArithmetic, QuotientsTruncateTowardZero) {
    TowardZero mode;
    RawSource source(31);
    int halfPrecision = 0;
    for (int i = 0; i < kSamples; ++i) {
        const uint32_t a = i % 2 ? source.Positive() : source.Near(127, 60);
        const uint32_t b = i % 2 ? source.Positive() : source.Near(127, 60);
        if (a == 0 || b == 0)
            continue;
        const uint32_t hardware = HardwareDiv(a, b);
        // Only normal quotients are compared; subnormal results, zeros and the saturated maximum
        // are skipped because the last-bit rule below is stated for a full significand.
        if (!IsNormalRaw(hardware) || hardware == 0x7F7FFFFFu)
            continue;
        int ea = 0;
        int eb = 0;
        // frexp scales each value into [0.5, 1), subnormals included, so the two significands can
        // be compared directly. It is exact, so the rounding mode does not disturb it; the
        // exponents are needed only as output arguments.
        const float fa = std::frexp(Float(a), &ea);
        const float fb = std::frexp(Float(b), &eb);
        // For 5 / 7 the significands are 0.625 and 0.875, so the quotient must be shifted up one
        // place and its last bit is 0. Hardware truncation gives 0x3F36DB6D and the expected value
        // is 0x3F36DB6C.
        const uint32_t expected = fa >= fb ? hardware : (hardware & ~1u);
        halfPrecision += fa < fb ? 1 : 0;
        ASSERT_EQ((R(a) / R(b)).RawValue(), expected) << std::hex << a << " / " << b;
        ASSERT_EQ((R(a | SoftFloat::SignMask) / R(b)).RawValue(), expected | SoftFloat::SignMask);
        ASSERT_EQ((R(a) / R(b | SoftFloat::SignMask)).RawValue(), expected | SoftFloat::SignMask);
        ASSERT_EQ((R(a | SoftFloat::SignMask) / R(b | SoftFloat::SignMask)).RawValue(), expected);
    }
    // About half of all operand pairs have the smaller significand on top, so a far lower count
    // would mean the cleared-bit case was hardly tested.
    EXPECT_GT(halfPrecision, kSamples / 8);
}

// Finite operands never give a NaN (but 0 / 0); what leaves the finite range becomes a signed infinity.
TEST(SoftFloatArithmetic, FiniteOperandsGiveNaNOnlyForZeroOverZero) {
    RawSource source(41);
    for (int i = 0; i < kSamples / 4; ++i) {
        const uint32_t a = source.Any();
        // Every hundredth divisor is a signed zero, which random patterns would almost never
        // produce; masking a random value keeps only its sign.
        const uint32_t b = i % 100 ? source.Any() : (source.Any() & SoftFloat::SignMask);
        const uint32_t results[] = {(R(a) + R(b)).RawValue(), (R(a) * R(b)).RawValue(),
                                    (R(a) / R(b)).RawValue()};
        for (const uint32_t r : results) {
            if (Field(r) != 255)
                continue;
            // The index 2 stands for the quotient, so the order of the results array matters here.
            const bool zeroOverZero = (a & 0x7FFFFFFFu) == 0 && (b & 0x7FFFFFFFu) == 0 && r == results[2];
            ASSERT_TRUE((r & 0x7FFFFFFFu) == 0x7F800000u || (zeroOverZero && r == SoftFloat::RawNaN))
                << std::hex << a << " " << b << " -> " << r;
        }
    }
}

// --- conversions
// ----------------------------------------------------------------------------------------------

TEST(SoftFloatConversion, FromInt32Pinned) {
    // Conversion truncates the magnitude for both signs, unlike addition and multiplication. The
    // largest int becomes 2147483520 (0x4EFFFFFF) instead of rounding up to 2^31, and the smallest
    // is exactly -2^31, though its magnitude has no positive int32_t counterpart.
    const struct {
        int32_t value;
        uint32_t raw;
    } cases[] = {
        {0, 0x00000000u},
        {1, 0x3F800000u},
        {-1, 0xBF800000u},
        {3, 0x40400000u},
        {16777216, 0x4B800000u},
        {16777219, 0x4B800001u},  // 16777218: low bits dropped
        {-16777219, 0xCB800001u},
        {std::numeric_limits<int32_t>::max(), 0x4EFFFFFFu},
        {std::numeric_limits<int32_t>::min(), 0xCF000000u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoftFloat(c.value).RawValue(), c.raw) << c.value;
    }
}

TEST(SoftFloatConversion, FromInt32TruncatesLikeTheHardwareTowardZero) {
    TowardZero mode;
    std::mt19937 engine(51);
    for (int i = 0; i < kSamples; ++i) {
        // The random shift spreads the values over all bit lengths. Those of at most 24 bits
        // convert exactly, longer ones test the truncation.
        const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(engine()) >> (engine() % 32));
        // Negation goes through unsigned arithmetic because negating the smallest int32_t directly
        // would overflow, which is undefined; here it maps to itself.
        const int32_t value = engine() & 1u ? v : static_cast<int32_t>(0u - static_cast<uint32_t>(v));
        ASSERT_EQ(SoftFloat(value).RawValue(), HardwareFromInt(value)) << value;
    }
}

TEST(SoftFloatConversion, ToInt32Pinned) {
    // NaNs and infinities give 0, while finite values out of range keep whatever bits the shift
    // leaves. For 2^55 the shift is 55 - 23 = 32, which wraps to 0 and leaves the bare significand
    // 0x800000, or 8388608. For 2^31 a shift of 8 moves that bit into the sign position.
    const struct {
        uint32_t raw;
        int32_t value;
    } cases[] = {
        {0xBFF33333u, -1},                                   // -1.9
        {0x3F7D70A4u, 0},                                    // 0.99
        {0xFFC00000u, 0},                                    // NaN
        {0x7FC00001u, 0},                                    // NaN
        {0x7F800000u, 0},                                    // +Inf
        {0xFF800000u, 0},                                    // -Inf
        {0x80000000u, 0},                                    // -0
        {0x00000001u, 0},                                    // subnormal
        {0x4F000000u, std::numeric_limits<int32_t>::min()},  // 2^31 wraps
        {0xCF000000u, std::numeric_limits<int32_t>::min()},  // -2^31
        {0x5B000000u, 8388608},                              // 2^55: the shift count wraps at 32
        {0x4F32D05Eu, -1294967296},                          // 3e9: bits above 31 lost
        {0x4B800001u, 16777218},
        {0xC0533334u, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(R(c.raw)), c.value) << std::hex << c.raw;
    }
}

TEST(SoftFloatConversion, ToInt32TruncatesTowardZeroInRange) {
    RawSource source(52);
    for (int i = 0; i < kSamples; ++i) {
        const uint32_t raw = source.Near(127, 40) | (i & 1 ? SoftFloat::SignMask : 0u);
        const float f = Float(raw);
        // The built-in float to int cast is undefined outside the int32_t range, so such samples
        // must be dropped before the comparison; the fields drawn reach up to 2^40.
        if (!(std::fabs(f) < 2147483648.0f))
            continue;
        ASSERT_EQ(static_cast<int32_t>(R(raw)), static_cast<int32_t>(std::trunc(f))) << std::hex << raw;
    }
}

TEST(SoftFloatConversion, FloatBitCastsKeepEveryBit) {
    // The NaNs listed are quiet, since passing a signalling NaN as a float can change its bits on
    // some platforms.
    for (const uint32_t raw :
         {0x00000000u, 0x80000000u, 0x7FC00001u, 0xFFC00000u, 0x00000001u, 0x3F8CCCCDu}) {
        EXPECT_EQ(SoftFloat::ReinterpretFloatToInt32(SoftFloat::ReinterpretIntToFloat32(raw)), raw);
        EXPECT_EQ(Bits(static_cast<float>(R(raw))), raw);
        // A float argument keeps its bits as they are, including the sign of zero and a NaN's
        // payload, with no normalization.
        EXPECT_EQ(SoftFloat(Float(raw)).RawValue(), raw);
    }
}

}  // namespace
