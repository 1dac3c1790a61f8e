#pragma once
// What the squad and the player's skills need of the running level: its object (the car hangs under it) and
// its list of current enemies. The level component implements it; a list entry reads empty once its enemy
// object is gone.

#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace Vexmoor {

class Enemy;

class ICombatLevel {
public:
    virtual ~ICombatLevel() = default;

    // The enemies of the running wave, in spawn order.
    virtual const std::vector<engine::Handle<Enemy>>& CurrentEnemies() const = 0;
    // The level object's transform.
    virtual engine::Transform& LevelTransform() = 0;

protected:
    ICombatLevel() = default;
    ICombatLevel(const ICombatLevel&) = default;
    ICombatLevel& operator=(const ICombatLevel&) = default;
};

}  // namespace Vexmoor
