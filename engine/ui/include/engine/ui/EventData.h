#pragma once
// Pointer event data and the handler interfaces of the UI's input dispatch (see EventSystem.h).
//
// A component takes part in pointer input by implementing one or more of the interfaces below. The event
// system sends an event to the first game object, from the hit node upwards, that has an active and enabled
// component implementing the event's interface, and there to every such component of that object.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData {
    int pointerId = 0;
    // Screen coordinates: reference pixels, origin at the lower-left corner, y up.
    glm::vec2 position{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Wheel movement of a scroll event; positive y scrolls towards the top of a list.
    glm::vec2 scrollDelta{0.0f};

    // The top-most node under the pointer at this event (empty: nothing), and where it was hit.
    Handle<GameObject> hitObject;
    glm::vec3 hitWorldPosition{0.0f};
    // The camera through which a world-space canvas was hit (nullptr for screen canvases).
    Camera* eventCamera = nullptr;

    // The object that took the press (pointer up goes to it wherever the release happens) and the one that
    // takes the drag.
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    // Cleared when a drag starts on another object than the pressed one: the release is then no click.
    bool eligibleForClick = false;

    // Set by a handler that consumed the event.
    bool used = false;
    void Use() noexcept { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
    // Whether a press may start a drag here now; a declining handler lets the drag go to one further up (a
    // slider that is not interactable leaves the drag to the scroll view around it).
    virtual bool AcceptsDrag() const { return true; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Selection: the event system's selected object (a pressed control; a text input while it is being edited).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

enum class KeyCode;

// Keyboard input for the selected object (a text input being edited).
class IKeyboardInputHandler {
public:
    virtual ~IKeyboardInputHandler() = default;
    // Typed text (UTF-8); returns whether it was taken.
    virtual bool OnTextInput(std::string_view utf8) = 0;
    // An editing key (backspace, return, escape); returns whether it was taken.
    virtual bool OnEditKey(KeyCode key) = 0;
};

}  // namespace engine
