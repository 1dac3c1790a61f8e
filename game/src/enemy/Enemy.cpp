/*
 * Drives an enemy from Init to removal. UpdateEnemy, meant to run once per frame, walks it toward
 * the given place and lets it strike on a timer when its target is near. Damage lowers the health
 * and, at zero, runs OnDie, which raises OnDied for the level's bookkeeping and starts the delayed
 * removal. Init has to come first, since it sets health, timer and target.
 */
#include "game/enemy/Enemy.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/effects/DamageParticleVFX.h"
#include "game/effects/EffectSounds.h"
#include "game/ui/HealthBar.h"

namespace Vexmoor {

Enemy::Enemy() = default;

bool Enemy::IsAlive() const {
    return _health > 0.0f;
}

Vexmoor::Team Enemy::Team() const {
    return Vexmoor::Team::Team2;
}

engine::Transform& Enemy::DamageTransform() {
    return transform();
}

glm::vec3 Enemy::HitPosition() const {
    if (const engine::Transform* hit = _hitPosition.Get())
        return hit->position();
    return transform().position();
}

void Enemy::Init(engine::Handle<IDamage> target, engine::Handle<DamageParticleVFX> damageParticleVFX,
                 float health, float damage, std::shared_ptr<const AudioDatabase> database) {
    // Fails before any field is touched; the attack values below come from this data.
    if (!_enemyData)
        throw std::logic_error("Enemy '" + name() + "' has no EnemyData (set it in its template)");
    _damageTarget = target;
    _damageParticle = damageParticleVFX;
    // Up to 0.15 either way, so enemies that spawn together do not strike in step: a rate of 1
    // becomes 0.85 to 1.15. The timer starts full, so the first strike waits a whole interval.
    const float jitter = engine::Random::Range(-0.15f, 0.15f);
    _attackRate = _enemyData->AttackRate + jitter;
    _currentAttackTime = _attackRate;
    _attackRange = _enemyData->AttackRange;
    _attackDamage = damage;
    _health = health;
    _maxHealth = health;
    if (HealthBar* bar = _healthBar.Get()) {
        ServiceContainer& services = ServiceContainer::Instance();
        bar->Init(services.Has<CameraService>() ? services.Get<CameraService>().CurrentCamera() : nullptr);
        bar->UpdateHealthBar(_health, _maxHealth);
        bar->SwitchAlpha(false);
    }
    const int run = engine::Random::Range(0, 8);
    if (engine::Animator* animator = AnimatorOrNull())
        animator->SetFloat(RandomRunParameter, static_cast<float>(run));
    _audioService = EffectSounds::FindAudioService();
    _audioDatabase = std::move(database);
}

void Enemy::UpdateEnemy(const glm::vec3& destinationPos) {
    SetDestination(destinationPos);
    // The timer is refilled even when the target is gone or too far away, so an enemy that comes
    // into range just after a check waits for the next one.
    if (_currentAttackTime <= 0.0f) {
        _currentAttackTime = _attackRate;
        IDamage* target = _damageTarget.Get();
        if (target != nullptr) {
            const float distance =
                engine::geo::Distance(transform().position(), target->DamageTransform().position());
            if (distance < _attackRange) {
                target->Damage(_attackDamage, Vexmoor::Team::Team2);
                const int attack = engine::Random::Range(0, 6);
                if (engine::Animator* animator = AnimatorOrNull()) {
                    animator->SetFloat(RandomAttackParameter, static_cast<float>(attack));
                    animator->SetTrigger(AttackTrigger);
                }
                if (_audioDatabase)
                    EffectSounds::PlayRandom(_audioService.Get(), _audioDatabase->DreelAttacks);
            }
        }
    } else {
        _currentAttackTime = _currentAttackTime - engine::Time::deltaTime();
    }
    if (HealthBar* bar = _healthBar.Get())
        bar->UpdatePosition();
}

void Enemy::SetDestination(const glm::vec3& pos) {
    // Swings the goal by up to one unit along z, so enemies that have reached their place keep
    // moving. They share the phase, as it comes from the game clock.
    const float bob = std::sin(engine::Time::time());
    const glm::vec3 goal(pos.x + 0.0f, pos.y + 0.0f, pos.z + bob);
    const float moveSpeed = _enemyData ? _enemyData->MoveSpeed : 0.0f;
    const float step = moveSpeed * engine::Time::deltaTime();
    engine::Transform& own = transform();
    const glm::vec3 position = engine::geo::MoveTowards(own.position(), goal, step);
    own.position(position);
    const glm::vec3 toGoal = goal - position;
    // The step that limits the walk also limits the turn, so a faster enemy turns faster.
    const glm::vec3 facing = engine::geo::MoveTowards(own.forward(), toGoal, step);
    own.forward(facing);
}

// Returns false for an enemy already dead, which keeps OnDie and its rewards from running twice.
// The attacking team plays no part.
bool Enemy::Damage(float damageAmount, Vexmoor::Team /*damageTeam*/) {
    if (_health <= 0.0f)
        return false;
    HealthBar* bar = _healthBar.Get();
    if (bar != nullptr)
        bar->SwitchAlpha(true);
    if (engine::Animator* animator = AnimatorOrNull()) {
        const int variant = engine::Random::Range(0, 3);
        animator->SetFloat(RandomDamageParameter, static_cast<float>(variant));
        animator->SetTrigger(DamageTrigger);
    }
    _health = _health - damageAmount;
    const float half = _maxHealth * 0.5f;
    // Judged by the single hit, not by the health left: with a maximum of 100, a hit of 51 blows
    // off a limb and one of 50 does not.
    if (damageAmount > half)
        ExplodeRandomLimb();
    if (_health <= 0.0f) {
        // Set to exactly zero before OnDie, because its listeners test Health to decide whether
        // the wave is over.
        _health = 0.0f;
        OnDie();
    }
    // The death handlers may have destroyed the bar's object; look it up again.
    if (HealthBar* current = _healthBar.Get())
        current->UpdateHealthBar(_health, _maxHealth);
    if (_audioDatabase)
        EffectSounds::PlayRandom(_audioService.Get(), _audioDatabase->BulletHits);
    return true;
}

void Enemy::OnDie() {
    // The object stays until RemovalDelay has passed, so the listeners of OnDied can still read
    // its position.
    StartRoutine(RemoveAfterDeath());
    OnDied.Raise(*this);
    if (_audioDatabase)
        EffectSounds::PlayRandom(_audioService.Get(), _audioDatabase->DreelDeaths);
}

engine::Routine Enemy::RemoveAfterDeath() {
    const int death = engine::Random::Range(0, 8);
    if (engine::Animator* animator = AnimatorOrNull())
        animator->SetFloat(RandomDeathParameter, static_cast<float>(death));
    co_await engine::WaitForSeconds(RemovalDelay);
    engine::Destroy(gameObject());
}

void Enemy::ExplodeRandomLimb() {
    if (_limbsToExplode.empty())
        return;
    const int index = engine::Random::Range(0, static_cast<int>(_limbsToExplode.size()));
    const LimbObject& group = _limbsToExplode[static_cast<std::size_t>(index)];
    for (const auto& limb : group.Limbs)
        if (engine::GameObject* part = limb.Get())
            part->SetActive(false);
    if (engine::ParticleSystem* particle = group.LimbParticle.Get())
        particle->Play();
    if (group.Limbs.empty())
        return;
    // The shared burst needs a limb to take its position from; a hidden limb still has one. The
    // group's own particle above plays without it.
    const engine::GameObject* first = group.Limbs.front().Get();
    DamageParticleVFX* effects = _damageParticle.Get();
    if (first == nullptr || effects == nullptr)
        return;
    const glm::vec3 at = first->transform().position();
    effects->PlayExplodeLimbParticle(glm::vec3(at.x, at.y + 1.5f, at.z));
}

}  // namespace Vexmoor
