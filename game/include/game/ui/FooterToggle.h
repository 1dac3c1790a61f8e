#pragma once
// One tab of the footer: a toggle that shows its panel while on and hides it while off, and a lock tint shown
// while the tutorial keeps the tab locked. The tint lies over the tab and takes the player's touches, so a
// locked tab cannot be pressed; the binding to the panel stays as it is.

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Vexmoor {

class UIPanel;

class FooterToggle : public engine::Component {
public:
    // Keeps `panel` and binds the toggle: on shows the panel (EnablePanel), off hides it (DisablePanel). A
    // second Init replaces the first binding.
    void Init(UIPanel& panel);
    // Shows (true) or hides the lock tint.
    void SwitchLock(bool state);

    engine::Toggle& Toggle() const { return *_toggle; }
    UIPanel* PanelToControl() const noexcept { return _panelToControl.Get(); }
    // Whether the lock tint is shown.
    bool IsLocked() const;

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Toggle> toggle, engine::Handle<engine::Image> lockTint) noexcept {
        _toggle = toggle;
        _lockTint = lockTint;
    }

private:
    engine::Handle<engine::Toggle> _toggle;
    engine::Handle<engine::Image> _lockTint;
    engine::Handle<UIPanel> _panelToControl;
    engine::EventToken _toggleListener;
};

}  // namespace Vexmoor
