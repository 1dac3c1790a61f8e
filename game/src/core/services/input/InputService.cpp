/*
 * Reports the position of pointer 0 with z set to zero. Without a current Runtime or pointer data
 * it returns the zero vector, which callers cannot tell from a pointer at the origin.
 */
#include "game/core/services/input/InputService.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace Vexmoor {

glm::vec3 InputService::MousePosition() const {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (runtime == nullptr)
        return glm::vec3(0.0f);
    const engine::PointerEventData* pointer = engine::EventSystem::Of(*runtime).PointerData(0);
    if (pointer == nullptr)
        return glm::vec3(0.0f);
    return glm::vec3(pointer->position.x, pointer->position.y, 0.0f);
}

}  // namespace Vexmoor
