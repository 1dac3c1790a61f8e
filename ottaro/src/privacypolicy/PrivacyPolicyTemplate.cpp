/*
 * Builds the consent dialog in code: a canvas with a backdrop and a centred panel that holds a
 * header, a description and two buttons. The widgets are created first, then their pointers are
 * collected and handed to a PrivacyPolicyController on the canvas object. The English texts here
 * are what the widgets start with; the service replaces them through SetTexts when it shows the
 * dialog.
 */
#include "ottaro/privacypolicy/PrivacyPolicyTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ottaro/privacypolicy/PrivacyPolicyController.h"

namespace OttaroSDK::Module::PrivacyPolicy {

namespace {
constexpr const char* kHeader = "Privacy Policy";
constexpr const char* kDescription =
    "We use analytics and advertising services to improve the game and to show you ads. "
    "Please read our privacy policy and accept it to continue.";
constexpr const char* kLink = "Read the privacy policy";
constexpr const char* kAccept = "Accept";

// The button must have a Label beneath it, because the pointer found is dereferenced directly. The
// buttons passed in are created with a caption.
engine::Label& ButtonLabel(engine::Button& button) {
    engine::Label* label = button.GetComponentInChildren<engine::Label>(true);
    return *label;
}
}  // namespace

engine::GameObject& BuildPrivacyPolicyDialog() {
    engine::Canvas& canvas =
        engine::ui::CreateCanvas(std::string(PrivacyPolicyTemplateName),
                                 engine::RenderMode::ScreenSpaceOverlay, PrivacyPolicySortingOrder);
    engine::RectTransform& root = canvas.rectTransform();
    engine::ui::CreateBackdrop("Backdrop", root);

    engine::RectTransform& panel = engine::ui::CreateNode("Panel", root);
    engine::ui::Place(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1100.0f});
    engine::Image& background =
        engine::ui::CreateImage("Background", panel, nullptr, engine::Color(0.12f, 0.12f, 0.14f, 1.0f));
    engine::ui::Stretch(background.rectTransform());

    engine::Label& header = engine::ui::CreateLabel("Header", panel, kHeader);
    engine::ui::Place(header.rectTransform(), {0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 120.0f});
    header.fontSize(64.0f);

    engine::Label& description = engine::ui::CreateLabel("Description", panel, kDescription);
    engine::ui::Place(description.rectTransform(), {0.5f, 0.5f}, {0.0f, 120.0f}, {800.0f, 500.0f});

    engine::Button& linkButton = engine::ui::CreateButton("LinkButton", panel, kLink);
    // Both buttons are placed from the panel's bottom edge. Their offsets, 330 and 150, differ by
    // 180, which is more than either height (110 and 140), so they do not overlap.
    engine::ui::Place(linkButton.rectTransform(), {0.5f, 0.0f}, {0.0f, 330.0f}, {700.0f, 110.0f});

    engine::Button& acceptButton = engine::ui::CreateButton("AcceptButton", panel, kAccept);
    engine::ui::Place(acceptButton.rectTransform(), {0.5f, 0.0f}, {0.0f, 150.0f}, {700.0f, 140.0f});

    PrivacyPolicyController::References references;
    references.linkButton = &linkButton;
    references.acceptButton = &acceptButton;
    references.headerText = &header;
    references.descriptionText = &description;
    references.linkText = &ButtonLabel(linkButton);
    references.acceptButtonText = &ButtonLabel(acceptButton);
    // The controller has to sit on the root object: ShowDialog looks for it there with
    // GetComponent and throws if it is missing.
    canvas.gameObject().AddComponent<PrivacyPolicyController>(references);
    return canvas.gameObject();
}

}  // namespace OttaroSDK::Module::PrivacyPolicy
