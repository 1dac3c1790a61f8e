#pragma once
// engine::Color: an RGBA colour of four single-precision channels, normally in [0, 1], with the hex and name
// forms that rich-text tags and sprite swatches use.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }

    // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" (hex digits in either case) or one of the rich-text colour
    // names (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta,
    // maroon, navy, olive, orange, purple, red, silver, teal, white, yellow); nothing for any other text.
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBBAA", each channel clamped to [0, 1] and rounded to the nearest of 0..255.
    std::string ToHex() const;

    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color grey;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Channel by channel.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a);
    }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace engine
