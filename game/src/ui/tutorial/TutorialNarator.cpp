/*
 * Shows the narrator's text with a continue button, fading the window in and out. ShowNarator
 * opens it; OnContinue starts the fade-out and raises OnContinuePressed. Both use _fade, so only
 * one fade runs at a time.
 */
#include "game/ui/tutorial/TutorialNarator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace Vexmoor {

void TutorialNarator::Init() {
    engine::Button* button = _continueButton.Get();
    if (button == nullptr)
        return;
    // Drops earlier handlers, so a repeated Init doesn't make one press count twice.
    button->onClick.Clear();
    button->onClick.Add(this, &TutorialNarator::OnContinue);
}

void TutorialNarator::OnContinue() {
    _fade.Kill();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        _fade =
            engine::DOFade(*group, 0.0f, FadeSeconds).OnComplete([this] { gameObject().SetActive(false); });
    } else {
        gameObject().SetActive(false);
    }
    if (OnContinuePressed.HasListeners())
        OnContinuePressed.Raise();
    if (engine::Button* button = _continueButton.Get())
        button->interactable(false);
}

void TutorialNarator::ShowNarator(const std::string& text) {
    if (engine::Label* label = _narratorText.Get())
        label->text(text);
    gameObject().SetActive(true);
    // A fade-out still running would deactivate the window on completion, right after it was
    // reopened.
    _fade.Kill();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->alpha(0.0f);
        _fade = engine::DOFade(*group, 1.0f, FadeSeconds);
    }
    if (engine::Button* button = _continueButton.Get())
        button->interactable(true);
}

}  // namespace Vexmoor
