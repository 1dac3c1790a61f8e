#pragma once
// The skills screen of the character tab. The squad fills it once with the skills database, the skills' saved
// states, the UI root, the player's skills and the squad, and binds its enhance button.
//
// This part keeps what the squad hands it; the equip slots, the list, the skill objects of the slots and the
// in-level skill buttons' binding come with the skills screen itself.

#include <memory>
#include <string>
#include <vector>

#include "characters/equip/EquipItemSaveData.h"
#include "configs/ConfigEnums.h"
#include "configs/equip/ItemEquipDatabase.h"
#include "engine/Handle.h"
#include "ui/UIPanel.h"
#include "ui/enhance/EnhanceButton.h"

namespace Vexmoor {

class CharacterSquad;
class PlayerSkills;

class PlayerSkillsPanel : public UIPanel {
public:
    void InitSkillItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                        std::shared_ptr<const AssetProvider> assetProvider, std::vector<EquipItemSaveData>& save,
                        const std::string& gearTypeName, MainUI& ui, PlayerSkills& skills, CharacterSquad& squad);
    // The enhance button for Arsenal.
    void InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                           std::shared_ptr<const AssetProvider> assetProvider);

    const std::shared_ptr<const ItemEquipDatabase>& GearDatabase() const noexcept { return _gearDatabase; }
    std::vector<EquipItemSaveData>* SaveData() const noexcept { return _save; }
    PlayerSkills* Skills() const noexcept { return _playerSkills.Get(); }
    EnhanceButton* GetEnhanceButton() const noexcept { return _enhanceButton.Get(); }

    // ---- template wiring ----
    void SetEnhanceButton(engine::Handle<EnhanceButton> enhance) { _enhanceButton = enhance; }

private:
    engine::Handle<EnhanceButton> _enhanceButton;
    std::shared_ptr<const ItemEquipDatabase> _gearDatabase;
    std::shared_ptr<const AssetProvider> _itemsProvider;
    std::vector<EquipItemSaveData>* _save = nullptr;
    engine::Handle<PlayerSkills> _playerSkills;
    engine::Handle<CharacterSquad> _squad;
};

}  // namespace Vexmoor
