/*
 * Turns integers and reals into text according to a parsed format letter and precision. Plain
 * integer forms and hexadecimal are written directly; the other forms go through DecimalNumber, a
 * string of decimal digits with a scale, which is rounded once and then laid out as fixed,
 * exponent or general text. Reals supply either their shortest round-trip digits or their exact
 * decimal expansion, depending on the format. Rounding has to come before layout, since a carry
 * can change the scale and with it the position of the decimal point. Format errors are thrown
 * before anything is appended, so the output string is then unchanged.
 */
#include "text/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

namespace text {
namespace {

constexpr int32_t kMaxPrecision = 999'999'999;
constexpr int32_t kDefaultExponentDecimals = 6;
// The fewest significant digits that always read back to the same float / double. The general format of the
// shortest round-trip text stays in fixed form up to this many integer digits.
constexpr int32_t kFloatRoundTripDigits = 9;
constexpr int32_t kDoubleRoundTripDigits = 17;

// A parsed standard format: its letter ('\0' for a custom format) and precision (-1 when absent).
struct FormatSpec {
    char letter;
    int32_t precision;
};

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatException("Format specifier was invalid: \"" + std::string(format) + "\"");
}

// Splits a format into letter and precision without judging whether the letter is known; the
// callers do that. "F2" gives 'F' and 2, "F" gives 'F' and -1, and "F2x" or "0.00" gives the
// custom marker. A NUL character ends the format, so one that starts with NUL counts as empty.
FormatSpec ParseFormat(std::string_view format) {
    if (format.empty())
        return {'G', -1};
    const char letter = format[0];
    if (IsAsciiLetter(letter)) {
        std::size_t i = 1;
        int32_t precision = 0;
        while (i < format.size() && IsDigit(format[i])) {
            // Tested before the next digit is added: 99,999,999 may still grow to 999,999,999,
            // while 100,000,000 may not take another digit. The multiplication therefore stays
            // within int32_t, and leading zeros do no harm.
            if (precision >= 100'000'000) {
                throw FormatException("Format specifier was invalid: precision above " +
                                      std::to_string(kMaxPrecision) + " in \"" + std::string(format) + "\"");
            }
            precision = precision * 10 + (format[i] - '0');
            ++i;
        }
        if (i == format.size() || format[i] == '\0')
            return {letter, i == 1 ? -1 : precision};
    }
    if (letter == '\0')
        return {'G', -1};
    return {'\0', -1};
}

[[noreturn]] void ThrowCustomFormat(std::string_view format) {
    throw FormatException("Custom numeric format strings are not supported: \"" + std::string(format) + "\"");
}

// A number as decimal digits: the value is 0.d1d2d3... x 10^scale. `digits` has no leading zeros and, once
// rounded, no trailing zeros; it is empty for zero.
struct DecimalNumber {
    std::string digits;
    int32_t scale = 0;
    bool negative = false;
    bool real = false;  // a real keeps its sign when it rounds to zero; an integer does not
};

// Cuts the digits at `pos` (counted from the first digit; may be negative), rounding half away from zero:
// the digits hold the exact value, so a first dropped digit of 5 or more means at least half a unit.
void RoundNumber(DecimalNumber& number, int64_t pos) {
    std::string& dig = number.digits;
    std::size_t i = 0;
    while (static_cast<int64_t>(i) < pos && i < dig.size())
        ++i;
    if (static_cast<int64_t>(i) == pos && i < dig.size() && dig[i] >= '5') {
        while (i > 0 && dig[i - 1] == '9')
            --i;
        if (i > 0) {
            ++dig[i - 1];
        } else {
            // The kept digits were all nines, or none were kept, so the carry makes a new leading
            // 1 one place higher: 0.6 to no decimals is "6" with scale 0 and becomes "1" with
            // scale 1.
            ++number.scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0')
            --i;
    }
    // No digits left means zero, and the scale must be 0 as well, or the layout would write extra
    // zeros before or after the decimal point.
    if (i == 0) {
        if (!number.real)
            number.negative = false;
        number.scale = 0;
    }
    dig.resize(i);
}

// Reads digits one by one, giving '0' past the end.
class DigitReader {
public:
    explicit DigitReader(const std::string& digits) : digits_(digits) {}
    char Next() { return pos_ < digits_.size() ? digits_[pos_++] : '0'; }
    bool AtEnd() const { return pos_ >= digits_.size(); }

private:
    const std::string& digits_;
    std::size_t pos_ = 0;
};

// Twenty characters hold the largest uint64_t, 18446744073709551615. A `minDigits` of -1, the mark
// for no precision, adds no padding.
void AppendUnsigned(std::string& out, uint64_t value, int32_t minDigits) {
    std::array<char, 20> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    const auto length = static_cast<int32_t>(result.ptr - buf.data());
    if (minDigits > length)
        out.append(static_cast<std::size_t>(minDigits - length), '0');
    out.append(buf.data(), result.ptr);
}

void AppendExponent(std::string& out, const Culture& culture, int32_t exponent, char letter,
                    int32_t minDigits) {
    out += letter;
    if (exponent < 0) {
        out += culture.NegativeSign();
        // Widened before the sign change so that negating cannot overflow, whatever the int32_t
        // value.
        AppendUnsigned(out, static_cast<uint64_t>(-static_cast<int64_t>(exponent)), minDigits);
    } else {
        out += culture.PositiveSign();
        AppendUnsigned(out, static_cast<uint64_t>(exponent), minDigits);
    }
}

// The integer part with group separators: group sizes count from the right, the last one repeats, and a size
// of 0 leaves the remaining digits in one group.
void AppendGrouped(std::string& out, std::string_view integer, const std::vector<int32_t>& sizes,
                   const std::string& separator) {
    // Sizes {3} cut "1234567" at 4 and then 1, giving "1,234,567" with a comma as separator; sizes
    // {3, 2} give "12,34,567". The cuts are found from the right, so they are replayed in reverse
    // to write the text from the left.
    std::vector<std::size_t> cuts;  // group starts, from the right
    std::size_t remaining = integer.size();
    std::size_t index = 0;
    while (index < sizes.size()) {
        const auto size = static_cast<std::size_t>(sizes[index]);
        // Stopping when the remaining digits just fill a group avoids a separator in front of the
        // first digit.
        if (size == 0 || remaining <= size)
            break;
        remaining -= size;
        cuts.push_back(remaining);
        if (index + 1 < sizes.size())
            ++index;
    }
    std::size_t start = 0;
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        out.append(integer.substr(start, *it - start));
        out += separator;
        start = *it;
    }
    out.append(integer.substr(start));
}

// Writes the magnitude only; the sign comes from the caller or the pattern. The number must
// already be rounded to `decimals`, because digits beyond them are simply not read.
void FormatFixed(std::string& out, const DecimalNumber& number, int32_t decimals, const Culture& culture,
                 bool grouped) {
    DigitReader digits(number.digits);
    int32_t digPos = number.scale;
    if (digPos > 0) {
        std::string integer;
        integer.reserve(static_cast<std::size_t>(digPos));
        for (; digPos > 0; --digPos)
            integer += digits.Next();
        if (grouped) {
            AppendGrouped(out, integer, culture.GroupSizes(), culture.GroupSeparator());
        } else {
            out += integer;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += culture.DecimalSeparator();
        // A negative scale counts the zeros between the point and the first digit. For 0.00123
        // with five decimals the scale is -2, so two zeros come first and the three remaining
        // places take "123".
        if (digPos < 0) {
            const int32_t zeros = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals)
            out += digits.Next();
    }
}

// Writes a pattern: '#' is the number in fixed form with groups, '-' the negative sign, '%' the percent
// symbol,
// '$' the currency symbol; other characters are copied.
void AppendPattern(std::string& out, std::string_view pattern, const DecimalNumber& number, int32_t decimals,
                   const Culture& culture) {
    // A single pass over the pattern: a culture symbol that itself contains '$' or '%' is copied
    // as it is and not expanded again.
    for (const char c : pattern) {
        switch (c) {
            case '#':
                FormatFixed(out, number, decimals, culture, true);
                break;
            case '-':
                out += culture.NegativeSign();
                break;
            case '%':
                out += culture.PercentSymbol();
                break;
            case '$':
                out += culture.CurrencySymbol();
                break;
            default:
                out += c;
                break;
        }
    }
}

// In these tables the position is the culture's pattern number, so reordering the entries would
// change the output of existing cultures. The entry sizes are the limits that the Culture
// constructor enforces.
constexpr std::array<std::string_view, 5> kNegativeNumberPatterns{"(#)", "-#", "- #", "#-", "# -"};
constexpr std::array<std::string_view, 4> kPositivePercentPatterns{"# %", "#%", "%#", "% #"};
constexpr std::array<std::string_view, 12> kNegativePercentPatterns{
    "-# %", "-#%", "-%#", "%-#", "%#-", "#-%", "#%-", "-% #", "# %-", "% #-", "% -#", "#- %"};
constexpr std::array<std::string_view, 4> kPositiveCurrencyPatterns{"$#", "#$", "$ #", "# $"};
constexpr std::array<std::string_view, 17> kNegativeCurrencyPatterns{
    "($#)", "-$#",  "$-#",  "$#-",  "(#$)", "-#$",   "#-$",   "#$-", "-# $",
    "-$ #", "# $-", "$ #-", "$ -#", "#- $", "($ #)", "(# $)", "$- #"};

// `significant` is at least 1 and counts the digit before the point. With four digits, 1234.5 has
// been rounded to "1235" with scale 4 and prints as "1.235E+003".
void FormatScientific(std::string& out, const DecimalNumber& number, int32_t significant,
                      const Culture& culture, char exponentLetter) {
    DigitReader digits(number.digits);
    out += digits.Next();
    if (significant != 1)
        out += culture.DecimalSeparator();
    while (--significant > 0)
        out += digits.Next();
    // Zero has no digits and scale 0, so scale - 1 would give it the exponent -1; it must print
    // +000.
    const int32_t exponent = number.digits.empty() ? 0 : number.scale - 1;
    AppendExponent(out, culture, exponent, exponentLetter, 3);
}

void FormatGeneral(std::string& out, const DecimalNumber& number, int32_t maxDigits, const Culture& culture,
                   char exponentLetter) {
    DigitReader digits(number.digits);
    int32_t digPos = number.scale;
    bool scientific = false;
    // The scale is one more than the exponent, so 0.0001 (scale -3) stays fixed and 0.00001 (scale
    // -4) becomes "1E-05". With three digits, 12345 has scale 5 and becomes "1.23E+04"; setting
    // `digPos` to 1 puts one digit before the point.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    if (digPos > 0) {
        for (; digPos > 0; --digPos)
            out += digits.Next();
    } else {
        out += '0';
    }
    // The point appears only when something follows it, so whole numbers print without one.
    if (!digits.AtEnd() || digPos < 0) {
        out += culture.DecimalSeparator();
        for (; digPos < 0; ++digPos)
            out += '0';
        while (!digits.AtEnd())
            out += digits.Next();
    }
    if (scientific)
        AppendExponent(out, culture, number.scale - 1, exponentLetter, 2);
}

int32_t OrDefault(int32_t precision, int32_t fallback) {
    return precision < 0 ? fallback : precision;
}

// Writes `number` (holding exact digits) in the standard format `letter` with `precision` (-1: none). For the
// general format of a real without precision, the caller passes the digit count at which it leaves fixed
// form.
void FormatDecimal(std::string& out, DecimalNumber& number, char letter, int32_t precision,
                   const Culture& culture, std::string_view format) {
    switch (ToUpper(letter)) {
        case 'C': {
            const int32_t decimals = OrDefault(precision, culture.CurrencyDecimalDigits());
            // The cut is counted from the first digit, so the scale adds the integer digits to the
            // decimals: 1234.567 has scale 4, and two decimals cut after six digits.
            RoundNumber(number, int64_t{number.scale} + decimals);
            // The pattern is picked after rounding because RoundNumber may clear the sign. A real
            // that rounds to zero keeps it and so takes the negative pattern.
            const auto pattern =
                number.negative
                    ? kNegativeCurrencyPatterns[static_cast<std::size_t>(culture.CurrencyNegativePattern())]
                    : kPositiveCurrencyPatterns[static_cast<std::size_t>(culture.CurrencyPositivePattern())];
            AppendPattern(out, pattern, number, decimals, culture);
            return;
        }
        case 'F': {
            const int32_t decimals = OrDefault(precision, culture.NumberDecimalDigits());
            RoundNumber(number, int64_t{number.scale} + decimals);
            if (number.negative)
                out += culture.NegativeSign();
            FormatFixed(out, number, decimals, culture, false);
            return;
        }
        case 'N': {
            const int32_t decimals = OrDefault(precision, culture.NumberDecimalDigits());
            RoundNumber(number, int64_t{number.scale} + decimals);
            const auto pattern =
                number.negative
                    ? kNegativeNumberPatterns[static_cast<std::size_t>(culture.NumberNegativePattern())]
                    : std::string_view("#");
            AppendPattern(out, pattern, number, decimals, culture);
            return;
        }
        case 'E': {
            // One digit stands before the point, so "E2" keeps three significant digits. Even the
            // largest precision plus 1 fits in int32_t.
            const int32_t significant = OrDefault(precision, kDefaultExponentDecimals) + 1;
            RoundNumber(number, significant);
            if (number.negative)
                out += culture.NegativeSign();
            FormatScientific(out, number, significant, culture, letter);
            return;
        }
        case 'R':
            if (!number.real)
                ThrowBadFormat(format);
            // Moves 'R' to 'G' and 'r' to 'g', keeping the case; the general form then moves 'G'
            // to 'E' and 'g' to 'e' in the same way for the exponent letter.
            letter = static_cast<char>(letter - ('R' - 'G'));
            [[fallthrough]];
        case 'G': {
            const int32_t maxDigits = precision < 1 ? static_cast<int32_t>(number.digits.size()) : precision;
            RoundNumber(number, maxDigits);
            if (number.negative)
                out += culture.NegativeSign();
            FormatGeneral(out, number, maxDigits, culture, static_cast<char>(letter - ('G' - 'E')));
            return;
        }
        case 'P': {
            const int32_t decimals = OrDefault(precision, culture.PercentDecimalDigits());
            // Multiplies by 100 exactly by moving the decimal point, and must come before
            // rounding: 0.125 without decimals becomes 12.5 and then 13. For zero, RoundNumber
            // sets the scale back to 0, so no second '0' is printed.
            number.scale += 2;
            RoundNumber(number, int64_t{number.scale} + decimals);
            const auto pattern =
                number.negative
                    ? kNegativePercentPatterns[static_cast<std::size_t>(culture.PercentNegativePattern())]
                    : kPositivePercentPatterns[static_cast<std::size_t>(culture.PercentPositivePattern())];
            AppendPattern(out, pattern, number, decimals, culture);
            return;
        }
        default:
            ThrowBadFormat(format);
    }
}

// Fills `number` from the text of std::to_chars ("123.456" fixed or "1.23456e+02" scientific) of a positive
// value.
void ParseCharsDigits(std::string_view chars, DecimalNumber& number) {
    const std::size_t e = chars.find('e');
    const std::string_view mantissa = chars.substr(0, e);
    int32_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = chars.substr(e + 1);
        // std::from_chars accepts a leading '-' but not a leading '+', which std::to_chars writes
        // for exponents of zero or more.
        if (!exp.empty() && exp.front() == '+')
            exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    const std::size_t point = mantissa.find('.');
    const auto integerDigits =
        static_cast<int32_t>(point == std::string_view::npos ? mantissa.size() : point);
    std::string& dig = number.digits;
    dig.clear();
    int32_t leadingZeros = 0;
    for (const char c : mantissa) {
        if (c == '.')
            continue;
        if (dig.empty() && c == '0') {
            ++leadingZeros;
            continue;
        }
        dig += c;
    }
    while (!dig.empty() && dig.back() == '0')
        dig.pop_back();
    number.scale = dig.empty() ? 0 : integerDigits - leadingZeros + exponent;
}

// The exact decimal value of a finite, positive double (every float widens to a double exactly): fixed form
// with as many decimals as the lowest set bit of the significand needs is exact.
void ExactDigits(double magnitude, DecimalNumber& number) {
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const auto biased = static_cast<int32_t>((bits >> 52) & 0x7FF);
    uint64_t significand = bits & ((uint64_t{1} << 52) - 1);
    // Subnormal values have no implicit leading bit and share the exponent -1074; normal ones get
    // the bit added and use their biased exponent less 1075.
    int32_t exponent = -1074;
    if (biased != 0) {
        significand |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    // The value is a whole multiple of 2^lowest, and 2^-k needs exactly k decimals. For 0.375, or
    // 3 x 2^-3, `lowest` is -3 and three decimals are enough. The magnitude must not be zero, as
    // there would be no set bit to find.
    const int32_t lowest = exponent + std::countr_zero(significand);
    const int32_t decimals = lowest < 0 ? -lowest : 0;
    // Longest case: 309 integer digits, or "0." and 1074 decimals.
    std::array<char, 1100> buf{};
    const auto result =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{})
        throw std::logic_error("text: exact decimal expansion did not fit");
    ParseCharsDigits(std::string_view(buf.data(), static_cast<std::size_t>(result.ptr - buf.data())), number);
}

// Works in the caller's own type: 0.1f yields the single digit "1", whereas widening it to double
// first would bring out digits that a float does not need.
template <typename Real>
void ShortestDigits(Real magnitude, DecimalNumber& number) {
    std::array<char, 48> buf{};
    const auto result =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific);
    if (result.ec != std::errc{})
        throw std::logic_error("text: shortest form did not fit");
    ParseCharsDigits(std::string_view(buf.data(), static_cast<std::size_t>(result.ptr - buf.data())), number);
}

template <typename Real>
void FormatReal(std::string& out, Real value, std::string_view format, const Culture& culture) {
    // NaN and the infinities are handled before the format is parsed, so they print their symbols
    // even when the format is one that throws for finite values.
    if (std::isnan(value)) {
        out += culture.NaNSymbol();
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? culture.NegativeInfinitySymbol() : culture.PositiveInfinitySymbol();
        return;
    }
    const FormatSpec parsed = ParseFormat(format);
    if (parsed.letter == '\0')
        ThrowCustomFormat(format);
    const char upper = ToUpper(parsed.letter);
    if (upper != 'C' && upper != 'E' && upper != 'F' && upper != 'N' && upper != 'G' && upper != 'P' &&
        upper != 'R') {
        ThrowBadFormat(format);
    }
    // G without precision (or G0) and R: the shortest text that reads back to the same value.
    const bool shortest = upper == 'R' || (upper == 'G' && parsed.precision < 1);

    DecimalNumber number;
    number.real = true;
    // The sign bit is read instead of comparing with zero so that -0.0 also counts as negative and
    // prints "-0".
    number.negative = std::signbit(value);
    const Real magnitude = std::fabs(value);
    // Zero skips digit generation and keeps the empty digits and scale 0 that the layout functions
    // expect of it.
    if (magnitude != 0) {
        if (shortest) {
            ShortestDigits(magnitude, number);
        } else {
            ExactDigits(static_cast<double>(magnitude), number);
        }
    }
    int32_t precision = parsed.precision;
    if (shortest) {
        constexpr int32_t roundTrip =
            std::is_same_v<Real, float> ? kFloatRoundTripDigits : kDoubleRoundTripDigits;
        // With this many digits, rounding drops nothing and the number only sets where the
        // exponent form begins: a double of 1E+16 has scale 17 and stays fixed, while 1E+17 has
        // scale 18 and switches.
        precision = std::max(static_cast<int32_t>(number.digits.size()), roundTrip);
    }
    FormatDecimal(out, number, parsed.letter, precision, culture, format);
}

template <typename Int>
void FormatInteger(std::string& out, Int value, std::string_view format, const Culture& culture) {
    using Unsigned = std::make_unsigned_t<Int>;
    const FormatSpec parsed = ParseFormat(format);
    if (parsed.letter == '\0')
        ThrowCustomFormat(format);
    const char upper = ToUpper(parsed.letter);
    const bool negative = value < 0;
    // Two's-complement magnitude, well defined for the most negative value too.
    const Unsigned magnitude = negative ? static_cast<Unsigned>(Unsigned{0} - static_cast<Unsigned>(value))
                                        : static_cast<Unsigned>(value);

    // Integers without a general precision never need rounding and skip DecimalNumber. The sign is
    // not counted in the padding: -42 in "D5" is "-00042".
    if (upper == 'G' ? parsed.precision < 1 : upper == 'D') {
        if (negative)
            out += culture.NegativeSign();
        AppendUnsigned(out, magnitude, parsed.precision);
        return;
    }
    if (upper == 'X') {
        std::array<char, 16> buf{};
        // The signed value is converted at its own width, so an int32_t of -1 gives eight F digits
        // and an int64_t gives sixteen, which just fill the buffer. std::to_chars writes lower
        // case, hence the conversion for 'X'.
        const auto result =
            std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<Unsigned>(value), 16);
        const auto length = static_cast<int32_t>(result.ptr - buf.data());
        if (parsed.precision > length)
            out.append(static_cast<std::size_t>(parsed.precision - length), '0');
        for (const char* p = buf.data(); p != result.ptr; ++p)
            out += parsed.letter == 'X' ? ToUpper(*p) : *p;
        return;
    }
    DecimalNumber number;
    number.negative = negative;
    if (magnitude != 0) {
        std::array<char, 20> buf{};
        const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
        number.digits.assign(buf.data(), result.ptr);
        // An integer's scale is its digit count, as the point follows the last digit: 1200 is
        // "1200" with scale 4, and rounding strips the trailing zeros later.
        number.scale = static_cast<int32_t>(number.digits.size());
    }
    // Unknown letters, and 'R', which is meant for reals, are rejected inside this call.
    FormatDecimal(out, number, parsed.letter, parsed.precision, culture, format);
}

}  // namespace

template <FormattableNumber T>
void AppendTo(std::string& out, T value, std::string_view format, const Culture* culture) {
    const Culture& resolved = Culture::Resolve(culture);
    // The branch must be chosen at compile time, because FormatInteger uses std::make_unsigned_t,
    // which does not accept floating-point types.
    if constexpr (std::is_floating_point_v<T>) {
        FormatReal(out, value, format, resolved);
    } else {
        FormatInteger(out, value, format, resolved);
    }
}

template <FormattableNumber T>
std::string ToString(T value, std::string_view format, const Culture* culture) {
    std::string out;
    AppendTo(out, value, format, culture);
    return out;
}

// The template bodies are here and the header only declares these instantiations. A new number
// type needs an entry in the FormattableNumber concept, in the header's extern list and in this
// one.
template std::string ToString<int32_t>(int32_t, std::string_view, const Culture*);
template std::string ToString<uint32_t>(uint32_t, std::string_view, const Culture*);
template std::string ToString<int64_t>(int64_t, std::string_view, const Culture*);
template std::string ToString<uint64_t>(uint64_t, std::string_view, const Culture*);
template std::string ToString<float>(float, std::string_view, const Culture*);
template std::string ToString<double>(double, std::string_view, const Culture*);
template void AppendTo<int32_t>(std::string&, int32_t, std::string_view, const Culture*);
template void AppendTo<uint32_t>(std::string&, uint32_t, std::string_view, const Culture*);
template void AppendTo<int64_t>(std::string&, int64_t, std::string_view, const Culture*);
template void AppendTo<uint64_t>(std::string&, uint64_t, std::string_view, const Culture*);
template void AppendTo<float>(std::string&, float, std::string_view, const Culture*);
template void AppendTo<double>(std::string&, double, std::string_view, const Culture*);

}  // namespace text
