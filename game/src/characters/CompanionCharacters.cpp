/*
 * Two companion fighters that differ only in firing a bullet or a rocket. Attack starts the shoot
 * animation, and the projectile leaves later, when the arsenal's animation event calls Shoot.
 */
#include "game/characters/CompanionCharacters.h"

#include "game/enemy/Enemy.h"
#include "game/projectiles/ProjectileManager.h"

namespace Vexmoor {

void CompanionCharacter::Init(ProjectileManager& projectileManager) {
    ShootingCharacter::Init(projectileManager);
    // The weapon data comes from the template builder, so a companion arms itself during Init.
    SetWeapon(_weaponData);
}

void BulletShootingCharacter::Attack(engine::Handle<Enemy> target) {
    ShootingCharacter::Attack(target);
}

void BulletShootingCharacter::Shoot() {
    ShootingCharacter::Shoot();
    ProjectileManager* projectiles = _projectileManager.Get();
    // The target may be gone by the time the animation event arrives. No projectile is fired then,
    // though the base Shoot has already handled the muzzle flash.
    if (projectiles == nullptr || !_currentTargetEnemy.IsValid() || !_characterStats)
        return;
    const float damage = _characterStats->AttackDamage.Value();
    projectiles->ShootBullet(MuzzlePosition(), engine::Handle<IDamage>(_currentTargetEnemy), damage,
                             _projectileSpeed, CurrentWeaponType());
}

void RocketShootingCharacter::Attack(engine::Handle<Enemy> target) {
    ShootingCharacter::Attack(target);
}

void RocketShootingCharacter::Shoot() {
    ShootingCharacter::Shoot();
    ProjectileManager* projectiles = _projectileManager.Get();
    if (projectiles == nullptr || !_currentTargetEnemy.IsValid() || !_characterStats)
        return;
    const float damage = _characterStats->AttackDamage.Value();
    projectiles->ShootRocket(MuzzlePosition(), engine::Handle<IDamage>(_currentTargetEnemy), damage,
                             _projectileSpeed);
}

}  // namespace Vexmoor
