#pragma once
// The squad's equipment records (one array per kind: weapons, shields, skills, companions, record i belonging
// to item i of the kind's database) with the operations on them: loading and saving the four equipment files,
// summons and enhancing. CharacterSquad owns one and forwards its equipment operations here.
//
// The record arrays keep their size and addresses once loaded, so listeners and stat modifiers may refer to a
// record for the life of the squad.

#include <optional>
#include <string>
#include <vector>

#include "game/characters/equip/EnhanceData.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/equip/ItemEquipDatabase.h"

namespace Vexmoor {

class SaveService;

// The items a summon drew, with the kind of each, in draw order.
struct SummonResult {
    std::vector<EquipItemRef> Items;
    std::vector<EquipItemType> Types;
};

class SquadEquipment {
public:
    // Fetches the save service from the registry and keeps it; then, for weapons ("Weapon"), shields
    // ("Armor"), skills ("PlayerSkills") and companions ("Companions") in that order, reads the kind's file
    // or, when there is none (or it could not be read), makes one fresh record per database item (needing the
    // item's row 1 MergeCost, or 16 without such a row) and saves it at once. A file holding more or fewer
    // records than its database has items (written before the database changed) is cut or filled up with
    // fresh records and saved; a saved level outside the item's level rows is brought back into them.
    void LoadEquipItems(const AssetProvider& assetProvider);

    // The records of a kind: Arsenal skills, Companion companions, Shield shields, any other value weapons.
    std::vector<EquipItemSaveData>& GetSaveData(EquipItemType type);

    // Draws `amount` items by weight and adds a copy of each to its record. Each draw takes, in this order, a
    // weighted index in the primary database (companions for Companion, skills for Arsenal, weapons
    // otherwise), one in the shields for Gear, and a coin of 0 or 1 that picks a shield (1) or a weapon (0)
    // in a gear summon. A draw finds nothing when no item of the database has a positive weight. Weapon and
    // Shield summons report weapons and change no record. Then the touched files are saved and the kind's
    // summon counter grows by the number of items drawn: Companion "Companions" and
    // "CompanionsItemsSummoned", Arsenal "PlayerSkills" and "SkillsItemsSummoned", Gear "Weapon", "Armor" and
    // "GearItemsSummoned".
    SummonResult RandomAndUnlockEquipItems(EquipItemType type, int amount,
                                           const AssetProvider& assetProvider);

    // Enhances every ready item of a kind (Arsenal skills, Companion companions, Shield shields, any other
    // value weapons) as far as its copies allow, in database order, and saves that kind's file. One
    // EnhanceData per enhanced item; empty when nothing was ready.
    std::vector<EnhanceData> EnhanceAllItems(EquipItemType type, const AssetProvider& assetProvider);

    // The level-up loop of one item: while the item is below its last level row and has the copies for the
    // next level, spends that row's MergeCost, needs the following row's MergeCost (16 past the last row) and
    // gains the level. `toLevel` starts at the current level and receives the level reached.
    static void RecursiveEnhance(EquipItemSaveData& saveData, const EquipItemData& itemData, int& toLevel);

    // Saves the four files (when the application loses focus).
    void SaveAllEquipItems();

    // The preference counter of a summon kind ("GearItemsSummoned", "SkillsItemsSummoned",
    // "CompanionsItemsSummoned"); none for a kind that is not summoned.
    static std::optional<int> SummonedCount(EquipItemType kind);

private:
    SaveService& Saves();
    void Save(const std::string& fileName, const std::vector<EquipItemSaveData>& records);

    SaveService* _saveService = nullptr;
    std::vector<EquipItemSaveData> _weaponsSaveData;
    std::vector<EquipItemSaveData> _shieldSaveData;
    std::vector<EquipItemSaveData> _skillsSaveData;
    std::vector<EquipItemSaveData> _companionsSaveData;
};

}  // namespace Vexmoor
