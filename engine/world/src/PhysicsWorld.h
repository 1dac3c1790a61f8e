#pragma once
// The colliders of one runtime, in creation order (a per-runtime service).

#include "ComponentRegistry.h"
#include "engine/world/Collider.h"

namespace engine::detail {

class PhysicsWorld {
public:
    ComponentRegistry<Collider> colliders;
};

}  // namespace engine::detail
