#pragma once
// The pop-up over the stat list that shows the squad's new power and its gain while a power stat (attack,
// attack speed, critical chance, critical damage) is being upgraded. It stays active and shows itself by its
// canvas group's alpha: faded in when a hold starts, faded out 0.45 s after it ends.

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticle.h"
#include "engine/world/Tween.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class PowerChangePanel : public UIPanel {
public:
    static constexpr float FadeTime = 0.25f;
    static constexpr float HideDelay = 0.45f;

    // Alpha from 0 to 1 in 0.25 s (a fade-out still pending from the last hold is dropped).
    void ShowPowerChange();
    // The new power and "+" followed by its gain; plays the particle.
    void UpdatePowerChange(const std::string& powerAmount, const std::string& powerChange);
    // Alpha to 0 in 0.25 s after 0.45 s.
    void HidePowerChange();

    engine::CanvasGroup* Group() const noexcept { return _canvasGroup.Get(); }
    std::string PowerText() const;
    std::string ChangeText() const;
    engine::UIParticle* Particle() const noexcept { return _particle.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Label> newPower,
              engine::Handle<engine::Label> change, engine::Handle<engine::UIParticle> particle) noexcept {
        _canvasGroup = group;
        _newPowerAmountText = newPower;
        _powerChangeText = change;
        _particle = particle;
    }

private:
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::Label> _newPowerAmountText;
    engine::Handle<engine::Label> _powerChangeText;
    engine::Handle<engine::UIParticle> _particle;
    engine::Tween _fadeIn;
    engine::Tween _fadeOut;
};

}  // namespace Vexmoor
