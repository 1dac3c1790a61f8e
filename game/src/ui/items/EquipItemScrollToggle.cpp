/*
 * Keeps one list entry in step with its save record. Init fills the card and subscribes to
 * selection, record updates and equip changes; UpdateSaveInfo redraws the level, lock and merge
 * progress. Init adds handlers without clearing old ones, so it belongs to a fresh entry, as
 * EquipItemList uses it.
 */
#include "game/ui/items/EquipItemScrollToggle.h"

#include <string>

#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/items/EquipItemInfo.h"

namespace Vexmoor {

void EquipItemScrollToggle::Init(std::shared_ptr<const EquipItemData> data, EquipItemSaveData& save,
                                 std::function<void(bool)> onSelect,
                                 std::shared_ptr<const engine::Sprite> raritySprite,
                                 const Color& rarityColor) {
    _data = std::move(data);
    if (EquipItemInfo* card = _itemInfo.Get(); card != nullptr && _data)
        card->SetInfo(*_data, raritySprite, rarityColor);
    if (engine::Toggle* toggle = _itemToggle.Get(); toggle != nullptr && onSelect)
        toggle->onValueChanged.Add(Lifetime(), std::move(onSelect));
    // The first drawing is done by hand, later ones by the event. _data must be set by now, since
    // the progress maximum comes from it.
    UpdateSaveInfo(save);
    save.OnSaveUpdated.Add(Lifetime(), [this](EquipItemSaveData& changed) { UpdateSaveInfo(changed); });
    const auto badge = [this](bool shown) {
        if (EquipItemInfo* card = _itemInfo.Get())
            card->SwitchEquippedBadge(shown);
    };
    save.OnEquip.Add(Lifetime(), [badge](EquipItemSaveData&) { badge(true); });
    save.OnUnequip.Add(Lifetime(), [badge](EquipItemSaveData&) { badge(false); });
    // The events tell only of later changes, so an item that is already equipped needs its badge
    // here.
    if (save.EquipSlot != -1)
        badge(true);
}

void EquipItemScrollToggle::UpdateSaveInfo(const EquipItemSaveData& save) {
    if (engine::Label* level = _currentLevelText.Get()) {
        level->gameObject().SetActive(save.IsUnlocked);
        // Levels count from 0, so level 0 reads "LVL. 1".
        level->text("LVL. " + std::to_string(save.ItemLevel + 1));
    }
    if (engine::GameObject* tint = _lockTint.Get())
        tint->SetActive(!save.IsUnlocked);
    if (engine::Toggle* toggle = _itemToggle.Get())
        toggle->interactable(save.IsUnlocked);
    if (ProgressBar* bar = _amountProgressBar.Get()) {
        // The merge cost depends on the current level, so the bar's maximum is worked out again
        // with each update.
        const int max = _data ? _data->MergeCostAfter(save.ItemLevel) : kMergeCostPastLastRow;
        bar->UpdateProgressBar(static_cast<float>(save.Amount), static_cast<float>(max), false, 0.0f, false);
    }
}

}  // namespace Vexmoor
