/*
 * Fixes the number of each enumeration member and pairs each enumeration with a JsonEnum
 * specialization whose Names table ties spellings to values. EnumName walks that same table for
 * the reverse direction, from value to spelling. A new member therefore needs an enumerator, a row
 * in the table and a larger array size.
 */
#pragma once
// Enumerations shared by the configuration assets, the save records and the game code, with the member names
// that asset files may use in place of the numbers.

#include <array>
#include <string_view>
#include <utility>

#include "game/common/json/JsonCodec.h"

namespace Vexmoor {

// The numbers are written out because data may hold them in place of names: renumbering a member
// would change what existing data means.
enum class CurrencyType { soft = 0, hard = 1, keyGoldRush = 2, keyBossRush = 3 };

enum class ItemRarity { common = 0, uncommon = 1, rare = 2, epic = 3 };

enum class EquipItemType { Gear = 0, Arsenal = 1, Companion = 2, Weapon = 3, Shield = 4 };

enum class StatType { ATK = 0, HP = 1, HPRecoveryRate = 2, ASPD = 3, CritChance = 4, CritDamage = 5 };

enum class LevelType { defaultLevel = 0, Boss = 1, Gold = 2 };

enum class WaveType { enemies = 0, boss = 1 };

enum class AttackType { Bullet = 0, Rocket = 1, Melee = 2 };

enum class QuestType { defeatEnemies = 0, enhanceStat = 1, completeLevel = 2, summon = 3, clearRush = 4 };

// The array size must match the rows: too many rows fail to compile, while too few leave trailing
// pairs with an empty name and value 0, here soft.
template <>
struct JsonEnum<CurrencyType> {
    static constexpr std::array<std::pair<std::string_view, CurrencyType>, 4> Names{{
        {"soft", CurrencyType::soft},
        {"hard", CurrencyType::hard},
        {"keyGoldRush", CurrencyType::keyGoldRush},
        {"keyBossRush", CurrencyType::keyBossRush},
    }};
};

template <>
struct JsonEnum<ItemRarity> {
    static constexpr std::array<std::pair<std::string_view, ItemRarity>, 4> Names{{
        {"common", ItemRarity::common},
        {"uncommon", ItemRarity::uncommon},
        {"rare", ItemRarity::rare},
        {"epic", ItemRarity::epic},
    }};
};

// These spellings are separate from the kind names in ConstNames: Shield here is "Armor" there,
// and Companion is "Companions".
template <>
struct JsonEnum<EquipItemType> {
    static constexpr std::array<std::pair<std::string_view, EquipItemType>, 5> Names{{
        {"Gear", EquipItemType::Gear},
        {"Arsenal", EquipItemType::Arsenal},
        {"Companion", EquipItemType::Companion},
        {"Weapon", EquipItemType::Weapon},
        {"Shield", EquipItemType::Shield},
    }};
};

// Not interchangeable with the stat names in ConstNames: HPRecoveryRate here is "HP Recovery"
// there.
template <>
struct JsonEnum<StatType> {
    static constexpr std::array<std::pair<std::string_view, StatType>, 6> Names{{
        {"ATK", StatType::ATK},
        {"HP", StatType::HP},
        {"HPRecoveryRate", StatType::HPRecoveryRate},
        {"ASPD", StatType::ASPD},
        {"CritChance", StatType::CritChance},
        {"CritDamage", StatType::CritDamage},
    }};
};

template <>
struct JsonEnum<LevelType> {
    static constexpr std::array<std::pair<std::string_view, LevelType>, 3> Names{{
        {"defaultLevel", LevelType::defaultLevel},
        {"Boss", LevelType::Boss},
        {"Gold", LevelType::Gold},
    }};
};

template <>
struct JsonEnum<WaveType> {
    static constexpr std::array<std::pair<std::string_view, WaveType>, 2> Names{{
        {"enemies", WaveType::enemies},
        {"boss", WaveType::boss},
    }};
};

template <>
struct JsonEnum<AttackType> {
    static constexpr std::array<std::pair<std::string_view, AttackType>, 3> Names{{
        {"Bullet", AttackType::Bullet},
        {"Rocket", AttackType::Rocket},
        {"Melee", AttackType::Melee},
    }};
};

template <>
struct JsonEnum<QuestType> {
    static constexpr std::array<std::pair<std::string_view, QuestType>, 5> Names{{
        {"defeatEnemies", QuestType::defeatEnemies},
        {"enhanceStat", QuestType::enhanceStat},
        {"completeLevel", QuestType::completeLevel},
        {"summon", QuestType::summon},
        {"clearRush", QuestType::clearRush},
    }};
};

// The member name of an enumeration value ("" for a value that is no member).
template <class E>
requires JsonEnumeration<E>
constexpr std::string_view EnumName(E value) {
    // A linear search in table order: StatType::HPRecoveryRate passes ATK and HP and returns at
    // the third row. The view points at a string literal, so it stays valid after the call.
    for (const auto& [name, member] : JsonEnum<E>::Names) {
        if (member == value)
            return name;
    }
    // Reached for a number cast from outside the table, such as 6 for StatType, and for a member
    // that has no row.
    return {};
}

}  // namespace Vexmoor
