#pragma once
// engine::PointerTrigger: raw pointer entries on a node, without the rules of a control (canvas-group
// interactability does not apply; only hit-testing does).
//
//     trigger.Entry(engine::PointerTriggerType::PointerDown).Add([this](const engine::PointerEventData&) {
//     Hold(); }); trigger.Entry(engine::PointerTriggerType::PointerUp).Add([this](const
//     engine::PointerEventData&) { Release(); });
//
// Pointer-up fires when the press that went down on the node is released, wherever the release happens (also
// when a scroll view around the node takes the press over as a drag: the press ends then). Click fires for a
// press released over the node.

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

enum class PointerTriggerType { PointerDown, PointerUp, PointerClick };

class PointerTrigger : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    PointerTrigger() = default;

    Event<const PointerEventData&>& Entry(PointerTriggerType type) noexcept;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    Event<const PointerEventData&> down_;
    Event<const PointerEventData&> up_;
    Event<const PointerEventData&> click_;
};

}  // namespace engine
