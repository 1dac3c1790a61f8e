/*
 * Shows a dialog for one chosen item and passes it on to the details and the equip button. The
 * companion and skill variants point the tutorial finger at the equip button when they open in
 * their own stage, and the skill variant also writes a description.
 */
#include "game/ui/items/SelectedItemPanel.h"

#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/equip/EquipItemData.h"
#include "game/ui/items/EquipButton.h"
#include "game/ui/items/SelectedEquipItemInfo.h"
#include "game/ui/items/TutorialFinger.h"
#include "game/ui/tutorial/ITutorial.h"
#include "text/Composite.h"

namespace Vexmoor {

void SelectedItemPanel::SetSelectedItemInfo(std::shared_ptr<const EquipItemData> data,
                                            EquipItemSaveData& save,
                                            std::shared_ptr<const AssetProvider> assetProvider,
                                            std::vector<EquipItemSaveData>* saves,
                                            IEquipMode* equipModePanel) {
    if (SelectedEquipItemInfo* details = _selectedItemInfo.Get())
        details->SetInfo(data, save, assetProvider);
    // The null slot card sends EquipButton down its equip mode path, and "this" is the dialog that
    // the click then closes.
    if (EquipButton* equip = _equipButton.Get())
        equip->InitEquipButton(save, data, assetProvider, saves, equipModePanel, this, nullptr);
    if (engine::Button* close = _closeButton.Get()) {
        // The dialog is filled again for each item, so the old handler goes first and one click
        // closes it once.
        close->onClick.Clear();
        close->onClick.Add(Lifetime(), [this] { DisablePanel(); });
    }
}

// Does nothing unless the tutorial is on its main stage and at the given stage. The flag selects
// the delayed request, which the skill dialog uses, or the direct one, which the companion dialog
// uses.
void SelectedItemPanel::PointAtEquipButton(int stage, bool delayed) const {
    ITutorial* tutorial = TutorialAtStage(stage);
    const EquipButton* equip = _equipButton.Get();
    if (tutorial == nullptr || equip == nullptr)
        return;
    const TutorialFingerRequest finger = ScreenFinger(*equip);
    if (delayed) {
        tutorial->TutorialFingerDelay(finger);
    } else {
        tutorial->ShowTutorialFinger(finger);
    }
}

void CompanionSelectedItemPanel::EnablePanel() {
    SelectedItemPanel::EnablePanel();
    PointAtEquipButton(static_cast<int>(TutorialMainStages::equipCompanions), false);
}

void SkillSelectedItemPanel::EnablePanel() {
    SelectedItemPanel::EnablePanel();
    PointAtEquipButton(static_cast<int>(TutorialMainStages::equipSkills), true);
}

void SkillSelectedItemPanel::SetSelectedItemInfo(std::shared_ptr<const EquipItemData> data,
                                                 EquipItemSaveData& save,
                                                 std::shared_ptr<const AssetProvider> assetProvider,
                                                 std::vector<EquipItemSaveData>* saves,
                                                 IEquipMode* equipModePanel) {
    // data is copied and not moved, because the cast below still reads it.
    SelectedItemPanel::SetSelectedItemInfo(data, save, std::move(assetProvider), saves, equipModePanel);
    // The cast gives null for null data and for items that are not skills; the description then
    // keeps its text.
    const auto* skill = dynamic_cast<const SkillItemData*>(data.get());
    engine::Label* description = _descriptionText.Get();
    if (skill == nullptr || description == nullptr)
        return;
    const EquipLevelData* row = skill->LevelRow(save.ItemLevel);
    // A level without a row shows an effect of 0 and the rest of the description is still written.
    const float effect = row != nullptr ? row->EquippedEffect : 0.0f;
    // The values go in by position: effect, duration, amount. Changing this order would put wrong
    // numbers into the configured description texts.
    description->text(
        text::Format(skill->SkillDescription, effect, skill->SkillDurationTime, skill->SkillAmount));
}

}  // namespace Vexmoor
