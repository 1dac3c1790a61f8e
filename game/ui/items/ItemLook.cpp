/*
 * Fills an item card in one SetInfo call, pairing the item's data with the sprite and colour the
 * provider gives for its rarity.
 */
#include "ui/items/ItemLook.h"

#include "configs/AssetProvider.h"
#include "configs/equip/EquipItemData.h"
#include "ui/canvas/UiLook.h"
#include "ui/items/EquipItemInfo.h"

namespace Vexmoor {

void ShowItem(EquipItemInfo& card, const EquipItemData& data, const AssetProvider& assetProvider) {
    card.SetInfo(data, GameSprite(assetProvider.GetSpriteByRarity(data.Rarity)),
                 assetProvider.GetColorByRarity(data.Rarity));
}

}  // namespace Vexmoor
