/*
 * Turns pointer, wheel, key and text input into calls on UI handler components. Pointer input is
 * raycast through Hit, a press or wheel turn climbs from the hit object to the nearest one with a
 * fitting handler, and Execute makes the calls. From PointerDown to PointerUp an entry in
 * pointers_ carries the press, drag and click state of that pointer id. Keys are stamped with a
 * frame number that GetKeyDown and GetKeyUp compare, while edit keys and text go to the selected
 * object.
 */
#include "engine/ui/EventSystem.h"

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycast.h"

namespace engine {

namespace {

// The active, enabled components of an object implementing handler interface H.
template <class H>
std::vector<H*> HandlersOn(const GameObject& object) {
    std::vector<H*> out;
    for (Component* component : object.GetComponents<Component>()) {
        if (!component->isActiveAndEnabled())
            continue;
        if (auto* handler = dynamic_cast<H*>(component))
            out.push_back(handler);
    }
    return out;
}

// The first object from `start` upwards that has a handler of type H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->parent())
        if (!HandlersOn<H>(*o).empty())
            return o;
    return nullptr;
}

// The first object from `start` upwards with a drag handler that accepts a drag now.
GameObject* FindDragHandler(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->parent()) {
        // A handler that refuses the drag does not end the climb, so an outer object can still
        // take it.
        for (IDragHandler* handler : HandlersOn<IDragHandler>(*o))
            if (handler->AcceptsDrag())
                return o;
    }
    return nullptr;
}

// Delivers an event to every handler of type H on `target`; returns whether there was one.
template <class H, class F>
bool Execute(GameObject* target, const char* what, F&& deliver) {
    if (target == nullptr)
        return false;
    // The list is gathered before the first call, so components added or disabled by one handler
    // do not change who receives this event.
    const std::vector<H*> handlers = HandlersOn<H>(*target);
    for (H* handler : handlers) {
        // Exceptions are contained per handler: the remaining handlers still run, and so do the
        // caller's next steps. A handler that failed still counts as having received the event.
        try {
            deliver(*handler);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("UI {} handler on \"{}\" failed: {}", what, target->name(), e.what()));
        } catch (...) {
            Log::Error(fmt::format("UI {} handler on \"{}\" failed", what, target->name()));
        }
    }
    return !handlers.empty();
}

// Selects the keys that KeyDown forwards to the selected object; the others are only recorded for
// polling.
bool IsEditKey(KeyCode key) {
    return key == KeyCode::Backspace || key == KeyCode::Return || key == KeyCode::KeypadEnter ||
           key == KeyCode::Escape || key == KeyCode::Delete;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {}

GameObject* EventSystem::Hit(PointerEventData& data, const glm::vec2& position) const {
    const std::optional<UiRaycastHit> hit = UiRaycaster::RaycastTop(runtime_, position);
    if (!hit) {
        // A miss clears the earlier result, so a pointer that moved off an object does not keep it
        // as its hit.
        data.hitObject.Reset();
        data.hitWorldPosition = glm::vec3(0.0f);
        data.eventCamera = nullptr;
        return nullptr;
    }
    data.hitObject = hit->gameObject;
    data.hitWorldPosition = hit->worldPosition;
    // The camera stays null for screen-space canvases and is filled in only for a hit on another
    // kind.
    data.eventCamera = nullptr;
    if (hit->canvas != nullptr && !hit->canvas->isScreenSpace())
        data.eventCamera = hit->canvas->worldCamera();
    return hit->gameObject;
}

// ---- pointers ----

GameObject* EventSystem::PointerDown(const glm::vec2& position, int pointerId) {
    // A second press of the same id first finishes the old one, so its up and end-drag events are
    // sent before a new press begins.
    if (IsPointerDown(pointerId))
        PointerUp(position, pointerId);
    PointerEventData& data = pointers_[pointerId];
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    GameObject* hit = Hit(data, position);

    GameObject* selectHandler = FindHandler<ISelectHandler>(hit);
    // Pressing anywhere that does not lead to the selected object, empty space included, clears
    // the selection. Nothing new is selected here.
    if (selectHandler != currentSelectedGameObject())
        SetSelectedGameObject(nullptr);

    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    Execute<IPointerDownHandler>(pressed, "pointer-down",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // A click handler stands in when nothing handles the press itself. It gets no pointer-down
    // event, but PointerUp needs it stored to recognise the click.
    if (pressed == nullptr)
        pressed = FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.eligibleForClick = true;

    GameObject* drag = FindDragHandler(hit);
    // The drag candidate is fixed at press time; the drag itself starts in PointerMove once the
    // threshold is reached.
    data.pointerDrag = drag;
    Execute<IInitializePotentialDragHandler>(
        drag, "initialize-drag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    return hit;
}

GameObject* EventSystem::PointerMove(const glm::vec2& position, int pointerId) {
    const auto found = pointers_.find(pointerId);
    // A pointer that is not pressed is only hit-tested: nothing is stored and no handler is
    // called.
    if (found == pointers_.end()) {
        PointerEventData probe;
        return Hit(probe, position);
    }
    PointerEventData& data = found->second;
    // The delta needs the previous position, so it must be taken before the next line overwrites
    // it.
    data.delta = position - data.position;
    data.position = position;
    GameObject* hit = Hit(data, position);
    // PointerUp also comes through here, and a release on the spot must not produce another drag
    // event.
    if (data.delta == glm::vec2(0.0f))
        return hit;

    GameObject* drag = data.pointerDrag.Get();
    if (drag != nullptr && !data.dragging) {
        const glm::vec2 moved = position - data.pressPosition;
        const float distanceSquared = moved.x * moved.x + moved.y * moved.y;
        // Comparing squares avoids a square root. With a threshold of 10, a move of (6, 8) from
        // the press point gives 36 + 64 = 100 and starts the drag.
        if (distanceSquared >= dragThreshold * dragThreshold) {
            Execute<IBeginDragHandler>(drag, "begin-drag",
                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
            GameObject* pressed = data.pointerPress.Get();
            // When another object takes over the drag, the pressed one gets its pointer-up now and
            // loses the click. If both are the same object, it stays pressed and can still be
            // clicked on release.
            if (pressed != drag) {
                Execute<IPointerUpHandler>(pressed, "pointer-up",
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                data.eligibleForClick = false;
                data.pointerPress.Reset();
            }
        }
    }
    if (data.dragging) {
        // Read again because handlers have run since the last read. The move that begins a drag
        // also delivers its first drag event.
        drag = data.pointerDrag.Get();
        Execute<IDragHandler>(drag, "drag", [&](IDragHandler& h) { h.OnDrag(data); });
    }
    return hit;
}

GameObject* EventSystem::PointerUp(const glm::vec2& position, int pointerId) {
    if (!IsPointerDown(pointerId))
        return nullptr;
    // The final move brings the hit object and drag state up to the release point. It can itself
    // start a drag and so cancel the click.
    PointerMove(position, pointerId);
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end())
        return nullptr;  // a handler of the move released the pointer
    // The state is copied and its entry erased before any release handler runs, so handlers
    // already see the pointer as up and may press it again without disturbing this release.
    PointerEventData data = found->second;
    pointers_.erase(found);

    GameObject* hit = data.hitObject.Get();
    GameObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, "pointer-up", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    GameObject* clicked = nullptr;
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    // A click needs the release to lead to the pressed object. Pressing a button and releasing
    // over one of its children still counts, since both climb to the button.
    if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
        if (Execute<IPointerClickHandler>(pressed, "click",
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); }))
            clicked = pressed;
    }
    // End-drag comes last, after pointer-up and a possible click.
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "end-drag",
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    return clicked;
}

GameObject* EventSystem::Scroll(const glm::vec2& position, const glm::vec2& delta) {
    // Scrolling uses temporary data, so it works without a press and leaves the state of pressed
    // pointers alone.
    PointerEventData data;
    data.position = position;
    data.pressPosition = position;
    data.scrollDelta = delta;
    GameObject* target = FindHandler<IScrollHandler>(Hit(data, position));
    if (!Execute<IScrollHandler>(target, "scroll", [&](IScrollHandler& h) { h.OnScroll(data); }))
        return nullptr;
    return target;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    return pointers_.find(pointerId) != pointers_.end();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found != pointers_.end() ? &found->second : nullptr;
}

// ---- selection ----

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object)
        return;
    // Stored before the calls, so the deselect handlers already see the new selection.
    selected_ = object;
    Execute<IDeselectHandler>(old, "deselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else; that nested call has sent its own
    // select event, and this one must not follow it.
    if (selected_.Get() == object)
        Execute<ISelectHandler>(object, "select", [](ISelectHandler& h) { h.OnSelect(); });
}

// ---- keyboard ----

int EventSystem::InputFrame() const {
    const int frame = runtime_.clock().frameCount;
    // Input arriving between frames is credited to the next one. With frameCount at 7 outside a
    // frame, a press is stamped 8, and GetKeyDown reports it once the count reaches 8.
    return runtime_.IsInFrame() ? frame : frame + 1;
}

void EventSystem::KeyDown(KeyCode key) {
    if (key == KeyCode::None)
        return;
    downFrame_[key] = InputFrame();
    held_.insert(key);
    if (!IsEditKey(key))
        return;
    GameObject* target = currentSelectedGameObject();
    Execute<IKeyboardInputHandler>(target, "key", [&](IKeyboardInputHandler& h) { h.OnEditKey(key); });
}

void EventSystem::KeyUp(KeyCode key) {
    if (key == KeyCode::None)
        return;
    upFrame_[key] = InputFrame();
    // The stamp in downFrame_ is kept, so a key pressed and released before the next frame is
    // still reported there as pressed.
    held_.erase(key);
}

bool EventSystem::GetKeyDown(KeyCode key) const {
    if (!runtime_.IsInFrame())
        return false;
    const auto found = downFrame_.find(key);
    return found != downFrame_.end() && found->second == runtime_.clock().frameCount;
}

bool EventSystem::GetKey(KeyCode key) const {
    // The second test lets a quick tap count as held for its frame, although held_ no longer
    // contains the key.
    return held_.count(key) != 0 || GetKeyDown(key);
}

bool EventSystem::GetKeyUp(KeyCode key) const {
    if (!runtime_.IsInFrame())
        return false;
    const auto found = upFrame_.find(key);
    return found != upFrame_.end() && found->second == runtime_.clock().frameCount;
}

bool EventSystem::TypeText(std::string_view utf8) {
    GameObject* target = currentSelectedGameObject();
    bool taken = false;
    Execute<IKeyboardInputHandler>(target, "text",
                                   [&](IKeyboardInputHandler& h) { taken = h.OnTextInput(utf8) || taken; });
    return taken;
}

}  // namespace engine
