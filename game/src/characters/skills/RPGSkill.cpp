/*
 * Fires a single rocket at the enemy FindTarget picks. The sequence waits for the weapon swap and
 * then AimDelay, and closes with EndDelay whether or not there was a target.
 */
#include "game/characters/skills/RPGSkill.h"

#include "game/characters/PlayerCharacter.h"
#include "game/enemy/Enemy.h"
#include "game/projectiles/ProjectileManager.h"

namespace Vexmoor {

engine::Routine RPGSkill::SkillSequence(engine::Handle<ICombatLevel> currentLevel,
                                        engine::Handle<ProjectileManager> projectileManager) {
    co_await PlayerSkillBase::SkillSequence(currentLevel, projectileManager);
    co_await engine::WaitForSeconds(AimDelay);
    // Picked after the aim delay, so the choice rests on the enemies present at the moment of
    // firing.
    const engine::Handle<Enemy> target = FindTarget(currentLevel);
    if (target.IsValid()) {
        if (ProjectileManager* projectiles = projectileManager.Get(); projectiles != nullptr && _gameConfig) {
            projectiles->ShootRocket(Muzzle(), engine::Handle<IDamage>(target), Damage(),
                                     _gameConfig->RocketProjectileSpeed);
        }
        if (PlayerCharacter* player = Player())
            player->PlayShootAnimation();
    }
    co_await engine::WaitForSeconds(EndDelay);
}

}  // namespace Vexmoor
