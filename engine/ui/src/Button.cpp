/*
 * Passes a click to onClick listeners while the button accepts input.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (!AcceptsInput())
        return;
    data.Use();
    onClick.Raise();
}

}  // namespace engine
