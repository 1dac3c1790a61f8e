#pragma once
// The input service of the desktop build: the pointer is the mouse, which has a position whether or not a
// button is down. A scene component (its start and per-frame callbacks do nothing) kept across scene loads;
// the window layer reports every mouse move to it. The game's start-up registers it in place of the touch
// service when the platform says it runs with a mouse (UseOnThisPlatform, set by the windowed executable
// before the game starts).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/core/services/input/InputService.h"

namespace Vexmoor {

class PCInputService : public engine::Component, public InputService {
public:
    PCInputService() = default;

    // The mouse's last position in screen pixels (origin at the lower-left corner, z 0); the zero vector
    // until the mouse has moved over the window.
    glm::vec3 MousePosition() const override { return glm::vec3(_mousePosition.x, _mousePosition.y, 0.0f); }
    // The window layer's report of a mouse move.
    void PointerMoved(const glm::vec2& position) noexcept { _mousePosition = position; }

    // Whether this process runs with a mouse (false, the touch service, unless set).
    static bool UseOnThisPlatform() noexcept;
    static void UseOnThisPlatform(bool value) noexcept;

protected:
    void Start() override {}
    void Update() override {}

private:
    glm::vec2 _mousePosition{0.0f, 0.0f};
};

}  // namespace Vexmoor
