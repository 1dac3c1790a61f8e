/*
 * Shows the details of a selected item: its card, icon, name and effects. SetInfo stores the item
 * and the address of its record, then calls UpdateValues, which can also run alone after the
 * record changes because it reads the saved level each time.
 */
#include "game/ui/items/SelectedEquipItemInfo.h"

#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/ItemLook.h"
#include "text/Format.h"

namespace Vexmoor {

void SelectedEquipItemInfo::SetInfo(std::shared_ptr<const EquipItemData> data, EquipItemSaveData& save,
                                    std::shared_ptr<const AssetProvider> assetProvider) {
    // Only the address is kept, so the record must outlive its time on display.
    _saveData = &save;
    _equipItemData = std::move(data);
    _assetProvider = std::move(assetProvider);
    // Without a provider only the card is skipped; the icon and texts are still drawn.
    if (EquipItemInfo* card = _equipItemInfo.Get(); card != nullptr && _equipItemData && _assetProvider)
        ShowItem(*card, *_equipItemData, *_assetProvider);
    UpdateValues();
}

void SelectedEquipItemInfo::UpdateValues() {
    if (!_equipItemData || _saveData == nullptr)
        return;
    const EquipItemData& data = *_equipItemData;
    if (engine::Image* icon = _itemIconImage.Get())
        icon->sprite(GameSprite(data.Icon));
    if (engine::Label* name = _itemNameText.Get())
        name->text(data.ItemName);
    // Effects belong to a level, so they come from the row of the saved level, while the name and
    // icon are the same at each level.
    const EquipLevelData* row = data.LevelRow(_saveData->ItemLevel);
    if (row == nullptr)
        return;  // saved levels lie within the rows
    if (engine::Label* owned = _itemOwnedAmountText.Get())
        owned->text(text::ToString(row->OwnedEffect));
    if (engine::Label* equipped = _itemEquippedAmountText.Get())
        equipped->text(text::ToString(row->EquippedEffect));
}

}  // namespace Vexmoor
