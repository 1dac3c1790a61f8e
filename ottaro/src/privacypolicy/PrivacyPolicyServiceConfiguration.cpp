/*
 * Creates the consent service and registers it with the package, but only when the core settings
 * enable it. The service receives its settings before registration, so it is never registered
 * unconfigured.
 */
#include "ottaro/privacypolicy/PrivacyPolicyServiceConfiguration.h"

#include "ottaro/Ottaro.h"
#include "ottaro/privacypolicy/PrivacyPolicyService.h"

namespace OttaroSDK::Module::PrivacyPolicy {

void PrivacyPolicyServiceConfiguration::Configure() {
    const Settings& settings = Ottaro::RequiredSettings();
    if (!settings.CoreSettings().IsPrivacyPolicyEnabled())
        return;
    auto service = std::make_shared<PrivacyPolicyService>();
    service->SetupNecessaryParameters(settings.PrivacyPolicySettings());
    Ottaro::PrivacyPolicyService(std::move(service));
}

}  // namespace OttaroSDK::Module::PrivacyPolicy
