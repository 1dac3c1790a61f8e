/*
 * Adapts the shared equip-slot panel to companions: a filled slot puts the companion into the
 * character squad. InitCompanionsItems stores the squad handle and then builds the items, and
 * OnSlotFilled reads that handle each time. Opening the panel starts the tutorial's companion
 * steps and closing it ends them.
 */
#include "game/ui/panels/CompanionsPanel.h"

#include "game/characters/CharacterSquad.h"
#include "game/ui/MainUI.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

void CompanionsPanel::InitCompanionsItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                                          std::shared_ptr<const AssetProvider> assetProvider,
                                          std::vector<EquipItemSaveData>& save,
                                          const std::string& gearTypeName, MainUI& ui,
                                          engine::Handle<CharacterSquad> squad) {
    (void)gearTypeName;  // accepted, not shown
    (void)ui;
    // Stored before BuildItems, because OnSlotFilled does nothing without a squad and a slot
    // filled during the build would be lost to it.
    _companionsSquad = squad;
    BuildItems(std::move(gearDatabase), std::move(assetProvider), save, true);
}

void CompanionsPanel::OnSlotFilled(int slot, std::shared_ptr<const EquipItemData> data,
                                   std::shared_ptr<const AssetProvider> assetProvider,
                                   EquipItemSaveData* save) {
    // The squad is held by handle and may be gone by now; the save entry is checked as well
    // because SetCharacter takes it by reference.
    CharacterSquad* squad = _companionsSquad.Get();
    if (squad == nullptr || save == nullptr)
        return;
    squad->SetCharacter(data.get(), std::move(assetProvider), *save, slot);
}

// Picks the companion version of the selected-item dialog; _mainUI must be set before this is
// called.
SelectedItemPanel& CompanionsPanel::SelectedDialog() const {
    return _mainUI->GetPanel<CompanionSelectedItemPanel>();
}

void CompanionsPanel::EnablePanel() {
    EquipSlotsPanel::EnablePanel();
    StartTutorialSteps(static_cast<int>(TutorialMainStages::equipCompanions), true);
}

void CompanionsPanel::DisablePanel() {
    EquipSlotsPanel::DisablePanel();
    // Only the companion step (stage 12) ends here; closing the tab at another stage leaves the running step
    // to its own screens.
    ITutorial* tutorial = FindTutorial();
    if (tutorial != nullptr &&
        tutorial->CurrentStage() == static_cast<int>(TutorialMainStages::equipCompanions)) {
        tutorial->HideTutorialFinger();
        tutorial->IsOnMainStage(false);
    }
}

}  // namespace Vexmoor
