#pragma once
// The one number-to-text rule of the screens: thousands are divided out and shown with a magnitude suffix
// ("1.5a" for 1500, "2b" for two million).

#include <array>
#include <string>
#include <string_view>

namespace ValueFormatter {

// One magnitude: values from `Threshold` on are shown divided by it, followed by `Suffix`.
struct DigitsPostfix {
    int Threshold;
    std::string_view Suffix;
};

// The magnitudes in ascending order: 1 (no suffix), 1000 "a", 1000000 "b", 1000000000 "c".
inline constexpr std::array<DigitsPostfix, 4> _digitsPostfixes{{
    {1, ""},
    {1000, "a"},
    {1000000, "b"},
    {1000000000, "c"},
}};

// `value` divided by the largest threshold it reaches (single precision), formatted with the numeric format
// string `format` ("F2", "F0", ...) in the current culture, followed by that threshold's suffix. Values below
// the second threshold, negative ones included, are shown undivided with no suffix.
std::string Format(float value, std::string_view format);

}  // namespace ValueFormatter
