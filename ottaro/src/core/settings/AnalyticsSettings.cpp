/*
 * Keeps one switch per analytics service and the shared list of active ones. Each setter passes
 * its flag, the new value and the flag's own event to ChangeSwitch, while IsAnyAnalyticsEnabled
 * combines the flags. The list is separate from the flags: configuration code such as
 * AppsFlyerAnalyticsConfiguration reads a flag and appends its service.
 */
#include "ottaro/core/settings/AnalyticsSettings.h"

#include "ottaro/core/data/IAnalytics.h"
#include "ottaro/core/settings/SettingsSwitch.h"

namespace OttaroSDK::Module::Core::ModuleSettings {

void AnalyticsSettings::IsFacebookEnabled(bool value) {
    ChangeSwitch(_isFacebookEnabled, value, OnFacebookAnalyticsAvailabilityValueChange);
}
void AnalyticsSettings::IsGameAnalyticsEnabled(bool value) {
    ChangeSwitch(_isGameAnalyticsEnabled, value, OnGameAnalyticsAvailabilityValueChange);
}
void AnalyticsSettings::IsAppMetricaEnabled(bool value) {
    ChangeSwitch(_isAppMetricaEnabled, value, OnAppMetricaAvailabilityValueChange);
}
void AnalyticsSettings::IsAppsFlyerEnabled(bool value) {
    ChangeSwitch(_isAppsFlyerEnabled, value, OnAppsFlyerAvailabilityValueChange);
}
void AnalyticsSettings::IsFirebaseEnabled(bool value) {
    ChangeSwitch(_isFirebaseEnabled, value, OnFirebaseAvailabilityValueChange);
}
void AnalyticsSettings::IsQuorvanEnabled(bool value) {
    ChangeSwitch(_isQuorvanEnabled, value, OnQuorvanAvailabilityValueChange);
}

// A new switch has to be added here too, or it will not count when it is the only one on.
bool AnalyticsSettings::IsAnyAnalyticsEnabled() const noexcept {
    return _isFacebookEnabled || _isGameAnalyticsEnabled || _isAppMetricaEnabled || _isAppsFlyerEnabled ||
           _isFirebaseEnabled || _isQuorvanEnabled;
}

std::vector<std::shared_ptr<Data::Analytics::IAnalytics>>& AnalyticsSettings::ActiveAnalyticsService() {
    // The shared pointers keep each listed service alive until it is removed or the program ends.
    static std::vector<std::shared_ptr<Data::Analytics::IAnalytics>> services;
    return services;
}

}  // namespace OttaroSDK::Module::Core::ModuleSettings
