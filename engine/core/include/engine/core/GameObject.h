#pragma once
// engine::GameObject: a named node of the world with an active flag, a layer, a Transform, children and
// components.
//
//     engine::GameObject& car = engine::GameObject::Create("Car");            // in the current runtime
//     Car& logic = car.AddComponent<Car>(config);                             // constructor arguments
//     engine::GameObject::Create("Seat", &car.transform());                   // a child
//
// The world owns every object; references that outlive the current call are kept as engine::Handle<T>.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;

namespace detail {
// Set while AddComponent constructs a component, read by Component's constructor.
class ComponentOwnerScope {
public:
    explicit ComponentOwnerScope(GameObject& owner) noexcept;
    ~ComponentOwnerScope();
    ComponentOwnerScope(const ComponentOwnerScope&) = delete;
    ComponentOwnerScope& operator=(const ComponentOwnerScope&) = delete;

private:
    GameObject* previous_;
};

// Visits every object of the current runtime in hierarchy order (roots in order, each depth first, parents
// before children). Inactive objects (and their subtrees) are skipped unless includeInactive. The visitor
// returns true to stop.
void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visitor);

// Moves whenever the structure of any object changes (see GameObject::subtreeChanges): values derived from
// the hierarchy can be kept while it stays the same.
inline std::atomic<std::uint64_t> structureChanges{0};

// One address per component type: the key of GetComponent's kept answers.
template <class T>
inline constexpr char kComponentTypeKey = 0;
}  // namespace detail

class GameObject final : public Object {
public:
    // A new root object (or a child of `parent`, with an identity local pose) in the current runtime.
    static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The first object active in the hierarchy with this name (hierarchy order), or nullptr.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void name(std::string value) { name_ = std::move(value); }

    // Own flag, and whether the object and all its parents are active.
    bool activeSelf() const noexcept { return activeSelf_; }
    bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    // Enables/disables the components of the subtree whose activity changes (Awake on first activation).
    // Deactivation stops the routines hosted by the subtree's components.
    void SetActive(bool value);

    // 0..31; other values throw std::out_of_range.
    int layer() const noexcept { return layer_; }
    void layer(int value);

    Transform& transform() const noexcept { return *transform_; }
    GameObject* parent() const noexcept { return parent_; }
    std::span<GameObject* const> children() const noexcept { return children_; }

    // A count that moves whenever the structure below this object changes: an object added, destroyed,
    // reparented or reordered, an activity change, a component added or removed. Passes that walk the subtree
    // every frame keep what they found while it stays the same.
    std::uint64_t subtreeChanges() const noexcept { return subtreeChanges_; }

    // Marked by DontDestroyOnLoad: the object (a root) survives scene loads.
    bool IsKeptOnLoad() const noexcept { return keepOnLoad_; }

    Handle<GameObject> GetHandle() noexcept { return Handle<GameObject>(this); }

    // Adds a component of type T constructed with `args`. Awake/OnEnable run before this returns when the
    // object is active (deferred inside a template builder until the builder returns). Throws
    // std::logic_error while the object is being destroyed.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>,
                      "AddComponent<T>: T must derive from engine::Component");
        static_assert(!std::is_base_of_v<Transform, T>, "a game object has exactly one Transform");
        CheckCanAddComponent();
        std::unique_ptr<T> component;
        {
            detail::ComponentOwnerScope scope(*this);
            component = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& result = *component;
        AttachComponent(std::move(component));
        return result;
    }

    // The first component of type T (class or interface) in component order, or nullptr. Components pending
    // destruction are still found.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return transform_;
        } else {
            // The answers are kept per type until the component list changes: a frame asks the same objects
            // for the same types over and over, and a failing dynamic_cast walks the whole class tree.
            const void* const key = &detail::kComponentTypeKey<T>;
            for (const ComponentLookup& lookup : lookups_)
                if (lookup.key == key)
                    return static_cast<T*>(const_cast<void*>(lookup.found));
            T* found = nullptr;
            for (const auto& c : components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
            }
            lookups_.push_back(ComponentLookup{key, found});
            return found;
        }
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectComponents(out);
        return out;
    }
    // Depth-first, this object first, parents before children. Inactive objects are skipped unless
    // includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachComponentInChildren<T>(includeInactive, [&out](T& t) { out.push_back(&t); });
        return out;
    }
    // Calls visit(T&) for each component GetComponentsInChildren finds, in its order, without making the
    // list: the visitor must leave the hierarchy and the component lists as they are.
    template <class T, class F>
    void ForEachComponentInChildren(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        if (GetComponent<T>() != nullptr)  // the common case, answered from the lookups
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    visit(*t);
        for (GameObject* child : children_)
            child->ForEachComponentInChildren<T>(includeInactive, visit);
    }
    // This object first, then its parents upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_)
                continue;
            if (T* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject& object);

    GameObject(Runtime& runtime, std::string name);
    void CheckCanAddComponent() const;
    void AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    void CollectComponents(std::vector<T*>& out) const {
        if (GetComponent<T>() == nullptr)
            return;  // the common case, answered from the lookups
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    }

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepOnLoad_ = false;
    bool dying_ = false;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // components_[0] is the Transform

    // GetComponent's answers (found is the T*, or nullptr), valid while components_ stays as it is; whatever
    // changes components_ clears them first and after.
    struct ComponentLookup {
        const void* key;
        const void* found;
    };
    void ForgetComponentLookups() const noexcept { lookups_.clear(); }
    // Moves subtreeChanges() of this object and of every parent.
    void NoteSubtreeChange() noexcept {
        for (GameObject* o = this; o != nullptr; o = o->parent_)
            ++o->subtreeChanges_;
        detail::structureChanges.fetch_add(1, std::memory_order_relaxed);
    }
    std::uint64_t subtreeChanges_ = 0;
    mutable std::vector<ComponentLookup> lookups_;
};

// The first component of type T in the current runtime's world, in hierarchy order (inactive objects included
// unless includeInactive is false; objects pending destruction included), or nullptr.
template <class T>
T* FindFirstObjectOfType(bool includeInactive = true) {
    T* found = nullptr;
    detail::VisitObjects(includeInactive, [&](GameObject& o) {
        if constexpr (std::is_same_v<T, GameObject>) {
            found = &o;
        } else {
            found = o.GetComponent<T>();
        }
        return found != nullptr;
    });
    return found;
}

// Every component of type T in the current runtime's world, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = true) {
    std::vector<T*> out;
    detail::VisitObjects(includeInactive, [&](GameObject& o) {
        if constexpr (std::is_same_v<T, GameObject>) {
            out.push_back(&o);
        } else {
            for (T* t : o.GetComponents<T>())
                out.push_back(t);
        }
        return false;
    });
    return out;
}

// Component's search templates.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
