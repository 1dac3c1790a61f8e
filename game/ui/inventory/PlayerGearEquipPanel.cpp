/*
 * Stores what a gear panel is given and forwards the enhance button's setup to the button itself.
 * Both widgets are reached through handles that SetWidgets assigns, so it has to run first; an
 * unset handle just skips its step.
 */
#include "ui/inventory/PlayerGearEquipPanel.h"

#include "characters/CharacterSquad.h"
#include "ui/MainUI.h"

namespace Vexmoor {

void PlayerGearEquipPanel::InitGearItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                                         std::shared_ptr<const AssetProvider> assetProvider,
                                         std::vector<EquipItemSaveData>& save, const std::string& gearTypeName) {
    (void)assetProvider;
    // Only the address is kept, so the vector must outlive its use through SaveData().
    _save = &save;
    _gearDatabase = std::move(gearDatabase);
    if (engine::Label* title = _gearTypeText.Get()) title->text(gearTypeName);
}

void PlayerGearEquipPanel::InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                                             std::shared_ptr<const AssetProvider> assetProvider) {
    if (EnhanceButton* button = _enhanceButton.Get()) button->InitEnhanceButton(type, squad, ui, std::move(assetProvider));
}

}  // namespace Vexmoor
