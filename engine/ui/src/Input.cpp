/*
 * Translates key codes to names and offers global key polling. The polling functions keep no
 * state: each asks the current EventSystem, so the answers follow its frame stamps, and the down
 * and up queries are false outside a frame.
 */
#include "engine/ui/Input.h"

#include <array>
#include <stdexcept>

#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
struct KeyName {
    KeyCode key;
    std::string_view name;
};

// A new key code needs a row here and a larger array size. Without the row KeyCodeName reports it
// as "None"; with more rows than the size allows the table does not compile.
constexpr std::array<KeyName, 76> kKeyNames{{
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::Keypad0, "Keypad0"},
    {KeyCode::Keypad1, "Keypad1"},
    {KeyCode::Keypad2, "Keypad2"},
    {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"},
    {KeyCode::Keypad5, "Keypad5"},
    {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"},
    {KeyCode::Keypad8, "Keypad8"},
    {KeyCode::Keypad9, "Keypad9"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
}};
}  // namespace

std::string_view KeyCodeName(KeyCode key) noexcept {
    // The first matching row wins. The views point at string literals, so callers may keep them.
    for (const KeyName& entry : kKeyNames)
        if (entry.key == key)
            return entry.name;
    // An unlisted code gets the same text as KeyCode::None, so the name alone cannot tell the two
    // apart.
    return "None";
}

KeyCode AlphaKey(int digit) {
    // Without this check the sum below could produce an unrelated key or a value with no key at
    // all.
    if (digit < 0 || digit > 9)
        throw std::out_of_range("AlphaKey: a digit is 0..9");
    // Relies on Alpha0 to Alpha9 having consecutive values in the enum: digit 7 gives Alpha0 + 7,
    // which must be Alpha7.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit);
}

namespace Input {
// True only during the frame the press was credited to, not for as long as the key is held.
bool GetKeyDown(KeyCode key) {
    return EventSystem::Current().GetKeyDown(key);
}
// Also true in the frame of the press if the key has been released again, so short taps are not
// missed.
bool GetKey(KeyCode key) {
    return EventSystem::Current().GetKey(key);
}
bool GetKeyUp(KeyCode key) {
    return EventSystem::Current().GetKeyUp(key);
}
}  // namespace Input

}  // namespace engine
