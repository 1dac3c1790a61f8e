#pragma once
// The Facebook module's registration function: with its analytics switch on, creates the Facebook adapter and
// appends it to the active analytics services.

namespace OttaroSDK::Module::GameAnalyticsSDK {

class FacebookAnalyticsConfiguration {
public:
    FacebookAnalyticsConfiguration() = delete;
    // Throws SettingsNotFoundError without the settings asset.
    static void Configure();
};

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
