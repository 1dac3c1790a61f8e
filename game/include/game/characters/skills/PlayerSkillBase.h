#pragma once
// One skill of the player: a scene component made from its item's skill template when the skills screen slots
// it. Its SkillSequence is the skill's own timed routine (run on the skill object); PlayerSkills wraps it
// with the skill weapon. Skills deal the player's attack value at the moment of each shot, never critically.

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/character_stats/CharacterStats.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/GameConfig.h"
#include "game/configs/equip/EquipItemData.h"

namespace Vexmoor {

class CharacterSquad;
class CharacterWeapon;
class Enemy;
class ICombatLevel;
class PlayerCharacter;
class ProjectileManager;

class PlayerSkillBase : public engine::Component {
public:
    // The wait every skill starts with while the skill weapon comes out, unless the template sets another.
    static constexpr float DefaultWeaponSwapTime = 1.5f;

    // Keeps the player's stats, the squad, the provider and the configuration; the data when it is a skill
    // item.
    void InitSkill(std::shared_ptr<Dulm::CharacterStats::CharacterStats> stats,
                   engine::Handle<CharacterSquad> squad, std::shared_ptr<const AssetProvider> assetProvider,
                   std::shared_ptr<const GameConfig> gameConfig, EquipItemRef data);
    // The skill's save record (its level).
    void UpdateSave(EquipItemSaveData* save) { _saveData = save; }

    // The skill's routine; the base waits the weapon swap time (scaled seconds).
    virtual engine::Routine SkillSequence(engine::Handle<ICombatLevel> currentLevel,
                                          engine::Handle<ProjectileManager> projectileManager);

    const std::shared_ptr<const SkillItemData>& Data() const noexcept { return _data; }
    float WeaponSwapTime() const noexcept { return _weaponSwapTime; }
    void WeaponSwapTime(float seconds) noexcept { _weaponSwapTime = seconds; }

protected:
    // The squad's player character, or nullptr.
    PlayerCharacter* Player() const;
    // The live enemy with the least z of the level's current enemies; empty without a level or enemy.
    engine::Handle<Enemy> FindTarget(const engine::Handle<ICombatLevel>& level) const;
    // Whether the level exists and its enemy list is not empty.
    static bool LevelHasEnemies(const engine::Handle<ICombatLevel>& level);
    // The player's held weapon (the skill weapon while the skill runs), or nullptr.
    CharacterWeapon* PlayerWeapon() const;
    // The muzzle of the player's held weapon.
    glm::vec3 Muzzle() const;
    // The player's attack value now.
    float Damage() const;
    // The straight distance from the player character to `target` (infinity without either).
    float DistanceToPlayer(const Enemy& target) const;

    std::shared_ptr<Dulm::CharacterStats::CharacterStats> _characterStats;
    engine::Handle<CharacterSquad> _squad;
    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<const GameConfig> _gameConfig;
    std::shared_ptr<const SkillItemData> _data;
    EquipItemSaveData* _saveData = nullptr;  // owned by the squad for the whole process
    float _weaponSwapTime = DefaultWeaponSwapTime;
};

}  // namespace Vexmoor
