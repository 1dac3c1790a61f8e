/*
 * Flies a projectile from its launch position to an end point fixed at launch, then damages the
 * target and raises the arrival event. Init must run before the first update, since it records
 * both ends and resets the progress.
 */
#include "game/projectiles/Projectile.h"

#include "engine/base/Geometry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemy/Enemy.h"

namespace Vexmoor {

void Projectile::Init(engine::Handle<IDamage> target, float projectileSpeed, float damage, Vexmoor::Team team,
                      float offsetZ) {
    _team = team;
    _damageTarget = target;
    _projectileSpeed = projectileSpeed;
    _projectileDamage = damage;
    _pathProgress = 0.0f;
    _startPos = transform().position();
    glm::vec3 hit = _startPos;
    if (IDamage* receiver = target.Get()) {
        if (const auto* enemy = dynamic_cast<const Enemy*>(receiver))
            hit = enemy->HitPosition();
        else
            hit = receiver->DamageTransform().position();
    }
    _endPos = hit;
    // An offset of -1 means none, so the end keeps the hit point's own z.
    if (offsetZ != -1.0f)
        _endPos.z = hit.z + offsetZ;
}

float Projectile::AdvanceProgress() {
    // Speed is in flights per second, not distance: at 2 a flight takes half a second, near or
    // far.
    const float step = engine::Time::deltaTime() * _projectileSpeed;
    _pathProgress = _pathProgress + step;
    return _pathProgress;
}

bool Projectile::UpdatePath() {
    const float progress = AdvanceProgress();
    const float t = engine::geo::Clamp01(progress);
    const glm::vec3 span = _endPos - _startPos;
    const glm::vec3 along = span * t;
    transform().position(_startPos + along);
    return progress >= 1.0f;
}

void Projectile::CompletePath() {
    if (OnProjectileCompletePath.HasListeners())
        OnProjectileCompletePath.Raise();
}

void Projectile::UpdateProjectile() {
    if (!UpdatePath())
        return;
    // A target lost in flight takes no damage, but the path still completes.
    if (IDamage* target = _damageTarget.Get())
        target->Damage(_projectileDamage, _team);
    CompletePath();
}

}  // namespace Vexmoor
