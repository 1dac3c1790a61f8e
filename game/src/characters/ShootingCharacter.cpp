/*
 * The shared attack cycle of the fighters. Attack stores the target, starts the cooldown and plays
 * the shoot animation; the arsenal's animation event then calls Shoot, where derived fighters
 * launch their projectile. UpdateAttackTime has to run every frame to turn the aim and count the
 * cooldown down. Init and SetStats must both come before the first Attack.
 */
#include "game/characters/ShootingCharacter.h"

#include <stdexcept>

#include "engine/base/Geometry.h"
#include "engine/core/Time.h"
#include "game/characters/PlayerCharacter.h"
#include "game/common/helpers/Utils.h"
#include "game/enemy/Enemy.h"
#include "game/projectiles/ProjectileManager.h"

namespace Vexmoor {

void ShootingCharacter::Init(ProjectileManager& projectileManager) {
    if (!CharacterData)
        throw std::logic_error("fighter '" + name() + "' has no CharacterData (set it in its template)");
    CharacterWeaponArsenal& arsenal = Arsenal();
    _projectileManager = projectileManager;
    _projectileSpeed = CharacterData->ProjectileSpeed;
    // World position, taken once; UpdateAim returns to this point when there is no target.
    if (const engine::Transform* aim = _aimTargetIK.Get())
        _defaultAimTargetPosition = aim->position();
    _defaultPosition = transform().localPosition();
    // This link makes the animation decide when the shot leaves. Shoot runs from the event, not
    // from Attack.
    arsenal.OnAnimationShoot.Add(this, &ShootingCharacter::Shoot);
    _shootHashAnimation = engine::Animator::StringToHash(ShootState);
}

void ShootingCharacter::SetStats(std::shared_ptr<Stats> stats) {
    if (!stats)
        throw std::invalid_argument("SetStats needs a stats record");
    _characterStats = std::move(stats);
    _isReadyToAttack = true;
}

ShootingCharacter::Stats& ShootingCharacter::CharacterStats() const {
    if (!_characterStats)
        throw std::logic_error("fighter '" + name() + "' has no stats yet");
    return *_characterStats;
}

CharacterWeaponArsenal& ShootingCharacter::Arsenal() const {
    CharacterWeaponArsenal* arsenal = _weaponArsenal.Get();
    if (arsenal == nullptr)
        throw std::logic_error("fighter '" + name() + "' has no weapon arsenal");
    return *arsenal;
}

void ShootingCharacter::SetWeapon(std::shared_ptr<const WeaponEquipData> data) {
    // The arsenal is told whether the player is equipping, so this base class has to know one of
    // its derived types.
    const bool isPlayer = dynamic_cast<const PlayerCharacter*>(this) != nullptr;
    Arsenal().SwitchToWeapon(std::move(data), isPlayer);
}

// Shows the shield whose index equals id and hides the others; -1 matches none and so removes the
// shield.
void ShootingCharacter::SetShield(int id) {
    for (std::size_t i = 0; i < _shieldModels.size(); ++i) {
        if (engine::GameObject* shield = _shieldModels[i].Get())
            shield->SetActive(static_cast<int>(i) == id);
    }
    if (engine::GameObject* backpack = _characterBackpack.Get())
        backpack->SetActive(id == -1 || id == 0 || id == 2);
}

void ShootingCharacter::Attack(engine::Handle<Enemy> target) {
    _isReadyToAttack = false;
    // The result is used as a time in seconds: UpdateAttackTime subtracts frame time from it until
    // it reaches zero.
    _timeToNextAttack = Utils::GetAttackPerSecond(CharacterStats().AttackSpeed.Value());
    _currentTargetEnemy = target;
    PlayShootAnimation();
}

void ShootingCharacter::Shoot() {
    if (_weaponArsenal) {
        if (CharacterWeapon* weapon = _weaponArsenal->CurrentWeapon())
            weapon->PlayerMuzzleParticle();
    }
}

void ShootingCharacter::UpdateAttackTime() {
    UpdateAim();
    // The cooldown stands still while a skill weapon is in use and goes on from the same value
    // afterwards. Aiming comes first, so it continues during skills.
    if (Arsenal().IsUsingSkillWeapon())
        return;
    _timeToNextAttack = _timeToNextAttack - engine::Time::deltaTime();
    if (_timeToNextAttack <= 0.0f)
        _isReadyToAttack = true;
}

void ShootingCharacter::UpdateAim() {
    engine::Transform* aim = _aimTargetIK.Get();
    if (aim == nullptr)
        return;
    glm::vec3 goal = _defaultAimTargetPosition;
    if (Enemy* target = _currentTargetEnemy.Get()) {
        const glm::vec3 hit = target->HitPosition();
        // The hit position is treated as local to the target's parent and converted to world
        // space; without a parent it is used as it is.
        const engine::Transform* holder = target->transform().parent();
        goal = holder != nullptr ? holder->TransformPoint(hit) : hit;
    }
    float t = engine::Time::deltaTime() * AimFollowRate;
    // Each frame covers the fraction t of the remaining distance: with t at 0.25, a gap of 8
    // shrinks to 6 and then 4.5. The clamp makes a long frame land on the goal and not shoot past
    // it.
    t = engine::geo::Clamp(t, 0.0f, 1.0f);
    const glm::vec3 from = aim->position();
    glm::vec3 next;
    next.x = from.x + (goal.x - from.x) * t;
    next.y = from.y + (goal.y - from.y) * t;
    next.z = from.z + (goal.z - from.z) * t;
    aim->position(next);
}

void ShootingCharacter::SetToDefaultPos() {
    transform().localPosition(_defaultPosition);
}

void ShootingCharacter::EnableCrouch() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetBool(CrouchParameter, true);
}

void ShootingCharacter::DisableCrouch() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetBool(CrouchParameter, false);
}

void ShootingCharacter::PlayShootAnimation() {
    // Starts the state at time 0, so a new attack begins the animation from its first frame.
    if (engine::Animator* animator = _animator.Get())
        animator->Play(_shootHashAnimation, 0, 0.0f);
}

glm::vec3 ShootingCharacter::MuzzlePosition() const {
    if (_weaponArsenal) {
        if (const CharacterWeapon* weapon = _weaponArsenal->CurrentWeapon())
            return weapon->MuzzlePosition();
    }
    // With no weapon in hand, shots start at the fighter's own position.
    return transform().position();
}

WeaponType ShootingCharacter::CurrentWeaponType() const {
    if (_weaponArsenal) {
        if (const CharacterWeapon* weapon = _weaponArsenal->CurrentWeapon())
            return weapon->WeaponType;
    }
    return WeaponType::Pistol;
}

}  // namespace Vexmoor
