#pragma once
// While a template builder or a scene builder runs, new objects and components are recorded here and their
// awakening is held back until the builder has returned.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine::detail {

struct ConstructionScope {
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<Component>> components;
};

}  // namespace engine::detail
