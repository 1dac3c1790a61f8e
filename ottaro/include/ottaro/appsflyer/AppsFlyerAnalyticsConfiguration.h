#pragma once
// The AppsFlyer module's registration function: with its analytics switch on, creates the AppsFlyer adapter
// (the facade receives its client's conversion data) and appends it to the active analytics services.

namespace OttaroSDK::Module::AppsFlyerSDK::Analytics {

class AppsFlyerAnalyticsConfiguration {
public:
    AppsFlyerAnalyticsConfiguration() = delete;
    // Throws SettingsNotFoundError without the settings asset.
    static void Configure();
};

}  // namespace OttaroSDK::Module::AppsFlyerSDK::Analytics
