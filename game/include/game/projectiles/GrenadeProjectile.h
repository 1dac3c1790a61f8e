#pragma once
// A thrown explosive (grenade or dynamite stick): flies like a rocket along the ground plane while its height
// follows the straight line plus its throw curve read at the path progress, and lands with the z shift of its
// template.

#include <glm/vec3.hpp>

#include "engine/world/AnimationCurve.h"
#include "game/projectiles/RocketProjectile.h"

namespace Vexmoor {

class GrenadeProjectile : public RocketProjectile {
public:
    // As the base, with the template's own z offset in place of `offsetZ`.
    void Init(engine::Handle<IDamage> target, float projectileSpeed, float damage, Vexmoor::Team team,
              float offsetZ) override;
    // x and z as the base; height = the straight-line height + the throw curve at the unclamped progress.
    bool UpdatePath() override;

    const glm::vec3& LastPosition() const noexcept { return _pos; }
    const engine::AnimationCurve& ThrowCurve() const noexcept { return _throwCurve; }
    float OffsetZ() const noexcept { return _offsetZ; }

    // ---- template wiring ----
    void SetThrowCurve(engine::AnimationCurve curve) { _throwCurve = std::move(curve); }
    void SetOffsetZ(float offsetZ) noexcept { _offsetZ = offsetZ; }

private:
    engine::AnimationCurve _throwCurve;
    float _offsetZ = 0.0f;
    glm::vec3 _pos{0.0f};
};

}  // namespace Vexmoor
