#pragma once
// engine::Component: the base of every scene component (the game's behaviours derive from it).
//
// Components are created only by GameObject::AddComponent<T>(args...) (also inside a template's builder); the
// object they belong to is known already inside the derived constructor. Override the lifecycle hooks you
// need:
//
//   Awake              once, when the component first exists on an active game object (inside Instantiate,
//   after
//                      the template builder has wired the copy, before Instantiate returns; at once for
//                      AddComponent on an active object; when the object is first activated otherwise).
//   OnEnable/OnDisable when the component becomes active-and-enabled / stops being so (object activation, the
//                      enabled flag, destruction).
//   Start              once, before the first FixedUpdate/Update the component takes part in (at the start of
//   the
//                      next frame step, or before Update for components enabled during fixed steps).
//   FixedUpdate        every fixed step (0.02 s of scaled time by default), Update every frame, LateUpdate
//   every
//                      frame after Update, routines and the tween/animator services.
//   OnDestroy          when the component (or its object) is destroyed at the end of the frame; only for
//                      components that were awoken.
//   OnApplicationFocus when the application gains or loses focus; OnApplicationQuit at shutdown.
//
// Inactive objects get no callbacks. An exception escaping a hook is logged (engine::Log::Error) and ends
// only that call. Every component exposes Lifetime() (from Object), so Event::Add(this,
// &MyComponent::Handler) drops the subscription once the component is destroyed.

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const noexcept { return *owner_; }
    Transform& transform() const noexcept;
    // The game object's name.
    const std::string& name() const override;

    // Disabled components get no per-frame hooks; their routines keep running (deactivating the object stops
    // them).
    bool enabled() const noexcept { return enabled_; }
    void enabled(bool value);
    // Enabled, awoken and on an object active in the hierarchy (OnEnable has run and OnDisable has not
    // since).
    bool isActiveAndEnabled() const noexcept { return enabledNotified_; }

    // Searches of the game object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Starts a routine hosted by this component; its body runs at once up to its first wait. Throws
    // InactiveHostError when the game object is not active in the hierarchy (or is being destroyed) and
    // std::invalid_argument for an empty routine.
    RoutineHandle StartRoutine(Routine routine);
    // Starts the routine made by calling `factory` (typically a coroutine lambda), keeping the callable alive
    // while the routine runs so that its captures stay valid.
    template <class F>
    requires(std::invocable<std::decay_t<F>&>&& std::same_as<std::invoke_result_t<std::decay_t<F>&>, Routine>)
        RoutineHandle StartRoutine(F&& factory) {
        auto holder = std::make_shared<std::decay_t<F>>(std::forward<F>(factory));
        Routine routine = (*holder)();
        return StartRoutineKeepingAlive(std::move(routine), std::move(holder));
    }
    // Stops a routine (does nothing for an ended or empty handle).
    void StopRoutine(const RoutineHandle& routine);
    // Stops every routine hosted by this component.
    void StopAllRoutines();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationQuit() {}

private:
    friend class Runtime;
    friend class GameObject;

    explicit Component(GameObject& owner);
    RoutineHandle StartRoutineKeepingAlive(Routine routine, std::shared_ptr<void> keepAlive);

    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    GameObject* owner_;
    std::size_t behaviourIndex_ = kNoIndex;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingConstruction_ = false;
    bool dying_ = false;
};

}  // namespace engine

// The search templates above need the complete GameObject.
#include "engine/core/GameObject.h"
