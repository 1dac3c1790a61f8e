#pragma once
// Makes a copy of one of the package's templates (registered by name with the current runtime) under a
// parent.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ottaro/core/TypeName.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace OttaroSDK::Module::Core::ResourcesUtility {

namespace detail {
// The copy of the template `path` under `parent` (nullptr: a root), named like the template, after an Info
// line
// "[<name>] instantiated"; none after the Error line "[<path>] with type [<typeName>] not found" when the
// current runtime holds no such template.
engine::GameObject* InstantiateTemplate(std::string_view path, engine::Transform* parent,
                                        const std::string& typeName);
// Destroys a copy whose root lacks the component `typeName`, after an Error line saying so.
void RejectCopy(engine::GameObject& copy, const std::string& typeName);
}  // namespace detail

// The new copy's root (T = engine::GameObject) or its component T; none when the template is missing or its
// root has no T (the copy is then destroyed); each case is logged.
template <class T>
T* LoadAndInstantiatePrefab(std::string_view path, engine::Transform* parent) {
    const std::string typeName = SimpleTypeName<T>();
    engine::GameObject* copy = detail::InstantiateTemplate(path, parent, typeName);
    if (copy == nullptr)
        return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return copy;
    } else {
        if (T* component = copy->GetComponent<T>())
            return component;
        detail::RejectCopy(*copy, typeName);
        return nullptr;
    }
}

}  // namespace OttaroSDK::Module::Core::ResourcesUtility
