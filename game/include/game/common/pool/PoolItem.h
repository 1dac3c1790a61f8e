#pragma once
// The base of every pooled scene component (road segments, coins, projectiles): taken from its pool it
// becomes active at a position, returned it becomes inactive and tells whoever listens.

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Component.h"

namespace Vexmoor {

class PoolItem : public engine::Component {
public:
    // Raised after the object has gone back to its pool; users set or clear it.
    engine::Event<> OnReturnToPool;

    // Deactivates the object, then raises OnReturnToPool.
    virtual void ToPool();
    // Activates the object and moves it to the world position `position`.
    virtual void FromPool(const glm::vec3& position);
};

}  // namespace Vexmoor
