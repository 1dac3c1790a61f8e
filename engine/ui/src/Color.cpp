/*
 * Converts colors from and to text. Parse accepts a hash sign with 3, 4, 6 or 8 hex digits, or a
 * name from the table, and scales 0..255 channels to 0..1. ToHex goes the other way and writes
 * eight digits, a form that Parse reads back.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // The negative result marks a character that is no hex digit; Parse relies on it to reject bad
    // text.
    return -1;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names are lower case and compared exactly, so "Red" is not found. Keep the array size equal to
// the number of rows: a larger one adds rows with an empty name, which empty text would match.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00FFFFu},   {"black", 0x000000u},     {"blue", 0x0000FFu},    {"brown", 0xA52A2Au},
    {"cyan", 0x00FFFFu},   {"darkblue", 0x0000A0u},  {"fuchsia", 0xFF00FFu}, {"green", 0x008000u},
    {"grey", 0x808080u},   {"lightblue", 0xADD8E6u}, {"lime", 0x00FF00u},    {"magenta", 0xFF00FFu},
    {"maroon", 0x800000u}, {"navy", 0x000080u},      {"olive", 0x808000u},   {"orange", 0xFFA500u},
    {"purple", 0x800080u}, {"red", 0xFF0000u},       {"silver", 0xC0C0C0u},  {"teal", 0x008080u},
    {"white", 0xFFFFFFu},  {"yellow", 0xFFFF00u},
}};

float Channel(int byte) {
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view digits = text.substr(1);
        // Checking all characters up front means the conversions below never compute with -1.
        for (char c : digits)
            if (HexDigit(c) < 0)
                return std::nullopt;
        if (digits.size() == 6 || digits.size() == 8) {
            // Alpha starts at 255, so six digits give an opaque color.
            std::array<int, 4> bytes{0, 0, 0, 255};
            for (std::size_t i = 0; i < digits.size() / 2; ++i)
                bytes[i] = HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
            return Color(Channel(bytes[0]), Channel(bytes[1]), Channel(bytes[2]), Channel(bytes[3]));
        }
        if (digits.size() == 3 || digits.size() == 4) {
            std::array<int, 4> bytes{0, 0, 0, 255};
            // Multiplying by 17 doubles the digit: F becomes 15 * 17 = 255 and 8 becomes 136, the
            // same as 88 in the long form.
            for (std::size_t i = 0; i < digits.size(); ++i)
                bytes[i] = HexDigit(digits[i]) * 17;
            return Color(Channel(bytes[0]), Channel(bytes[1]), Channel(bytes[2]), Channel(bytes[3]));
        }
        return std::nullopt;
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == text) {
            // For orange, 0xFFA500, the three shifts give 255, 165 and 0.
            const int red = static_cast<int>((named.rgb >> 16) & 0xFFu);
            const int green = static_cast<int>((named.rgb >> 8) & 0xFFu);
            const int blue = static_cast<int>(named.rgb & 0xFFu);
            return Color(Channel(red), Channel(green), Channel(blue), 1.0f);
        }
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    auto byte = [](float channel) {
        // Clamping keeps each channel within two hex digits, and NaN is written as 00.
        const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
        const float scaled = clamped * 255.0f;
        // Rounds to nearest, halves upwards: 0.5 scales to 127.5 and is written as 80, which is
        // 128.
        return static_cast<unsigned>(std::lround(scaled));
    };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
