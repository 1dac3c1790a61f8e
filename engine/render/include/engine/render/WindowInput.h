#pragma once
// engine::WindowInput: hands a window's SDL events to a runtime's UI through the same input driver the tests
// use (engine/ui/InputDriver.h), so hit-testing, modal backdrops, drags, the wheel and the keys of the debug
// tools work as they do there. Pointer positions are mapped from window pixels onto the reference screen
// (RenderTarget.h). The left mouse button is pointer 0; typed text goes to the selected text input.

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/RenderTarget.h"
#include "engine/ui/Input.h"

union SDL_Event;

namespace engine {

class Runtime;

// The key code of an SDL key (SDL_Keycode), or KeyCode::None for keys the game does not know.
KeyCode KeyCodeFromSdl(int sdlKey) noexcept;

class WindowInput {
public:
    // Pumps the events of `target`'s window into `runtime`.
    WindowInput(RenderTarget& target, Runtime& runtime) : target_(target), runtime_(runtime) {}

    // Handles every pending event; returns false once the window has been closed (or the quit event came).
    bool Pump();
    // Handles one event (the same rules); returns false for a close.
    bool Handle(const SDL_Event& event);

    // The pointer's last position on the reference screen (it moves without a press too).
    glm::vec2 pointerPosition() const noexcept { return pointer_; }
    // Called with every new pointer position.
    std::function<void(const glm::vec2&)> onPointerMoved;

private:
    glm::vec2 ToReference(int x, int y) const;
    void MovePointer(const glm::vec2& point);

    RenderTarget& target_;
    Runtime& runtime_;
    glm::vec2 pointer_{0.0f};
    bool pressed_ = false;
};

}  // namespace engine
