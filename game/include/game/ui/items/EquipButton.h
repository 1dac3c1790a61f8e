#pragma once
// The equip button of an inventory or a selected-item dialog. For a one-slot kind (weapons, armour) a press
// puts the item on the slot card and makes it the only equipped item of its kind; for a multi-slot kind it
// switches the screen into equip mode and closes the dialog.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Vexmoor {

class EquipItemInfo;
class EquipItemSaveData;
class IEquipMode;
class UIPanel;
struct AssetProvider;
struct EquipItemData;

class EquipButton : public engine::Component {
public:
    // Replaces the press. With `equipItemSlot`: the card shows the item, every entry of `save` gets slot -1
    // (in order), then `saveData` slot 0. Without it: `equipModePanel` switches to equip mode with the item,
    // then `selectPanel` is hidden.
    void InitEquipButton(EquipItemSaveData& saveData, std::shared_ptr<const EquipItemData> itemData,
                         std::shared_ptr<const AssetProvider> assetProvider,
                         std::vector<EquipItemSaveData>* save, IEquipMode* equipModePanel,
                         UIPanel* selectPanel, EquipItemInfo* equipItemSlot);

    engine::Button* Button() const noexcept { return _equipButton.Get(); }

    // ---- template wiring ----
    void SetButton(engine::Handle<engine::Button> button) noexcept { _equipButton = button; }

private:
    engine::Handle<engine::Button> _equipButton;
};

}  // namespace Vexmoor
