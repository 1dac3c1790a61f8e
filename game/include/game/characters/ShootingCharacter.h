#pragma once
// A fighter on the car: its stats, an attack timer, the enemy it fires at, an aim point that follows that
// enemy, and its weapons. The squad decides every frame who attacks whom; Attack starts the timer and the
// shooting animation, whose event later calls Shoot, which fires the projectile.

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/world/Animator.h"
#include "game/character_stats/CharacterStats.h"
#include "game/characters/weapons/CharacterWeaponArsenal.h"
#include "game/configs/CharacterData.h"
#include "game/configs/equip/EquipItemData.h"

namespace Vexmoor {

class Enemy;
class ProjectileManager;

class ShootingCharacter : public engine::Component {
public:
    using Stats = Dulm::CharacterStats::CharacterStats;

    // The state every attack plays from its start on layer 0.
    static constexpr std::string_view ShootState = "Base Layer.Weapon Shoot Blend Tree";
    static constexpr std::string_view CrouchParameter = "Crouch";
    // The aim point moves this share of the remaining way per second.
    static constexpr float AimFollowRate = 15.0f;

    // Name, attack type, range and projectile speed; set in the template.
    std::shared_ptr<const Vexmoor::CharacterData> CharacterData;

    // Stores the manager, copies the projectile speed, remembers the aim point's world position and the own
    // local position as defaults, subscribes Shoot to the arsenal's shot event and hashes the shooting state.
    // Throws std::logic_error when the template gave no CharacterData or arsenal.
    virtual void Init(ProjectileManager& projectileManager);
    // Keeps the record (shared with the screens and skills) and makes the fighter ready to attack.
    virtual void SetStats(std::shared_ptr<Stats> stats);
    // Aims, then counts the attack timer down unless a skill weapon is held.
    virtual void UpdateAttackTime();
    // Starts an attack on `target`: not ready for 60 / (ASPD x 60) s, the target kept, the shooting
    // animation.
    virtual void Attack(engine::Handle<Enemy> target);
    // The shot leaves the weapon: the muzzle flash. Every override calls this first.
    virtual void Shoot();

    // Holds the weapon of `data` (the arsenal's player flag set for the player character).
    void SetWeapon(std::shared_ptr<const WeaponEquipData> data);
    // Shows shield model `id` only (-1 hides all); the backpack shows for -1, 0 and 2.
    void SetShield(int id);
    // Moves the aim point toward the target's hit position, or back to its default without a target.
    void UpdateAim();
    void SetCurrentEnemyTarget(engine::Handle<Enemy> target) { _currentTargetEnemy = target; }
    // Back to the local position remembered at Init.
    void SetToDefaultPos();
    void EnableCrouch();
    void DisableCrouch();
    void PlayShootAnimation();

    bool IsAttackReady() const noexcept { return _isReadyToAttack; }
    bool HasStats() const noexcept { return _characterStats != nullptr; }
    // The stats record; std::logic_error before SetStats.
    Stats& CharacterStats() const;
    const std::shared_ptr<Stats>& SharedStats() const noexcept { return _characterStats; }
    CharacterWeaponArsenal& Arsenal() const;
    engine::Handle<Enemy> CurrentTarget() const noexcept { return _currentTargetEnemy; }
    float TimeToNextAttack() const noexcept { return _timeToNextAttack; }
    float ProjectileSpeed() const noexcept { return _projectileSpeed; }
    engine::Transform* AimTarget() const noexcept { return _aimTargetIK.Get(); }
    engine::Animator* CharacterAnimator() const noexcept { return _animator.Get(); }
    const std::vector<engine::Handle<engine::GameObject>>& ShieldModels() const noexcept {
        return _shieldModels;
    }
    engine::GameObject* Backpack() const noexcept { return _characterBackpack.Get(); }
    // The manager given to Init (nullptr before, or once it is gone).
    ProjectileManager* Projectiles() const noexcept { return _projectileManager.Get(); }
    int ShootHash() const noexcept { return _shootHashAnimation; }

    // ---- template wiring ----
    void SetArsenal(engine::Handle<CharacterWeaponArsenal> arsenal) { _weaponArsenal = arsenal; }
    void SetAimTarget(engine::Handle<engine::Transform> aimTarget) { _aimTargetIK = aimTarget; }
    void SetAnimator(engine::Handle<engine::Animator> animator) { _animator = animator; }
    void SetShieldModels(std::vector<engine::Handle<engine::GameObject>> shields) {
        _shieldModels = std::move(shields);
    }
    void SetBackpack(engine::Handle<engine::GameObject> backpack) { _characterBackpack = backpack; }

protected:
    // The muzzle of the held weapon (the fighter's own position when it holds none).
    glm::vec3 MuzzlePosition() const;
    // The kind of bullet of the held weapon (Pistol when it holds none).
    WeaponType CurrentWeaponType() const;

    engine::Handle<CharacterWeaponArsenal> _weaponArsenal;
    engine::Handle<engine::Transform> _aimTargetIK;
    engine::Handle<engine::Animator> _animator;
    std::vector<engine::Handle<engine::GameObject>> _shieldModels;
    engine::Handle<engine::GameObject> _characterBackpack;
    engine::Handle<ProjectileManager> _projectileManager;
    bool _isReadyToAttack = false;
    std::shared_ptr<Stats> _characterStats;
    float _projectileSpeed = 0.0f;
    float _timeToNextAttack = 0.0f;
    glm::vec3 _defaultPosition{0.0f};
    glm::vec3 _defaultAimTargetPosition{0.0f};
    engine::Handle<Enemy> _currentTargetEnemy;
    int _shootHashAnimation = 0;
};

}  // namespace Vexmoor
