#pragma once
// Keyboard state of the current runtime, read by game code every frame:
//
//     if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) ...   // the 1 of the main keyboard row
//
// A key reads "down" during the one frame step in which it was pressed: a press made between frame steps (by
// the input driver or the window layer) belongs to the next frame step, a press made inside a frame step to
// that step. The main-row digits (Alpha0..Alpha9) are distinct from the keypad digits.

#include <string_view>

namespace engine {

enum class KeyCode {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadEnter,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// "Alpha1", "Keypad1", "Return", ...
std::string_view KeyCodeName(KeyCode key) noexcept;
// The main-row digit key for 0..9; std::out_of_range otherwise.
KeyCode AlphaKey(int digit);

namespace Input {
// Pressed in the current frame step.
bool GetKeyDown(KeyCode key);
// Held down.
bool GetKey(KeyCode key);
// Released in the current frame step.
bool GetKeyUp(KeyCode key);
}  // namespace Input

}  // namespace engine
