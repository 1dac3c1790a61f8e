/*
 * Converts a colour with float channels to "#RRGGBB" text; for example, 1, 0.5 and 0 give
 * "#FF8000".
 */
#include "ottaro/core/logging/LogColor.h"

#include <cmath>

#include <fmt/format.h>

namespace OttaroSDK::Module::Core::Logging {

namespace {
int ChannelByte(float channel) {
    // NaN would pass both clamps, as comparisons with it are false, and converting it to int is
    // undefined.
    if (std::isnan(channel))
        return 0;
    float clamped = channel;
    if (clamped < 0.0f)
        clamped = 0.0f;
    if (clamped > 1.0f)
        clamped = 1.0f;
    const float scaled = clamped * 255.0f;
    return static_cast<int>(std::nearbyint(scaled));
}
}  // namespace

std::string LogColor::ColorToHex(const Data::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b));
}

}  // namespace OttaroSDK::Module::Core::Logging
