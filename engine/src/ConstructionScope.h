#pragma once
// While a template builder or a scene builder runs, new objects and components are recorded here and their
// awakening is held back until the builder has returned.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine::detail {

struct ConstructionScope {
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<Component>> components;
};

}  // namespace engine::detail
