#pragma once
// The GameAnalytics module's registration function: with its analytics switch on, creates the GameAnalytics
// adapter (its client object made from the template "GameAnalytics" under the facade's object when it starts)
// and appends it to the active analytics services.

namespace OttaroSDK::Module::GameAnalyticsSDK {

class GameAnalyticsConfiguration {
public:
    GameAnalyticsConfiguration() = delete;
    // Throws SettingsNotFoundError without the settings asset.
    static void Configure();
};

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
