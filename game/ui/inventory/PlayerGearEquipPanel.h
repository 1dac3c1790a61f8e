#pragma once
// The one-slot inventories of the character tab: weapons (PlayerWeaponsEquipPanel) and armour
// (PlayerShieldsEquipPanel). The squad fills each once with its database, the kind's saved states and its title,
// and binds its enhance button.
//
// This part keeps the inventory's records and shows its title; the list entries, the slot card, the details
// block, the best badge and the tutorial steps come with the inventory screen itself.

#include <memory>
#include <string>
#include <vector>

#include "characters/equip/EquipItemSaveData.h"
#include "configs/ConfigEnums.h"
#include "configs/equip/ItemEquipDatabase.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "ui/UIPanel.h"
#include "ui/enhance/EnhanceButton.h"

namespace Vexmoor {

class CharacterSquad;

class PlayerGearEquipPanel : public UIPanel {
public:
    // Keeps the database and the saved states (owned by the squad for the whole process); title := the name.
    virtual void InitGearItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                               std::shared_ptr<const AssetProvider> assetProvider,
                               std::vector<EquipItemSaveData>& save, const std::string& gearTypeName);
    // The enhance button for `type` (Weapon or Shield).
    void InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                           std::shared_ptr<const AssetProvider> assetProvider);

    const std::shared_ptr<const ItemEquipDatabase>& GearDatabase() const noexcept { return _gearDatabase; }
    std::vector<EquipItemSaveData>* SaveData() const noexcept { return _save; }
    EnhanceButton* GetEnhanceButton() const noexcept { return _enhanceButton.Get(); }

    // ---- template wiring ----
    void SetWidgets(engine::Handle<engine::Label> title, engine::Handle<EnhanceButton> enhance) {
        _gearTypeText = title;
        _enhanceButton = enhance;
    }

protected:
    PlayerGearEquipPanel() = default;

    engine::Handle<engine::Label> _gearTypeText;
    engine::Handle<EnhanceButton> _enhanceButton;
    std::shared_ptr<const ItemEquipDatabase> _gearDatabase;
    std::vector<EquipItemSaveData>* _save = nullptr;
};

class PlayerWeaponsEquipPanel final : public PlayerGearEquipPanel {};
class PlayerShieldsEquipPanel final : public PlayerGearEquipPanel {};

}  // namespace Vexmoor
