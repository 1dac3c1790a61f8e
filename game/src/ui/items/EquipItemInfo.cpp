/*
 * Draws an item card: icon, rarity colour, level range and badges. Widgets are looked up on each
 * call and skipped when absent, so cards with fewer parts can share the code. ClearInfo and
 * SetInfo work as a pair through the opacity of the card.
 */
#include "game/ui/items/EquipItemInfo.h"

#include <string>

#include "game/configs/equip/EquipItemData.h"
#include "game/ui/canvas/UiLook.h"

namespace Vexmoor {

void EquipItemInfo::SetInfo(const EquipItemData& data, std::shared_ptr<const engine::Sprite> raritySprite,
                            const Color& rarityColor) {
    (void)raritySprite;
    if (engine::Image* icon = _itemIconImage.Get()) {
        icon->sprite(GameSprite(data.Icon));
        icon->color(engine::Color::white);
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        group->alpha(1.0f);
    if (engine::Image* border = _rarityBorder.Get())
        border->color(engine::Color(rarityColor.r, rarityColor.g, rarityColor.b, rarityColor.a));
}

void EquipItemInfo::ClearInfo() {
    // Only the opacity changes: the object stays active and keeps its old icon until SetInfo makes
    // the card visible again.
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        group->alpha(0.0f);
}

// Levels count from 0 in the data and from 1 on screen, so from 0 to 3 reads "1" and "4".
void EquipItemInfo::SetFromToLevels(int from, int to) {
    if (engine::GameObject* panel = _fromToLevelsPanel.Get())
        panel->SetActive(true);
    if (engine::Label* label = _fromLevelText.Get())
        label->text(std::to_string(from + 1));
    if (engine::Label* label = _toLevelText.Get())
        label->text(std::to_string(to + 1));
}

void EquipItemInfo::SwitchBestBadge(bool value) {
    if (engine::GameObject* badge = _bestBadge.Get())
        badge->SetActive(value);
}

void EquipItemInfo::SwitchEquippedBadge(bool value) {
    if (engine::GameObject* badge = _equippedBadge.Get())
        badge->SetActive(value);
}

}  // namespace Vexmoor
