/*
 * Keeps the squad's equipment records in step with the item databases and writes them out through
 * SaveService. LoadEquipItems has to run first: it fills the four record lists in database order,
 * so that record i belongs to item i. Summoning then draws items by weight and adds copies to
 * their records, while enhancing spends copies to raise levels. Both find their list, database and
 * file name through the record kind and save the lists they work on before they return.
 */
#include "game/characters/equip/SquadEquipment.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/common/helpers/Utils.h"
#include "game/configs/ConstNames.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"

namespace Vexmoor {

namespace {
// Counts and copies stop at the ends of the int range instead of wrapping round.
int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
int SaturatingAdd(int a, int b) {
    // The sum is formed in long long, where two ints cannot overflow, and is cut back only
    // afterwards: INT_MAX plus 1 is held as 2147483648 and returned as 2147483647.
    return Saturate(static_cast<long long>(a) + static_cast<long long>(b));
}
int SaturatingSubtract(int a, int b) {
    return Saturate(static_cast<long long>(a) - static_cast<long long>(b));
}

enum class RecordKind { Weapons, Shields, Skills, Companions };

// The records of a kind: Arsenal skills, Companion companions, Shield shields, anything else weapons.
RecordKind RecordKindOf(EquipItemType type) {
    switch (type) {
        case EquipItemType::Arsenal:
            return RecordKind::Skills;
        case EquipItemType::Companion:
            return RecordKind::Companions;
        case EquipItemType::Shield:
            return RecordKind::Shields;
        // Gear lands here too, so GetSaveData and EnhanceAllItems treat it as weapons; the summon
        // is where Gear covers shields as well.
        default:
            return RecordKind::Weapons;
    }
}

const std::string& FileNameOf(RecordKind kind) {
    switch (kind) {
        case RecordKind::Shields:
            return ConstNames::Shield;
        case RecordKind::Skills:
            return ConstNames::Skills;
        case RecordKind::Companions:
            return ConstNames::Companions;
        case RecordKind::Weapons:
            break;
    }
    return ConstNames::Weapons;
}

const AssetRef<ItemEquipDatabase>& DatabaseRefOf(RecordKind kind, const AssetProvider& provider) {
    switch (kind) {
        case RecordKind::Shields:
            return provider.ShieldEquipDatabase;
        case RecordKind::Skills:
            return provider.SkillsEquipDatabase;
        case RecordKind::Companions:
            return provider.CompanionsEquipDatabase;
        case RecordKind::Weapons:
            break;
    }
    return provider.WeaponEquipDatabase;
}

// A record that belongs to an item that does not exist yet: no copies, needing the copies for level 1.
EquipItemSaveData FreshRecord(const EquipItemData* item) {
    EquipItemSaveData record;
    // A null item has no rows to read a cost from, so it takes the cost used past the last row.
    record.AmountForNextLevel = item ? item->MergeCostAfter(0) : kMergeCostPastLastRow;
    return record;
}

// Fits loaded records to their database: one record per item, each bound to its item's last level and with a
// level inside the item's rows. True when anything had to change.
bool FitToDatabase(std::vector<EquipItemSaveData>& records, const ItemEquipDatabase& database,
                   const std::string& fileName) {
    bool changed = false;
    const std::size_t count = database.Count();
    if (records.size() != count) {
        engine::Log::Warning("Equipment file \"" + SaveService::FileNameOf(fileName) + "\" holds " +
                             std::to_string(records.size()) + " records for " + std::to_string(count) +
                             " items; fitted to the items");
        // Position is the only link between a record and its item, so a surplus is cut from the
        // end and a shortfall is appended there. With 12 records for 10 items the last two go, and
        // records 0 to 9 keep their items.
        if (records.size() > count) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(count), records.end());
        } else {
            for (std::size_t i = records.size(); i < count; ++i)
                records.push_back(FreshRecord(database.EquipDatas[i].get()));
        }
        changed = true;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const EquipItemData* item = database.EquipDatas[i].get();
        EquipItemSaveData& record = records[i];
        // A null item counts as having last level 0, which holds its record at level 0 and keeps
        // IsEnhanceReady false.
        const int lastLevel = item ? item->LastLevel() : 0;
        // Needed on each load, even for records that fit already, because IsEnhanceReady compares
        // against this level. Binding alone does not count as a change worth saving.
        record.BindLastLevel(lastLevel);
        if (record.ItemLevel < 0 || record.ItemLevel > lastLevel) {
            engine::Log::Warning("Equipment file \"" + SaveService::FileNameOf(fileName) + "\": record " +
                                 std::to_string(i) + " has level " + std::to_string(record.ItemLevel) +
                                 " outside its item's levels 0 to " + std::to_string(lastLevel) +
                                 "; clamped");
            record.ItemLevel = std::clamp(record.ItemLevel, 0, lastLevel);
            // The stored cost belonged to the rejected level, so it is read again for the clamped
            // one. With last level 10, a stored level 14 becomes 10 and takes MergeCostAfter(10),
            // while -3 becomes 0 and takes MergeCostAfter(0).
            record.AmountForNextLevel = item ? item->MergeCostAfter(record.ItemLevel) : kMergeCostPastLastRow;
            changed = true;
        }
    }
    return changed;
}

// Turns a database index into its record. An index outside the list means the lists were not
// filled for this database, which throws rather than silently losing a drawn copy.
EquipItemSaveData& RecordAt(std::vector<EquipItemSaveData>& records, int index, const std::string& fileName) {
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
        throw std::logic_error("SquadEquipment: no " + fileName + " record " + std::to_string(index) +
                               " (the equipment records are not loaded for this database)");
    }
    return records[static_cast<std::size_t>(index)];
}

// A negative index turns into a huge size_t, so at() throws std::out_of_range for it just as for
// one past the end.
const EquipItemRef& ItemAt(const ItemEquipDatabase& database, int index) {
    return database.EquipDatas.at(static_cast<std::size_t>(index));
}

// Goes through UpdateAmount rather than the field, so a first copy also unlocks the item and
// listeners hear of it.
void AddCopy(EquipItemSaveData& record) {
    record.UpdateAmount(SaturatingAdd(record.Amount, 1));
}
}  // namespace

// Looks the service up on first use, so saving does not depend on LoadEquipItems having set the
// pointer.
SaveService& SquadEquipment::Saves() {
    if (!_saveService)
        _saveService = &ServiceContainer::Instance().Get<SaveService>();
    return *_saveService;
}

void SquadEquipment::Save(const std::string& fileName, const std::vector<EquipItemSaveData>& records) {
    Saves().SaveEquipItems(fileName, records);
}

std::vector<EquipItemSaveData>& SquadEquipment::GetSaveData(EquipItemType type) {
    switch (RecordKindOf(type)) {
        case RecordKind::Shields:
            return _shieldSaveData;
        case RecordKind::Skills:
            return _skillsSaveData;
        case RecordKind::Companions:
            return _companionsSaveData;
        case RecordKind::Weapons:
            break;
    }
    return _weaponsSaveData;
}

void SquadEquipment::LoadEquipItems(const AssetProvider& assetProvider) {
    _saveService = &ServiceContainer::Instance().Get<SaveService>();
    const std::pair<RecordKind, EquipItemType> kinds[] = {
        {RecordKind::Weapons, EquipItemType::Weapon},
        {RecordKind::Shields, EquipItemType::Shield},
        {RecordKind::Skills, EquipItemType::Arsenal},
        {RecordKind::Companions, EquipItemType::Companion},
    };
    for (const auto& [kind, type] : kinds) {
        const std::string& fileName = FileNameOf(kind);
        const std::shared_ptr<const ItemEquipDatabase> database = DatabaseRefOf(kind, assetProvider).Get();

        // Stays empty when there is no file, which leads to fresh records below.
        std::optional<std::vector<EquipItemSaveData>> loaded;
        if (_saveService->CheckFileExists(fileName))
            loaded = _saveService->LoadEquipItems<EquipItemSaveData>(fileName);

        std::vector<EquipItemSaveData> records;
        // Stays true for fresh records, which have no file yet; loaded ones are written back only
        // if fitting changed them.
        bool save = true;
        if (loaded) {
            records = std::move(*loaded);
            save = FitToDatabase(records, *database, fileName);
        } else {
            records.reserve(database->Count());
            for (const EquipItemRef& item : database->EquipDatas)
                records.push_back(FreshRecord(item.get()));
            // Fresh records already match the item count; the call is needed to bind their last
            // levels. Its result can be dropped because save is true on this path.
            FitToDatabase(records, *database, fileName);
        }

        // Replaces the whole list, so a pointer or reference to one of its earlier records is no
        // longer valid after this line.
        GetSaveData(type) = std::move(records);
        if (save)
            Save(fileName, GetSaveData(type));
    }
}

SummonResult SquadEquipment::RandomAndUnlockEquipItems(EquipItemType type, int amount,
                                                       const AssetProvider& assetProvider) {
    const RecordKind primaryKind = type == EquipItemType::Companion ? RecordKind::Companions
                                   : type == EquipItemType::Arsenal ? RecordKind::Skills
                                                                    : RecordKind::Weapons;
    const std::shared_ptr<const ItemEquipDatabase> primary = DatabaseRefOf(primaryKind, assetProvider).Get();
    std::shared_ptr<const ItemEquipDatabase> secondary;
    // For Gear the weapons are the primary database and the shields the secondary one. For other
    // types secondary stays null and its weights stay empty.
    if (type == EquipItemType::Gear)
        secondary = assetProvider.ShieldEquipDatabase.Get();

    const std::vector<float> primaryWeights = primary->Weights();
    const std::vector<float> secondaryWeights = secondary ? secondary->Weights() : std::vector<float>{};

    SummonResult result;
    for (int n = 0; n < amount; ++n) {
        // The draws of one repetition, in this order.
        const int p = Utils::GetRandomWeightedIndex(primaryWeights);
        // The draws are made before the switch, whether or not their result is used, so the choice
        // between weapon and shield does not change the sequence of random calls.
        const int s = secondary ? Utils::GetRandomWeightedIndex(secondaryWeights) : -1;
        const int c = engine::Random::Range(0, 2);

        switch (type) {
            case EquipItemType::Arsenal:
            case EquipItemType::Companion: {
                // A negative index means nothing was picked. The repetition then adds nothing, so
                // Items can end up shorter than amount.
                if (p < 0)
                    break;
                std::vector<EquipItemSaveData>& records = GetSaveData(type);
                // Looked up before anything is pushed, so a missing record throws before this draw
                // is entered in the result.
                EquipItemSaveData& record = RecordAt(records, p, FileNameOf(primaryKind));
                result.Items.push_back(ItemAt(*primary, p));
                result.Types.push_back(type);
                AddCopy(record);
                break;
            }
            case EquipItemType::Gear: {
                // The third draw decides which half of Gear this repetition yields: 1 takes the
                // shield index, anything else the weapon index. Types gets the concrete Shield or
                // Weapon, not Gear, and stays parallel to Items.
                if (c == 1) {
                    if (s < 0)
                        break;
                    EquipItemSaveData& record = RecordAt(_shieldSaveData, s, ConstNames::Shield);
                    result.Items.push_back(ItemAt(*secondary, s));
                    result.Types.push_back(EquipItemType::Shield);
                    AddCopy(record);
                } else {
                    if (p < 0)
                        break;
                    EquipItemSaveData& record = RecordAt(_weaponsSaveData, p, ConstNames::Weapons);
                    result.Items.push_back(ItemAt(*primary, p));
                    result.Types.push_back(EquipItemType::Weapon);
                    AddCopy(record);
                }
                break;
            }
            // Other types are only drawn: the item is reported to the caller, but no copy is
            // added, and the switch after the loop neither saves nor counts it.
            default: {
                if (p < 0)
                    break;
                result.Items.push_back(ItemAt(*primary, p));
                result.Types.push_back(type);
                break;
            }
        }
    }

    // Counts the items delivered, not the amount asked for: 10 repetitions of which 2 picked
    // nothing raise the summon counter by 8.
    const int drawn = static_cast<int>(result.Items.size());
    switch (type) {
        case EquipItemType::Companion:
            Save(ConstNames::Companions, _companionsSaveData);
            PrefsSaver::CompanionsItemsSummoned(SaturatingAdd(PrefsSaver::CompanionsItemsSummoned(), drawn));
            break;
        case EquipItemType::Arsenal:
            Save(ConstNames::Skills, _skillsSaveData);
            PrefsSaver::SkillsItemsSummoned(SaturatingAdd(PrefsSaver::SkillsItemsSummoned(), drawn));
            break;
        case EquipItemType::Gear:
            // Either list may have gained copies, depending on the third draw, so both files are
            // written.
            Save(ConstNames::Weapons, _weaponsSaveData);
            Save(ConstNames::Shield, _shieldSaveData);
            PrefsSaver::GearItemsSummoned(SaturatingAdd(PrefsSaver::GearItemsSummoned(), drawn));
            break;
        default:
            break;
    }
    return result;
}

std::vector<EnhanceData> SquadEquipment::EnhanceAllItems(EquipItemType type,
                                                         const AssetProvider& assetProvider) {
    const RecordKind kind = RecordKindOf(type);
    const std::shared_ptr<const ItemEquipDatabase> database = DatabaseRefOf(kind, assetProvider).Get();
    std::vector<EquipItemSaveData>& records = GetSaveData(type);

    std::vector<EnhanceData> enhanced;
    // Records and items are paired by index; taking the smaller count keeps both lookups in range
    // should the list not match this database.
    const std::size_t count = std::min(records.size(), database->Count());
    for (std::size_t i = 0; i < count; ++i) {
        EquipItemSaveData& record = records[i];
        const EquipItemRef& item = database->EquipDatas[i];
        // Skipping records that are not ready keeps items without a level gain out of the returned
        // list.
        if (!item || !record.IsEnhanceReady())
            continue;
        // Kept now because RecursiveEnhance raises the level in the record itself.
        const int from = record.ItemLevel;
        int to = from;
        RecursiveEnhance(record, *item, to);
        enhanced.emplace_back(item, from, to);
    }
    // One write after the loop covers all the records, instead of one for each level gained.
    Save(FileNameOf(kind), records);
    return enhanced;
}

// Buys levels in a loop until the copies run out or the last level is reached, and reports the
// level reached in toLevel. With 10 copies at level 1 and costs of 3, 5 and 8 for levels 2, 3 and
// 4, it pays 3 and keeps 7, pays 5 and keeps 2, then stops at level 3 because 2 is less than 8.
void SquadEquipment::RecursiveEnhance(EquipItemSaveData& saveData, const EquipItemData& itemData,
                                      int& toLevel) {
    toLevel = saveData.ItemLevel;
    const int lastLevel = itemData.LastLevel();
    while (saveData.ItemLevel >= 0 && saveData.ItemLevel < lastLevel &&
           saveData.Amount >= saveData.AmountForNextLevel) {
        const int level = saveData.ItemLevel;
        // The loop condition keeps level + 1 between 1 and the last level, so the row asked for is
        // one of the item's own.
        const EquipLevelData* row = itemData.LevelRow(level + 1);
        const int newAmount = SaturatingSubtract(saveData.Amount, row->MergeCost);
        const int next = itemData.MergeCostAfter(level + 1);

        // Raises events while the record still has its old level and cost. The values for this
        // step are worked out beforehand, so they do not depend on what listeners do.
        saveData.UpdateAmount(newAmount);

        saveData.AmountForNextLevel = next;
        saveData.ItemLevel = level + 1;
        // The level and cost are set directly, without UpdateLevel, so the event is raised here,
        // once both belong to the new level.
        saveData.OnSaveUpdated.Raise(saveData);
        toLevel = level + 1;
    }
}

void SquadEquipment::SaveAllEquipItems() {
    Save(ConstNames::Weapons, _weaponsSaveData);
    Save(ConstNames::Shield, _shieldSaveData);
    Save(ConstNames::Skills, _skillsSaveData);
    Save(ConstNames::Companions, _companionsSaveData);
}

std::optional<int> SquadEquipment::SummonedCount(EquipItemType kind) {
    switch (kind) {
        case EquipItemType::Gear:
            return PrefsSaver::GearItemsSummoned();
        case EquipItemType::Arsenal:
            return PrefsSaver::SkillsItemsSummoned();
        case EquipItemType::Companion:
            return PrefsSaver::CompanionsItemsSummoned();
        default:
            // An empty result means no counter is kept for this type, which is different from a
            // counter standing at 0. Weapon and Shield have none of their own because a Gear
            // summon counts them together.
            return std::nullopt;
    }
}

}  // namespace Vexmoor
