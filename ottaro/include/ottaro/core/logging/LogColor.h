#pragma once
// Colours for rich-text log lines, as hex codes.

#include "ottaro/core/data/Color.h"

#include <string>
#include <string_view>

namespace OttaroSDK::Module::Core::Logging {

namespace LogColor {
inline constexpr std::string_view Red = "#FF0000";
inline constexpr std::string_view Black = "#000000";
inline constexpr std::string_view Blue = "#0000FF";
inline constexpr std::string_view Green = "#00FF00";
inline constexpr std::string_view Cyan = "#00FFFF";
inline constexpr std::string_view Gray = "#808080";
inline constexpr std::string_view Magenta = "#FF00FF";
inline constexpr std::string_view White = "#FFFFFF";
inline constexpr std::string_view Yellow = "#FFEB04";

// "#RRGGBB": each channel clamped to [0, 1], scaled to 0..255 and rounded to nearest (ties to even), as two
// upper-case hex digits; alpha is dropped.
std::string ColorToHex(const Data::Color& color);
}  // namespace LogColor

}  // namespace OttaroSDK::Module::Core::Logging
