#pragma once
// engine::Toggle: an on/off control. A click (active, enabled, interactable) flips it.
//
// isOn(value) raises onValueChanged only when the value changes; SetIsOnWithoutNotify changes it silently.
// In a toggle group (active and enabled, the toggle too), turning a toggle on first turns every other member
// that is on off, each with its own notification, and then raises the new member's notification. Turning the
// last member that is on off is refused (the toggle stays on, nothing is raised) unless the group allows
// switching off. The check-mark graphic is shown (renderer alpha 1) while on and hidden (0) while off.
//
// A toggle joins its group's list while it is active and enabled and leaves it when disabled or destroyed.

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    explicit Toggle(bool isOn = false);

    Event<bool> onValueChanged;

    bool isOn() const noexcept { return isOn_; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const noexcept { return group_.Get(); }
    // Leaves the old group and joins the new one (nullptr: none).
    void group(ToggleGroup* value);

    // The check mark.
    Graphic* graphic() const noexcept { return graphic_.Get(); }
    void graphic(Graphic* value);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
};

}  // namespace engine
