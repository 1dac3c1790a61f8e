/*
 * Turns the names of banner positions and sizes into enum values for the settings loader. Matching
 * is exact and case-sensitive, and an unlisted name gives nullopt instead of a fallback, which
 * lets the loader report the bad value.
 */
#include "ottaro/core/settings/IronSourceSettings.h"

namespace OttaroSDK::Module::Core::ModuleSettings {

std::optional<IronSourceSdkBannerPosition> ParseIronSourceSdkBannerPosition(std::string_view name) {
    if (name == "Top")
        return IronSourceSdkBannerPosition::Top;
    if (name == "Bottom")
        return IronSourceSdkBannerPosition::Bottom;
    return std::nullopt;
}

std::optional<IronSourceSdkBannerSize> ParseIronSourceSdkBannerSize(std::string_view name) {
    if (name == "Banner")
        return IronSourceSdkBannerSize::Banner;
    if (name == "Large")
        return IronSourceSdkBannerSize::Large;
    if (name == "Rectangle")
        return IronSourceSdkBannerSize::Rectangle;
    if (name == "Smart")
        return IronSourceSdkBannerSize::Smart;
    return std::nullopt;
}

}  // namespace OttaroSDK::Module::Core::ModuleSettings
