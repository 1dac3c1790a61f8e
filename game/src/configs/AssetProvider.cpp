/*
 * Looks up sprites and colours by rarity, using the rarity's numeric value as the index into the
 * configured list.
 */
#include "game/configs/AssetProvider.h"

#include <stdexcept>
#include <string>

namespace Vexmoor {

namespace {
// The result refers to an element of the provider's own list, so it is valid only while that list
// is unchanged. With 5 entries, 4 is the last valid index; 5 or -1 throws out_of_range naming the
// list.
template <class T>
const T& ByRarity(const std::vector<T>& list, ItemRarity rarity, const char* listName) {
    const auto index = static_cast<int>(rarity);
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range(std::string("AssetProvider: ") + listName + " has no entry for rarity " +
                                std::to_string(index) + " (it has " + std::to_string(list.size()) + ")");
    }
    return list[static_cast<std::size_t>(index)];
}
}  // namespace

const SpriteName& AssetProvider::GetSpriteByRarity(ItemRarity rarity) const {
    return ByRarity(RaritySprites, rarity, "RaritySprites");
}

const Color& AssetProvider::GetColorByRarity(ItemRarity rarity) const {
    return ByRarity(RarityColor, rarity, "RarityColor");
}

}  // namespace Vexmoor
