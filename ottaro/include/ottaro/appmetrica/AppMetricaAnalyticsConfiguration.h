#pragma once
// The AppMetrica module's registration function: with its analytics switch on, creates the AppMetrica adapter
// (its client object made from the template "AppMetrica" under the facade's object when it starts) and
// appends it to the active analytics services.

namespace OttaroSDK::Module::AppMetricaSDK {

class AppMetricaAnalyticsConfiguration {
public:
    AppMetricaAnalyticsConfiguration() = delete;
    // Throws SettingsNotFoundError without the settings asset.
    static void Configure();
};

}  // namespace OttaroSDK::Module::AppMetricaSDK
