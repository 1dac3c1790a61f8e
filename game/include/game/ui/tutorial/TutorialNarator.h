#pragma once
// The tutorial's narrator box: a text with a continue button, faded in and out through its canvas group. The
// continue button fades the box out, raises OnContinuePressed and stays off until the next message.

#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/world/Tween.h"

namespace Vexmoor {

class TutorialNarator : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.45f;

    // Raised when the player presses continue.
    engine::Event<> OnContinuePressed;

    // Binds the continue button (replacing its listeners).
    void Init();
    // Shows `text` and fades the box in; continue turns interactable.
    void ShowNarator(const std::string& text);

    engine::Button* ContinueButton() const noexcept { return _continueButton.Get(); }
    engine::Label* NarratorText() const noexcept { return _narratorText.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Button> continueButton, engine::Handle<engine::Label> text,
              engine::Handle<engine::CanvasGroup> group) noexcept {
        _continueButton = continueButton;
        _narratorText = text;
        _canvasGroup = group;
    }

private:
    void OnContinue();

    engine::Handle<engine::Button> _continueButton;
    engine::Handle<engine::Label> _narratorText;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Tween _fade;
};

}  // namespace Vexmoor
