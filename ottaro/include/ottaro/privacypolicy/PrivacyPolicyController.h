#pragma once
// The consent dialog's component, on the root of the dialog template: two buttons (the privacy-policy link
// and accept) and four labels (header, description, link text, accept-button text).
//
// When it wakes, the link button's click opens the privacy-policy link and the accept button's click accepts
// the privacy policy; both handlers are removed when it is destroyed. Accepting only writes the preference:
// the consent routine sees it in the next frame and removes the dialog. The link is opened only when it is an
// absolute http(s) URL; any other link is not opened and a warning is logged. The dialog stays open either
// way.

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ottaro/core/data/PrivacyPolicyTexts.h"

#include <optional>

namespace engine {
class Button;
class Label;
class Runtime;
}  // namespace engine

namespace OttaroSDK::Module::PrivacyPolicy {

class PrivacyPolicyController : public engine::Component {
public:
    struct References {
        engine::Handle<engine::Button> linkButton;
        engine::Handle<engine::Button> acceptButton;
        engine::Handle<engine::Label> headerText;
        engine::Handle<engine::Label> descriptionText;
        engine::Handle<engine::Label> linkText;
        engine::Handle<engine::Label> acceptButtonText;
    };

    explicit PrivacyPolicyController(References references);

    // Sets the four labels when `texts` is present; none keeps the template's own texts.
    void SetTexts(const std::optional<Core::Data::PrivacyPolicy::PrivacyPolicyTexts>& texts);
    // Accepts through the facade's consent service (a warning without one).
    void AcceptPrivatePolicy();
    // Opens the consent service's link when it is an absolute http(s) URL; otherwise logs a warning.
    void OpenPrivatePolicyLink();

    engine::Button* LinkButton() const noexcept { return _linkButton.Get(); }
    engine::Button* AcceptButton() const noexcept { return _acceptButton.Get(); }
    engine::Label* HeaderText() const noexcept { return _headerText.Get(); }
    engine::Label* DescriptionText() const noexcept { return _descriptionText.Get(); }
    engine::Label* LinkText() const noexcept { return _linkText.Get(); }
    engine::Label* AcceptButtonText() const noexcept { return _acceptButtonText.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Button> _linkButton;
    engine::Handle<engine::Button> _acceptButton;
    engine::Handle<engine::Label> _headerText;
    engine::Handle<engine::Label> _descriptionText;
    engine::Handle<engine::Label> _linkText;
    engine::Handle<engine::Label> _acceptButtonText;
    engine::EventToken linkClick_;
    engine::EventToken acceptClick_;
};

// Presses the accept button of the consent dialog shown in `runtime` through the UI's input driver (a click
// at the button's centre, so it goes through hit-testing like a player's). Answers whether a dialog was shown
// and its accept button took the click.
bool PressPrivacyPolicyAcceptButton(engine::Runtime& runtime);

}  // namespace OttaroSDK::Module::PrivacyPolicy
