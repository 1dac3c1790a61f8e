/*
 * Throws one dynamite or grenade at an enemy within ThrowReach. ThrowSkill runs the timing: weapon
 * swap, animation and muzzle effect, ThrowDelay, then Throw, through which each concrete skill
 * picks its projectile. With no enemy in reach it goes straight to the closing frame and EndDelay.
 */
#include "game/characters/skills/ThrowSkills.h"

#include "game/characters/PlayerCharacter.h"
#include "game/characters/weapons/CharacterWeapon.h"
#include "game/enemy/Enemy.h"
#include "game/projectiles/ProjectileManager.h"

namespace Vexmoor {

engine::Routine ThrowSkill::SkillSequence(engine::Handle<ICombatLevel> currentLevel,
                                          engine::Handle<ProjectileManager> projectileManager) {
    co_await PlayerSkillBase::SkillSequence(currentLevel, projectileManager);
    if (LevelHasEnemies(currentLevel)) {
        const engine::Handle<Enemy> target = FindTarget(currentLevel);
        // Reach is tested once, before ThrowDelay; the chosen target is kept even if it moves away
        // meanwhile.
        if (const Enemy* enemy = target.Get(); enemy != nullptr && DistanceToPlayer(*enemy) < ThrowReach) {
            if (PlayerCharacter* player = Player())
                player->PlayShootAnimation();
            if (CharacterWeapon* weapon = PlayerWeapon())
                weapon->PlayerMuzzleParticle();
            co_await engine::WaitForSeconds(ThrowDelay);
            // The manager is resolved after the delay because a raw pointer taken earlier could be
            // stale by now. Muzzle and damage are likewise read at the moment of release.
            if (ProjectileManager* projectiles = projectileManager.Get();
                projectiles != nullptr && _gameConfig) {
                Throw(*projectiles, Muzzle(), target, Damage(), _gameConfig->GrenadeProjectileSpeed);
            }
        }
    }
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(EndDelay);
}

void DynamiteSkill::Throw(ProjectileManager& projectiles, const glm::vec3& from, engine::Handle<Enemy> target,
                          float damage, float speed) {
    projectiles.ThrowDynamite(from, engine::Handle<IDamage>(target), damage, speed);
}

void GrenadeSkill::Throw(ProjectileManager& projectiles, const glm::vec3& from, engine::Handle<Enemy> target,
                         float damage, float speed) {
    projectiles.ThrowGrenade(from, engine::Handle<IDamage>(target), damage, speed);
}

}  // namespace Vexmoor
