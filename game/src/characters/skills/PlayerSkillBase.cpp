/*
 * Supplies what the concrete skills share: the weapon swap wait that opens their sequences, and
 * the lookups of player, weapon, muzzle, damage and target. InitSkill stores the sources before a
 * sequence runs. Squad and level are handles resolved again at each call, because either may be
 * gone after a wait; the lookups then answer with null, an empty handle or a neutral value.
 */
#include "game/characters/skills/PlayerSkillBase.h"

#include <limits>

#include "engine/base/Geometry.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/ICombatLevel.h"
#include "game/characters/PlayerCharacter.h"
#include "game/characters/weapons/CharacterWeapon.h"
#include "game/enemy/Enemy.h"

namespace Vexmoor {

void PlayerSkillBase::InitSkill(std::shared_ptr<Dulm::CharacterStats::CharacterStats> stats,
                                engine::Handle<CharacterSquad> squad,
                                std::shared_ptr<const AssetProvider> assetProvider,
                                std::shared_ptr<const GameConfig> gameConfig, EquipItemRef data) {
    _characterStats = std::move(stats);
    _squad = squad;
    _assetProvider = std::move(assetProvider);
    _gameConfig = std::move(gameConfig);
    // An item of another type leaves _data null without an error here; the burst skills then throw
    // once their sequence reads it.
    _data = std::dynamic_pointer_cast<const SkillItemData>(data);
}

engine::Routine PlayerSkillBase::SkillSequence(engine::Handle<ICombatLevel> currentLevel,
                                               engine::Handle<ProjectileManager> projectileManager) {
    (void)currentLevel;
    (void)projectileManager;
    co_await engine::WaitForSeconds(_weaponSwapTime);
}

PlayerCharacter* PlayerSkillBase::Player() const {
    CharacterSquad* squad = _squad.Get();
    return squad != nullptr ? squad->Player() : nullptr;
}

bool PlayerSkillBase::LevelHasEnemies(const engine::Handle<ICombatLevel>& level) {
    const ICombatLevel* l = level.Get();
    return l != nullptr && !l->CurrentEnemies().empty();
}

engine::Handle<Enemy> PlayerSkillBase::FindTarget(const engine::Handle<ICombatLevel>& level) const {
    const ICombatLevel* l = level.Get();
    if (l == nullptr)
        return {};
    return CharacterSquad::GetClosestEnemy(l->CurrentEnemies());
}

CharacterWeapon* PlayerSkillBase::PlayerWeapon() const {
    PlayerCharacter* player = Player();
    return player != nullptr ? player->Arsenal().CurrentWeapon() : nullptr;
}

// Falls back from the weapon's muzzle to the player's position, and to the origin when there is no
// player either.
glm::vec3 PlayerSkillBase::Muzzle() const {
    if (const CharacterWeapon* weapon = PlayerWeapon())
        return weapon->MuzzlePosition();
    const PlayerCharacter* player = Player();
    return player != nullptr ? player->transform().position() : glm::vec3(0.0f);
}

float PlayerSkillBase::Damage() const {
    return _characterStats ? _characterStats->AttackDamage.Value() : 0.0f;
}

float PlayerSkillBase::DistanceToPlayer(const Enemy& target) const {
    const PlayerCharacter* player = Player();
    // Infinity fails a test of the form distance < range, so without a player no target counts as
    // within reach.
    if (player == nullptr)
        return std::numeric_limits<float>::infinity();
    return engine::geo::Distance(player->transform().position(), target.transform().position());
}

}  // namespace Vexmoor
