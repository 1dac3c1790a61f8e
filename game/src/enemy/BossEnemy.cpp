/*
 * Adds to the common enemy a camera of its own and a material detail that grows as health falls.
 * Init and Damage both wrap the Enemy versions, which keep the health, the target and the death.
 */
#include "game/enemy/BossEnemy.h"

#include "engine/platform/Random.h"

namespace Vexmoor {

void BossEnemy::Init(engine::Handle<IDamage> target, engine::Handle<DamageParticleVFX> damageParticleVFX,
                     float health, float damage, std::shared_ptr<const AudioDatabase> database) {
    // Comes first because it sets a run variant from 0 to 7, which the draw below replaces with 0
    // to 6.
    Enemy::Init(target, damageParticleVFX, health, damage, std::move(database));
    engine::Animator* animator = AnimatorOrNull();
    if (animator != nullptr)
        animator->speed(AnimationSpeed);
    SetDetailScale(0.0f);
    if (engine::VirtualCamera* camera = _bossVirtualCamera.Get()) {
        engine::Transform* aim = _hitPosition.Get();
        camera->lookAt(aim != nullptr ? engine::Handle<engine::Transform>(aim)
                                      : engine::Handle<engine::Transform>(transform()));
    }
    const int run = engine::Random::Range(0, 7);
    if (animator != nullptr)
        animator->SetFloat(RandomRunParameter, static_cast<float>(run));
}

bool BossEnemy::Damage(float damageAmount, Vexmoor::Team damageTeam) {
    if (_health > 0.0f) {
        // Worked out before Enemy::Damage lowers _health. With a maximum of 100, a hit leaving 80
        // gives 50 / 80 = 0.625 and one leaving 10 gives 5. A killing hit is left out, as it would
        // divide by zero or less.
        const float after = _health - damageAmount;
        if (after > 0.0f) {
            const float half = _maxHealth * 0.5f;
            SetDetailScale(half / after);
        }
    }
    return Enemy::Damage(damageAmount, damageTeam);
}

void BossEnemy::SetBossCameraPriority(int priority) {
    if (engine::VirtualCamera* camera = _bossVirtualCamera.Get())
        camera->priority(priority);
}

void BossEnemy::SetDetailScale(float value) {
    for (const auto& material : _materials)
        if (material)
            material->SetFloat(DetailAlbedoMapScaleProperty, value);
}

}  // namespace Vexmoor
