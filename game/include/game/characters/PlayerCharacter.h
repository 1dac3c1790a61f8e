#pragma once
// The player character: the fighter in seat 5 that the enemies attack. Adds health with slow regeneration,
// the health bar and damage vignette of the in-level display, critical hits, the player's skills and the
// upgrade effect of the stat screen.
//
// Health follows the Health stat: a larger value raises the maximum and heals by the increase, a smaller one
// lowers both, but a stat change never takes a living player below 1 health (only hits kill). Healing does
// nothing while the player is dead.

#include <memory>

#include "engine/base/Event.h"
#include "engine/world/ParticleSystem.h"
#include "game/characters/ShootingCharacter.h"
#include "game/common/IDamage.h"

namespace Vexmoor {

class HealthBar;
class MainGameplayPanel;
class PlayerSkills;

class PlayerCharacter final : public ShootingCharacter, public IDamage {
public:
    // Seconds between two regeneration ticks at a HealthRecoveryRate of 1.
    static constexpr float HealthRegenTime = 2.5f;

    // Raised when a hit takes health to 0 or below.
    engine::Event<> OnPlayerDied;
    // Raised after every accepted hit.
    engine::Event<> OnPlayerDamaged;

    // The base Init, then the manager goes to the player's skills.
    void Init(ProjectileManager& projectileManager) override;
    // Keeps the record, follows its Health and HealthRecoveryRate stats, fills health to the Health value and
    // shows it on the health bar.
    void SetStats(std::shared_ptr<Stats> stats) override;
    void Attack(engine::Handle<Enemy> target) override;
    // Nothing without a live target; otherwise the muzzle flash and one bullet with this moment's damage,
    // critical when the roll allows.
    void Shoot() override;

    // ---- IDamage ----
    bool IsAlive() const override { return _health > 0.0f; }
    Vexmoor::Team Team() const override { return Vexmoor::Team::Team1; }
    engine::Transform& DamageTransform() override { return transform(); }
    // Refused (false) while dead; otherwise lowers health (raising OnPlayerDied at 0 or below), updates the
    // bar, adds 1 to the damage vignette and raises OnPlayerDamaged.
    bool Damage(float damageAmount, Vexmoor::Team damageTeam) override;
    void OnDie() override;

    // The damage of one shot: the attack value, times (CriticalDamage / 100 + 1) when CriticalChance >= a
    // draw from 0 to 99.
    float ComputeShotDamage();
    // Health + amount, at most the maximum; nothing while dead.
    void Heal(float amount);
    // Full health (level start, continue).
    void ResetPlayerHealth();
    // The regeneration step: 1 health every HealthRegenTime / HealthRecoveryRate seconds.
    void UpdatePlayer();
    void PlayUpgradeParticle();
    void SetGameplayUI(engine::Handle<MainGameplayPanel> panel) { _mainGameplayPanel = panel; }
    void HealthBar(engine::Handle<Vexmoor::HealthBar> bar) { _healthBar = bar; }

    Vexmoor::HealthBar* GetHealthBar() const noexcept { return _healthBar.Get(); }
    PlayerSkills& Skills() const;
    float Health() const noexcept { return _health; }
    float MaxHealth() const noexcept { return _maxHealth; }
    float RegenTimeTick() const noexcept { return _regenTimeTick; }
    float CurrentHealthRegenTime() const noexcept { return _currentHealthRegenTime; }

    // ---- template wiring ----
    void SetPlayerSkills(engine::Handle<PlayerSkills> skills) { _playerSkills = skills; }
    void SetUpgradeParticle(engine::Handle<engine::ParticleSystem> particle) { _upgradeParticle = particle; }

private:
    void OnHealthStatChanged(Dulm::CharacterStats::CharacterStat& stat);
    void OnRegenStatChanged(Dulm::CharacterStats::CharacterStat& stat);
    void ShowHealth();

    engine::Handle<Vexmoor::HealthBar> _healthBar;
    engine::Handle<PlayerSkills> _playerSkills;
    engine::Handle<engine::ParticleSystem> _upgradeParticle;
    engine::Handle<MainGameplayPanel> _mainGameplayPanel;
    float _health = 0.0f;
    float _maxHealth = 0.0f;
    float _healthRegenTime = HealthRegenTime;
    float _currentHealthRegenTime = 0.0f;
    float _regenTimeTick = 0.0f;
};

}  // namespace Vexmoor
