/*
 * Holds the AppLovin MAX configuration as blocks that are read-only to the rest of the program.
 * The public methods only hand out stored values, and the private fields are open to SettingsFile
 * through friendship. Ad-unit ids are looked up by ad type through AppLovinSdkSettings, and the
 * caller then picks the iOS or Android id from the entry.
 */
#pragma once
// The AppLovin MAX settings: SDK key, one ad-unit entry per ad type, banner position and background, and the
// AdMob application ids (none in a fresh block). Keys and ids are deployment data, empty by default.

#include "ottaro/core/data/AdType.h"
#include "ottaro/core/data/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core::ModuleSettings {

enum class BannerPosition : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};
// An empty result marks an unknown name, which could not be told apart from TopLeft if 0 were
// returned.
std::optional<BannerPosition> ParseBannerPosition(std::string_view name);

class AdMobSettings {
public:
    const std::string& AdMobIosAppID() const noexcept { return _adMobIosAppID; }
    const std::string& ADMobAndroidAppId() const noexcept { return _aDMobAndroidAppId; }

private:
    friend class OttaroSDK::SettingsFile;
    std::string _adMobIosAppID;
    std::string _aDMobAndroidAppId;
};

// There is no default constructor, so an entry cannot exist without its ad type; both ids start
// empty.
class AdModuleSettings {
public:
    explicit AdModuleSettings(Data::Advertising::AdType adType) : _adType(adType) {}

    Data::Advertising::AdType AdType() const noexcept { return _adType; }
    const std::string& IosModuleID() const noexcept { return _iosModuleID; }
    const std::string& AndroidModuleId() const noexcept { return _androidModuleId; }

private:
    friend class OttaroSDK::SettingsFile;
    Data::Advertising::AdType _adType;
    std::string _iosModuleID;
    std::string _androidModuleId;
};

class AppLovinSdkSettings {
public:
    AppLovinSdkSettings();

    const std::string& SdkKey() const noexcept { return _sdkKey; }
    const std::vector<AdModuleSettings>& AdModulesSettings() const noexcept { return _adModulesSettings; }
    ModuleSettings::BannerPosition AppLovinBannerPosition() const noexcept { return _appLovinBannerPosition; }
    const Data::Color& BannerBackgroundColor() const noexcept { return _bannerBackgroundColor; }
    const std::optional<AdMobSettings>& AdMobAppLovinSettings() const noexcept { return _adMobSettings; }

    // The first entry for `adType`, or none.
    const AdModuleSettings* GetAdModuleSettingsForAdType(Data::Advertising::AdType adType) const noexcept;

private:
    friend class OttaroSDK::SettingsFile;
    std::string _sdkKey;
    // GetAdModuleSettingsForAdType returns a pointer to an element of this vector, so the pointer
    // must not be kept across a change to the list.
    std::vector<AdModuleSettings> _adModulesSettings;
    ModuleSettings::BannerPosition _appLovinBannerPosition = ModuleSettings::BannerPosition::BottomCenter;
    // All four channels default to 0, which is black with zero alpha.
    Data::Color _bannerBackgroundColor;
    // An empty optional means there is no AdMob block, which differs from a block whose ids are
    // empty; test it before dereferencing.
    std::optional<AdMobSettings> _adMobSettings;
};

}  // namespace OttaroSDK::Module::Core::ModuleSettings
