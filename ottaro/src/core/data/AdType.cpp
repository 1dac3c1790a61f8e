/*
 * Converts ad types to text and back; the two functions must list the same names for a round trip
 * to work.
 */
#include "ottaro/core/data/AdType.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

std::string ToString(AdType type) {
    switch (type) {
        case AdType::None:
            return "None";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Banner:
            return "Banner";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

std::optional<AdType> ParseAdType(std::string_view name) {
    if (name == "None")
        return AdType::None;
    if (name == "RewardedVideo")
        return AdType::RewardedVideo;
    if (name == "Interstitial")
        return AdType::Interstitial;
    if (name == "Banner")
        return AdType::Banner;
    // Matching is exact, so "banner" gives no value, and neither does the number that ToString
    // returns for a value without a name.
    return std::nullopt;
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
