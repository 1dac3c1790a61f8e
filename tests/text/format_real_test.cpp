/*
 * Pins the text of float and double values in the invariant culture, first by tables of exact
 * results and then by bulk comparison. The tables cover the shortest default text, special values,
 * rounding, each real format and the rejected ones. The bulk tests draw values from a small
 * generator with fixed seeds, so each run sees the same sequence. They read the default text back
 * through strtof and strtod, and compare fixed and exponent text with snprintf after ruling out
 * ties, where the two rounding rules differ.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "text/Format.h"

namespace {

using text::FormatException;
using text::ToStringInv;

struct Case {
    std::string_view format;
    std::string_view expected;
};

// T is deduced from the argument, so the f suffix on a literal decides whether float or double
// formatting is tested.
template <typename T>
void ExpectCases(T value, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(ToStringInv(value, c.format), c.expected)
            << "value " << static_cast<double>(value) << " format \"" << c.format << '"';
    }
}

constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kFloatInf = std::numeric_limits<float>::infinity();

TEST(FormatReal, DefaultTextOfFloatIsShortestRoundTrip) {
    struct FloatCase {
        float value;
        std::string_view expected;
    };
    // The rows around 1E+09 and 0.0001 mark where plain digits give way to an exponent. 123456790
    // is shortest text, not the stored value: the nearest float is 123456792, and the last digit
    // is filled with a zero because nine digits are not needed to read it back.
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.5f, "1.5"},
        {-60.0f, "-60"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {123456790.0f, "123456790"},
        {100000000.0f, "100000000"},
        {1.0e9f, "1E+09"},
        {1.0e20f, "1E+20"},
        {0.0001f, "0.0001"},
        {1.0e-5f, "1E-05"},
        {1.234e-5f, "1.234E-05"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::min(), "1.1754944E-38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {0.0f, "0"},
        {-0.0f, "-0"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(ToStringInv(c.value), c.expected) << c.value;
        EXPECT_EQ(ToStringInv(c.value, "G"), c.expected) << c.value;
        EXPECT_EQ(ToStringInv(c.value, "G0"), c.expected) << c.value;
        EXPECT_EQ(ToStringInv(c.value, "R"), c.expected) << c.value;
    }
    ExpectCases(1.0e20f, {{"g", "1e+20"}, {"r", "1e+20"}});
}

TEST(FormatReal, DefaultTextOfDoubleIsShortestRoundTrip) {
    ExpectCases(0.1, {{"", "0.1"}});
    ExpectCases(3.141592653589793, {{"", "3.141592653589793"}});
    // Double switches to an exponent later than float: 17 integer digits are still written
    // plainly, 18 are not.
    ExpectCases(1.0e16, {{"", "10000000000000000"}});
    ExpectCases(1.0e17, {{"", "1E+17"}});
    ExpectCases(123456789012345678.0, {{"", "1.2345678901234568E+17"}});
    ExpectCases(std::numeric_limits<double>::max(), {{"", "1.7976931348623157E+308"}});
    ExpectCases(std::numeric_limits<double>::denorm_min(), {{"R", "5E-324"}});
    ExpectCases(-0.0, {{"", "-0"}});
}

TEST(FormatReal, SpecialValuesPrintTheirSymbolsWhateverTheFormat) {
    // "D", "X8" and "0.00" throw for finite reals, yet here they must not: the special values have
    // to be handled before the format is judged.
    for (std::string_view format : {"", "F2", "E", "N", "P", "R", "D", "X8", "0.00"}) {
        EXPECT_EQ(ToStringInv(kFloatNaN, format), "NaN") << format;
        // NaN carries no sign in its text, even when its sign bit is set.
        EXPECT_EQ(ToStringInv(-kFloatNaN, format), "NaN") << format;
        EXPECT_EQ(ToStringInv(kFloatInf, format), "Infinity") << format;
        EXPECT_EQ(ToStringInv(-kFloatInf, format), "-Infinity") << format;
        EXPECT_EQ(ToStringInv(std::numeric_limits<double>::infinity(), format), "Infinity") << format;
    }
}

TEST(FormatReal, FixedRoundsTheExactValueHalfAwayFromZero) {
    ExpectCases(1234.5678, {{"F2", "1234.57"}, {"F", "1234.57"}, {"F0", "1235"}, {"F6", "1234.567800"}});
    // 0.125 is exact in binary, so F2 meets a true tie; half to even would give 0.12.
    ExpectCases(0.125, {{"F2", "0.13"}, {"F1", "0.1"}});
    ExpectCases(-0.125, {{"F2", "-0.13"}});
    ExpectCases(2.5, {{"F0", "3"}});
    ExpectCases(-2.5, {{"F0", "-3"}});
    ExpectCases(0.5, {{"F0", "1"}, {"F30", "0.500000000000000000000000000000"}});
    // 1.005 and 9.995 are stored slightly below the written value, so they round down.
    ExpectCases(1.005, {{"F2", "1.00"}});
    ExpectCases(9.995, {{"F2", "9.99"}});
    // The carry can run past the decimal point: 0.9999 to two decimals becomes 1.00.
    ExpectCases(0.9999, {{"F2", "1.00"}, {"F3", "1.000"}, {"F4", "0.9999"}});
    ExpectCases(1.0e-10, {{"F3", "0.000"}});
    ExpectCases(0.001, {{"F0", "0"}});
    // A negative number that rounds to zero keeps its sign, as does negative zero.
    ExpectCases(-0.001, {{"F2", "-0.00"}, {"N0", "-0"}});
    ExpectCases(-0.0f, {{"F2", "-0.00"}, {"N1", "-0.0"}, {"E1", "-0.0E+000"}, {"P0", "-0 %"}});
    // Floats print their exact binary value, not their shortest text.
    ExpectCases(0.1f, {{"F10", "0.1000000015"}, {"G12", "0.10000000149"}});
    ExpectCases(1.0e20f, {{"F0", "100000002004087734272"}});
    ExpectCases(2.5f, {{"F0", "3"}});
}

TEST(FormatReal, GeneralWithPrecision) {
    // The form depends on whether the integer digits fit the precision: four digits fit G4, giving
    // 1235, but not G2, giving 1.2E+03.
    ExpectCases(1234.5678, {{"G6", "1234.57"}, {"G2", "1.2E+03"}, {"g2", "1.2e+03"}, {"G4", "1235"}});
    // The lower limit for plain digits is a decimal exponent of -4; the next line, at -5, uses the
    // exponent form.
    ExpectCases(0.0001234, {{"G2", "0.00012"}});
    ExpectCases(0.00001234, {{"G2", "1.2E-05"}});
    ExpectCases(100.0f, {{"G2", "1E+02"}, {"G3", "100"}});
    ExpectCases(0.1, {{"G20", "0.10000000000000000555"}});
    ExpectCases(0.125, {{"G2", "0.13"}});
    ExpectCases(0.0, {{"G5", "0"}});
    // The form is chosen after rounding: 9.5 rounds to 10, whose two integer digits exceed a
    // precision of 1. Choosing from the unrounded value would give "10".
    ExpectCases(9.5, {{"G1", "1E+01"}});
}

TEST(FormatReal, ExponentHasSignAndAtLeastThreeDigits) {
    ExpectCases(1234.56, {{"E", "1.234560E+003"}, {"e2", "1.23e+003"}, {"E0", "1E+003"}});
    ExpectCases(0.0, {{"E2", "0.00E+000"}});
    ExpectCases(1.5, {{"E0", "2E+000"}});
    // Rounding 9.9996 gives 10.000, so the mantissa goes back to 1.000 and the exponent rises by
    // one.
    ExpectCases(9.9996, {{"E3", "1.000E+001"}});
    ExpectCases(1.0e-10, {{"E1", "1.0E-010"}});
    ExpectCases(-1.0e300, {{"E2", "-1.00E+300"}});
    // An explicit precision shows digits of the exact value, unlike "R", which writes 5E-324 for
    // the same number.
    ExpectCases(std::numeric_limits<double>::denorm_min(), {{"E3", "4.941E-324"}});
}

TEST(FormatReal, NumberAndPercent) {
    ExpectCases(1234567.891, {{"N", "1,234,567.89"}, {"N0", "1,234,568"}});
    ExpectCases(-1234.5, {{"N1", "-1,234.5"}, {"N", "-1,234.50"}});
    // Rounding must come before grouping: 999.996 gains a fourth integer digit, and with it a
    // separator.
    ExpectCases(999.996, {{"N2", "1,000.00"}});
    ExpectCases(123.0, {{"N0", "123"}});
    ExpectCases(0.125, {{"P", "12.50 %"}, {"P0", "13 %"}, {"p1", "12.5 %"}});
    ExpectCases(-0.5, {{"P1", "-50.0 %"}});
    ExpectCases(12.5, {{"P0", "1,250 %"}});
    ExpectCases(1234.5, {{"C",
                          "\xC2\xA4"
                          "1,234.50"}});
}

TEST(FormatReal, RejectsIntegerOnlyUnknownAndCustomFormats) {
    for (std::string_view format : {"D", "d2", "X", "X8", "Z", "0.00", "#", "F-1", "E+3", "F1000000000"}) {
        EXPECT_THROW((void)ToStringInv(1.0, format), FormatException) << format;
        EXPECT_THROW((void)ToStringInv(1.0f, format), FormatException) << format;
        // Zero is tested too, so a shortcut for it must not skip the format check.
        EXPECT_THROW((void)ToStringInv(0.0f, format), FormatException) << format;
    }
}

// Independent checks over many values: the default text reads back to the same bits, and fixed and exponent
// forms agree with the C library (which rounds ties to even; random values essentially never sit on a tie).
uint64_t NextRandom(uint64_t& state) {
    // Unsigned arithmetic wraps modulo 2^64, which this step relies on. The caller's state is
    // advanced in place.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a generator repeat with short periods. Folding in higher bits helps the
    // callers that use only the low ones, through % 16, % 8 and & 1.
    return state ^ (state >> 29);
}

TEST(FormatReal, DefaultTextReadsBackToTheSameBits) {
    uint64_t state = 12345;
    for (int i = 0; i < 100000; ++i) {
        const auto floatBits = static_cast<uint32_t>(NextRandom(state) >> 32);
        const auto f = std::bit_cast<float>(floatBits);
        // Random bit patterns reach every exponent, including subnormals. Infinities and NaN are
        // skipped because a NaN's payload cannot be recovered from its text.
        if (std::isfinite(f)) {
            const std::string text = ToStringInv(f);
            // Bits are compared rather than values, so that -0 read back as 0 would fail.
            ASSERT_EQ(std::bit_cast<uint32_t>(std::strtof(text.c_str(), nullptr)), floatBits) << text;
        }
        const uint64_t doubleBits = NextRandom(state);
        const auto d = std::bit_cast<double>(doubleBits);
        if (std::isfinite(d)) {
            const std::string text = ToStringInv(d);
            ASSERT_EQ(std::bit_cast<uint64_t>(std::strtod(text.c_str(), nullptr)), doubleBits) << text;
        }
    }
}

std::string CFixed(double value, int decimals) {
    // The longest result is a sign, 309 integer digits, the point and the 1100 decimals IsTie asks
    // for: 1411 characters plus the terminator.
    char buf[1500];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

// True when the exact value lies half-way between two results of `decimals` decimals.
bool IsTie(double value, int decimals) {
    const std::string exact = CFixed(value, 1100);  // every double's exact expansion fits
    // Index of the first digit that rounding drops. For 0.125 with 2 decimals the point is at 1,
    // so this is 4, the digit 5; only zeros follow, so it is a tie.
    const std::size_t first = exact.find('.') + 1 + static_cast<std::size_t>(decimals);
    return exact[first] == '5' && exact.find_first_not_of('0', first + 1) == std::string::npos;
}

// "%.*E" writes at least two exponent digits; the platform's "E" format writes at least three.
std::string CExponent(double value, int decimals) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*E", decimals, value);
    std::string text = buf;
    const std::size_t e = text.find('E');
    // Four characters from the E on means a sign and two digits, so "1.23E+04" becomes
    // "1.23E+004". Three-digit exponents are left alone.
    if (text.size() - e == 4)
        text.insert(e + 2, "0");
    return text;
}

TEST(FormatReal, FixedAndExponentAgreeWithTheCLibrary) {
    uint64_t state = 777;
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes from about 1e-6 to 1e9, either sign.
        const double mantissa = static_cast<double>(NextRandom(state) >> 11) / 9007199254740992.0;
        const int exponent = static_cast<int>(NextRandom(state) % 16) - 6;
        double value = mantissa * std::pow(10.0, exponent);
        if (NextRandom(state) & 1)
            value = -value;
        const int decimals = static_cast<int>(NextRandom(state) % 8);
        // A tie would make the C library and ToStringInv differ although both are right, so the
        // inputs are checked first.
        ASSERT_FALSE(IsTie(value, decimals)) << value;
        // The C library prints "-0.00" for tiny negatives as the platform does.
        ASSERT_EQ(ToStringInv(value, "F" + std::to_string(decimals)), CFixed(value, decimals)) << value;
        ASSERT_EQ(ToStringInv(value, "E" + std::to_string(decimals)), CExponent(value, decimals)) << value;
        const auto f = static_cast<float>(value);
        // Widening a float to double is exact, so IsTie and CFixed see the same value that the
        // float overload formats.
        if (!IsTie(f, decimals)) {  // floats sit on ties often; those are covered above
            ASSERT_EQ(ToStringInv(f, "F" + std::to_string(decimals)), CFixed(f, decimals)) << f;
        }
    }
}

}  // namespace
