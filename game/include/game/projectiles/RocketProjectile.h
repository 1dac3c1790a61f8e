#pragma once
// An explosive shot: on arrival it damages, with its full damage and no falloff, every damageable object
// whose collider lies in the sphere of radius 35 around it on the layers of its explosion mask, at most 30 of
// them (the first the physics query reports). Its own target is hit only when it lies in the sphere.

#include <array>

#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "game/projectiles/Projectile.h"

namespace Vexmoor {

class RocketProjectile : public Projectile {
public:
    static constexpr std::size_t ExplosionBufferSize = 30;
    static constexpr float DefaultExplosionRadius = 35.0f;

    RocketProjectile();

    void Init(engine::Handle<IDamage> target, float projectileSpeed, float damage, Vexmoor::Team team,
              float offsetZ) override;
    // Advances; on arrival explodes with its side and raises the arrival event.
    void UpdateProjectile() override;
    // Deals the carried damage to every damageable object in the blast sphere; returns how many were hit.
    int Explosion(Vexmoor::Team damageTeam);

    float ExplosionRadius() const noexcept { return _explosionRadius; }
    engine::LayerMask ExplosionLayerMask() const noexcept { return _explosionLayerMask; }

    // ---- template wiring ----
    void SetExplosionLayerMask(engine::LayerMask mask) noexcept { _explosionLayerMask = mask; }

protected:
    engine::LayerMask _explosionLayerMask = engine::LayerMask::Everything();
    std::array<engine::Collider*, ExplosionBufferSize> _explosionResult{};
    float _explosionRadius = DefaultExplosionRadius;
};

}  // namespace Vexmoor
