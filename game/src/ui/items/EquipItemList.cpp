/*
 * Builds one scroll entry for each pair of item and save record and marks the strongest item. The
 * entries keep the order of the database, so one index names the same item in the entries, the
 * database and the records; selection and badges rely on that. Build replaces the earlier entries,
 * FollowBest reports record updates to a callback, and CheckBest redraws the badges.
 */
#include "game/ui/items/EquipItemList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Toggle.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/configs/equip/ItemEquipDatabase.h"
#include "game/core/Templates.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/EquipItemScrollToggle.h"

namespace Vexmoor {

void EquipItemList::Build(engine::RectTransform* content, engine::ToggleGroup* group,
                          const ItemEquipDatabase& database, std::vector<EquipItemSaveData>& saves,
                          const std::shared_ptr<const AssetProvider>& assetProvider,
                          const SelectHandler& onSelect) {
    for (const engine::Handle<EquipItemScrollToggle>& old : _toggles) {
        EquipItemScrollToggle* entry = old.Get();
        if (entry == nullptr)
            continue;
        // An old toggle leaves its group before its object is destroyed, so the group keeps no
        // reference to an entry that is going away.
        if (engine::Toggle* toggle = entry->Toggle()) {
            if (group != nullptr)
                group->UnregisterToggle(*toggle);
            toggle->group(nullptr);
        }
        engine::Destroy(entry->gameObject());
    }
    // The list is emptied before the checks below, so a missing content or provider leaves no
    // entries rather than stale ones.
    _toggles.clear();
    if (content == nullptr || !assetProvider)
        return;
    const engine::Template entryTemplate = RequireTemplate(assetProvider->EquipItemScrollTogglePrefab,
                                                           "AssetProvider.EquipItemScrollTogglePrefab");
    // An item without a record, or a record without an item, gets no entry.
    const std::size_t count = std::min(database.EquipDatas.size(), saves.size());
    for (std::size_t i = 0; i < count; ++i) {
        const EquipItemRef& item = database.EquipDatas[i];
        EquipItemScrollToggle& entry =
            engine::Instantiate<EquipItemScrollToggle>(entryTemplate, &content->transform());
        // Captured by value, so each entry reports its own position and not the final value of the
        // loop counter.
        const int index = static_cast<int>(i);
        SelectHandler select = onSelect;
        entry.Init(
            item, saves[i],
            [select, index](bool isOn) {
                if (select)
                    select(index, isOn);
            },
            GameSprite(assetProvider->GetSpriteByRarity(item->Rarity)),
            assetProvider->GetColorByRarity(item->Rarity));
        if (engine::Toggle* toggle = entry.Toggle(); toggle != nullptr && group != nullptr) {
            // Both sides of the link are set here, and the cleanup at the top of Build undoes
            // both.
            group->RegisterToggle(*toggle);
            toggle->group(group);
        }
        _toggles.emplace_back(entry);
    }
}

// Finds the item with the highest EquippedEffect at its saved level, or -1 when no item has a row
// for its level. On a tie the earlier item stays: effects 5, 9, 9 give index 1.
int EquipItemList::BestIndex(const ItemEquipDatabase& database, const std::vector<EquipItemSaveData>& saves) {
    int best = -1;
    float bestEffect = 0.0f;
    const std::size_t count = std::min(database.EquipDatas.size(), saves.size());
    for (std::size_t i = 0; i < count; ++i) {
        const EquipLevelData* row = database.EquipDatas[i]->LevelRow(saves[i].ItemLevel);
        if (row == nullptr)
            continue;
        // The test for -1 accepts the first row whatever its effect, so a list whose effects are
        // all 0 still has a best item.
        if (best == -1 || row->EquippedEffect > bestEffect) {
            best = static_cast<int>(i);
            bestEffect = row->EquippedEffect;
        }
    }
    return best;
}

// Writes true or false to each card, so the badge leaves the former best item when another
// overtakes it. A best index of -1 switches the badge off on all of them.
void EquipItemList::CheckBest(const ItemEquipDatabase& database,
                              const std::vector<EquipItemSaveData>& saves) const {
    const int best = BestIndex(database, saves);
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        EquipItemScrollToggle* entry = _toggles[i].Get();
        if (entry == nullptr)
            continue;
        if (EquipItemInfo* card = entry->ItemInfo())
            card->SwitchBestBadge(static_cast<int>(i) == best);
    }
}

void EquipItemList::FollowBest(std::vector<EquipItemSaveData>& saves, std::weak_ptr<const void> owner,
                               const std::function<void()>& checkBest) {
    // Old subscriptions are removed through the stored record pointers, so the records of the
    // previous call must still exist here. Without the removal, a second call on the same records
    // would run checkBest twice per update.
    for (auto& [record, token] : _bestTokens)
        record->OnSaveUpdated.Remove(token);
    _bestTokens.clear();
    for (EquipItemSaveData& record : saves)
        _bestTokens.emplace_back(
            &record, record.OnSaveUpdated.Add(owner, [checkBest](EquipItemSaveData&) { checkBest(); }));
}

// Gives null for an index outside the list and also for an entry whose object is gone.
EquipItemScrollToggle* EquipItemList::Entry(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _toggles.size())
        return nullptr;
    return _toggles[static_cast<std::size_t>(index)].Get();
}

EquipItemScrollToggle* EquipItemList::FirstUnlockedEntry() const {
    for (const engine::Handle<EquipItemScrollToggle>& handle : _toggles) {
        EquipItemScrollToggle* entry = handle.Get();
        if (entry == nullptr)
            continue;
        // An entry without a lock tint counts as unlocked.
        const engine::GameObject* lock = entry->LockTint();
        if (lock == nullptr || !lock->activeSelf())
            return entry;
    }
    return nullptr;
}

}  // namespace Vexmoor
