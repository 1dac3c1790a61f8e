#pragma once
// Shows an item on a card in its rarity's look (the provider's sprite and colour for the item's rarity): the
// one way every screen fills an item card.

namespace Vexmoor {

class EquipItemInfo;
struct AssetProvider;
struct EquipItemData;

void ShowItem(EquipItemInfo& card, const EquipItemData& data, const AssetProvider& assetProvider);

}  // namespace Vexmoor
