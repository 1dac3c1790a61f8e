/*
 * Implements an on/off control and the group that keeps its members exclusive. A toggle stores its
 * new state first and then consults its group, which switches the others off through the same
 * setter. Only registered toggles count in the group, and a toggle registers while enabled and
 * leaves when disabled or destroyed.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// ---- Toggle ----

Toggle::Toggle(bool isOn) : isOn_(isOn) {}

void Toggle::group(ToggleGroup* value) {
    if (ToggleGroup* old = group_.Get())
        old->UnregisterToggle(*this);
    group_ = value;
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (value != nullptr && isActiveAndEnabled()) {
        value->RegisterToggle(*this);
        if (isOn_)
            value->NotifyToggleOn(*this);
    }
}

void Toggle::graphic(Graphic* value) {
    graphic_ = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic_.Get())
        mark->rendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value)
        return;
    // Stored before the group is asked. When A turns on, B is told to turn off, finds A already on
    // through AnyTogglesOn and may therefore go off, even if the group forbids having none on.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_) {
            g->NotifyToggleOn(*this, notify);
        } else if (!g->AnyTogglesOn() && !g->allowSwitchOff()) {
            isOn_ = true;  // the last one on stays on: no change, no notification
            return;
        }
    }
    ShowGraphic();
    if (notify)
        onValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (!AcceptsInput())
        return;
    data.Use();
    isOn(!isOn_);
}

void Toggle::OnEnable() {
    ShowGraphic();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(*this);
        // Enabling a toggle that is already on switches off the other members.
        if (isOn_ && g->isActiveAndEnabled())
            g->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get())
        g->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get())
        g->UnregisterToggle(*this);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    const Handle<Toggle> handle(&toggle);
    // The search keeps a toggle listed once, however often it registers.
    if (std::find(toggles_.begin(), toggles_.end(), handle) == toggles_.end())
        toggles_.push_back(handle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    const Handle<Toggle> handle(&toggle);
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), handle), toggles_.end());
}

// Returns a separate list of the members still alive, so callers do not iterate toggles_ itself
// while callbacks register or unregister toggles.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* t = h.Get())
            out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : toggles()) {
        if (other == &toggle)
            continue;
        if (sendCallback) {
            other->isOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn())
            out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn())
            return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Lifted for the loop, since otherwise the last toggle still on would refuse to go off; the
    // earlier setting is restored afterwards.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) {
            t->isOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allowed;
}

// Turns the first member on if one is required and none is on, then keeps only the first of
// several that are on. First means order of registration.
void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> members = toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty())
        members.front()->isOn(true);
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        for (Toggle* t : on)
            if (t != first)
                t->isOn(false);
    }
}

void ToggleGroup::Start() {
    EnsureValidState();
}

}  // namespace engine
