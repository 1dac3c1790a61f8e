#pragma once
// A pooled shot flying from a muzzle to an enemy along a path that takes 1 / speed seconds whatever the
// distance. The end point is fixed when the shot is fired (a moving target is not followed). A bullet damages
// its own target on arrival; the explosive kinds (RocketProjectile, GrenadeProjectile) damage what lies in
// their blast instead.

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "game/common/IDamage.h"
#include "game/common/pool/PoolItem.h"

namespace Vexmoor {

class Projectile : public PoolItem {
public:
    // Raised when the projectile arrives (after its damage is dealt).
    engine::Event<> OnProjectileCompletePath;

    // Aims the projectile from where it stands at the target's hit position, the end's z shifted by `offsetZ`
    // (unless that is exactly -1), and restarts the path. The target is an enemy (its hit position is the
    // aim); any other receiver is aimed at its damage transform.
    virtual void Init(engine::Handle<IDamage> target, float projectileSpeed, float damage, Vexmoor::Team team,
                      float offsetZ);
    // Advances along the path by frame time x speed; true once the path is complete.
    virtual bool UpdatePath();
    // Advances; on arrival deals its damage to its target (when it still exists) and raises the arrival
    // event.
    virtual void UpdateProjectile();

    float ProjectileSpeed() const noexcept { return _projectileSpeed; }
    float ProjectileDamage() const noexcept { return _projectileDamage; }
    float PathProgress() const noexcept { return _pathProgress; }
    Vexmoor::Team ShooterTeam() const noexcept { return _team; }
    engine::Handle<IDamage> Target() const noexcept { return _damageTarget; }
    const glm::vec3& StartPosition() const noexcept { return _startPos; }
    const glm::vec3& EndPosition() const noexcept { return _endPos; }

protected:
    // Raises the arrival event when it has listeners.
    void CompletePath();
    // Progress after one more frame of flight: progress + frame time x speed.
    float AdvanceProgress();

    float _projectileSpeed = 0.0f;
    float _projectileDamage = 0.0f;
    engine::Handle<IDamage> _damageTarget;
    glm::vec3 _startPos{0.0f};
    glm::vec3 _endPos{0.0f};
    Vexmoor::Team _team = Vexmoor::Team::Team1;
    float _pathProgress = 0.0f;
};

// A bullet: the base flight and a hit on its own target.
class BulletProjectile : public Projectile {};

}  // namespace Vexmoor
