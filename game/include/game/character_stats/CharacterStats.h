#pragma once
// The six stats of a squad member with their start values, prices and level-up rules, and the member's power.
//
// Each stat's level-up rule is the first listener of its OnStatLevelChanged: setting a level sets the new
// price and then the new base value. StatList holds the six stat fields themselves, in the order ATK, HP, HP
// Recovery, ASPD, Crit Hit Chance, Crit Hit Damage (the order of StatType), so a level bought through the
// list changes the stat combat reads.
//
// A copy (and so a record read from a stats file) is bound again: its StatList refers to its own fields, the
// level-up rules are attached to its stats, and every cached value is marked stale. Modifiers are copied with
// their stats; a record read from a file starts without any.

#include <vector>

#include "game/character_stats/CharacterStat.h"
#include "game/character_stats/StatModType.h"
#include "game/common/json/JsonCodec.h"
#include "game/configs/ConfigEnums.h"

namespace Dulm::CharacterStats {

class CharacterStats {
public:
    CharacterStat AttackSpeed;
    CharacterStat AttackDamage;
    CharacterStat Health;
    CharacterStat HealthRecoveryRate;
    CharacterStat CriticalChance;
    CharacterStat CriticalDamage;
    // The six fields above, indexed by StatType.
    std::vector<CharacterStat*> StatList;

    // Every stat at level 0 with its start value and price.
    CharacterStats();
    // Takes the stats' values and modifiers, not their listeners, and binds the copy to its own fields.
    CharacterStats(const CharacterStats& other);
    // Takes the stats' values and modifiers; the target's listeners (its level-up rules among them) stay.
    CharacterStats& operator=(const CharacterStats& other);
    ~CharacterStats() = default;

    // The stat selected by `type`.
    CharacterStat& GetStat(Vexmoor::StatType type);

    // ASPD x (ATK + CritChance x CritDamage), reading the values of ATK, ASPD, Crit Hit Chance and
    // Crit Hit Damage in that order; keeps the previous power.
    float CalculatePower();
    float Power() const noexcept { return _power; }
    float PrevPower() const noexcept { return _prevPower; }

    // An equipment modifier (order 0) owned by `source` on ATK or HP: replaces the one of the same source or
    // is added, then the stat is recomputed. Any other stat type is ignored.
    void AddModifier(Vexmoor::StatType type, float value, StatModType modType, const void* source);

    // Points StatList at the fields and marks every value stale (after the fields were overwritten).
    void Rebind();

    // The level-up rules, by stat: the price and base value for the stat's new level.
    static void AttackDamageLevelUp(CharacterStat& stat);
    static void HealthLevelUp(CharacterStat& stat);
    static void HealthRecoveryLevelUp(CharacterStat& stat);
    static void AttackSpeedLevelUp(CharacterStat& stat);
    static void CriticalChanceLevelUp(CharacterStat& stat);
    static void CriticalDamageLevelUp(CharacterStat& stat);

private:
    void AttachLevelUpRules();

    float _power = 0.0f;
    float _prevPower = 0.0f;
};

}  // namespace Dulm::CharacterStats

namespace Vexmoor {

// The stats file: the six stats by field name and "StatList" with the same six stats. Reading takes the six
// fields and binds the record again; "StatList" in a file is not read (the list always refers to the fields).
template <>
struct JsonCodec<Dulm::CharacterStats::CharacterStats> {
    static Json Write(const Dulm::CharacterStats::CharacterStats& stats);
    static void Read(const Json& value, Dulm::CharacterStats::CharacterStats& out, JsonReadMode mode,
                     const std::string& field);
};

}  // namespace Vexmoor
