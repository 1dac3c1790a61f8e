// SoftFloat's text forms: the bits are handed unchanged, as a hardware single, to the text library's number
// formatting; the digits, the NaN and infinity words and the culture rules are that library's.
#include <Pellum/Mathematics/SoftFloat.h>

#include <text/Culture.h>
#include <text/Format.h>

namespace Pellum::Mathematics {

std::string SoftFloat::ToString() const {
    return ToString(std::string_view{}, nullptr);
}

std::string SoftFloat::ToString(std::string_view format) const {
    return ToString(format, nullptr);
}

std::string SoftFloat::ToString(const text::Culture* provider) const {
    return ToString(std::string_view{}, provider);
}

std::string SoftFloat::ToString(std::string_view format, const text::Culture* provider) const {
    return text::ToString(static_cast<float>(*this), format, provider);
}

std::string SoftFloat::ToStringInv() const {
    return ToString(std::string_view{}, &text::Culture::Invariant());
}

}  // namespace Pellum::Mathematics
