#pragma once
// engine::Selectable: the base of the interactive controls (Button, Toggle, Slider, TextInput).
//
// A control is interactable when its own flag is on and every canvas group ruling it allows interaction.
// Player input (clicks, drags, typing) reaches a control only while it is active, enabled and interactable;
// the code paths (a button's onClick.Raise(), a toggle's isOn(value)) run whatever the flag says. While not
// interactable the control's target graphic is drawn tinted by the disabled colour (dimmed); while pressed,
// by the pressed one. A press on an interactable control makes it the event system's selected object.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventData.h"

namespace engine {

class Graphic;
class RectTransform;

struct ColorBlock {
    Color normalColor = Color::white;
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const noexcept { return interactable_; }
    void interactable(bool value) noexcept;
    // The own flag and the canvas groups' rule.
    bool IsInteractable() const;

    // The graphic that shows the control's state (usually its background image).
    Graphic* targetGraphic() const noexcept { return targetGraphic_.Get(); }
    void targetGraphic(Graphic* graphic);

    ColorBlock colors;
    // The tint of the target graphic for the current state.
    Color CurrentTint() const;
    bool isPressed() const noexcept { return pressed_; }

    RectTransform& rectTransform() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

protected:
    Selectable() = default;
    void Awake() override;
    void OnDisable() override;
    // Active, enabled and interactable: whether player input applies.
    bool AcceptsInput() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Graphic> targetGraphic_;
};

}  // namespace engine
