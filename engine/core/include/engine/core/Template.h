#pragma once
// engine::Template: a template object (prefab). A template is a builder function that creates a fresh subtree
// in the current runtime and returns its root; it wires the copy's internal references itself, while assets
// it captures (configurations, shared data) stay shared between the copies.
//
//     const engine::Template carTemplate("Car", [config] () -> engine::GameObject& {
//         auto& root = engine::GameObject::Create("Car");
//         auto& seat = engine::GameObject::Create("Seat", &root.transform());
//         auto& car = root.AddComponent<Car>(config);
//         car.Seat = seat.transform();              // an engine::Handle<engine::Transform>
//         return root;
//     });
//     Car& car = engine::Instantiate<Car>(carTemplate, levelObject.transform());
//
// Instantiate runs the builder with the awakening of the new components held back; once the builder has
// returned and the copy is parented and placed, Awake/OnEnable run for the new components on active objects
// (in the order they were added) before Instantiate returns. A template may also be registered by name with a
// Runtime (Runtime::RegisterTemplate / FindTemplate). If the builder throws, everything it created is
// destroyed at the end of the frame, none of it is awoken, and the exception reaches the caller.

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Errors.h"
#include "engine/core/GameObject.h"

namespace engine {

class Template {
public:
    using Builder = std::function<GameObject&()>;

    Template() = default;  // empty: Instantiate refuses it
    Template(std::string name, Builder builder);

    const std::string& name() const noexcept;
    bool IsValid() const noexcept { return data_ != nullptr; }
    explicit operator bool() const noexcept { return IsValid(); }
    // Same template (copies of one Template compare equal).
    friend bool operator==(const Template& a, const Template& b) noexcept { return a.data_ == b.data_; }

private:
    friend struct TemplateAccess;
    struct Data {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Data> data_;
};

// A new copy as a root object. Throws std::invalid_argument for an empty template.
GameObject& Instantiate(const Template& original);
// A new copy under `parent` (its local pose as built; nullptr: a root). With instantiateInWorldSpace the
// built pose is taken as the world pose instead.
GameObject& Instantiate(const Template& original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject& Instantiate(const Template& original, Transform& parent, bool instantiateInWorldSpace = false);
// A new copy under `parent` (nullptr: a root) placed at a world position and rotation.
GameObject& Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

// Typed forms: the component T of the new root. When the root has none, the copy is destroyed and
// MissingComponentError is thrown.
namespace detail {
[[noreturn]] void ThrowMissingTemplateComponent(GameObject& root, const std::type_info& type);
}
template <class T>
T& Instantiate(const Template& original) {
    GameObject& root = Instantiate(original);
    if (T* t = root.GetComponent<T>())
        return *t;
    detail::ThrowMissingTemplateComponent(root, typeid(T));
}
template <class T>
T& Instantiate(const Template& original, Transform* parent, bool instantiateInWorldSpace = false) {
    GameObject& root = Instantiate(original, parent, instantiateInWorldSpace);
    if (T* t = root.GetComponent<T>())
        return *t;
    detail::ThrowMissingTemplateComponent(root, typeid(T));
}
template <class T>
T& Instantiate(const Template& original, Transform& parent, bool instantiateInWorldSpace = false) {
    return Instantiate<T>(original, &parent, instantiateInWorldSpace);
}
template <class T>
T& Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
               Transform* parent = nullptr) {
    GameObject& root = Instantiate(original, position, rotation, parent);
    if (T* t = root.GetComponent<T>())
        return *t;
    detail::ThrowMissingTemplateComponent(root, typeid(T));
}

}  // namespace engine
