/*
 * Turns SDL events into pointer, wheel, key and text input for one runtime. Pump drains the event
 * queue and passes each event to Handle, which maps mouse positions through ToReference and key
 * codes through KeyCodeFromSdl before calling the InputDriver. The state kept between events is
 * pointer_, the last position, and pressed_, which is true from a left press to its release. A
 * false result from Handle, and so from Pump, means that closing was requested.
 */
#include "engine/render/WindowInput.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/ui/InputDriver.h"

namespace engine {

KeyCode KeyCodeFromSdl(int sdlKey) noexcept {
    // The ranges here are mapped by offset, so the KeyCode values must run in the same unbroken
    // order as SDL's: SDLK_c is two past SDLK_a and becomes A + 2.
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sdlKey - SDLK_KP_1));
    switch (sdlKey) {
        // Keypad 0 needs its own case because SDL places it after keypad 9, outside the range
        // above.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

glm::vec2 WindowInput::ToReference(int x, int y) const {
    // Mouse positions come in window points; the renderer may draw more pixels than that (high density).
    float px = static_cast<float>(x);
    float py = static_cast<float>(y);
    if (SDL_Window* window = target_.window()) {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // A window size of zero would divide by zero, so the position then stays unscaled.
        if (ww > 0 && wh > 0) {
            // With a window 800 points wide and a target of 1600 pixels, x = 100 becomes 200.
            px = px * static_cast<float>(target_.width()) / static_cast<float>(ww);
            py = py * static_cast<float>(target_.height()) / static_cast<float>(wh);
        }
    }
    return target_.mapping().ToReference(glm::vec2(px, py));
}

void WindowInput::MovePointer(const glm::vec2& point) {
    // Stored before the callback runs, so code called from there already finds the new position.
    pointer_ = point;
    if (onPointerMoved)
        onPointerMoved(point);
}

bool WindowInput::Pump() {
    bool open = true;
    SDL_Event event;
    // Keeps going after a close request, so the remaining events are still handled and a later one
    // cannot turn the result back to true.
    while (SDL_PollEvent(&event) != 0)
        if (!Handle(event))
            open = false;
    return open;
}

bool WindowInput::Handle(const SDL_Event& event) {
    InputDriver input(runtime_);
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            // Closing a window counts only when it is the target's own.
            return !(event.window.event == SDL_WINDOWEVENT_CLOSE &&
                     event.window.windowID == target_.windowId());
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The position is updated first, since a press may arrive without a motion event
                // at the same spot.
                MovePointer(ToReference(event.button.x, event.button.y));
                pressed_ = true;
                input.PointerDown(pointer_);
            }
            return true;
        case SDL_MOUSEMOTION:
            MovePointer(ToReference(event.motion.x, event.motion.y));
            // Motion reaches the driver only as a drag; otherwise it just updates pointer_.
            if (pressed_)
                input.PointerMove(pointer_);
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release without a press seen here is ignored, which keeps PointerDown and
            // PointerUp paired.
            if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
                MovePointer(ToReference(event.button.x, event.button.y));
                pressed_ = false;
                input.PointerUp(pointer_);
            }
            return true;
        case SDL_MOUSEWHEEL: {
            // SDL reports a flipped wheel with the opposite sign, so it is turned back. Precise
            // steps allow fractions: half a notch gives 30. The wheel acts at the last known
            // pointer position.
            const float steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                : event.wheel.preciseY;
            // One notch moves a list by about a row.
            if (steps != 0.0f)
                input.Wheel(pointer_, steps * 60.0f);
            return true;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is filtered out, so holding a key gives one KeyDown.
            if (event.key.repeat == 0) {
                const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
                if (key != KeyCode::None)
                    input.KeyDown(key);
            }
            return true;
        case SDL_KEYUP: {
            const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
            if (key != KeyCode::None)
                input.KeyUp(key);
            return true;
        }
        case SDL_TEXTINPUT:
            // SDL delivers typed characters as UTF-8 after the keyboard layout is applied, so text
            // comes from here and not from the key codes.
            input.Type(event.text.text);
            return true;
        default:
            return true;
    }
}

}  // namespace engine
