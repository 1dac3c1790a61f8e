#pragma once
// The list of every item of one kind, shared by the gear inventories and the multi-slot screens: one entry
// per database item (made from the provider's list entry template under the list's content, its toggle in the
// list's toggle group), the select handler of each entry, and the best badge: the first item with the
// greatest equipped effect at its saved level, locked items included.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"

namespace Vexmoor {

class EquipItemSaveData;
class EquipItemScrollToggle;
struct AssetProvider;
struct ItemEquipDatabase;

class EquipItemList {
public:
    // Called with the entry's index and the toggle's new value.
    using SelectHandler = std::function<void(int index, bool isOn)>;

    // Replaces the entries (the old ones are destroyed and leave the group) with one per item of `database`,
    // each following its saved state in `saves` (index-aligned). Without a content rect nothing is made.
    void Build(engine::RectTransform* content, engine::ToggleGroup* group, const ItemEquipDatabase& database,
               std::vector<EquipItemSaveData>& saves,
               const std::shared_ptr<const AssetProvider>& assetProvider, const SelectHandler& onSelect);
    // Shows the best badge on the best item's entry and hides every other.
    void CheckBest(const ItemEquipDatabase& database, const std::vector<EquipItemSaveData>& saves) const;
    // From now on every change of a saved state in `saves` runs `checkBest` (while `owner` lives); replaces
    // the subscriptions of an earlier call.
    void FollowBest(std::vector<EquipItemSaveData>& saves, std::weak_ptr<const void> owner,
                    const std::function<void()>& checkBest);
    // The index of the first item with the greatest equipped effect at its saved level; -1 for none.
    static int BestIndex(const ItemEquipDatabase& database, const std::vector<EquipItemSaveData>& saves);

    // The entries by database index (empty handles for entries destroyed since).
    const std::vector<engine::Handle<EquipItemScrollToggle>>& Entries() const noexcept { return _toggles; }
    EquipItemScrollToggle* Entry(int index) const;
    // The first entry whose item is unlocked (its lock tint hidden); nullptr when every item is locked.
    EquipItemScrollToggle* FirstUnlockedEntry() const;

private:
    std::vector<engine::Handle<EquipItemScrollToggle>> _toggles;
    std::vector<std::pair<EquipItemSaveData*, engine::EventToken>> _bestTokens;
};

}  // namespace Vexmoor
