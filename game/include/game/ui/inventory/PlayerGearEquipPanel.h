#pragma once
// The one-slot inventories of the character tab: weapons (PlayerWeaponsEquipPanel) and armour
// (PlayerShieldsEquipPanel). An inventory lists every item of its kind with level, lock state and copies bar,
// shows the selected item's details, equips the selected item into its single slot (the slot card), enhances
// every ready item, marks the best item and offers a shortcut to the summon tab. The squad fills each once
// with its database, the kind's saved states and its title, and binds its enhance button. OnGearPanelClosed
// is raised after every hiding.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/equip/ItemEquipDatabase.h"
#include "game/ui/UIPanel.h"
#include "game/ui/enhance/EnhanceButton.h"
#include "game/ui/items/EquipButton.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/EquipItemList.h"
#include "game/ui/items/SelectedEquipItemInfo.h"

namespace Vexmoor {

class CharacterSquad;
class EquipItemScrollToggle;

class PlayerGearEquipPanel : public UIPanel {
public:
    engine::Event<> OnGearPanelClosed;

    // The base; at the weapon and armour stages of the tutorial, the finger leads from the first entry to the
    // equip button and then to the close button.
    void EnablePanel() override;
    // The base; the tutorial's finger is hidden (and the tutorial's flag cleared after the armour stage);
    // then OnGearPanelClosed.
    void DisablePanel() override;
    // Builds the list (replacing an earlier one), shows the equipped item (slot 0) on the slot card, the
    // first item in the details, binds the close and summon buttons and marks the best item.
    virtual void InitGearItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                               std::shared_ptr<const AssetProvider> assetProvider,
                               std::vector<EquipItemSaveData>& save, const std::string& gearTypeName);
    // The enhance button for `type` (Weapon or Shield); after every press the details show the new effects.
    void InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                           std::shared_ptr<const AssetProvider> assetProvider);
    // The best badge on the first item with the greatest equipped effect at its saved level.
    void CheckBest();

    const std::shared_ptr<const ItemEquipDatabase>& GearDatabase() const noexcept { return _gearDatabase; }
    std::vector<EquipItemSaveData>* SaveData() const noexcept { return _saves; }
    EnhanceButton* GetEnhanceButton() const noexcept { return _enhanceButton.Get(); }
    EquipButton* GetEquipButton() const noexcept { return _equipButton.Get(); }
    SelectedEquipItemInfo* Details() const noexcept { return _selectedEquipItemInfo.Get(); }
    EquipItemInfo* SlotCard() const noexcept {
        return _equipSlots.empty() ? nullptr : _equipSlots.front().Get();
    }
    engine::Button* CloseButton() const noexcept { return _closeButton.Get(); }
    engine::Button* SummonButton() const noexcept { return _summonButton.Get(); }
    EquipItemScrollToggle* Entry(int index) const { return _list.Entry(index); }
    const EquipItemList& List() const noexcept { return _list; }

    // ---- template wiring ----
    struct Widgets {
        engine::Handle<engine::Label> title;
        engine::Handle<EnhanceButton> enhanceButton;
        engine::Handle<engine::RectTransform> scrollContent;
        engine::Handle<engine::ToggleGroup> toggleGroup;
        engine::Handle<SelectedEquipItemInfo> details;
        engine::Handle<engine::Button> closeButton;
        engine::Handle<engine::Button> summonButton;
        engine::Handle<EquipButton> equipButton;
        std::vector<engine::Handle<EquipItemInfo>> equipSlots;
    };
    void Wire(Widgets widgets);
    void SetWidgets(engine::Handle<engine::Label> title, engine::Handle<EnhanceButton> enhance) {
        _gearTypeNameText = title;
        _enhanceButton = enhance;
    }

protected:
    PlayerGearEquipPanel() = default;

private:
    void OnEntrySelected(int index, bool isOn);
    void ShowDetails(int index);
    void OnSummonPressed();

    engine::Handle<engine::RectTransform> _allGearScrollContent;
    engine::Handle<engine::ToggleGroup> _toggleGroup;
    engine::Handle<engine::Label> _gearTypeNameText;
    engine::Handle<SelectedEquipItemInfo> _selectedEquipItemInfo;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Button> _summonButton;
    engine::Handle<EnhanceButton> _enhanceButton;
    engine::Handle<EquipButton> _equipButton;
    std::vector<engine::Handle<EquipItemInfo>> _equipSlots;
    EquipItemList _list;
    std::vector<EquipItemSaveData>* _saves = nullptr;
    std::shared_ptr<const ItemEquipDatabase> _gearDatabase;
};

class PlayerWeaponsEquipPanel final : public PlayerGearEquipPanel {};
class PlayerShieldsEquipPanel final : public PlayerGearEquipPanel {};

}  // namespace Vexmoor
