/*
 * Draws an item on a card with the sprite and colour that the asset provider gives for its rarity,
 * sparing callers that lookup.
 */
#include "game/ui/items/ItemLook.h"

#include "game/configs/AssetProvider.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/items/EquipItemInfo.h"

namespace Vexmoor {

void ShowItem(EquipItemInfo& card, const EquipItemData& data, const AssetProvider& assetProvider) {
    card.SetInfo(data, GameSprite(assetProvider.GetSpriteByRarity(data.Rarity)),
                 assetProvider.GetColorByRarity(data.Rarity));
}

}  // namespace Vexmoor
