/*
 * Fires bullets at the enemy picked by FindTarget, at a fixed interval, until the skill's duration
 * runs out. The shared SkillSequence waits out the weapon swap and the start delay, then counts
 * duration and shot timer down frame by frame. The skills differ in how ShotInterval derives the
 * time between shots from their item data. InitSkill has to supply that data first, or RequireData
 * throws.
 */
#include "game/characters/skills/BurstSkills.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/characters/PlayerCharacter.h"
#include "game/characters/weapons/CharacterWeapon.h"
#include "game/common/helpers/Utils.h"
#include "game/enemy/Enemy.h"
#include "game/projectiles/ProjectileManager.h"

namespace Vexmoor {

namespace {
const SkillItemData& RequireData(const std::shared_ptr<const SkillItemData>& data) {
    if (!data)
        throw std::logic_error("a burst skill needs its SkillItemData (InitSkill)");
    return *data;
}
}  // namespace

engine::Routine BurstSkill::SkillSequence(engine::Handle<ICombatLevel> currentLevel,
                                          engine::Handle<ProjectileManager> projectileManager) {
    co_await PlayerSkillBase::SkillSequence(currentLevel, projectileManager);
    const float startDelay = StartDelay();
    if (startDelay > 0.0f)
        co_await engine::WaitForSeconds(startDelay);
    const float interval = ShotInterval();
    float duration = RequireData(_data).SkillDurationTime;
    // Starting from a full interval puts the first shot one interval after the start delay, not at
    // once.
    float timer = interval;
    while (duration > 0.0f) {
        const float dt = engine::Time::deltaTime();
        duration = duration - dt;
        timer = timer - dt;
        if (timer <= 0.0f && LevelHasEnemies(currentLevel)) {
            const engine::Handle<Enemy> target = FindTarget(currentLevel);
            PlayerCharacter* player = Player();
            if (const Enemy* enemy = target.Get();
                enemy != nullptr && player != nullptr && player->CharacterData &&
                DistanceToPlayer(*enemy) < player->CharacterData->AttackRange) {
                // The timer restarts only when a target is within AttackRange. Until then it stays
                // at or below zero, so the shot goes off in the first frame that offers such a
                // target.
                timer = interval;
                if (ProjectileManager* projectiles = projectileManager.Get();
                    projectiles != nullptr && _gameConfig) {
                    projectiles->ShootBullet(Muzzle(), engine::Handle<IDamage>(target), Damage(),
                                             _gameConfig->BulletProjectileSpeed, BulletKind());
                }
                if (CharacterWeapon* weapon = PlayerWeapon())
                    weapon->PlayerMuzzleParticle();
                player->PlayShootAnimation();
            }
        }
        co_await engine::NextFrame();
    }
}

float M16Skill::ShotInterval() const {
    const SkillItemData& data = RequireData(_data);
    const int level = _saveData != nullptr ? _saveData->ItemLevel : 0;
    // A level without a row falls back to the row of the last level; with no save record, level 0
    // is looked up.
    const EquipLevelData* row = data.LevelRow(level);
    if (row == nullptr)
        row = data.LevelRow(data.LastLevel());
    if (row == nullptr)
        throw std::logic_error("the M16 skill's item has no level rows");
    return Utils::GetAttackPerSecond(row->EquippedEffect);
}

float RifleSkill::ShotInterval() const {
    const SkillItemData& data = RequireData(_data);
    // Spreads the amount over the whole duration: 30 over 5 seconds passes a rate of 6.
    return Utils::GetAttackPerSecond(data.SkillAmount / data.SkillDurationTime);
}

float SecondGunSkill::ShotInterval() const {
    return Utils::GetAttackPerSecond(RequireData(_data).SkillAmount);
}

}  // namespace Vexmoor
