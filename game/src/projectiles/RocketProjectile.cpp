#include "game/projectiles/RocketProjectile.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vexmoor {

RocketProjectile::RocketProjectile() = default;

void RocketProjectile::Init(engine::Handle<IDamage> target, float projectileSpeed, float damage,
                            Vexmoor::Team team, float offsetZ) {
    Projectile::Init(target, projectileSpeed, damage, team, offsetZ);
}

void RocketProjectile::UpdateProjectile() {
    if (!UpdatePath())
        return;
    Explosion(_team);
    CompletePath();
}

int RocketProjectile::Explosion(Vexmoor::Team damageTeam) {
    const int count = engine::Physics::OverlapSphereNonAlloc(transform().position(), _explosionRadius,
                                                             std::span<engine::Collider*>(_explosionResult),
                                                             _explosionLayerMask);
    // Take weak handles of every receiver first: a hit may kill an enemy, and what its death sets off (a new
    // wave, a destroyed object) must not leave this walk holding a stale pointer.
    std::array<engine::Handle<IDamage>, ExplosionBufferSize> receivers{};
    int found = 0;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = _explosionResult[static_cast<std::size_t>(i)];
        if (collider == nullptr)
            continue;
        if (IDamage* receiver = collider->GetComponent<IDamage>())
            receivers[static_cast<std::size_t>(found++)] = receiver;
    }
    for (int i = 0; i < found; ++i)
        if (IDamage* receiver = receivers[static_cast<std::size_t>(i)].Get())
            receiver->Damage(_projectileDamage, damageTeam);
    return found;
}

}  // namespace Vexmoor
