#pragma once
// engine::Button: raises onClick when the player clicks it while it is active, enabled and interactable.
//
//     button.onClick.Add([this] { Close(); });
//     button.onClick.Clear();      // remove every listener
//     button.onClick.Raise();      // run the listeners now, whatever interactable says
//
// A click on a button that is not interactable is ignored (and the button is drawn dimmed).

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
