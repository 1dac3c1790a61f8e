/*
 * Setters for the four module switches. Each passes its field, the new value and its own event to
 * the shared ChangeSwitch helper, so storing and notifying follow one rule for all of them.
 */
#include "ottaro/core/settings/CoreSettings.h"

#include "ottaro/core/settings/SettingsSwitch.h"

namespace OttaroSDK::Module::Core {

void CoreSettings::IsPrivacyPolicyEnabled(bool value) {
    ChangeSwitch(_isPrivacyPolicyEnabled, value, OnPrivacyPolicyAvailabilityStatusChanged);
}
void CoreSettings::IsAttEnabled(bool value) {
    ChangeSwitch(_isAttEnabled, value, OnAttAvailabilityStatusChanged);
}
void CoreSettings::IsAnalyticsEnabled(bool value) {
    ChangeSwitch(_isAnalyticsEnabled, value, OnAnalyticsModuleAvailabilityStatusChanged);
}
void CoreSettings::IsAdvertisingEnabled(bool value) {
    ChangeSwitch(_isAdvertisingEnabled, value, OnAdvertisingModuleAvailabilityStatusChanged);
}

}  // namespace OttaroSDK::Module::Core
