/*
 * Holds per-platform app keys, a banner position and size, and an optional AdMob block whose type
 * is reused from the AppLovin settings. The public side is read-only, and SettingsFile reaches the
 * private fields as a friend.
 */
#pragma once
// The IronSource settings. There is no IronSource service in this build and nothing reads this block; it is
// kept so the settings file carries it.

#include "ottaro/core/settings/AppLovinSdkSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core::ModuleSettings {

// No position has the value 0, so a zero-initialised or zero-cast value matches neither name.
enum class IronSourceSdkBannerPosition : std::int32_t { Top = 1, Bottom = 2 };
enum class IronSourceSdkBannerSize : std::int32_t { Banner = 0, Large = 1, Rectangle = 2, Smart = 3 };
std::optional<IronSourceSdkBannerPosition> ParseIronSourceSdkBannerPosition(std::string_view name);
std::optional<IronSourceSdkBannerSize> ParseIronSourceSdkBannerSize(std::string_view name);

class IronSourceSettings {
public:
    const std::string& IronSourceIosAppKey() const noexcept { return _ironSourceIosAppKey; }
    const std::string& IronSourceAndroidAppKey() const noexcept { return _ironSourceAndroidAppKey; }
    IronSourceSdkBannerPosition BannerPosition() const noexcept { return _bannerPosition; }
    IronSourceSdkBannerSize BannerSize() const noexcept { return _bannerSize; }
    // The namespace prefix is needed because the method is named like the type it returns and
    // hides it inside the class.
    const std::optional<ModuleSettings::AdMobSettings>& AdMobSettings() const noexcept {
        return _adMobSettings;
    }

private:
    friend class OttaroSDK::SettingsFile;
    std::string _ironSourceIosAppKey;
    std::string _ironSourceAndroidAppKey;
    // A fresh block asks for a Smart banner at the Bottom.
    IronSourceSdkBannerPosition _bannerPosition = IronSourceSdkBannerPosition::Bottom;
    IronSourceSdkBannerSize _bannerSize = IronSourceSdkBannerSize::Smart;
    std::optional<ModuleSettings::AdMobSettings> _adMobSettings;
};

}  // namespace OttaroSDK::Module::Core::ModuleSettings
