/*
 * Pins the exact text of 32-bit and 64-bit integers, signed and unsigned, under the standard
 * formats in the invariant culture. Compile-time assertions first fix which argument types are
 * accepted. The tests then pass a value with a list of format and result pairs to one helper, and
 * the last test covers the formats that must throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "text/Format.h"

namespace {

using text::FormatException;
using text::ToStringInv;

// Satisfied when the one-argument call compiles. The call is never run, so an excluded type shows
// up as false rather than as a build error.
template <typename T>
concept CanFormat = requires(T value) {
    text::ToString(value);
};

// Exactly the six number types format; nothing converts into them on the way.
static_assert(CanFormat<int32_t> && CanFormat<uint32_t> && CanFormat<int64_t> && CanFormat<uint64_t> &&
              CanFormat<float> && CanFormat<double>);
static_assert(!CanFormat<int16_t> && !CanFormat<uint8_t> && !CanFormat<char> && !CanFormat<bool> &&
              !CanFormat<long double> && !CanFormat<const char*>);

struct Case {
    std::string_view format;
    std::string_view expected;
};

// Call sites name T explicitly, so a plain literal such as 10 still reaches the uint32_t or 64-bit
// formatting under test.
template <typename T>
void ExpectCases(T value, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(ToStringInv(value, c.format), c.expected)
            << "value " << +value << " format \"" << c.format << '"';
    }
}

TEST(FormatInteger, DecimalAndGeneral) {
    ExpectCases<int32_t>(1, {{"D3", "001"}, {"", "1"}, {"G", "1"}, {"d", "1"}, {"D0", "1"}});
    ExpectCases<int32_t>(-1, {{"D3", "-001"}, {"", "-1"}});
    ExpectCases<int32_t>(0, {{"", "0"}, {"D5", "00000"}, {"G3", "0"}});
    // The magnitude 2147483648 does not fit in int32_t, so negating the value in its own type
    // would overflow. The precision counts digits only: D12 gives twelve digits plus the sign.
    ExpectCases<int32_t>(std::numeric_limits<int32_t>::min(),
                         {{"", "-2147483648"}, {"D12", "-002147483648"}});
    ExpectCases<int64_t>(std::numeric_limits<int64_t>::min(), {{"D", "-9223372036854775808"}});
    ExpectCases<uint64_t>(std::numeric_limits<uint64_t>::max(), {{"", "18446744073709551615"}});
    ExpectCases<uint32_t>(4294967295u, {{"", "4294967295"}, {"G", "4294967295"}});
}

TEST(FormatInteger, GeneralWithPrecisionRoundsHalfUpIntoExponentForm) {
    // Five digits do not fit in a precision of 3, so the exponent form is used; with 5 or more the
    // number is written plainly. This exponent has at least two digits, against three for "E".
    ExpectCases<int32_t>(12345, {{"G3", "1.23E+04"}, {"g3", "1.23e+04"}, {"G5", "12345"}, {"G9", "12345"}});
    ExpectCases<int32_t>(12355, {{"G4", "1.236E+04"}});
    // A tie that tells the rounding rules apart: half to even would give 2E+01.
    ExpectCases<int32_t>(25, {{"G1", "3E+01"}});
    // Rounding carries through all the nines: 99999 becomes 10 times 10^4, rewritten as 1E+05
    // without the trailing zero.
    ExpectCases<int32_t>(-99999, {{"G2", "-1E+05"}});
    // The largest precision is accepted (and costs nothing where no padding follows).
    ExpectCases<int32_t>(5, {{"G999999999", "5"}});
}

TEST(FormatInteger, HexadecimalOfTwosComplementBits) {
    ExpectCases<uint32_t>(4294967295u, {{"X8", "FFFFFFFF"}, {"X", "FFFFFFFF"}});
    ExpectCases<uint32_t>(10, {{"X8", "0000000A"}, {"x", "a"}, {"X1", "A"}});
    ExpectCases<uint32_t>(0, {{"X", "0"}, {"X4", "0000"}});
    // The width of the type sets the digits: -1 has eight F digits, and a larger precision pads
    // with zeros rather than extending the sign.
    ExpectCases<int32_t>(-1, {{"x", "ffffffff"}, {"X10", "00FFFFFFFF"}});
    ExpectCases<int32_t>(std::numeric_limits<int32_t>::min(), {{"X", "80000000"}});
    ExpectCases<int64_t>(-1, {{"X", "FFFFFFFFFFFFFFFF"}});
    ExpectCases<uint64_t>(0xDEADBEEFCAFEull, {{"x16", "0000deadbeefcafe"}});
}

TEST(FormatInteger, FixedNumberExponentPercentAndCurrency) {
    ExpectCases<int32_t>(5, {{"F1", "5.0"}, {"F", "5.00"}, {"F0", "5"}});
    ExpectCases<int32_t>(-5, {{"F", "-5.00"}});
    ExpectCases<int32_t>(1234567, {{"N", "1,234,567.00"}, {"N0", "1,234,567"}});
    // Currency uses its own negative pattern, parentheses in the invariant culture, while "N0"
    // keeps the minus sign. The literal is split so that the digit 1 is not absorbed into the hex
    // escape.
    ExpectCases<int32_t>(-1234, {{"N0", "-1,234"},
                                 {"C",
                                  "(\xC2\xA4"
                                  "1,234.00)"}});
    ExpectCases<int32_t>(999, {{"N0", "999"}});
    ExpectCases<uint64_t>(std::numeric_limits<uint64_t>::max(), {{"N0", "18,446,744,073,709,551,615"}});
    ExpectCases<int32_t>(12345, {{"E2", "1.23E+004"}, {"E", "1.234500E+004"}, {"e0", "1e+004"}});
    ExpectCases<int32_t>(15, {{"E0", "2E+001"}});
    ExpectCases<int32_t>(99999, {{"E2", "1.00E+005"}});
    ExpectCases<int32_t>(0, {{"F2", "0.00"}, {"E2", "0.00E+000"}, {"P0", "0 %"}, {"N", "0.00"}});
    ExpectCases<int32_t>(1, {{"P", "100.00 %"}});
    ExpectCases<int32_t>(-1, {{"P0", "-100 %"}});
}

// "R" is refused here although real numbers accept it. G1000000000 is one above the largest
// accepted precision, and spaces are not skipped.
TEST(FormatInteger, RejectsWhatIsNotAnIntegerStandardFormat) {
    for (std::string_view format :
         {"R", "r", "Z", "Q5", "0.00", "#,##0", "F 2", "D-1", "G1000000000", " D"}) {
        EXPECT_THROW((void)ToStringInv(int32_t{7}, format), FormatException) << format;
        EXPECT_THROW((void)ToStringInv(uint64_t{7}, format), FormatException) << format;
    }
    // The platform's format failure is an invalid argument.
    EXPECT_THROW((void)ToStringInv(int32_t{7}, "Z"), std::invalid_argument);
}

}  // namespace
