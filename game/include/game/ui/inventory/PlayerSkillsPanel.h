#pragma once
// The skills screen of the character tab: the six skill slots that drive the in-level skill buttons, and the
// list of every skill. A filled slot gets the skill's object (made from the skill's template under the player
// character), an emptied slot loses it. The squad fills the screen once with the skills database, the skills'
// saved states, the UI root, the player's skills and the squad, and binds its enhance button.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/ui/inventory/EquipSlotsPanel.h"

namespace Vexmoor {

class CharacterSquad;
class PlayerSkills;

class PlayerSkillsPanel : public EquipSlotsPanel {
public:
    // The base; at the skills' tutorial stage the finger leads from the first entry to slot 0 and then to the
    // footer's character tab.
    void EnablePanel() override;
    // Binds the in-level skill buttons to the slots (MainGameplayPanel.InitSkillButtons), then builds the
    // list and fills the slots from the saved states.
    void InitSkillItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                        std::shared_ptr<const AssetProvider> assetProvider,
                        std::vector<EquipItemSaveData>& save, const std::string& gearTypeName, MainUI& ui,
                        PlayerSkills& skills, CharacterSquad& squad);

    PlayerSkills* Skills() const noexcept { return _playerSkills.Get(); }

protected:
    void OnSlotFilled(int slot, std::shared_ptr<const EquipItemData> data,
                      std::shared_ptr<const AssetProvider> assetProvider, EquipItemSaveData* save) override;
    SelectedItemPanel& SelectedDialog() const override;

private:
    engine::Handle<PlayerSkills> _playerSkills;
    engine::Handle<CharacterSquad> _squad;
};

}  // namespace Vexmoor
