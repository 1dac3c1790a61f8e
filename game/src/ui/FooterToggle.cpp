/*
 * Ties a tab's toggle to the panel it opens and closes, and shows its lock as a tint.
 */
#include "game/ui/FooterToggle.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

void FooterToggle::Init(UIPanel& panel) {
    _panelToControl = &panel;
    engine::Toggle& toggle = *_toggle;
    // Without this, a second Init would leave the toggle driving the earlier panel as well.
    if (_toggleListener)
        toggle.onValueChanged.Remove(_toggleListener);
    engine::Handle<UIPanel> bound = &panel;
    _toggleListener = toggle.onValueChanged.Add([bound](bool isOn) {
        UIPanel* target = bound.Get();
        if (target == nullptr)
            return;
        if (isOn) {
            target->EnablePanel();
        } else {
            target->DisablePanel();
        }
    });
}

void FooterToggle::SwitchLock(bool state) {
    if (engine::Image* tint = _lockTint.Get())
        tint->gameObject().SetActive(state);
}

// The tint's active flag is the lock state itself, so a tab without a tint counts as unlocked.
bool FooterToggle::IsLocked() const {
    const engine::Image* tint = _lockTint.Get();
    return tint != nullptr && tint->gameObject().activeSelf();
}

}  // namespace Vexmoor
