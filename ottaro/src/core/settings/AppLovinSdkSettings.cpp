/*
 * Maps banner position names to enum values and holds the per-format ad entries of the AppLovin
 * settings. The constructor seeds the entries, and lookups scan them by ad type.
 */
#include "ottaro/core/settings/AppLovinSdkSettings.h"

namespace OttaroSDK::Module::Core::ModuleSettings {

std::optional<BannerPosition> ParseBannerPosition(std::string_view name) {
    static constexpr std::pair<std::string_view, BannerPosition> kNames[] = {
        {"TopLeft", BannerPosition::TopLeft},         {"TopCenter", BannerPosition::TopCenter},
        {"TopRight", BannerPosition::TopRight},       {"Centered", BannerPosition::Centered},
        {"CenterLeft", BannerPosition::CenterLeft},   {"CenterRight", BannerPosition::CenterRight},
        {"BottomLeft", BannerPosition::BottomLeft},   {"BottomCenter", BannerPosition::BottomCenter},
        {"BottomRight", BannerPosition::BottomRight},
    };
    // The match is exact and case-sensitive: "TopLeft" is found, "topleft" falls through to
    // nullopt.
    for (const auto& [text, value] : kNames)
        if (text == name)
            return value;
    return std::nullopt;
}

AppLovinSdkSettings::AppLovinSdkSettings() {
    using Data::Advertising::AdType;
    _adModulesSettings.emplace_back(AdType::Banner);
    _adModulesSettings.emplace_back(AdType::Interstitial);
    _adModulesSettings.emplace_back(AdType::RewardedVideo);
}

// The pointer refers into _adModulesSettings, so replacing or growing that list invalidates it.
// Null is possible even for the seeded types, since the settings loader can replace the whole
// list.
const AdModuleSettings* AppLovinSdkSettings::GetAdModuleSettingsForAdType(
    Data::Advertising::AdType adType) const noexcept {
    for (const auto& entry : _adModulesSettings)
        if (entry.AdType() == adType)
            return &entry;
    return nullptr;
}

}  // namespace OttaroSDK::Module::Core::ModuleSettings
