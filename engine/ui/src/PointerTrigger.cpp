/*
 * Passes pointer down, up and click callbacks on to separate events, which Entry hands out by
 * type.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void PointerTrigger::Awake() {
    // Hit testing skips the graphics of an object that has no RectTransform.
    RectOf(gameObject());
}

Event<const PointerEventData&>& PointerTrigger::Entry(PointerTriggerType type) noexcept {
    switch (type) {
        case PointerTriggerType::PointerDown:
            return down_;
        case PointerTriggerType::PointerUp:
            return up_;
        case PointerTriggerType::PointerClick:
            return click_;
    }
    // Reached only by a value outside the listed types, which gets the down event.
    return down_;
}

void PointerTrigger::OnPointerDown(PointerEventData& data) {
    down_.Raise(data);
}
void PointerTrigger::OnPointerUp(PointerEventData& data) {
    up_.Raise(data);
}
void PointerTrigger::OnPointerClick(PointerEventData& data) {
    click_.Raise(data);
}

}  // namespace engine
