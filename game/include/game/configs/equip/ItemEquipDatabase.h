#pragma once
// The items of one equipment kind, in database order; an item's index is also the index of its save record.

#include <cstddef>
#include <vector>

#include "game/configs/equip/EquipItemData.h"

namespace Vexmoor {

struct ItemEquipDatabase {
    std::vector<EquipItemRef> EquipDatas;

    // The RandomWeight of every item, in database order.
    std::vector<float> Weights() const;
    std::size_t Count() const noexcept { return EquipDatas.size(); }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("EquipDatas", self.EquipDatas);
    }
};

namespace EquipConfigPaths {
inline constexpr const char* WeaponEquipDatabase = "Configs/Equip/WeaponEquipDatabase";
inline constexpr const char* ShieldEquipDatabase = "Configs/Equip/ShieldEquipDatabase";
inline constexpr const char* SkillsEquipDatabase = "Configs/Equip/SkillsEquipDatabase";
inline constexpr const char* CompanionsEquipDatabase = "Configs/Equip/CompanionsEquipDatabase";
}  // namespace EquipConfigPaths

// Registers the loader of ItemEquipDatabase assets (every field required, kinds and types checked) with
// engine::Resources. Safe to call again.
void RegisterEquipAssetLoaders();

}  // namespace Vexmoor
