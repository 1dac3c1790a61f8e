#pragma once
// The item card: an equipment item's icon with a border in its rarity's colour, two badges (equipped, best)
// and an optional "from -> to" level row of an enhance result. An empty card is fully transparent.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/configs/Color.h"

namespace Vexmoor {

struct EquipItemData;

class EquipItemInfo : public engine::Component {
public:
    // Shows the item: its icon (opaque white), the border in `rarityColor`, the card fully visible.
    // `raritySprite` is not shown.
    void SetInfo(const EquipItemData& data, std::shared_ptr<const engine::Sprite> raritySprite,
                 const Color& rarityColor);
    // Makes the card read as empty (alpha 0).
    void ClearInfo();
    // Shows the level row with `from` + 1 and `to` + 1.
    void SetFromToLevels(int from, int to);
    void SwitchBestBadge(bool value);
    void SwitchEquippedBadge(bool value);

    engine::Image* ItemIcon() const noexcept { return _itemIconImage.Get(); }
    engine::Image* RarityBorder() const noexcept { return _rarityBorder.Get(); }
    engine::CanvasGroup* Group() const noexcept { return _canvasGroup.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Image> icon, engine::Handle<engine::Image> rarityImage,
              engine::Handle<engine::CanvasGroup> group,
              engine::Handle<engine::Image> rarityBorder) noexcept {
        _itemIconImage = icon;
        _itemRarityImage = rarityImage;
        _canvasGroup = group;
        _rarityBorder = rarityBorder;
    }
    void WireLevels(engine::Handle<engine::GameObject> panel, engine::Handle<engine::Label> from,
                    engine::Handle<engine::Label> to) noexcept {
        _fromToLevelsPanel = panel;
        _fromLevelText = from;
        _toLevelText = to;
    }
    void WireBadges(engine::Handle<engine::GameObject> equipped,
                    engine::Handle<engine::GameObject> best) noexcept {
        _equippedBadge = equipped;
        _bestBadge = best;
    }

private:
    engine::Handle<engine::Image> _itemIconImage;
    engine::Handle<engine::Image> _itemRarityImage;
    engine::Handle<engine::GameObject> _fromToLevelsPanel;
    engine::Handle<engine::Label> _fromLevelText;
    engine::Handle<engine::Label> _toLevelText;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::Image> _rarityBorder;
    engine::Handle<engine::GameObject> _equippedBadge;
    engine::Handle<engine::GameObject> _bestBadge;
};

}  // namespace Vexmoor
