// libFuzzer target: number formatting and composite formats. The input is one selector byte (culture and
// number type), eight bytes of the number's bits and the format text; the format is used both as a number
// format and as a composite template. Bad formats throw FormatException, nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text/Composite.h"
#include "text/Culture.h"
#include "text/Format.h"

namespace {

constexpr const char* kCultures[] = {"", "en-US", "en-GB", "de-DE", "fr-FR", "ru-RU"};

template <class T>
T FromBits(const std::uint8_t* bits) {
    T value{};
    std::memcpy(&value, bits, sizeof(T));
    return value;
}

template <class T>
void FormatNumber(T value, std::string_view format, const text::Culture* culture) {
    try {
        (void)text::ToString(value, format, culture);
    } catch (const text::FormatException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    const std::uint8_t selector = data[0];
    const std::uint8_t* bits = data + 1;
    const std::string_view format(reinterpret_cast<const char*>(data + 9), size - 9);
    // Precisions and widths of millions are valid but only slow (the output is that long): left out.
    std::size_t digits = 0;
    for (const char c : format) {
        digits = (c >= '0' && c <= '9') ? digits + 1 : 0;
        if (digits > 5)
            return 0;
    }
    const text::Culture* culture = text::Culture::Find(kCultures[(selector >> 3) % std::size(kCultures)]);
    switch (selector & 7) {
        case 0:
            FormatNumber(FromBits<std::int32_t>(bits), format, culture);
            break;
        case 1:
            FormatNumber(FromBits<std::uint32_t>(bits), format, culture);
            break;
        case 2:
            FormatNumber(FromBits<std::int64_t>(bits), format, culture);
            break;
        case 3:
            FormatNumber(FromBits<std::uint64_t>(bits), format, culture);
            break;
        case 4:
            FormatNumber(FromBits<float>(bits), format, culture);
            break;
        default:
            FormatNumber(FromBits<double>(bits), format, culture);
            break;
    }
    try {
        (void)text::Format(culture, format, FromBits<std::int32_t>(bits), FromBits<float>(bits + 4),
                           FromBits<double>(bits), std::string_view("text"), true);
    } catch (const text::FormatException&) {
    }
    return 0;
}
