/*
 * Keeps the skills screen's dependencies for later use and forwards the enhance button's setup to
 * the button bound by SetEnhanceButton, doing nothing while that handle is empty.
 */
#include "ui/inventory/PlayerSkillsPanel.h"

#include "characters/CharacterSquad.h"
#include "characters/skills/PlayerSkills.h"
#include "ui/MainUI.h"

namespace Vexmoor {

void PlayerSkillsPanel::InitSkillItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                                       std::shared_ptr<const AssetProvider> assetProvider,
                                       std::vector<EquipItemSaveData>& save, const std::string& gearTypeName,
                                       MainUI& ui, PlayerSkills& skills, CharacterSquad& squad) {
    (void)gearTypeName;  // accepted, not shown
    (void)ui;
    // The database and provider are held with shared ownership, while the save vector is held by
    // address alone and must outlive its use through SaveData().
    _gearDatabase = std::move(gearDatabase);
    _itemsProvider = std::move(assetProvider);
    _save = &save;
    _playerSkills = skills;
    _squad = squad;
}

void PlayerSkillsPanel::InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                                          std::shared_ptr<const AssetProvider> assetProvider) {
    if (EnhanceButton* button = _enhanceButton.Get()) button->InitEnhanceButton(type, squad, ui, std::move(assetProvider));
}

}  // namespace Vexmoor
