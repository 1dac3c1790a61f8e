/*
 * Runs the screen for one gear type: a scroll list of items, details of the selected one, and
 * buttons to enhance, equip and summon. Wire supplies the widget handles that the other methods
 * look up, so it comes before InitGearItems. InitGearItems stores the database and the address of
 * the save records, which are paired by index, and builds the list. A selection then runs through
 * OnEntrySelected to the equip button and the details. Opening and closing also steer the tutorial
 * finger, and closing raises OnGearPanelClosed.
 */
#include "game/ui/inventory/PlayerGearEquipPanel.h"

#include <memory>

#include "engine/ui/Toggle.h"
#include "game/characters/CharacterSquad.h"
#include "game/configs/AssetProvider.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/items/EquipItemScrollToggle.h"
#include "game/ui/items/ItemLook.h"
#include "game/ui/items/TutorialFinger.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

void PlayerGearEquipPanel::Wire(Widgets widgets) {
    _gearTypeNameText = widgets.title;
    _enhanceButton = widgets.enhanceButton;
    _allGearScrollContent = widgets.scrollContent;
    _toggleGroup = widgets.toggleGroup;
    _selectedEquipItemInfo = widgets.details;
    _closeButton = widgets.closeButton;
    _summonButton = widgets.summonButton;
    _equipButton = widgets.equipButton;
    _equipSlots = std::move(widgets.equipSlots);
}

void PlayerGearEquipPanel::InitGearItems(std::shared_ptr<const ItemEquipDatabase> gearDatabase,
                                         std::shared_ptr<const AssetProvider> assetProvider,
                                         std::vector<EquipItemSaveData>& save,
                                         const std::string& gearTypeName) {
    // Only the address is kept, and the list entries and buttons point into the same records. The
    // vector must therefore outlive them and must not be resized while the panel uses it.
    _saves = &save;
    _gearDatabase = std::move(gearDatabase);
    // A null provider leaves the one from an earlier call in place instead of clearing it.
    if (assetProvider)
        _assetProvider = assetProvider;
    if (engine::Label* title = _gearTypeNameText.Get())
        title->text(gearTypeName);
    if (!_gearDatabase)
        return;

    _list.Build(_allGearScrollContent.Get(), _toggleGroup.Get(), *_gearDatabase, save, _assetProvider,
                [this](int index, bool isOn) { OnEntrySelected(index, isOn); });
    // The shorter of the two lists sets the limit: with 5 items and 3 records only indices 0 to 2
    // are read.
    const std::size_t count = std::min(_gearDatabase->EquipDatas.size(), save.size());
    for (std::size_t i = 0; i < count; ++i) {
        EquipItemInfo* slot = SlotCard();
        // Slot 0 marks the equipped item here, the same value EquipButton writes on a click.
        if (save[i].EquipSlot == 0 && slot != nullptr && _assetProvider)
            ShowItem(*slot, *_gearDatabase->EquipDatas[i], *_assetProvider);
    }
    // This reacts to later record updates; the direct CheckBest call below sets the badges for the
    // starting state.
    _list.FollowBest(save, Lifetime(), [this] { CheckBest(); });
    if (count > 0)
        ShowDetails(0);
    if (engine::Button* close = _closeButton.Get()) {
        // Clearing first keeps a repeated InitGearItems from stacking handlers, which would raise
        // OnGearPanelClosed several times for one click.
        close->onClick.Clear();
        close->onClick.Add(Lifetime(), [this] { DisablePanel(); });
    }
    CheckBest();
    if (engine::Button* summon = _summonButton.Get()) {
        summon->onClick.Clear();
        summon->onClick.Add(Lifetime(), [this] { OnSummonPressed(); });
    }
}

void PlayerGearEquipPanel::InitEnhanceButton(EquipItemType type, CharacterSquad& squad, MainUI& ui,
                                             std::shared_ptr<const AssetProvider> assetProvider) {
    EnhanceButton* button = _enhanceButton.Get();
    if (button == nullptr)
        return;
    button->InitEnhanceButton(type, squad, ui, std::move(assetProvider));
    if (engine::Button* press = button->EnhButton()) {
        press->onClick.Add(Lifetime(), [this] {
            // UpdateValues reads the level again from the record that SetInfo stored, so a press
            // needs no new SetInfo.
            if (SelectedEquipItemInfo* details = _selectedEquipItemInfo.Get())
                details->UpdateValues();
        });
    }
}

void PlayerGearEquipPanel::CheckBest() {
    if (_gearDatabase && _saves != nullptr)
        _list.CheckBest(*_gearDatabase, *_saves);
}

// The index is not range-checked: callers pass 0 when at least one pair exists, or the index of a
// built entry, and both lie within the two lists.
void PlayerGearEquipPanel::ShowDetails(int index) {
    SelectedEquipItemInfo* details = _selectedEquipItemInfo.Get();
    if (details == nullptr || !_gearDatabase || _saves == nullptr)
        return;
    const auto i = static_cast<std::size_t>(index);
    details->SetInfo(_gearDatabase->EquipDatas[i], (*_saves)[i], _assetProvider);
}

void PlayerGearEquipPanel::OnEntrySelected(int index, bool isOn) {
    // Only the entry that turns on matters. When the choice moves from entry 2 to entry 5, the
    // "off" report of entry 2 is dropped.
    if (!isOn || !_gearDatabase || _saves == nullptr)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (EquipButton* equip = _equipButton.Get()) {
        // The two null arguments are the equip mode panel and the dialog. Passing the slot card
        // instead selects the branch of EquipButton that equips at once on a click.
        equip->InitEquipButton((*_saves)[i], _gearDatabase->EquipDatas[i], _assetProvider, _saves, nullptr,
                               nullptr, SlotCard());
    }
    ShowDetails(index);
}

void PlayerGearEquipPanel::OnSummonPressed() {
    // The panel closes first, so it closes even when no main UI or footer is found.
    DisablePanel();
    MainUI* ui = _mainUI.Get();
    if (ui == nullptr)
        return;
    if (FooterNavigationBar* footer = ui->GetPanel<MainGameplayPanel>().Footer())
        footer->EnableSummonPanel();
}

void PlayerGearEquipPanel::EnablePanel() {
    UIPanel::EnablePanel();
    ITutorial* tutorial = FindTutorial();
    if (tutorial == nullptr || !tutorial->IsOnMainStage())
        return;
    const int stage = tutorial->CurrentStage();
    if (stage != static_cast<int>(TutorialMainStages::equipWeapon) &&
        stage != static_cast<int>(TutorialMainStages::equipShield))
        return;
    // The finger never points at a locked item: it takes the first one the player owns.
    EquipItemScrollToggle* first = _list.FirstUnlockedEntry();
    engine::Toggle* toggle = first != nullptr ? first->Toggle() : nullptr;
    if (toggle == nullptr)
        return;
    // One shot: the first change of the first entry leads the finger to the equip button, and a press of that
    // to the close button.
    auto token = std::make_shared<engine::EventToken>();
    // The token sits behind a shared pointer because Add returns it only after the lambda has been
    // made, while the lambda needs it later to unsubscribe.
    const engine::Handle<engine::Toggle> firstToggle(toggle);
    *token = toggle->onValueChanged.Add(Lifetime(), [this, token, firstToggle](bool) {
        ITutorial* current = FindTutorial();
        if (current == nullptr || !current->IsOnMainStage())
            return;
        if (engine::Toggle* t = firstToggle.Get())
            t->onValueChanged.Remove(*token);
        EquipButton* equip = _equipButton.Get();
        if (equip == nullptr)
            return;
        current->ShowTutorialFinger(ScreenFinger(*equip));
        if (engine::Button* press = equip->Button()) {
            press->onClick.Add(Lifetime(), [this] {
                // The tutorial is looked up again at each step, since it may have ended or left
                // the main stage between the opening and the press.
                ITutorial* now = FindTutorial();
                engine::Button* close = _closeButton.Get();
                if (now != nullptr && now->IsOnMainStage() && close != nullptr)
                    now->ShowTutorialFinger(ScreenFinger(*close));
            });
        }
    });
    // An entry exists here for certain: a null entry would have given a null toggle and returned
    // above.
    tutorial->TutorialFingerDelay(ScreenFinger(*first));
}

void PlayerGearEquipPanel::DisablePanel() {
    UIPanel::DisablePanel();
    if (ITutorial* tutorial = FindTutorial()) {
        // Closing the panel in the equipShield stage takes the tutorial off its main stage;
        // closing it in the equipWeapon stage does not. The finger is hidden in both cases.
        if (tutorial->CurrentStage() == static_cast<int>(TutorialMainStages::equipShield))
            tutorial->IsOnMainStage(false);
        tutorial->HideTutorialFinger();
    }
    // Raised last, so listeners find the tutorial state already updated.
    OnGearPanelClosed.Raise();
}

}  // namespace Vexmoor
