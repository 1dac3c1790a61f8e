#pragma once
// The selected-item dialog of the multi-slot screens: the item's details, its equip button (which switches
// the screen into equip mode) and a close button. The skills and companions screens each have their kind of
// it.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class EquipButton;
class EquipItemSaveData;
class IEquipMode;
class SelectedEquipItemInfo;
struct EquipItemData;

class SelectedItemPanel : public UIPanel {
public:
    // The details show the item; the equip button switches `equipModePanel` into equip mode with it and hides
    // this dialog; the close button hides it.
    virtual void SetSelectedItemInfo(std::shared_ptr<const EquipItemData> data, EquipItemSaveData& save,
                                     std::shared_ptr<const AssetProvider> assetProvider,
                                     std::vector<EquipItemSaveData>* saves, IEquipMode* equipModePanel);

    SelectedEquipItemInfo* Details() const noexcept { return _selectedItemInfo.Get(); }
    EquipButton* GetEquipButton() const noexcept { return _equipButton.Get(); }
    engine::Button* CloseButton() const noexcept { return _closeButton.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<SelectedEquipItemInfo> details, engine::Handle<EquipButton> equip,
              engine::Handle<engine::Button> close) noexcept {
        _selectedItemInfo = details;
        _equipButton = equip;
        _closeButton = close;
    }

protected:
    // The tutorial's finger on the equip button at `stage` (delayed or at once).
    void PointAtEquipButton(int stage, bool delayed) const;

    engine::Handle<SelectedEquipItemInfo> _selectedItemInfo;
    engine::Handle<EquipButton> _equipButton;
    engine::Handle<engine::Button> _closeButton;
};

class CompanionSelectedItemPanel : public SelectedItemPanel {
public:
    // The base; at the companions' equip stage the finger points at the equip button at once.
    void EnablePanel() override;
};

class SkillSelectedItemPanel : public SelectedItemPanel {
public:
    // The base; at the skills' equip stage the finger points at the equip button two frames later.
    void EnablePanel() override;
    // The base, then the description: the skill's text with {0} the equipped effect of its level row, {1} the
    // duration and {2} the amount.
    void SetSelectedItemInfo(std::shared_ptr<const EquipItemData> data, EquipItemSaveData& save,
                             std::shared_ptr<const AssetProvider> assetProvider,
                             std::vector<EquipItemSaveData>* saves, IEquipMode* equipModePanel) override;

    engine::Label* DescriptionText() const noexcept { return _descriptionText.Get(); }
    void SetDescription(engine::Handle<engine::Label> description) noexcept {
        _descriptionText = description;
    }

private:
    engine::Handle<engine::Label> _descriptionText;
};

}  // namespace Vexmoor
