#pragma once
// The saved state of one equipment item (record i of a kind belongs to item i of that kind's database):
// copies owned, level, copies needed for the next level, unlocked, and the equip slot (-1 for none). Every
// change raises OnSaveUpdated after its own event.

#include <limits>

#include "engine/base/Event.h"

namespace Vexmoor {

class EquipItemSaveData {
public:
    using Callback = engine::Event<EquipItemSaveData&>;

    // Raised after any change.
    Callback OnSaveUpdated;
    // Raised when the copies reach the requirement of a level the item can still gain.
    Callback OnEnhanceReady;
    // Raised when the item is put into a slot.
    Callback OnEquip;
    // Raised when the item is taken out of its slot.
    Callback OnUnequip;

    int ItemLevel = 0;
    int Amount = 0;
    // The next level row's MergeCost, or 16 at the last row.
    int AmountForNextLevel = 0;
    bool IsUnlocked = false;
    int EquipSlot = -1;

    // Enough copies for the next level, and the item below its last level (once bound to its item).
    bool IsEnhanceReady() const noexcept;

    // Stores the copies and unlocks the item; raises OnEnhanceReady when they reach the requirement of a
    // level the item can still gain, then OnSaveUpdated.
    void UpdateAmount(int newAmount);
    void UpdateLevel(int newLevel, int amountForNextLevel);
    void UpdateUnlocked(bool value);
    // Stores the slot; raises OnUnequip for -1, OnEquip otherwise, then OnSaveUpdated.
    void SetEquipSlot(int slot);

    // The highest level the item can reach: its last level row, bound when the records are loaded. An unbound
    // record has no limit.
    int LastLevel() const noexcept { return _lastLevel; }
    void BindLastLevel(int lastLevel) noexcept { _lastLevel = lastLevel; }

    // The stored fields, in file order.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("ItemLevel", self.ItemLevel);
        visit("Amount", self.Amount);
        visit("AmountForNextLevel", self.AmountForNextLevel);
        visit("IsUnlocked", self.IsUnlocked);
        visit("EquipSlot", self.EquipSlot);
    }

private:
    int _lastLevel = std::numeric_limits<int>::max();
};

}  // namespace Vexmoor
