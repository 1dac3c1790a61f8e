#pragma once
// The common part of the multi-slot screens (skills, companions): a list of every item of the kind; a list
// entry opens the kind's selected-item dialog and never stays selected; the dialog's equip button switches
// the screen into equip mode, in which the list is hidden, the chosen item is shown alone and every slot
// waits for a click; a click on a free slot equips the item there and ends equip mode, as do the cancel
// button and hiding the screen. Slots open one by one as the quest sequence advances. What a filled slot does
// is the screen's own.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/equip/ItemEquipDatabase.h"
#include "game/ui/UIPanel.h"
#include "game/ui/enhance/EnhanceButton.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/EquipItemList.h"
#include "game/ui/items/EquipSlotButton.h"
#include "game/ui/items/IEquipMode.h"

namespace Vexmoor {

class CharacterSquad;
class EquipItemScrollToggle;
class SelectedItemPanel;

class EquipSlotsPanel : public UIPanel, public IEquipMode {
public:
    // Raised when equip mode starts.
    engine::Event<> OnEquipModeEnabled;

    // The base; equip mode ends with the screen.
    void DisablePanel() override;
    void SwitchToEquipMode(std::shared_ptr<const EquipItemData> data,
                           std::shared_ptr<const AssetProvider> assetProvider,
                           EquipItemSaveData& saveData) override;
    void DisableEquipMode() override;
    // The enhance button for `type`.
    void InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                           std::shared_ptr<const AssetProvider> assetProvider);
    // The best badge on the first item with the greatest equipped effect at its saved level.
    void CheckBest();

    bool IsInEquipMode() const noexcept { return _inEquipMode; }
    const std::vector<engine::Handle<EquipSlotButton>>& Slots() const noexcept { return _equipSlots; }
    EquipSlotButton* Slot(int index) const;
    EquipItemScrollToggle* Entry(int index) const { return _list.Entry(index); }
    EnhanceButton* GetEnhanceButton() const noexcept { return _enhanceButton.Get(); }
    std::vector<EquipItemSaveData>* SaveData() const noexcept { return _saves; }
    const std::shared_ptr<const ItemEquipDatabase>& GearDatabase() const noexcept { return _gearDatabase; }
    EquipItemInfo* EquipModeInfo() const noexcept { return _equipModeInfo.Get(); }
    engine::Button* CancelButton() const noexcept { return _cancelEquipButton.Get(); }
    engine::RectTransform* ScrollContent() const noexcept { return _scrollContent.Get(); }

    // ---- template wiring ----
    struct Widgets {
        engine::Handle<engine::RectTransform> scrollContent;
        engine::Handle<EnhanceButton> enhanceButton;
        std::vector<engine::Handle<EquipSlotButton>> equipSlots;
        engine::Handle<engine::ToggleGroup> toggleGroup;
        engine::Handle<EquipItemInfo> equipModeInfo;
        // Shown during equip mode only; its cancel button ends equip mode.
        engine::Handle<engine::GameObject> equipModeView;
        engine::Handle<engine::Button> cancelEquipButton;
    };
    void Wire(Widgets widgets);
    void SetEnhanceButton(engine::Handle<EnhanceButton> enhance) noexcept { _enhanceButton = enhance; }

protected:
    EquipSlotsPanel() = default;

    // Steps 1 to 6 of a build: store, rebuild the list, fill the slots from the saved states, locks.
    // `checkBest`: the best badge follows every saved-state change.
    void BuildItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                    std::shared_ptr<const AssetProvider> assetProvider, std::vector<EquipItemSaveData>& save,
                    bool checkBest);
    // A slot's fill or emptying (data null).
    virtual void OnSlotFilled(int slot, std::shared_ptr<const EquipItemData> data,
                              std::shared_ptr<const AssetProvider> assetProvider,
                              EquipItemSaveData* save) = 0;
    // The kind's selected-item dialog.
    virtual SelectedItemPanel& SelectedDialog() const = 0;
    // The tutorial's steps on showing (the screen's stage, the footer tab the last finger points at).
    void StartTutorialSteps(int stage, bool companionsTab);
    void UpdateLocks();

    std::vector<EquipItemSaveData>* _saves = nullptr;
    std::shared_ptr<const ItemEquipDatabase> _gearDatabase;

private:
    void OnEntrySelected(int index, bool isOn);

    engine::Handle<engine::RectTransform> _scrollContent;
    engine::Handle<EnhanceButton> _enhanceButton;
    std::vector<engine::Handle<EquipSlotButton>> _equipSlots;
    engine::Handle<engine::ToggleGroup> _toggleGroup;
    engine::Handle<EquipItemInfo> _equipModeInfo;
    engine::Handle<engine::GameObject> _equipModeView;
    engine::Handle<engine::Button> _cancelEquipButton;
    EquipItemList _list;
    bool _inEquipMode = false;
    std::vector<engine::EventToken> _slotTokens;
};

}  // namespace Vexmoor
