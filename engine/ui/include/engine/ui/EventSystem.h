#pragma once
// engine::EventSystem: the UI's input dispatch, one per runtime (Runtime::Service<EventSystem>()).
//
// It turns raw pointer and keyboard input into UI events; the input driver (tests, the headless runner) and
// the window layer feed it. Events are dispatched at once, on the calling thread (the main thread). Positions
// are screen coordinates (reference pixels, origin at the lower-left corner, y up).
//
// Pointer rules, per pointer id:
//   down   the top-most hit (see Raycast.h) is the hit object. The selection is dropped unless the hit
//   belongs to
//          the selected object. Pointer-down goes to the first handler upwards from the hit; that object (or,
//          when none takes pointer-down, the first click handler upwards) becomes the pressed object. The
//          first drag handler upwards becomes the drag object.
//   move   once the pointer has moved dragThreshold (10 reference pixels) from the press, the drag begins on
//   the
//          drag object; if that is not the pressed object, the pressed object gets its pointer-up at once and
//          the press can no longer click. While dragging, every move is a drag event.
//   up     pointer-up goes to the pressed object, wherever the release happens; a click follows when the
//   first
//          click handler above the node under the release is the pressed object and no drag took the press
//          away; an ongoing drag then ends.
// Scroll (wheel) events go to the first scroll handler above the hit.
//
// A handler that throws is logged (engine::Log::Error) and ends only that delivery.

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Input.h"

namespace engine {

class GameObject;

class EventSystem {
public:
    explicit EventSystem(Runtime& runtime);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Of(Runtime& runtime) { return runtime.Service<EventSystem>(); }
    static EventSystem& Current() { return Of(Runtime::Current()); }

    // ---- pointers ----
    // Each returns the node hit at `position` (nullptr: nothing).
    GameObject* PointerDown(const glm::vec2& position, int pointerId = 0);
    GameObject* PointerMove(const glm::vec2& position, int pointerId = 0);
    // Returns the object that took the click (nullptr: no click).
    GameObject* PointerUp(const glm::vec2& position, int pointerId = 0);
    // Returns the object that took the scroll event (nullptr: none).
    GameObject* Scroll(const glm::vec2& position, const glm::vec2& delta);
    bool IsPointerDown(int pointerId = 0) const;
    // The data of a pointer that is down (nullptr otherwise).
    const PointerEventData* PointerData(int pointerId = 0) const;
    float dragThreshold = 10.0f;

    // ---- selection ----
    GameObject* currentSelectedGameObject() const noexcept { return selected_.Get(); }
    // Deselects the old object (OnDeselect) and selects the new one (OnSelect); nullptr selects nothing.
    void SetSelectedGameObject(GameObject* object);

    // ---- keyboard ----
    // Records the key for Input::GetKeyDown / GetKey and hands editing keys (backspace, return, keypad enter,
    // escape) to the selected object's keyboard handler.
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    bool GetKeyDown(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // Typed text (UTF-8) for the selected object's keyboard handler; returns whether it was taken.
    bool TypeText(std::string_view utf8);

private:
    // The frame step that input arriving now belongs to.
    int InputFrame() const;
    // Fills the hit fields of `data` for `position`; returns the hit node.
    GameObject* Hit(PointerEventData& data, const glm::vec2& position) const;

    Runtime& runtime_;
    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
    std::map<KeyCode, int> downFrame_;
    std::map<KeyCode, int> upFrame_;
    std::set<KeyCode> held_;
};

}  // namespace engine
