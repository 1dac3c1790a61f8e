/*
 * Builds a game object around its Transform, owns its components and reports new components and
 * activity changes to the runtime. AttachComponent stores a component before registering it, so
 * the runtime receives one that already has its place in the object.
 */
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    detail::VisitObjects(false, [&](GameObject& o) {
        // With no match, found stays null and the caller gets nullptr.
        if (o.name() == name)
            found = &o;
        return found != nullptr;
    });
    return found;
}

GameObject::GameObject(Runtime& runtime, std::string name) : Object(runtime), name_(std::move(name)) {
    std::unique_ptr<Transform> t;
    {
        detail::ComponentOwnerScope scope(*this);
        t.reset(new Transform());
    }
    // Moving the unique_ptr into components_ leaves the Transform at the same address, so this
    // pointer stays valid.
    transform_ = t.get();
    components_.push_back(std::move(t));
    ForgetComponentLookups();
}

GameObject::~GameObject() {
    // Components go newest first; the Transform last.
    while (!components_.empty()) {
        ForgetComponentLookups();
        components_.pop_back();
    }
    ForgetComponentLookups();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    runtime().RefreshActivation(*this);
}

void GameObject::layer(int value) {
    // 0 and 31 pass; -1 or 32 throws and leaves the old layer in place.
    if (value < 0 || value > 31)
        throw std::out_of_range(fmt::format("a layer is 0..31 (got {})", value));
    layer_ = value;
}

void GameObject::CheckCanAddComponent() const {
    if (dying_) {
        throw std::logic_error(
            fmt::format("cannot add a component to '{}' while it is being destroyed", name_));
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // Taken before the move, which leaves the parameter null.
    Component& c = *component;
    ForgetComponentLookups();
    components_.push_back(std::move(component));
    ForgetComponentLookups();
    NoteSubtreeChange();
    runtime().RegisterComponent(c);
}

}  // namespace engine
