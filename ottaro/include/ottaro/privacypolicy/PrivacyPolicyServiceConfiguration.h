#pragma once
// The consent module's registration function: with the core privacy switch on, creates the consent service
// with the settings' privacy-policy block and stores it on the facade.

namespace OttaroSDK::Module::PrivacyPolicy {

class PrivacyPolicyServiceConfiguration {
public:
    PrivacyPolicyServiceConfiguration() = delete;
    // Throws SettingsNotFoundError without the settings asset.
    static void Configure();
};

}  // namespace OttaroSDK::Module::PrivacyPolicy
