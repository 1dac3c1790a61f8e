#pragma once
// The screen of the companions tab, one of the four screens the footer's tabs switch. Shown and hidden by its tab through
// the base operations; its content joins with the screen's own code.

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

class CompanionsPanel : public UIPanel {
public:
    // Called once by the squad when it fills its panels: the companions database, their saved states (owned by the
    // squad for the whole process), the kind name (not shown), the UI root and the squad.
    void InitCompanionsItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                             std::shared_ptr<const AssetProvider> assetProvider, std::vector<EquipItemSaveData>& save,
                             const std::string& gearTypeName, MainUI& ui, engine::Handle<CharacterSquad> squad) {
        (void)assetProvider;
        (void)gearTypeName;
        (void)ui;
        _companionsDatabase = std::move(gearDatabase);
        _companionsSave = &save;
        _companionsSquad = squad;
    }
    // The enhance button for Companion.
    void InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                           std::shared_ptr<const AssetProvider> assetProvider) {
        if (EnhanceButton* button = _enhanceButton.Get()) button->InitEnhanceButton(type, squad, ui, std::move(assetProvider));
    }
    void SetEnhanceButton(engine::Handle<EnhanceButton> button) noexcept { _enhanceButton = button; }
    EnhanceButton* GetEnhanceButton() const noexcept { return _enhanceButton.Get(); }
    std::vector<EquipItemSaveData>* SaveData() const noexcept { return _companionsSave; }

private:
    engine::Handle<EnhanceButton> _enhanceButton;
    std::shared_ptr<const ItemEquipDatabase> _companionsDatabase;
    std::vector<EquipItemSaveData>* _companionsSave = nullptr;
    engine::Handle<CharacterSquad> _companionsSquad;
};

}  // namespace Vexmoor
