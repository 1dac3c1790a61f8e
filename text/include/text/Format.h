#pragma once
// Number to text with standard numeric format strings.
//
// A format string is a letter, optionally followed by a precision of up to nine decimal digits; the empty
// format is "G". Upper- and lower-case letters are the same format, except that the case chooses the case of
// the exponent letter ("E"/"e", and "G"/"g" when they switch to exponent form) and of hexadecimal digits.
//
//   G, Gn  general: the shorter of fixed and exponent form. Without a precision (or with 0) integers print
//   all
//          their digits and reals the shortest text that reads back to the same value; that text switches to
//          exponent form ("1E+20", "1E-05") when the decimal exponent is -5 or less, or at least
//          max(digits, 9) for float / max(digits, 17) for double. Gn keeps n significant digits and takes
//          exponent form when the exponent is -5 or less or at least n.
//   R      round-trip (reals only): the same as G without precision.
//   F, Fn  fixed point with n decimals (default: the culture's, 2).
//   N, Nn  like F, with group separators and the culture's negative-number pattern.
//   E, En  exponent form with n decimals (default 6) and an exponent of at least three digits:
//   "1.234560E+003". P, Pn  the value times 100 with n decimals (default 2) in the culture's percent pattern:
//   "12.50 %". C, Cn  currency amount in the culture's currency pattern and symbol. D, Dn  (integers only)
//   decimal digits padded with zeros to at least n digits. X, Xn  (integers only) hexadecimal of the
//   two's-complement bits, padded with zeros to at least n digits.
//
// F, N, E, P, C and Gn round the exact decimal value of the number, half away from zero. A negative real that
// rounds to zero keeps its sign ("-0", "-0.00"); NaN and the infinities print the culture's symbols whatever
// the format. Custom format strings ("0.00", "#,##0") are not supported: they throw FormatException, as do
// unknown format letters, "D"/"X" on reals, "R" on integers and a precision above 999999999.

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/Culture.h"

namespace text {

// The platform's format failure: a bad format string or a malformed composite template.
class FormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Exactly the number types this library formats; no other type converts into one of them implicitly.
template <typename T>
concept FormattableNumber =
    std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, double>;

// `value` in `format` (empty: "G") and `culture` (null: the current culture). Throws FormatException.
template <FormattableNumber T>
std::string ToString(T value, std::string_view format = {}, const Culture* culture = nullptr);

// The same, appended to `out`.
template <FormattableNumber T>
void AppendTo(std::string& out, T value, std::string_view format = {}, const Culture* culture = nullptr);

// `value` in `format` and the invariant culture.
template <FormattableNumber T>
std::string ToStringInv(T value, std::string_view format = {}) {
    return ToString(value, format, &Culture::Invariant());
}

extern template std::string ToString<int32_t>(int32_t, std::string_view, const Culture*);
extern template std::string ToString<uint32_t>(uint32_t, std::string_view, const Culture*);
extern template std::string ToString<int64_t>(int64_t, std::string_view, const Culture*);
extern template std::string ToString<uint64_t>(uint64_t, std::string_view, const Culture*);
extern template std::string ToString<float>(float, std::string_view, const Culture*);
extern template std::string ToString<double>(double, std::string_view, const Culture*);
extern template void AppendTo<int32_t>(std::string&, int32_t, std::string_view, const Culture*);
extern template void AppendTo<uint32_t>(std::string&, uint32_t, std::string_view, const Culture*);
extern template void AppendTo<int64_t>(std::string&, int64_t, std::string_view, const Culture*);
extern template void AppendTo<uint64_t>(std::string&, uint64_t, std::string_view, const Culture*);
extern template void AppendTo<float>(std::string&, float, std::string_view, const Culture*);
extern template void AppendTo<double>(std::string&, double, std::string_view, const Culture*);

}  // namespace text
