#pragma once
// The consent service: shows the consent dialog (a copy of the settings' dialog template at the scene root)
// until the player accepts it, once per installation; the acceptance is kept under "OttaroGDPR".
//
// The consent routine: with consent given it ends at once, silently. Otherwise it logs "Request GDPR", makes
// the dialog, gives it the settings' texts (none: the template keeps its own), waits, testing once per frame,
// until consent is given, and destroys the dialog. A dialog template that is not set or not registered, or
// one without a PrivacyPolicyController, ends the routine with a StartupError naming what is missing (the
// copy is destroyed).

#include "engine/core/Handle.h"
#include "ottaro/core/settings/PrivacyPolicySettings.h"
#include "ottaro/privacypolicy/IPrivacyPolicyService.h"

namespace OttaroSDK::Module::PrivacyPolicy {

class PrivacyPolicyController;

class PrivacyPolicyService : public IPrivacyPolicyService {
public:
    PrivacyPolicyService() = default;
    explicit PrivacyPolicyService(Core::ModuleSettings::PrivacyPolicySettings settings)
        : _privacyPolicySettings(std::move(settings)) {}

    void SetupNecessaryParameters(Core::ModuleSettings::PrivacyPolicySettings settings) {
        _privacyPolicySettings = std::move(settings);
    }

    // The settings' Android privacy-policy link.
    std::string PrivacyPolicyLink() const override;
    engine::Routine InitializeGDPR() override;
    // Writes 1 under "OttaroGDPR".
    void AcceptPrivacyPolicy() override;

    // Whether "OttaroGDPR" holds a non-zero value.
    static bool IsPrivacyPolicyAccepted();
    // The dialog shown now (none when no dialog is shown).
    PrivacyPolicyController* Dialog() const noexcept { return dialog_.Get(); }

private:
    PrivacyPolicyController& ShowDialog();

    Core::ModuleSettings::PrivacyPolicySettings _privacyPolicySettings;
    engine::Handle<PrivacyPolicyController> dialog_;
};

}  // namespace OttaroSDK::Module::PrivacyPolicy
