/*
 * Binds each new component to its game object and passes enabling and routine requests on to the
 * runtime. The owner travels through a thread-local slot: ComponentOwnerScope fills it, the
 * default constructor takes it, and the end of the scope restores the earlier value. Default
 * construction therefore needs an open scope on the same thread.
 */
#include "engine/core/Component.h"

#include <fmt/format.h>

#include <stdexcept>

#include "RoutineScheduler.h"
#include "engine/base/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
thread_local GameObject* constructingOwner = nullptr;

GameObject& TakeConstructingOwner() {
    GameObject* owner = constructingOwner;
    if (owner == nullptr) {
        throw std::logic_error("components are created with GameObject::AddComponent<T>(), not on their own");
    }
    // A second component default-constructed in the same scope, such as a member of the first,
    // throws instead of sharing the owner.
    constructingOwner = nullptr;  // one component per AddComponent
    return *owner;
}
}  // namespace

namespace detail {
ComponentOwnerScope::ComponentOwnerScope(GameObject& owner) noexcept : previous_(constructingOwner) {
    constructingOwner = &owner;
}
ComponentOwnerScope::~ComponentOwnerScope() {
    // Scopes can nest: when A's component adds one to B while being constructed, the slot goes A,
    // null, B, null, and B's scope puts back null.
    constructingOwner = previous_;
}
}  // namespace detail

Component::Component() : Component(TakeConstructingOwner()) {}

Component::Component(GameObject& owner) : Object(owner.runtime()), owner_(&owner) {}

Component::~Component() = default;

Transform& Component::transform() const noexcept {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name();
}

void Component::enabled(bool value) {
    if (enabled_ == value)
        return;
    // Stored before the call below, which receives only the component and not the new value.
    enabled_ = value;
    runtime().SyncComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutineKeepingAlive(std::move(routine), {});
}

RoutineHandle Component::StartRoutineKeepingAlive(Routine routine, std::shared_ptr<void> keepAlive) {
    if (!routine)
        throw std::invalid_argument("StartRoutine: the routine is empty");
    if (!owner_->activeInHierarchy()) {
        throw InactiveHostError(fmt::format(
            "Routine couldn't be started because the game object '{}' is inactive", owner_->name()));
    }
    if (dying_ || owner_->dying_) {
        throw InactiveHostError(fmt::format(
            "Routine couldn't be started because the game object '{}' is being destroyed", owner_->name()));
    }
    return runtime().scheduler().Start(*this, std::move(routine), std::move(keepAlive));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    runtime().scheduler().Stop(routine);
}

void Component::StopAllRoutines() {
    runtime().scheduler().StopHostedBy(*this);
}

}  // namespace engine
