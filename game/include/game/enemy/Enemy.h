#pragma once
// An enemy of a wave: runs to its place beside the car, attacks the player character in reach at a jittered
// rate, takes hits (showing its health bar from the first one, losing a limb group to a heavy hit), and on
// death raises OnDied and removes its object 2.5 s of game time later.
//
// The template gives it its EnemyData, health bar, animator, hit-position transform and limb groups; the
// level calls Init, then UpdateEnemy every frame while it is alive.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "game/common/IDamage.h"
#include "game/configs/AudioDatabase.h"
#include "game/configs/EnemyData.h"

namespace Vexmoor {

class AudioService;
class DamageParticleVFX;
class HealthBar;

// One group of body parts that a heavy hit blows off together (at least one object), with its own effect.
struct LimbObject {
    std::vector<engine::Handle<engine::GameObject>> Limbs;
    engine::Handle<engine::ParticleSystem> LimbParticle;  // may be empty
};

class Enemy : public engine::Component, public IDamage {
public:
    // Animation parameters of an enemy template.
    static constexpr const char* RandomRunParameter = "RandomRun";
    static constexpr const char* RandomAttackParameter = "RandomAttack";
    static constexpr const char* RandomDamageParameter = "RandomDamage";
    static constexpr const char* RandomDeathParameter = "RandomDeath";
    static constexpr const char* AttackTrigger = "Attack";
    static constexpr const char* DamageTrigger = "Damage";
    // Seconds from death to the removal of the object.
    static constexpr float RemovalDelay = 2.5f;

    // Raised once, with the enemy, when a hit takes its health to 0.
    engine::Event<Enemy&> OnDied;

    // Health 10, attack rate 1.5, range 1 and damage 1 until Init.
    Enemy();

    // ---- IDamage ----
    bool IsAlive() const override;
    Vexmoor::Team Team() const override;
    engine::Transform& DamageTransform() override;
    // Applies a hit from any side; false (and nothing changes) once the enemy is dead.
    bool Damage(float damageAmount, Vexmoor::Team damageTeam) override;
    // Starts the removal, raises OnDied and plays a death sound.
    void OnDie() override;

    // Sets the enemy up for its wave: whom it attacks, the hit effects, its health and damage (the wave's
    // values) and the sounds. The attack rate is the data's rate plus a jitter drawn once in [-0.15, 0.15].
    // Throws std::logic_error when the template gave no EnemyData.
    virtual void Init(engine::Handle<IDamage> target, engine::Handle<DamageParticleVFX> damageParticleVFX,
                      float health, float damage, std::shared_ptr<const AudioDatabase> database);

    // The per-frame step toward `destinationPos`: moves, attacks at each check when the target is in reach,
    // and turns the health bar to the camera.
    void UpdateEnemy(const glm::vec3& destinationPos);
    // Moves toward the place (bobbing along z with the game time) and turns toward where it goes.
    void SetDestination(const glm::vec3& pos);
    // Blows off one limb group drawn at random (a group already gone may be drawn again).
    void ExplodeRandomLimb();

    // Where shots aim: the hit-position transform, or the enemy itself without one.
    glm::vec3 HitPosition() const;

    float Health() const noexcept { return _health; }
    float MaxHealth() const noexcept { return _maxHealth; }
    float AttackRate() const noexcept { return _attackRate; }
    float CurrentAttackTime() const noexcept { return _currentAttackTime; }
    float AttackRange() const noexcept { return _attackRange; }
    float AttackDamage() const noexcept { return _attackDamage; }
    const std::shared_ptr<const EnemyData>& Data() const noexcept { return _enemyData; }
    const std::vector<LimbObject>& Limbs() const noexcept { return _limbsToExplode; }
    engine::Handle<HealthBar> Bar() const noexcept { return _healthBar; }
    engine::Handle<engine::Animator> EnemyAnimator() const noexcept { return _animator; }

    // ---- template wiring ----
    void SetEnemyData(std::shared_ptr<const EnemyData> data) { _enemyData = std::move(data); }
    void SetLimbsToExplode(std::vector<LimbObject> limbs) { _limbsToExplode = std::move(limbs); }
    void SetHealthBar(engine::Handle<HealthBar> healthBar) { _healthBar = healthBar; }
    void SetAnimator(engine::Handle<engine::Animator> animator) { _animator = animator; }
    void SetHitPosition(engine::Handle<engine::Transform> hitPosition) { _hitPosition = hitPosition; }

protected:
    // The animator when the template has one.
    engine::Animator* AnimatorOrNull() const { return _animator.Get(); }

    std::vector<LimbObject> _limbsToExplode;
    std::shared_ptr<const EnemyData> _enemyData;
    engine::Handle<HealthBar> _healthBar;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Transform> _hitPosition;
    float _health = 10.0f;
    float _maxHealth = 10.0f;
    engine::Handle<IDamage> _damageTarget;
    engine::Handle<DamageParticleVFX> _damageParticle;
    engine::Handle<AudioService> _audioService;
    std::shared_ptr<const AudioDatabase> _audioDatabase;
    float _attackRate = 1.5f;
    float _currentAttackTime = 0.0f;
    float _attackRange = 1.0f;
    float _attackDamage = 1.0f;

private:
    engine::Routine RemoveAfterDeath();
};

}  // namespace Vexmoor
