/*
 * Changes one equipment record and raises its events, so that listeners learn of new counts,
 * levels, unlocks and slots. An update writes its fields first and raises OnSaveUpdated last.
 */
#include "game/characters/equip/EquipItemSaveData.h"

namespace Vexmoor {

bool EquipItemSaveData::IsEnhanceReady() const noexcept {
    return ItemLevel < _lastLevel && Amount >= AmountForNextLevel;
}

void EquipItemSaveData::UpdateAmount(int newAmount) {
    Amount = newAmount;
    if (!IsUnlocked)
        IsUnlocked = true;
    if (IsEnhanceReady())
        OnEnhanceReady.Raise(*this);
    OnSaveUpdated.Raise(*this);
}

void EquipItemSaveData::UpdateLevel(int newLevel, int amountForNextLevel) {
    ItemLevel = newLevel;
    AmountForNextLevel = amountForNextLevel;
    OnSaveUpdated.Raise(*this);
}

void EquipItemSaveData::UpdateUnlocked(bool value) {
    IsUnlocked = value;
    OnSaveUpdated.Raise(*this);
}

void EquipItemSaveData::SetEquipSlot(int slot) {
    EquipSlot = slot;
    // Slot -1 stands for unequipped; every other value, 0 included, counts as equipped.
    if (slot == -1) {
        OnUnequip.Raise(*this);
    } else {
        OnEquip.Raise(*this);
    }
    OnSaveUpdated.Raise(*this);
}

}  // namespace Vexmoor
