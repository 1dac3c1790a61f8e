/*
 * Adds health, regeneration, critical hits and skills to the shooting fighter. SetStats fills the
 * health from the stats record and subscribes to later changes, so upgrades reach the health bar
 * and the regeneration timer by themselves. Hits come in through Damage, which raises the death
 * and damage events, while UpdatePlayer adds health back one point at a time.
 */
#include "game/characters/PlayerCharacter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/common/helpers/Utils.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/enemy/Enemy.h"
#include "game/projectiles/ProjectileManager.h"
#include "game/ui/HealthBar.h"
#include "game/ui/MainGameplayPanel.h"

namespace Vexmoor {

void PlayerCharacter::Init(ProjectileManager& projectileManager) {
    ShootingCharacter::Init(projectileManager);
    Skills().Init(projectileManager);
}

PlayerSkills& PlayerCharacter::Skills() const {
    PlayerSkills* skills = _playerSkills.Get();
    if (skills == nullptr)
        throw std::logic_error("the player character has no PlayerSkills");
    return *skills;
}

void PlayerCharacter::SetStats(std::shared_ptr<Stats> stats) {
    ShootingCharacter::SetStats(std::move(stats));
    Stats& s = *_characterStats;
    s.Health.OnStatChanged.Add(this, &PlayerCharacter::OnHealthStatChanged);
    _health = s.Health.Value();
    // The player starts at full health. This has to come before ShowHealth, which draws the ratio
    // of the two values.
    _maxHealth = _health;
    if (Vexmoor::HealthBar* bar = _healthBar.Get()) {
        ServiceContainer& services = ServiceContainer::Instance();
        // The camera service may not be registered, in which case the bar is given a null camera.
        bar->Init(services.Has<CameraService>() ? services.Get<CameraService>().CurrentCamera() : nullptr);
    }
    ShowHealth();
    // The recovery rate shortens the wait and not the size of each heal: doubling the rate halves
    // the time per point.
    _regenTimeTick = _healthRegenTime / s.HealthRecoveryRate.Value();
    s.HealthRecoveryRate.OnStatChanged.Add(this, &PlayerCharacter::OnRegenStatChanged);
}

void PlayerCharacter::OnHealthStatChanged(Dulm::CharacterStats::CharacterStat& stat) {
    const float newValue = stat.Value();
    // Current health moves by the same amount as the maximum. At 60 of 100, a new maximum of 120
    // gives 80 and one of 80 gives 40. At 10 of 100, a maximum of 80 would give -10, so health
    // stops at 1. A dead player gets only the new maximum.
    const float change = newValue - stat.PrevValue();
    _maxHealth = newValue;
    if (IsAlive()) {
        // A lower maximum never kills: only hits take the player to 0, through the death path.
        float health = _health + change;
        if (health > _maxHealth)
            health = _maxHealth;
        if (health < 1.0f)
            health = std::min(_health, 1.0f);
        _health = health;
    }
    ShowHealth();
}

void PlayerCharacter::OnRegenStatChanged(Dulm::CharacterStats::CharacterStat& stat) {
    _regenTimeTick = _healthRegenTime / stat.Value();
}

void PlayerCharacter::Attack(engine::Handle<Enemy> target) {
    ShootingCharacter::Attack(target);
}

float PlayerCharacter::ComputeShotDamage() {
    Stats& s = CharacterStats();
    float damage = s.AttackDamage.Value();
    const int roll = engine::Random::Range(0, 100);
    if (s.CriticalChance.Value() >= static_cast<float>(roll)) {
        damage = damage * Utils::GetMultiplierFromPercent(s.CriticalDamage.Value());
    }
    return damage;
}

void PlayerCharacter::Shoot() {
    // Checked before the base call, so without a target there is no muzzle flash either.
    if (!_currentTargetEnemy.IsValid())
        return;
    ShootingCharacter::Shoot();
    const float damage = ComputeShotDamage();
    if (ProjectileManager* projectiles = _projectileManager.Get()) {
        projectiles->ShootBullet(MuzzlePosition(), engine::Handle<IDamage>(_currentTargetEnemy), damage,
                                 _projectileSpeed, CurrentWeaponType());
    }
}

bool PlayerCharacter::Damage(float damageAmount, Vexmoor::Team damageTeam) {
    (void)damageTeam;
    // Hits after death are refused, so one death raises OnPlayerDied once from here. On the fatal
    // hit that event goes out before the bar is redrawn and before OnPlayerDamaged.
    if (_health <= 0.0f)
        return false;
    _health = _health - damageAmount;
    if (_health <= 0.0f)
        OnPlayerDied.Raise();
    ShowHealth();
    if (MainGameplayPanel* panel = _mainGameplayPanel.Get())
        panel->AddDamageViggnetteAlpha(1.0f);
    OnPlayerDamaged.Raise();
    return true;
}

void PlayerCharacter::OnDie() {
    OnPlayerDied.Raise();
}

void PlayerCharacter::Heal(float amount) {
    // Regeneration cannot revive a dead player; ResetPlayerHealth has no such check and can.
    if (!IsAlive())
        return;
    _health = _health + amount;
    if (_health > _maxHealth)
        _health = _maxHealth;
    ShowHealth();
}

void PlayerCharacter::ResetPlayerHealth() {
    _health = _maxHealth;
    ShowHealth();
}

void PlayerCharacter::UpdatePlayer() {
    _currentHealthRegenTime = _currentHealthRegenTime + engine::Time::deltaTime();
    if (_currentHealthRegenTime >= _regenTimeTick) {
        // The timer restarts from zero, so one call heals at most one point however long the frame
        // was.
        _currentHealthRegenTime = 0.0f;
        Heal(1.0f);
    }
}

void PlayerCharacter::PlayUpgradeParticle() {
    if (engine::ParticleSystem* particle = _upgradeParticle.Get())
        particle->Play();
}

void PlayerCharacter::ShowHealth() {
    if (Vexmoor::HealthBar* bar = _healthBar.Get())
        bar->UpdateHealthBar(_health, _maxHealth);
}

}  // namespace Vexmoor
