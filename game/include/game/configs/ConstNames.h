#pragma once
// The game's fixed texts: stat names (also stored in the stats files), equipment kind names (also the
// equipment file names) and number formats.

#include <string>
#include <string_view>

namespace Vexmoor {

struct ConstNames {
    static inline std::string AttackName = "ATK";
    static inline std::string HealthName = "HP";
    static inline std::string HealthRecoveryName = "HP Recovery";
    static inline std::string CritChanceName = "Crit Hit Chance";
    static inline std::string CritDamageName = "Crit Hit Damage";
    static inline std::string AttackSpeedName = "ASPD";

    static inline std::string Weapons = "Weapon";
    static inline std::string Shield = "Armor";
    static inline std::string Skills = "PlayerSkills";
    static inline std::string Companions = "Companions";

    static constexpr std::string_view FormatWithTwoDecimals = "F2";
    static constexpr std::string_view FormatWithOneDecimals = "F1";
    static constexpr std::string_view FormatNoDecimals = "F0";
};

}  // namespace Vexmoor
