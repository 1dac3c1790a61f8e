#pragma once
// The base of everything that lives in the engine's world: game objects and their components.
//
// An object belongs to one Runtime. It has an instance id that is never reused within the process, a slot in
// the process-wide handle table (so that Handle<T> can tell whether it still exists) and an optional lifetime
// token for event subscriptions. Objects are created only through the engine (GameObject::Create,
// GameObject::AddComponent, Instantiate) and are freed only by the engine: Destroy() asks for destruction at
// the end of the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/TypeName.h"

namespace engine {

class Runtime;

namespace detail {
// Slot index and generation: a handle is current while the slot's generation still equals its own.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no object
    friend bool operator==(HandleId a, HandleId b) noexcept {
        return a.index == b.index && a.generation == b.generation;
    }
};

// The process-wide table of object slots. Main thread only.
class HandleTable {
public:
    static HandleId Acquire();
    static void Release(HandleId id) noexcept;
    static bool IsCurrent(HandleId id) noexcept;
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The runtime whose world holds this object.
    Runtime& runtime() const noexcept { return *runtime_; }

    // Unique within the process (never reused), positive.
    int GetInstanceID() const noexcept { return instanceId_; }

    // Expires when the object is destroyed. Event::Add(obj, &T::Method) ties a subscription to it.
    std::weak_ptr<const void> Lifetime() const;

    // True once Destroy() was called for it. The object still exists, is still found by searches and still
    // receives callbacks until the end of the frame.
    bool IsDestroyRequested() const noexcept { return destroyRequested_; }

    // Name of the object: a game object's own name; for a component, its game object's name.
    virtual const std::string& name() const = 0;

protected:
    explicit Object(Runtime& runtime);

private:
    friend class Runtime;
    template <class T>
    friend class Handle;

    Runtime* runtime_;
    int instanceId_;
    detail::HandleId handleId_;
    bool destroyRequested_ = false;
    mutable std::shared_ptr<const void> lifetime_;
};

// Destruction takes effect at the end of the current frame (or of the next frame when called between frames):
// destroy hooks run then, the object leaves its parent and every handle to it reads empty. Destroying a game
// object takes the descendants it has at that moment. Calling it again for the same object does nothing.
// Destroying a Transform is refused (std::logic_error): destroy its game object instead.
void Destroy(Object& object);
// Does nothing for nullptr.
void Destroy(Object* object);

}  // namespace engine
