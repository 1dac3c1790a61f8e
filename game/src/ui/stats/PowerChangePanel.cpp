/*
 * Fades the power pop-up in when an upgrade starts, fills in its figures on each purchase and
 * fades it out after a delay once the upgrade ends.
 */
#include "game/ui/stats/PowerChangePanel.h"

#include "engine/ui/UiTweens.h"

namespace Vexmoor {

void PowerChangePanel::ShowPowerChange() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr)
        return;
    _fadeIn.Kill();
    // A fade-out still waiting out its delay would otherwise hide the pop-up that is just being
    // shown.
    _fadeOut.Kill();
    group->alpha(0.0f);
    _fadeIn = engine::DOFade(*group, 1.0f, FadeTime);
}

void PowerChangePanel::UpdatePowerChange(const std::string& powerAmount, const std::string& powerChange) {
    if (engine::Label* amount = _newPowerAmountText.Get())
        amount->text(powerAmount);
    if (engine::Label* change = _powerChangeText.Get())
        change->text("+" + powerChange);
    if (engine::UIParticle* particle = _particle.Get())
        particle->Play();
}

void PowerChangePanel::HidePowerChange() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr)
        return;
    // Replaces a fade-out already pending, so that repeated releases restart the delay instead of
    // stacking tweens.
    _fadeOut.Kill();
    _fadeOut = engine::DOFade(*group, 0.0f, FadeTime).SetDelay(HideDelay);
}

std::string PowerChangePanel::PowerText() const {
    const engine::Label* label = _newPowerAmountText.Get();
    return label != nullptr ? label->text() : std::string();
}
std::string PowerChangePanel::ChangeText() const {
    const engine::Label* label = _powerChangeText.Get();
    return label != nullptr ? label->text() : std::string();
}

}  // namespace Vexmoor
