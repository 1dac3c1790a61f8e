/*
 * Formats a duration as [-][days.]hh:mm:ss with an optional seven-digit fraction; the days and the
 * fraction appear only when they are not zero.
 */
#include "ottaro/core/TimeSpanText.h"

#include <fmt/format.h>

#include <cstdint>

namespace OttaroSDK::Module::Core {

std::string FormatTimeSpan(std::chrono::microseconds span) {
    const std::int64_t count = span.count();
    // The magnitude in unsigned arithmetic, so that the most negative span has one too.
    const std::uint64_t magnitude =
        count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    constexpr std::uint64_t kPerSecond = 1000000;
    const std::uint64_t micros = magnitude % kPerSecond;
    const std::uint64_t totalSeconds = magnitude / kPerSecond;
    const std::uint64_t seconds = totalSeconds % 60;
    const std::uint64_t minutes = (totalSeconds / 60) % 60;
    const std::uint64_t hours = (totalSeconds / 3600) % 24;
    const std::uint64_t days = totalSeconds / 86400;

    std::string text = count < 0 ? "-" : "";
    if (days > 0)
        text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    // The fraction has seven digits, one more than microseconds need, hence the factor of ten. A
    // span of -90061.5 seconds gives "-1.01:01:01.5000000".
    if (micros > 0)
        text += fmt::format(".{:07}", micros * 10);
    return text;
}

}  // namespace OttaroSDK::Module::Core
