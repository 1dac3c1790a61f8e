#pragma once
// The configuration of one equipment item and its kinds (weapons, skills, companions). Row k of ItemLevels
// belongs to level k: its MergeCost is the number of copies spent to reach level k from level k - 1 (row 0's
// is unused), and its effects are the bonus percentages at that level.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/configs/AssetNames.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/equip/EquipEnums.h"

namespace Vexmoor {

struct EquipLevelData {
    int MergeCost = 0;
    float OwnedEffect = 0.0f;     // percent
    float EquippedEffect = 0.0f;  // percent

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("MergeCost", self.MergeCost);
        visit("OwnedEffect", self.OwnedEffect);
        visit("EquippedEffect", self.EquippedEffect);
    }
    friend bool operator==(const EquipLevelData&, const EquipLevelData&) = default;
};

struct EquipItemData {
    // The name of the kind in asset files.
    static constexpr std::string_view KindName = "EquipItemData";

    std::string ItemName;
    std::vector<EquipLevelData> ItemLevels;
    ItemRarity Rarity = ItemRarity::common;
    SpriteName Icon;
    float RandomWeight = 0.0f;

    EquipItemData() = default;
    EquipItemData(const EquipItemData&) = default;
    EquipItemData& operator=(const EquipItemData&) = default;
    virtual ~EquipItemData() = default;

    // The asset file name of this item's kind.
    virtual std::string_view Kind() const noexcept { return KindName; }

    // The index of the last level row (0 for an item with no rows): an item's level never passes it.
    int LastLevel() const noexcept;
    // The row of `level`, or none outside the rows.
    const EquipLevelData* LevelRow(int level) const noexcept;
    // The copies needed to go from `level` to the next one: the next row's MergeCost, or 16 when there is no
    // next row.
    int MergeCostAfter(int level) const noexcept;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("ItemName", self.ItemName);
        visit("ItemLevels", self.ItemLevels);
        visit("Rarity", self.Rarity);
        visit("Icon", self.Icon);
        visit("RandomWeight", self.RandomWeight);
    }
};

// The copies needed for a next level when an item has no row for it.
inline constexpr int kMergeCostPastLastRow = 16;

struct WeaponEquipData : EquipItemData {
    static constexpr std::string_view KindName = "WeaponEquipData";

    float AnimationID = 0.0f;
    int ModelID = 0;
    WeaponType Type = WeaponType::Pistol;

    std::string_view Kind() const noexcept override { return KindName; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        EquipItemData::Fields(self, visit);
        visit("AnimationID", self.AnimationID);
        visit("ModelID", self.ModelID);
        visit("Type", self.Type);
    }
};

struct SkillItemData : EquipItemData {
    static constexpr std::string_view KindName = "SkillItemData";

    float SkillDurationTime = 0.0f;
    float SkillCooldownTime = 0.0f;
    float SkillAmount = 0.0f;
    // Composite text: {0} the equipped effect of the current level, {1} the duration, {2} the amount.
    std::string SkillDescription;
    TemplateName SkillPrefab;  // the skill's template object
    int AnimationID = 0;
    int ModelID = 0;

    std::string_view Kind() const noexcept override { return KindName; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        EquipItemData::Fields(self, visit);
        visit("SkillDurationTime", self.SkillDurationTime);
        visit("SkillCooldownTime", self.SkillCooldownTime);
        visit("SkillAmount", self.SkillAmount);
        visit("SkillDescription", self.SkillDescription);
        visit("SkillPrefab", self.SkillPrefab);
        visit("AnimationID", self.AnimationID);
        visit("ModelID", self.ModelID);
    }
};

struct CompanionItemData : EquipItemData {
    static constexpr std::string_view KindName = "CompanionItemData";

    TemplateName CompanionPrefab;  // the companion's template object
    float AttackSpeed = 0.0f;
    float AttackDamage = 0.0f;

    std::string_view Kind() const noexcept override { return KindName; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        EquipItemData::Fields(self, visit);
        visit("CompanionPrefab", self.CompanionPrefab);
        visit("AttackSpeed", self.AttackSpeed);
        visit("AttackDamage", self.AttackDamage);
    }
};

// An item of a database, shared by everything that shows or draws it.
using EquipItemRef = std::shared_ptr<const EquipItemData>;

// An item in an asset file: {"Kind": "WeaponEquipData", ...the kind's fields...}. The kind names are those of
// the four types above; an unknown kind or a missing "Kind" is a field error.
template <>
struct JsonCodec<EquipItemRef> {
    static Json Write(const EquipItemRef& item);
    static void Read(const Json& value, EquipItemRef& out, JsonReadMode mode, const std::string& field);
};

}  // namespace Vexmoor
