#pragma once
// The screen of the companions tab: the five companion seats of the car and the list of every companion, with
// the best companion marked. A filled seat seats the companion on the car (CharacterSquad.SetCharacter); an
// emptied seat is left empty. The squad fills the screen once with the companions database, their saved
// states, the UI root and the squad, and binds its enhance button.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/ui/inventory/EquipSlotsPanel.h"

namespace Vexmoor {

class CharacterSquad;

class CompanionsPanel : public EquipSlotsPanel {
public:
    // The base; at the companions' tutorial stage the finger leads from the first entry to seat 0 and then to
    // the footer's companions tab.
    void EnablePanel() override;
    // The base (equip mode ends); with a tutorial, its finger is hidden and its main-stage flag cleared.
    void DisablePanel() override;
    // Builds the list, seats the saved companions and marks the best one.
    void InitCompanionsItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                             std::shared_ptr<const AssetProvider> assetProvider,
                             std::vector<EquipItemSaveData>& save, const std::string& gearTypeName,
                             MainUI& ui, engine::Handle<CharacterSquad> squad);

protected:
    void OnSlotFilled(int slot, std::shared_ptr<const EquipItemData> data,
                      std::shared_ptr<const AssetProvider> assetProvider, EquipItemSaveData* save) override;
    SelectedItemPanel& SelectedDialog() const override;

private:
    engine::Handle<CharacterSquad> _companionsSquad;
};

}  // namespace Vexmoor
