/*
 * Keeps the press and interaction state shared by the controls and derives the tint of a target
 * graphic from it. A press counts only while input is accepted, and it also selects the object.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectOf(gameObject());
    // A graphic assigned before Awake wins over the one on the same object.
    if (!targetGraphic_) {
        if (Graphic* own = GetComponent<Graphic>())
            targetGraphic(own);
    }
}

void Selectable::interactable(bool value) noexcept {
    interactable_ = value;
    // Dropping the press keeps the pressed tint from returning when the control is made
    // interactable again.
    if (!value)
        pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::targetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    if (graphic != nullptr)
        graphic->tintSource_ = this;
}

Color Selectable::CurrentTint() const {
    Color tint = colors.normalColor;
    // The disabled colour takes precedence over the pressed one.
    if (!IsInteractable()) {
        tint = colors.disabledColor;
    } else if (pressed_) {
        tint = colors.pressedColor;
    }
    return Color(tint.r * colors.colorMultiplier, tint.g * colors.colorMultiplier,
                 tint.b * colors.colorMultiplier, tint.a * colors.colorMultiplier);
}

RectTransform& Selectable::rectTransform() const {
    return RectOf(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    (void)data;
    if (!AcceptsInput())
        return;
    pressed_ = true;
    EventSystem::Of(runtime()).SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerUp(PointerEventData& data) {
    (void)data;
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
}

}  // namespace engine
