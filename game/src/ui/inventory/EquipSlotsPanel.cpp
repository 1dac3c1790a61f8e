/*
 * Runs an inventory screen that pairs a scroll list of items with a row of equip slots. BuildItems
 * fills both from a database and a save vector that are matched by index, and it has to run before
 * entries can be selected. Selecting an entry opens the selected item dialog, which is given this
 * panel; SwitchToEquipMode then swaps the list for a view of the chosen item and arms the slots,
 * and DisableEquipMode undoes that. Slots are locked by quest progress, and the tutorial steps
 * hang on the same events.
 */
#include "game/ui/inventory/EquipSlotsPanel.h"

#include <algorithm>

#include "engine/ui/Toggle.h"
#include "game/configs/AssetProvider.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/items/EquipItemScrollToggle.h"
#include "game/ui/items/ItemLook.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/items/TutorialFinger.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

void EquipSlotsPanel::Wire(Widgets widgets) {
    _scrollContent = widgets.scrollContent;
    _enhanceButton = widgets.enhanceButton;
    _equipSlots = std::move(widgets.equipSlots);
    _toggleGroup = widgets.toggleGroup;
    _equipModeInfo = widgets.equipModeInfo;
    _equipModeView = widgets.equipModeView;
    _cancelEquipButton = widgets.cancelEquipButton;
    if (engine::Button* cancel = _cancelEquipButton.Get())
        cancel->onClick.Add(Lifetime(), [this] { DisableEquipMode(); });
}

// Returns null for an index outside the row, including the -1 of an item that is in no slot, as
// well as for a slot whose object is gone.
EquipSlotButton* EquipSlotsPanel::Slot(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _equipSlots.size())
        return nullptr;
    return _equipSlots[static_cast<std::size_t>(index)].Get();
}

void EquipSlotsPanel::BuildItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                                 std::shared_ptr<const AssetProvider> assetProvider,
                                 std::vector<EquipItemSaveData>& save, bool checkBest) {
    // Keeps the address of the caller's vector, not a copy, so the vector must outlive this
    // panel's use of it.
    _saves = &save;
    _gearDatabase = std::move(gearDatabase);
    // A null provider leaves the one from an earlier build in place.
    if (assetProvider)
        _assetProvider = std::move(assetProvider);
    if (!_gearDatabase)
        return;

    for (std::size_t n = 0; n < _equipSlots.size(); ++n) {
        EquipSlotButton* slot = _equipSlots[n].Get();
        if (slot == nullptr)
            continue;
        // A build replaces the screen's handlers of an earlier one.
        if (n < _slotTokens.size())
            slot->OnSlotEquip.Remove(_slotTokens[n]);
        _slotTokens.resize(_equipSlots.size());
        // Copied so that the handler keeps this slot's number after the loop has moved on.
        const int number = static_cast<int>(n);
        _slotTokens[n] =
            slot->OnSlotEquip.Add(Lifetime(), [this, number](std::shared_ptr<const EquipItemData> data,
                                                             std::shared_ptr<const AssetProvider> provider,
                                                             EquipItemSaveData* record) {
                OnSlotFilled(number, std::move(data), std::move(provider), record);
            });
    }
    _list.Build(_scrollContent.Get(), _toggleGroup.Get(), *_gearDatabase, save, _assetProvider,
                [this](int index, bool isOn) { OnEntrySelected(index, isOn); });
    // Item and record share an index, so the loop stops at the shorter list: 12 items with 10
    // records check indices 0 to 9.
    const std::size_t count = std::min(_gearDatabase->EquipDatas.size(), save.size());
    for (std::size_t j = 0; j < count; ++j) {
        if (save[j].EquipSlot != -1) {
            if (EquipSlotButton* slot = Slot(save[j].EquipSlot))
                slot->SetInfo(_gearDatabase->EquipDatas[j], _assetProvider, save[j]);
        }
    }
    if (checkBest) {
        _list.FollowBest(save, Lifetime(), [this] { CheckBest(); });
        CheckBest();
    }

    if (MainUI* ui = _mainUI.Get()) {
        if (PlayerQuests* quests = ui->GetPanel<MainGameplayPanel>().Quests())
            quests->OnNewQuest.Add(Lifetime(), [this] { UpdateLocks(); });
    }
    UpdateLocks();
}

// The saved quest ID is the fallback; the quest widget's current ID replaces it when that widget
// can be reached.
void EquipSlotsPanel::UpdateLocks() {
    int questID = PrefsSaver::CurrentQuestID();
    if (MainUI* ui = _mainUI.Get()) {
        if (const PlayerQuests* quests = ui->GetPanel<MainGameplayPanel>().Quests())
            questID = quests->CurrentQuestID();
    }
    for (const engine::Handle<EquipSlotButton>& handle : _equipSlots) {
        // The slot opens on the very quest it names: with UnlockOnQuestID 5 it is locked at quest
        // 4 and open at 5.
        if (EquipSlotButton* slot = handle.Get())
            slot->SwitchLocked(questID < slot->UnlockOnQuestID);
    }
}

void EquipSlotsPanel::InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                                        std::shared_ptr<const AssetProvider> assetProvider) {
    if (EnhanceButton* button = _enhanceButton.Get())
        button->InitEnhanceButton(type, squad, ui, std::move(assetProvider));
}

void EquipSlotsPanel::CheckBest() {
    if (_gearDatabase && _saves != nullptr)
        _list.CheckBest(*_gearDatabase, *_saves);
}

// The index must be valid in both the database and the saves, as it is used on each without a
// range test.
void EquipSlotsPanel::OnEntrySelected(int index, bool isOn) {
    if (isOn && _gearDatabase && _saves != nullptr) {
        const auto i = static_cast<std::size_t>(index);
        SelectedItemPanel& dialog = SelectedDialog();
        dialog.SetSelectedItemInfo(_gearDatabase->EquipDatas[i], (*_saves)[i], _assetProvider, _saves, this);
        dialog.EnablePanel();
    }
    if (EquipItemScrollToggle* entry = _list.Entry(index)) {
        // Entries act as buttons, so the toggle is put back to off and can be pressed again. Doing
        // it without notification keeps this handler from being called by its own reset.
        if (engine::Toggle* toggle = entry->Toggle())
            toggle->SetIsOnWithoutNotify(false);
    }
}

void EquipSlotsPanel::SwitchToEquipMode(std::shared_ptr<const EquipItemData> data,
                                        std::shared_ptr<const AssetProvider> assetProvider,
                                        EquipItemSaveData& saveData) {
    _inEquipMode = true;
    if (engine::RectTransform* content = _scrollContent.Get())
        content->gameObject().SetActive(false);
    if (engine::GameObject* view = _equipModeView.Get())
        view->SetActive(true);
    if (EquipItemInfo* info = _equipModeInfo.Get(); info != nullptr && data && assetProvider)
        ShowItem(*info, *data, *assetProvider);
    for (const engine::Handle<EquipSlotButton>& handle : _equipSlots) {
        // Each slot gets its own copy of the shared pointers; moving them here would leave the
        // later slots with null.
        if (EquipSlotButton* slot = handle.Get())
            slot->SetEquipItem(data, assetProvider, saveData, *this);
    }
    // Raised last, so that listeners such as the tutorial step find the slots already armed.
    OnEquipModeEnabled.Raise();
}

void EquipSlotsPanel::DisableEquipMode() {
    _inEquipMode = false;
    if (engine::RectTransform* content = _scrollContent.Get())
        content->gameObject().SetActive(true);
    if (engine::GameObject* view = _equipModeView.Get())
        view->SetActive(false);
    if (EquipItemInfo* info = _equipModeInfo.Get())
        info->ClearInfo();
    for (const engine::Handle<EquipSlotButton>& handle : _equipSlots) {
        if (EquipSlotButton* slot = handle.Get())
            slot->ResetButton();
    }
}

void EquipSlotsPanel::DisablePanel() {
    UIPanel::DisablePanel();
    // Leaves equip mode along with the panel, so that the next opening shows the item list again.
    if (_inEquipMode)
        DisableEquipMode();
}

// Sets up a chain of finger positions: the first unlocked entry now, slot 0 when equip mode
// starts, and a footer tab once that slot is filled. Nothing is set up when no tutorial is at the
// given stage.
void EquipSlotsPanel::StartTutorialSteps(int stage, bool companionsTab) {
    ITutorial* tutorial = TutorialAtStage(stage);
    if (tutorial == nullptr)
        return;
    OnEquipModeEnabled.Add(Lifetime(), [this, companionsTab] {
        // Looked up again when the event fires, because the tutorial found at setup may have ended
        // or moved on by then.
        ITutorial* current = FindTutorial();
        EquipSlotButton* first = Slot(0);
        if (current == nullptr || !current->IsOnMainStage() || first == nullptr)
            return;
        current->ShowTutorialFinger(ScreenFinger(*first));
        first->OnSlotEquip.Add(
            Lifetime(), [this, companionsTab](std::shared_ptr<const EquipItemData>,
                                              std::shared_ptr<const AssetProvider>, EquipItemSaveData*) {
                ITutorial* now = FindTutorial();
                MainUI* ui = _mainUI.Get();
                if (now == nullptr || !now->IsOnMainStage() || ui == nullptr)
                    return;
                FooterNavigationBar* footer = ui->GetPanel<MainGameplayPanel>().Footer();
                if (footer == nullptr)
                    return;
                // The same panel class serves both tabs, so the flag decides where the finger
                // goes: true points to Companions, false to Character.
                FooterToggle& tab = companionsTab ? footer->CompanionsToggle() : footer->CharacterToggle();
                now->ShowTutorialFinger(ScreenFinger(tab, true, true));
            });
    });
    // The finger never points at a locked item: it takes the first one the player owns.
    if (EquipItemScrollToggle* entry = _list.FirstUnlockedEntry())
        tutorial->TutorialFingerDelay(ScreenFinger(*entry));
}

}  // namespace Vexmoor
