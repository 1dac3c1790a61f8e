#pragma once
// One entry of an inventory list: the item's card, its level ("LVL. " and the level plus one, shown once the
// item is unlocked), the copies bar toward the next level and, while the item is locked, a tint over the
// entry that takes the player's presses. The entry follows its item's saved state for its whole life: every
// change refreshes it and equipping shows the equipped badge.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/configs/Color.h"

namespace Vexmoor {

class EquipItemInfo;
class EquipItemSaveData;
class ProgressBar;
struct EquipItemData;

class EquipItemScrollToggle : public engine::Component {
public:
    // Shows `data` on the card, adds `onSelect` to the toggle's value changes, shows `save` and follows it.
    void Init(std::shared_ptr<const EquipItemData> data, EquipItemSaveData& save,
              std::function<void(bool)> onSelect, std::shared_ptr<const engine::Sprite> raritySprite,
              const Color& rarityColor);
    // Level label, lock tint, toggle interactability and copies bar from `save`.
    void UpdateSaveInfo(const EquipItemSaveData& save);

    engine::Toggle* Toggle() const noexcept { return _itemToggle.Get(); }
    EquipItemInfo* ItemInfo() const noexcept { return _itemInfo.Get(); }
    engine::Label* LevelText() const noexcept { return _currentLevelText.Get(); }
    engine::GameObject* LockTint() const noexcept { return _lockTint.Get(); }
    ProgressBar* AmountBar() const noexcept { return _amountProgressBar.Get(); }
    const std::shared_ptr<const EquipItemData>& Data() const noexcept { return _data; }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Toggle> toggle, engine::Handle<engine::Label> levelText,
              engine::Handle<engine::GameObject> lockTint, engine::Handle<EquipItemInfo> itemInfo,
              engine::Handle<ProgressBar> amountBar) noexcept {
        _itemToggle = toggle;
        _currentLevelText = levelText;
        _lockTint = lockTint;
        _itemInfo = itemInfo;
        _amountProgressBar = amountBar;
    }

private:
    engine::Handle<engine::Toggle> _itemToggle;
    engine::Handle<engine::Label> _currentLevelText;
    engine::Handle<engine::GameObject> _lockTint;
    engine::Handle<EquipItemInfo> _itemInfo;
    engine::Handle<ProgressBar> _amountProgressBar;
    std::shared_ptr<const EquipItemData> _data;
};

}  // namespace Vexmoor
