#pragma once
// engine::InputDriver: plays a player's input into a runtime's UI: presses, releases, clicks and drags at
// screen points or on nodes, wheel steps, key presses and typing. Tests and the headless runner drive screens
// with it; the window layer feeds it from the real mouse and keyboard. Everything goes through hit-testing
// and the event system (see EventSystem.h), so a node covered by a dialog's backdrop does not get a click
// aimed at it.
//
//     engine::InputDriver input(runtime);
//     input.Click(closeButton);                        // at the centre of the button's rect
//     input.Drag(list, {0.0f, 300.0f});                // drag the list up by 300 reference pixels
//     input.PressKey(engine::KeyCode::Alpha1);         // reads down in the next frame step
//     input.Type(levelField, "12");                    // press the field, then type (two edits)
//
// Screen points are reference pixels from the lower-left corner (see Canvas.h).

#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/Input.h"

namespace engine {

class Component;
class EventSystem;
class GameObject;
class Runtime;

class InputDriver {
public:
    // Drives the current runtime.
    InputDriver();
    explicit InputDriver(Runtime& runtime);

    EventSystem& events() const;

    // The screen point of the centre of a node's rect, through its root canvas (after a layout pass). Throws
    // std::invalid_argument for a node without a rect or a canvas, or one that its world camera cannot see.
    glm::vec2 ScreenPointOf(const GameObject& node) const;
    glm::vec2 ScreenPointOf(const Component& component) const;
    // The top-most node under a screen point (nullptr: none).
    GameObject* TopHitAt(const glm::vec2& point) const;

    // Presses return the node hit; releases and clicks the node that took the click (nullptr: no click).
    GameObject* PointerDown(const glm::vec2& point, int pointerId = 0);
    GameObject* PointerDown(const GameObject& node, int pointerId = 0);
    GameObject* PointerDown(const Component& component, int pointerId = 0);
    void PointerMove(const glm::vec2& point, int pointerId = 0);
    GameObject* PointerUp(const glm::vec2& point, int pointerId = 0);
    GameObject* PointerUp(const GameObject& node, int pointerId = 0);
    GameObject* PointerUp(const Component& component, int pointerId = 0);
    GameObject* Click(const glm::vec2& point, int pointerId = 0);
    GameObject* Click(const GameObject& node, int pointerId = 0);
    GameObject* Click(const Component& component, int pointerId = 0);

    // Presses at `from`, moves to `to` in `steps` equal moves (at least 1) and releases there.
    void Drag(const glm::vec2& from, const glm::vec2& to, int steps = 10, int pointerId = 0);
    // The same from the centre of a node, by `offset`.
    void Drag(const GameObject& node, const glm::vec2& offset, int steps = 10, int pointerId = 0);
    void Drag(const Component& component, const glm::vec2& offset, int steps = 10, int pointerId = 0);

    // A wheel step at a point (positive: towards the top of a list); returns the node that took it.
    GameObject* Wheel(const glm::vec2& point, float delta);
    GameObject* Wheel(const GameObject& node, float delta);
    GameObject* Wheel(const Component& component, float delta);

    // A key pressed and released (it reads down in the frame step it belongs to, see Input.h).
    void PressKey(KeyCode key);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    // Types into the selected text input; false when none takes it.
    bool Type(std::string_view text);
    // Presses the node (a text input) to select it, then types.
    bool Type(const GameObject& input, std::string_view text);
    bool Type(const Component& input, std::string_view text);

private:
    Runtime& runtime_;
};

}  // namespace engine
