/*
 * Drives the privacy policy dialog: it fills the labels, opens the policy link and passes the
 * acceptance to the consent service. Awake subscribes to the two buttons and OnDestroy
 * unsubscribes. The service is fetched from the facade on each click instead of being stored.
 * PressPrivacyPolicyAcceptButton finds an open dialog and clicks its accept button through the
 * input driver.
 */
#include "ottaro/privacypolicy/PrivacyPolicyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "ottaro/Ottaro.h"
#include "ottaro/privacypolicy/IPrivacyPolicyService.h"

namespace OttaroSDK::Module::PrivacyPolicy {

namespace {
// The link as it may appear in a log line: control characters shown as '?'.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is
        // signed and would turn into '?' too. A line break is replaced, an accented letter is
        // kept.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    return out;
}
}  // namespace

PrivacyPolicyController::PrivacyPolicyController(References references)
    : _linkButton(references.linkButton),
      _acceptButton(references.acceptButton),
      _headerText(references.headerText),
      _descriptionText(references.descriptionText),
      _linkText(references.linkText),
      _acceptButtonText(references.acceptButtonText) {}

void PrivacyPolicyController::Awake() {
    if (engine::Button* link = _linkButton.Get())
        linkClick_ = link->onClick.Add(this, &PrivacyPolicyController::OpenPrivatePolicyLink);
    if (engine::Button* accept = _acceptButton.Get())
        acceptClick_ = accept->onClick.Add(this, &PrivacyPolicyController::AcceptPrivatePolicy);
}

void PrivacyPolicyController::OnDestroy() {
    // The buttons may be destroyed before the dialog, so each handle is resolved again before use.
    if (engine::Button* link = _linkButton.Get())
        link->onClick.Remove(linkClick_);
    if (engine::Button* accept = _acceptButton.Get())
        accept->onClick.Remove(acceptClick_);
    linkClick_ = {};
    acceptClick_ = {};
}

void PrivacyPolicyController::SetTexts(
    const std::optional<Core::Data::PrivacyPolicy::PrivacyPolicyTexts>& texts) {
    // Without texts the labels keep what they already show.
    if (!texts)
        return;
    if (engine::Label* label = _headerText.Get())
        label->text(texts->Header());
    if (engine::Label* label = _descriptionText.Get())
        label->text(texts->Description());
    if (engine::Label* label = _linkText.Get())
        label->text(texts->Link());
    if (engine::Label* label = _acceptButtonText.Get())
        label->text(texts->AcceptButton());
}

void PrivacyPolicyController::AcceptPrivatePolicy() {
    const auto service = Ottaro::PrivacyPolicyService();
    if (!service) {
        Ottaro::LogWarning("Privacy policy not accepted: there is no consent service");
        return;
    }
    service->AcceptPrivacyPolicy();
}

void PrivacyPolicyController::OpenPrivatePolicyLink() {
    const auto service = Ottaro::PrivacyPolicyService();
    // A missing service yields an empty link instead of an early return, so this case goes through
    // the URL check as well.
    const std::string link = service ? service->PrivacyPolicyLink() : std::string();
    if (!engine::Application::IsOpenableUrl(link)) {
        Ottaro::LogWarning("Privacy policy link not opened: \"" + Printable(link) +
                           "\" is not an absolute http(s) URL");
        return;
    }
    engine::Application::OpenURL(link);
}

// Returns true only if the click arrived at the accept button itself. With no active dialog, no
// button, or another object receiving the click, the result is false.
bool PressPrivacyPolicyAcceptButton(engine::Runtime& runtime) {
    PrivacyPolicyController* dialog = nullptr;
    for (engine::GameObject* root : runtime.RootObjects()) {
        // An object whose destruction is requested can still be active, so it is skipped to avoid
        // pressing a dialog that is closing.
        if (root->activeInHierarchy() && !root->IsDestroyRequested()) {
            dialog = root->GetComponentInChildren<PrivacyPolicyController>();
            if (dialog != nullptr)
                break;
        }
    }
    if (dialog == nullptr || dialog->AcceptButton() == nullptr)
        return false;
    engine::Button& accept = *dialog->AcceptButton();
    engine::InputDriver input(runtime);
    return input.Click(accept) == &accept.gameObject();
}

}  // namespace OttaroSDK::Module::PrivacyPolicy
