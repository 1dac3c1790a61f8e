#pragma once
// The player's pointer. Registered with the other services; no flow of the game reads it yet.

#include <glm/vec3.hpp>

#include "game/core/services/IService.h"

namespace Vexmoor {

class InputService : public IService {
public:
    // The position of the primary pointer in screen pixels (origin at the lower-left corner, z 0) while it is
    // pressed; the zero vector while nothing touches the screen, since a touch screen has no pointer between
    // touches.
    virtual glm::vec3 MousePosition() const;
};

}  // namespace Vexmoor
