/*
 * Binds one button to the item currently chosen, each call replacing the previous binding. With a
 * slot card, a click equips the item directly into slot 0; without one, it hands the item to the
 * equip mode panel and closes the dialog.
 */
#include "game/ui/items/EquipButton.h"

#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/ui/UIPanel.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/IEquipMode.h"
#include "game/ui/items/ItemLook.h"

namespace Vexmoor {

void EquipButton::InitEquipButton(EquipItemSaveData& saveData, std::shared_ptr<const EquipItemData> itemData,
                                  std::shared_ptr<const AssetProvider> assetProvider,
                                  std::vector<EquipItemSaveData>* save, IEquipMode* equipModePanel,
                                  UIPanel* selectPanel, EquipItemInfo* equipItemSlot) {
    engine::Button* button = _equipButton.Get();
    if (button == nullptr)
        return;
    button->onClick.Clear();
    // The click handler keeps this pointer, so the record must stay at its address until the
    // button is bound again.
    EquipItemSaveData* chosen = &saveData;
    if (equipItemSlot != nullptr) {
        engine::Handle<EquipItemInfo> slot(equipItemSlot);
        button->onClick.Add(Lifetime(), [slot, chosen, itemData, assetProvider, save] {
            if (EquipItemInfo* card = slot.Get(); card != nullptr && itemData && assetProvider)
                ShowItem(*card, *itemData, *assetProvider);
            // Every record is released before the chosen one takes slot 0; in the other order the
            // loop would wipe the choice. With three records and the second chosen, the slots end
            // as -1, 0, -1.
            if (save != nullptr)
                for (EquipItemSaveData& record : *save)
                    record.SetEquipSlot(-1);
            chosen->SetEquipSlot(0);
        });
        return;
    }
    // The dialog is held by a handle and checked at the click, while equipModePanel is a plain
    // pointer and must outlive the binding.
    engine::Handle<UIPanel> dialog(selectPanel);
    button->onClick.Add(Lifetime(), [equipModePanel, dialog, chosen, itemData, assetProvider] {
        if (equipModePanel != nullptr)
            equipModePanel->SwitchToEquipMode(itemData, assetProvider, *chosen);
        if (UIPanel* panel = dialog.Get())
            panel->DisablePanel();
    });
}

}  // namespace Vexmoor
