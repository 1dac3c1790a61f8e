#pragma once
// The burst skills: after the weapon swap (and a start wait), for SkillDurationTime seconds they fire one
// bullet at the nearest live enemy in the player's reach every shot interval, with the bullet speed of the
// configuration. When no target is in reach the interval stays run out, so the next shot leaves as soon as
// one is. The three differ in the start wait, the interval and the bullet kind:
//   M16Skill        no wait, 60 / (E x 60) with E the EquippedEffect of the skill's level row, rifle bullets;
//   RifleSkill      0.35 s, SkillAmount shots spread over the duration, rifle bullets;
//   SecondGunSkill  0.35 s, SkillAmount shots a second, pistol bullets.

#include "game/characters/skills/PlayerSkillBase.h"
#include "game/configs/equip/EquipEnums.h"

namespace Vexmoor {

class BurstSkill : public PlayerSkillBase {
public:
    engine::Routine SkillSequence(engine::Handle<ICombatLevel> currentLevel,
                                  engine::Handle<ProjectileManager> projectileManager) override;

    // The seconds between two shots.
    virtual float ShotInterval() const = 0;
    // The wait after the weapon swap.
    virtual float StartDelay() const = 0;
    virtual WeaponType BulletKind() const = 0;

protected:
    BurstSkill() = default;
};

class M16Skill final : public BurstSkill {
public:
    float ShotInterval() const override;
    float StartDelay() const override { return 0.0f; }
    WeaponType BulletKind() const override { return WeaponType::Rifle; }
};

class RifleSkill final : public BurstSkill {
public:
    float ShotInterval() const override;
    float StartDelay() const override { return 0.35f; }
    WeaponType BulletKind() const override { return WeaponType::Rifle; }
};

class SecondGunSkill final : public BurstSkill {
public:
    float ShotInterval() const override;
    float StartDelay() const override { return 0.35f; }
    WeaponType BulletKind() const override { return WeaponType::Pistol; }
};

}  // namespace Vexmoor
