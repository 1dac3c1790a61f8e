/*
 * Simulates pointer, wheel, key and text input from code. Overloads that take a node or component
 * find its screen point with ScreenPointOf, pass it to the overload for points, and end in the
 * EventSystem of the driver's runtime, whose hit testing decides who receives the event. The
 * driver stores no press state, so a PointerDown stays in force until a PointerUp with the same
 * id.
 */
#include "engine/ui/InputDriver.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The current runtime is looked up once, here; the driver stays with it if another becomes
// current.
InputDriver::InputDriver() : runtime_(Runtime::Current()) {}

InputDriver::InputDriver(Runtime& runtime) : runtime_(runtime) {}

EventSystem& InputDriver::events() const {
    return EventSystem::Of(runtime_);
}

// Finds the screen position of the middle of a node's rect, whatever its pivot. It throws if the
// node has no rect, no canvas or no point on screen, but does not check whether something covers
// it; an event sent there goes to whatever is on top.
glm::vec2 InputDriver::ScreenPointOf(const GameObject& node) const {
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (rect == nullptr)
        throw std::invalid_argument("InputDriver: \"" + node.name() + "\" has no RectTransform");
    const Canvas* canvas = FindRootCanvas(node);
    if (canvas == nullptr)
        throw std::invalid_argument("InputDriver: \"" + node.name() + "\" is under no canvas");
    // Layout must be current before the rect is read, or a node created or changed just now would
    // yield an outdated point.
    UiSystem::Of(runtime_).UpdateCanvases();
    const std::optional<glm::vec2> point =
        UiRaycaster::WorldToScreenPoint(*canvas, rect->WorldPointAt(glm::vec2(0.5f, 0.5f)));
    if (!point)
        throw std::invalid_argument("InputDriver: \"" + node.name() + "\" is not on screen");
    return *point;
}

glm::vec2 InputDriver::ScreenPointOf(const Component& component) const {
    return ScreenPointOf(component.gameObject());
}

// Only looks: no event is sent and no pointer state changes.
GameObject* InputDriver::TopHitAt(const glm::vec2& point) const {
    const std::optional<UiRaycastHit> hit = UiRaycaster::RaycastTop(runtime_, point);
    return hit ? hit->gameObject : nullptr;
}

GameObject* InputDriver::PointerDown(const glm::vec2& point, int pointerId) {
    return events().PointerDown(point, pointerId);
}
GameObject* InputDriver::PointerDown(const GameObject& node, int pointerId) {
    return PointerDown(ScreenPointOf(node), pointerId);
}
GameObject* InputDriver::PointerDown(const Component& component, int pointerId) {
    return PointerDown(component.gameObject(), pointerId);
}

void InputDriver::PointerMove(const glm::vec2& point, int pointerId) {
    events().PointerMove(point, pointerId);
}

GameObject* InputDriver::PointerUp(const glm::vec2& point, int pointerId) {
    return events().PointerUp(point, pointerId);
}
GameObject* InputDriver::PointerUp(const GameObject& node, int pointerId) {
    return PointerUp(ScreenPointOf(node), pointerId);
}
GameObject* InputDriver::PointerUp(const Component& component, int pointerId) {
    return PointerUp(component.gameObject(), pointerId);
}

GameObject* InputDriver::Click(const glm::vec2& point, int pointerId) {
    events().PointerDown(point, pointerId);
    // Releasing at the press point gives no movement, so the release adds no drag. The result is
    // the clicked object, or null if nothing took the click.
    return events().PointerUp(point, pointerId);
}
GameObject* InputDriver::Click(const GameObject& node, int pointerId) {
    return Click(ScreenPointOf(node), pointerId);
}
GameObject* InputDriver::Click(const Component& component, int pointerId) {
    return Click(component.gameObject(), pointerId);
}

void InputDriver::Drag(const glm::vec2& from, const glm::vec2& to, int steps, int pointerId) {
    // At least one move is needed, and this also keeps the division below away from zero.
    if (steps < 1)
        steps = 1;
    events().PointerDown(from, pointerId);
    const glm::vec2 span = to - from;
    for (int i = 1; i <= steps; ++i) {
        // Four steps from x = 0 to x = 100 visit 25, 50, 75 and 100. The drag begins at the first
        // step that reaches the event system's threshold; a shorter movement remains a plain
        // press.
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        // The last step uses `to` itself, free of rounding, so the release at the same point sends
        // no further drag event.
        const glm::vec2 point = i == steps ? to : from + span * share;
        events().PointerMove(point, pointerId);
    }
    events().PointerUp(to, pointerId);
}

void InputDriver::Drag(const GameObject& node, const glm::vec2& offset, int steps, int pointerId) {
    // The start is computed once, before the press, so it does not shift if the node moves while
    // being dragged.
    const glm::vec2 from = ScreenPointOf(node);
    Drag(from, from + offset, steps, pointerId);
}

void InputDriver::Drag(const Component& component, const glm::vec2& offset, int steps, int pointerId) {
    Drag(component.gameObject(), offset, steps, pointerId);
}

GameObject* InputDriver::Wheel(const glm::vec2& point, float delta) {
    return events().Scroll(point, glm::vec2(0.0f, delta));
}
GameObject* InputDriver::Wheel(const GameObject& node, float delta) {
    return Wheel(ScreenPointOf(node), delta);
}
GameObject* InputDriver::Wheel(const Component& component, float delta) {
    return Wheel(component.gameObject(), delta);
}

void InputDriver::PressKey(KeyCode key) {
    events().KeyDown(key);
    // Although the key is already up again, its press stamp remains, so GetKeyDown still reports
    // it in the frame it was credited to.
    events().KeyUp(key);
}
void InputDriver::KeyDown(KeyCode key) {
    events().KeyDown(key);
}
void InputDriver::KeyUp(KeyCode key) {
    events().KeyUp(key);
}

bool InputDriver::Type(std::string_view text) {
    return events().TypeText(text);
}

bool InputDriver::Type(const GameObject& input, std::string_view text) {
    // Text goes to the selected object, so the click comes first to let the input become selected.
    // If the click selects something else, that receives the text.
    Click(input);
    return Type(text);
}

bool InputDriver::Type(const Component& input, std::string_view text) {
    return Type(input.gameObject(), text);
}

}  // namespace engine
