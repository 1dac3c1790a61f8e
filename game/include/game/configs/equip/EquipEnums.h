#pragma once
// Enumerations of the equipment configuration, with the member names asset files may use.

#include <array>
#include <string_view>
#include <utility>

#include "game/common/json/JsonCodec.h"

namespace Vexmoor {

enum class WeaponType { Pistol = 0, DualPistol = 1, Rifle = 2, Shotgun = 3, RPG = 4, Grenade = 5 };

// The stat an item's level rows raise.
enum class EquipEffectType { Attack = 0, Health = 1, AttackSpeed = 2, HealthRegen = 3 };

template <>
struct JsonEnum<WeaponType> {
    static constexpr std::array<std::pair<std::string_view, WeaponType>, 6> Names{{
        {"Pistol", WeaponType::Pistol},
        {"DualPistol", WeaponType::DualPistol},
        {"Rifle", WeaponType::Rifle},
        {"Shotgun", WeaponType::Shotgun},
        {"RPG", WeaponType::RPG},
        {"Grenade", WeaponType::Grenade},
    }};
};

template <>
struct JsonEnum<EquipEffectType> {
    static constexpr std::array<std::pair<std::string_view, EquipEffectType>, 4> Names{{
        {"Attack", EquipEffectType::Attack},
        {"Health", EquipEffectType::Health},
        {"AttackSpeed", EquipEffectType::AttackSpeed},
        {"HealthRegen", EquipEffectType::HealthRegen},
    }};
};

}  // namespace Vexmoor
