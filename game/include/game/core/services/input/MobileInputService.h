#pragma once
// The input service of the phone build: the pointer is the primary touch.

#include "game/core/services/input/InputService.h"

namespace Vexmoor {

class MainUI;

class MobileInputService : public InputService {
public:
    // Takes the UI root; keeps nothing of it.
    explicit MobileInputService(MainUI& ui) { (void)ui; }

    glm::vec3 MousePosition() const override { return InputService::MousePosition(); }
};

}  // namespace Vexmoor
