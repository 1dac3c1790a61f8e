/*
 * Gathers the settings blocks into one object that owns them by value and hands each out by
 * reference. SettingsFile fills the private blocks from JSON; afterwards code reads or changes
 * them through paired accessors, one mutable and one const. The accessors neither validate, lock
 * nor notify, so a write through a mutable reference lands directly in the block this object
 * holds. The references stay valid only as long as the Settings object itself.
 */
#pragma once
// The package's whole configuration: one asset made of settings blocks, shipped as the data file
// "Ottaro/OttaroSDKSettings.json" in the content folder (see SettingsFile for its form). Keys, application
// ids and ad-unit ids are deployment data.

#include "ottaro/core/settings/AdvertisingSettings.h"
#include "ottaro/core/settings/AnalyticsSettings.h"
#include "ottaro/core/settings/AppLovinSdkSettings.h"
#include "ottaro/core/settings/CoreSettings.h"
#include "ottaro/core/settings/FirebaseSettings.h"
#include "ottaro/core/settings/IronSourceSettings.h"
#include "ottaro/core/settings/LoggingSettings.h"
#include "ottaro/core/settings/PrivacyPolicySettings.h"
#include "ottaro/core/settings/ServiceKeysSettings.h"

namespace OttaroSDK {

// Most accessors carry the same name as the type they return, and inside the class that name means
// the function. The types are therefore written with their namespace path; shortening one to its
// bare name would not compile.
class Settings {
public:
    // clang-format off
    Module::Core::CoreSettings& CoreSettings() noexcept { return _coreSettings; }
    // Chosen when the Settings is const, as with the reference from
    // AbstractDebugSettingsPanel::PackageSettings, so such readers cannot alter a block.
    const Module::Core::CoreSettings& CoreSettings() const noexcept { return _coreSettings; }
    Module::Core::ModuleSettings::PrivacyPolicySettings& PrivacyPolicySettings() noexcept { return _privacyPolicySettings; }
    const Module::Core::ModuleSettings::PrivacyPolicySettings& PrivacyPolicySettings() const noexcept { return _privacyPolicySettings; }
    Module::Core::ModuleSettings::LoggingSettings& LoggingSettings() noexcept { return _loggingSettings; }
    const Module::Core::ModuleSettings::LoggingSettings& LoggingSettings() const noexcept { return _loggingSettings; }
    Module::Core::ModuleSettings::AnalyticsSettings& AnalyticsSettings() noexcept { return _analyticsSettings; }
    const Module::Core::ModuleSettings::AnalyticsSettings& AnalyticsSettings() const noexcept { return _analyticsSettings; }
    // FacebookAnalytics::SetUpNecessaryParameters takes this block by value, so passing the
    // reference on hands over a copy, and later edits here do not reach that copy.
    Module::Core::ModuleSettings::FacebookSDKSettings& FacebookSDKSettings() noexcept { return _facebookSDKSettings; }
    const Module::Core::ModuleSettings::FacebookSDKSettings& FacebookSDKSettings() const noexcept { return _facebookSDKSettings; }
    Module::Core::ModuleSettings::GameAnalyticsSettings& GameAnalyticsSettings() noexcept { return _gameAnalyticsSettings; }
    const Module::Core::ModuleSettings::GameAnalyticsSettings& GameAnalyticsSettings() const noexcept { return _gameAnalyticsSettings; }
    Module::Core::ModuleSettings::AppMetricaSettings& AppMetricaSettings() noexcept { return _appMetricaSettings; }
    const Module::Core::ModuleSettings::AppMetricaSettings& AppMetricaSettings() const noexcept { return _appMetricaSettings; }
    Module::Core::ModuleSettings::FirebaseSettings& FirebaseSettings() noexcept { return _firebaseSettings; }
    const Module::Core::ModuleSettings::FirebaseSettings& FirebaseSettings() const noexcept { return _firebaseSettings; }
    Module::Core::ModuleSettings::AppsFlyerSettings& AppsFlyerSettings() noexcept { return _appsFlyerSettings; }
    const Module::Core::ModuleSettings::AppsFlyerSettings& AppsFlyerSettings() const noexcept { return _appsFlyerSettings; }
    Module::Core::ModuleSettings::QuorvanSettings& QuorvanSettings() noexcept { return _quorvanSettings; }
    const Module::Core::ModuleSettings::QuorvanSettings& QuorvanSettings() const noexcept { return _quorvanSettings; }
    // The mutable form matters beyond loading: the Audience Network registration puts its adapter
    // into the advertising settings, and must do so before the AppLovin MAX registration takes it.
    Module::Core::ModuleSettings::AdvertisingSettings& AdvertisingSettings() noexcept { return _advertisingSettings; }
    const Module::Core::ModuleSettings::AdvertisingSettings& AdvertisingSettings() const noexcept { return _advertisingSettings; }
    Module::Core::ModuleSettings::IronSourceSettings& IronSourceSettings() noexcept { return _ironSourceSettings; }
    const Module::Core::ModuleSettings::IronSourceSettings& IronSourceSettings() const noexcept { return _ironSourceSettings; }
    Module::Core::ModuleSettings::AppLovinSdkSettings& AppLovinSdkSettings() noexcept { return appLovinSdkSettings; }
    const Module::Core::ModuleSettings::AppLovinSdkSettings& AppLovinSdkSettings() const noexcept { return appLovinSdkSettings; }
    // clang-format on

    bool IsDebug() const noexcept { return false; }

private:
    // Gives the file reader access to the private fields, whose names double as the keys of the
    // JSON object.
    friend class SettingsFile;

    // Blocks start default-constructed, and keys missing from the file leave them so. A file
    // holding only "_loggingSettings" parses under UseDefaults with the other twelve blocks at
    // their defaults, while under Fail it is an error.
    Module::Core::CoreSettings _coreSettings;
    Module::Core::ModuleSettings::PrivacyPolicySettings _privacyPolicySettings;
    Module::Core::ModuleSettings::LoggingSettings _loggingSettings;
    Module::Core::ModuleSettings::AnalyticsSettings _analyticsSettings;
    Module::Core::ModuleSettings::FacebookSDKSettings _facebookSDKSettings;
    Module::Core::ModuleSettings::GameAnalyticsSettings _gameAnalyticsSettings;
    Module::Core::ModuleSettings::AppMetricaSettings _appMetricaSettings;
    Module::Core::ModuleSettings::FirebaseSettings _firebaseSettings;
    Module::Core::ModuleSettings::AppsFlyerSettings _appsFlyerSettings;
    Module::Core::ModuleSettings::QuorvanSettings _quorvanSettings;
    Module::Core::ModuleSettings::AdvertisingSettings _advertisingSettings;
    Module::Core::ModuleSettings::IronSourceSettings _ironSourceSettings;
    // Has no leading underscore, unlike its neighbours, and its key in the file is likewise
    // "appLovinSdkSettings"; renaming it for consistency must not change the key that shipped
    // files use.
    Module::Core::ModuleSettings::AppLovinSdkSettings appLovinSdkSettings;
};

}  // namespace OttaroSDK
