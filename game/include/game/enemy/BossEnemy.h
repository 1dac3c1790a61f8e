#pragma once
// The boss of a boss wave: an enemy with its own virtual camera for the level's boss introduction, a slower
// animation, and materials whose "_DetailAlbedoMapScale" grows as its health falls.

#include <memory>
#include <vector>

#include "engine/world/CameraBrain.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyMaterial.h"

namespace Vexmoor {

class BossEnemy : public Enemy {
public:
    static constexpr const char* DetailAlbedoMapScaleProperty = "_DetailAlbedoMapScale";
    static constexpr float AnimationSpeed = 0.75f;

    // The base set-up, then animation speed 0.75, the material property at 0, the boss camera aimed at the
    // hit position and a run variant of its own.
    void Init(engine::Handle<IDamage> target, engine::Handle<DamageParticleVFX> damageParticleVFX,
              float health, float damage, std::shared_ptr<const AudioDatabase> database) override;

    // While the hit leaves it alive, sets the material property to maximum health x 0.5 / the health after
    // the hit (1 at half health, 2 at a quarter); then the enemy's hit.
    bool Damage(float damageAmount, Vexmoor::Team damageTeam) override;

    // The boss camera's priority (the level raises it for the introduction and lowers it after).
    void SetBossCameraPriority(int priority);

    engine::Handle<engine::VirtualCamera> BossCamera() const noexcept { return _bossVirtualCamera; }
    const std::vector<std::shared_ptr<EnemyMaterial>>& Materials() const noexcept { return _materials; }

    // ---- template wiring ----
    void SetBossCamera(engine::Handle<engine::VirtualCamera> camera) { _bossVirtualCamera = camera; }
    void SetMaterials(std::vector<std::shared_ptr<EnemyMaterial>> materials) {
        _materials = std::move(materials);
    }

private:
    void SetDetailScale(float value);

    engine::Handle<engine::VirtualCamera> _bossVirtualCamera;
    std::vector<std::shared_ptr<EnemyMaterial>> _materials;
};

}  // namespace Vexmoor
