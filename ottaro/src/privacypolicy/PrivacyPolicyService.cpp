/*
 * Asks the player for consent and remembers the answer as an integer preference. InitializeGDPR
 * ends at once when the flag is set; otherwise it shows a dialog, waits until the flag reads as
 * accepted and destroys the dialog. AcceptPrivacyPolicy sets that flag, so accepting and waiting
 * are linked through PlayerPrefs. The template name comes from _privacyPolicySettings, which must
 * be filled before InitializeGDPR runs.
 */
#include "ottaro/privacypolicy/PrivacyPolicyService.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/platform/PlayerPrefs.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/Exceptions.h"
#include "ottaro/privacypolicy/PrivacyPolicyConstants.h"
#include "ottaro/privacypolicy/PrivacyPolicyController.h"

namespace OttaroSDK::Module::PrivacyPolicy {

std::string PrivacyPolicyService::PrivacyPolicyLink() const {
    return _privacyPolicySettings.AndroidPrivacyPolicyLink();
}

void PrivacyPolicyService::AcceptPrivacyPolicy() {
    engine::PlayerPrefs::SetInt(PrivacyPolicyConstants::GdprKey, 1);
}

bool PrivacyPolicyService::IsPrivacyPolicyAccepted() {
    // A missing key reads as 0, so a new player counts as not having accepted.
    return engine::PlayerPrefs::GetInt(PrivacyPolicyConstants::GdprKey, 0) != 0;
}

engine::Routine PrivacyPolicyService::InitializeGDPR() {
    if (IsPrivacyPolicyAccepted())
        co_return;
    Ottaro::LogInfo("Request GDPR");
    PrivacyPolicyController& dialog = ShowDialog();
    dialog_ = &dialog;
    dialog.SetTexts(Ottaro::RequiredSettings().PrivacyPolicySettings().PrivacyPolicyTexts);
    co_await engine::WaitUntil([] { return IsPrivacyPolicyAccepted(); });
    // The dialog may have gone during the wait, so it is looked up again through dialog_ instead
    // of using the reference taken before the wait.
    if (PrivacyPolicyController* shown = dialog_.Get())
        engine::Destroy(shown->gameObject());
    dialog_ = nullptr;
}

PrivacyPolicyController& PrivacyPolicyService::ShowDialog() {
    const std::string& templateName = _privacyPolicySettings.PrivacyPolicyPrefab();
    if (templateName.empty()) {
        throw StartupError(
            "the consent dialog is switched on but the settings name no dialog template "
            "(_privacyPolicySettings._privacyPolicyPrefab is empty)");
    }
    const engine::Template original = engine::Runtime::Current().FindTemplate(templateName);
    if (!original) {
        throw StartupError("the consent dialog is switched on but its template \"" + templateName +
                           "\" is not registered");
    }
    engine::GameObject& copy = engine::Instantiate(original);
    PrivacyPolicyController* controller = copy.GetComponent<PrivacyPolicyController>();
    if (controller == nullptr) {
        // The copy already exists here, so it is destroyed before the throw; otherwise a dialog
        // without a controller would stay behind.
        engine::Destroy(copy);
        throw StartupError("the consent dialog template \"" + templateName +
                           "\" has no PrivacyPolicyController on its root object");
    }
    return *controller;
}

}  // namespace OttaroSDK::Module::PrivacyPolicy
