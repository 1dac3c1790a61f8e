#pragma once
// engine::ToggleGroup: keeps at most one of its toggles on (see Toggle.h). When it starts, a group that does
// not allow switching off turns its first toggle on if none is on, and leaves only the first of several on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const noexcept { return allowSwitchOff_; }
    void allowSwitchOff(bool value) noexcept { allowSwitchOff_ = value; }

    // Adds a toggle to the list (once); does not set the toggle's group.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every member but `toggle` off (with notifications when `sendCallback`).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

    bool AnyTogglesOn() const;
    // The members that are on, in list order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Every member off, even when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    // The start rule (see above).
    void EnsureValidState();

    std::vector<Toggle*> toggles() const;

protected:
    void Start() override;

private:
    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
