/*
 * Moves a thrown projectile along the straight line to its target while a curve lifts it off that
 * line. The rocket base class does the launch setup and the blast on arrival.
 */
#include "game/projectiles/GrenadeProjectile.h"

#include "engine/base/Geometry.h"
#include "engine/core/Transform.h"

namespace Vexmoor {

void GrenadeProjectile::Init(engine::Handle<IDamage> target, float projectileSpeed, float damage,
                             Vexmoor::Team team, float /*offsetZ*/) {
    // The caller's offset is dropped for the one stored on this object, so the thrown kinds can
    // differ.
    RocketProjectile::Init(target, projectileSpeed, damage, team, _offsetZ);
}

bool GrenadeProjectile::UpdatePath() {
    const float progress = AdvanceProgress();
    const float t = engine::geo::Clamp01(progress);
    const float dx = _endPos.x - _startPos.x;
    const float dy = _endPos.y - _startPos.y;
    const float dz = _endPos.z - _startPos.z;
    const float x = _startPos.x + dx * t;
    const float line = _startPos.y + dy * t;
    const float y = line + _throwCurve.Evaluate(progress);
    const float z = _startPos.z + dz * t;
    _pos = glm::vec3(x, y, z);
    transform().position(_pos);
    return progress >= 1.0f;
}

}  // namespace Vexmoor
