/*
 * Runs one equip slot and follows the save record of the item in it. SetEquipItem arms the button
 * with an offered item; a click gives the record this slot's number, SetInfo adopts it and equip
 * mode ends. When the followed record moves to another slot, OnEquip empties this one. Both
 * changes reach listeners through OnSlotEquip, where null data means the slot was emptied.
 */
#include "game/ui/items/EquipSlotButton.h"

#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/IEquipMode.h"
#include "game/ui/items/ItemLook.h"

namespace Vexmoor {

void EquipSlotButton::StopFollowing() {
    if (_currentEquipedSave != nullptr)
        _currentEquipedSave->OnEquip.Remove(_equipToken);
    _currentEquipedSave = nullptr;
    _equipToken = {};
}

void EquipSlotButton::SetInfo(std::shared_ptr<const EquipItemData> data,
                              std::shared_ptr<const AssetProvider> assetProvider, EquipItemSaveData& save) {
    // Setting the same record again adds no second subscription; the card is still redrawn and the
    // event still raised.
    if (_currentEquipedSave != &save) {
        if (EquipItemSaveData* previous = _currentEquipedSave) {
            // Following stops before the old record is released, so nothing the release raises can
            // come back into OnEquip and clear the slot being filled.
            StopFollowing();
            previous->SetEquipSlot(-1);
        }
        _currentEquipedSave = &save;
        _equipToken =
            save.OnEquip.Add(Lifetime(), [this](EquipItemSaveData& equipped) { OnEquip(equipped); });
    }
    if (EquipItemInfo* card = _itemInfo.Get(); card != nullptr && data && assetProvider)
        ShowItem(*card, *data, *assetProvider);
    OnSlotEquip.Raise(std::move(data), std::move(assetProvider), &save);
}

void EquipSlotButton::OnEquip(EquipItemSaveData& save) {
    // In slot 2, a record now numbered 2 belongs here and nothing happens; one now numbered 0 has
    // moved away, so the card is cleared.
    if (save.EquipSlot == SlotNumber)
        return;
    if (EquipItemInfo* card = _itemInfo.Get())
        card->ClearInfo();
    if (_currentEquipedSave == &save)
        StopFollowing();
    OnSlotEquip.Raise(nullptr, nullptr, &save);
}

void EquipSlotButton::SetEquipItem(std::shared_ptr<const EquipItemData> data,
                                   std::shared_ptr<const AssetProvider> assetProvider,
                                   EquipItemSaveData& save, IEquipMode& equipMode) {
    // Drops the item offered before, so a click places only the latest one.
    ResetButton();
    engine::Button* button = _equipSlotButton.Get();
    if (button == nullptr)
        return;
    EquipItemSaveData* record = &save;
    button->onClick.Add(Lifetime(), [this, data, assetProvider, record, &equipMode] {
        // The lock is read at the click, so SwitchLocked also affects a button armed earlier.
        // Equip mode stays on after such a click.
        if (_isLocked)
            return;
        // The record takes its number first, so listeners of the event raised in SetInfo find it
        // already assigned to this slot.
        record->SetEquipSlot(SlotNumber);
        SetInfo(data, assetProvider, *record);
        equipMode.DisableEquipMode();
    });
}

void EquipSlotButton::ResetButton() {
    if (engine::Button* button = _equipSlotButton.Get())
        button->onClick.Clear();
}

void EquipSlotButton::SwitchLocked(bool isLocked) {
    _isLocked = isLocked;
    if (engine::GameObject* image = _lockedImage.Get())
        image->SetActive(isLocked);
}

}  // namespace Vexmoor
