#pragma once
// The tracking module's registration function: with the core tracking switch on, creates the tracking service
// and stores it on the facade.

namespace OttaroSDK::Module::AppTrackingTransparency {

class AttServiceConfiguration {
public:
    AttServiceConfiguration() = delete;
    // Throws SettingsNotFoundError without the settings asset.
    static void Configure();
};

}  // namespace OttaroSDK::Module::AppTrackingTransparency
