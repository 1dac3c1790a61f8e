/*
 * Turns a stored builder function into live objects. The Instantiate overloads all end in
 * InstantiateImpl, which opens a construction scope on the current Runtime, runs the builder,
 * checks the object it returns, then applies parent and pose before closing the scope as
 * succeeded. An exception on the way closes the scope as failed instead.
 */
#include "engine/core/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "ConstructionScope.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

struct TemplateAccess {
    // Dereferences data_ unchecked, so the caller must have ruled out an empty template first.
    static GameObject& Build(const Template& t) { return t.data_->builder(); }
};

// Holds back awakening while a builder runs (see Template.h).
class InstantiateScope {
public:
    explicit InstantiateScope(Runtime& runtime) : runtime_(runtime) { runtime_.BeginConstruction(scope_); }
    ~InstantiateScope() {
        // Reached without Succeed when an exception unwinds the scope, which reports the
        // construction as failed.
        if (!ended_)
            runtime_.EndConstruction(scope_, false);
    }
    InstantiateScope(const InstantiateScope&) = delete;
    InstantiateScope& operator=(const InstantiateScope&) = delete;

    bool Created(const GameObject& object) const {
        // Compares addresses with the objects recorded in this scope, so an object that existed
        // before the builder ran does not match.
        return std::any_of(scope_.objects.begin(), scope_.objects.end(),
                           [&](const Handle<GameObject>& h) { return h.Get() == &object; });
    }
    void Succeed() {
        // Set before EndConstruction so that the destructor does not end the scope a second time
        // if that call throws.
        ended_ = true;
        runtime_.EndConstruction(scope_, true);
    }

private:
    Runtime& runtime_;
    detail::ConstructionScope scope_;
    bool ended_ = false;
};

Template::Template(std::string name, Builder builder) {
    // Rejected here, so a template that holds data also holds a callable builder.
    if (!builder)
        throw std::invalid_argument(fmt::format("Template '{}': the builder is empty", name));
    data_ = std::make_shared<const Data>(Data{std::move(name), std::move(builder)});
}

const std::string& Template::name() const noexcept {
    // A template without data still has to return a reference, so it needs a string that outlives
    // the call.
    static const std::string empty;
    return data_ != nullptr ? data_->name : empty;
}

namespace {
GameObject& InstantiateImpl(const Template& original, Transform* parent, bool worldSpace,
                            const glm::vec3* position, const glm::quat* rotation) {
    if (!original)
        throw std::invalid_argument("Instantiate: the template is empty");
    Runtime& runtime = Runtime::Current();
    if (parent != nullptr && &parent->runtime() != &runtime) {
        throw std::invalid_argument(
            "Instantiate: the parent belongs to another runtime than the current one");
    }
    InstantiateScope scope(runtime);
    GameObject& root = TemplateAccess::Build(original);
    if (!scope.Created(root)) {
        throw std::logic_error(fmt::format(
            "the builder of template '{}' must return a new object that it created", original.name()));
    }
    // Placement comes before Succeed, so the object has its parent and pose when the scope ends.
    if (parent != nullptr)
        root.transform().SetParent(parent, worldSpace);
    // Both pointers are given or neither is, so testing one is enough. The pose is in world space
    // and therefore has to follow SetParent, which would otherwise reinterpret it.
    if (position != nullptr)
        root.transform().SetPositionAndRotation(*position, *rotation);
    scope.Succeed();
    return root;
}
}  // namespace

GameObject& Instantiate(const Template& original) {
    return InstantiateImpl(original, nullptr, false, nullptr, nullptr);
}

GameObject& Instantiate(const Template& original, Transform* parent, bool instantiateInWorldSpace) {
    return InstantiateImpl(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

GameObject& Instantiate(const Template& original, Transform& parent, bool instantiateInWorldSpace) {
    return InstantiateImpl(original, &parent, instantiateInWorldSpace, nullptr, nullptr);
}

GameObject& Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return InstantiateImpl(original, parent, false, &position, &rotation);
}

namespace detail {
void ThrowMissingTemplateComponent(GameObject& root, const std::type_info& type) {
    // Copied before Destroy so that the message does not depend on the state of root afterwards.
    const std::string name = root.name();
    Destroy(root);
    throw MissingComponentError(fmt::format("the root '{}' of the new copy has no {}", name, TypeName(type)));
}
}  // namespace detail

}  // namespace engine
