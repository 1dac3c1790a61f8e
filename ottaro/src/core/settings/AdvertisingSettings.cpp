/*
 * Keeps the switches for the ad sources and the list of active ad services. The setters change a
 * flag through ChangeSwitch, which also gets the event for that flag.
 */
#include "ottaro/core/settings/AdvertisingSettings.h"

#include "ottaro/core/settings/SettingsSwitch.h"

namespace OttaroSDK::Module::Core::ModuleSettings {

void AdvertisingSettings::IsEditorAdsEnabled(bool value) {
    ChangeSwitch(_isEditorAdsEnabled, value, OnEditorAdsAvailabilityStatusChanged);
}
void AdvertisingSettings::IsIronSourceEnabled(bool value) {
    ChangeSwitch(_isIronSourceEnabled, value, OnIronSourceAdsAvailabilityStatusChanged);
}
void AdvertisingSettings::IsAppLovinEnabled(bool value) {
    ChangeSwitch(_isAppLovinEnabled, value, OnAppLovinAdsAvailabilityStatusChanged);
}

// Looks at the three source switches only; the supported ad types in _supportedAdModules play no
// part.
bool AdvertisingSettings::IsAnyAdsEnabled() const noexcept {
    return _isAppLovinEnabled || _isIronSourceEnabled || _isEditorAdsEnabled;
}

bool AdvertisingSettings::IsAdTypeEnabled(AdType adType) const noexcept {
    return Data::Advertising::HasAll(_supportedAdModules, adType);
}

std::vector<std::shared_ptr<Data::Advertising::IAdvertisingService>>&
AdvertisingSettings::ActiveAdvertisingService() {
    // Created on the first call and shared by all settings objects; callers get the list itself,
    // so their changes are seen everywhere.
    static std::vector<std::shared_ptr<Data::Advertising::IAdvertisingService>> services;
    return services;
}

}  // namespace OttaroSDK::Module::Core::ModuleSettings
