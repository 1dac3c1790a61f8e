/*
 * Runs the character screen: two equipment slots that open their inventories, and two toggles that
 * switch between the character and the skills content. Around these it guides the tutorial's
 * weapon, shield and skills steps. Opening the panel points at the control of the current step,
 * closing the weapon inventory moves the finger on to the shield slot, and closing the panel
 * finishes the shield or skills step. The tutorial is looked up anew each time and may be absent.
 */
#include "game/ui/panels/MainCharacterPanel.h"

#include "game/level/LevelScreenHooks.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/items/TutorialFinger.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

namespace {
// The narrator's message of the current stage, when the tutorial has a narrator.
void ShowNarrator(ITutorial& tutorial) {
    // The narrator is a separate interface that a tutorial may or may not implement, hence the
    // cast; without it the message is skipped.
    if (auto* narrator = dynamic_cast<ITutorialNarrator*>(&tutorial))
        narrator->ShowTutorialNarator();
}
}  // namespace

void MainCharacterPanel::InitPanel(GameStateMachine& stateMachine,
                                   std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                                   std::shared_ptr<GameConfig> config) {
    UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
    // The inventories and the skills screen stand below this panel: they are fetched when used.
    if (engine::Button* weapon = _weaponSlotButton.Get())
        weapon->onClick.Add(this, &MainCharacterPanel::OnWeaponSlotClicked);
    if (engine::Button* shield = _shieldSlotButton.Get())
        shield->onClick.Add(this, &MainCharacterPanel::OnShieldSlotClicked);
    if (engine::Toggle* character = _characterPanelToggle.Get())
        character->onValueChanged.Add(this, &MainCharacterPanel::OnCharacterToggle);
    if (engine::Toggle* skills = _skillsPanelToggle.Get())
        skills->onValueChanged.Add(this, &MainCharacterPanel::OnSkillsToggle);
}

void MainCharacterPanel::OnWeaponSlotClicked() {
    // Other panels are fetched through _mainUI at the moment of use, so they need not exist yet
    // when InitPanel runs.
    PlayerWeaponsEquipPanel& weapons = _mainUI->GetPanel<PlayerWeaponsEquipPanel>();
    weapons.EnablePanel();
    // Clearing first leaves one listener however often the slot is clicked, so one closing of the
    // inventory advances the tutorial once.
    weapons.OnGearPanelClosed.Clear();
    weapons.OnGearPanelClosed.Add(this, &MainCharacterPanel::OnWeaponInventoryClosed);
}

// No close listener is needed here, because the shield step ends when this whole panel closes, in
// DisablePanel.
void MainCharacterPanel::OnShieldSlotClicked() {
    _mainUI->GetPanel<PlayerShieldsEquipPanel>().EnablePanel();
}

// TutorialAtStage gives null unless the weapon step applies, so closing the inventory at another
// time shows neither message nor finger.
void MainCharacterPanel::OnWeaponInventoryClosed() {
    ITutorial* tutorial = TutorialAtStage(static_cast<int>(TutorialMainStages::equipWeapon));
    if (tutorial == nullptr)
        return;
    ShowNarrator(*tutorial);
    if (const engine::Button* shield = _shieldSlotButton.Get())
        tutorial->ShowTutorialFinger(ScreenFinger(*shield));
}

void MainCharacterPanel::OnCharacterToggle(bool isOn) {
    if (engine::GameObject* content = _characterPanel.Get())
        content->SetActive(isOn);
}

// The skills toggle drives two things that must agree: the content object of this panel and the
// separate PlayerSkillsPanel, which is enabled and disabled with it.
void MainCharacterPanel::OnSkillsToggle(bool isOn) {
    if (engine::GameObject* content = _skillPanel.Get())
        content->SetActive(isOn);
    PlayerSkillsPanel& skills = _mainUI->GetPanel<PlayerSkillsPanel>();
    if (isOn) {
        skills.EnablePanel();
    } else {
        skills.DisablePanel();
    }
}

void MainCharacterPanel::EnablePanel() {
    UIPanel::EnablePanel();
    // Each opening starts on the character content, whichever toggle was on when the panel was
    // last closed.
    if (engine::Toggle* character = _characterPanelToggle.Get())
        character->isOn(true);
    ITutorial* tutorial = FindTutorial();
    if (tutorial == nullptr || !tutorial->IsOnMainStage())
        return;
    // The weapon step points at the weapon slot and the skills step at the skills toggle. The
    // shield step gets no finger here, since OnWeaponInventoryClosed shows it.
    const int stage = tutorial->CurrentStage();
    if (stage == static_cast<int>(TutorialMainStages::equipWeapon)) {
        if (const engine::Button* weapon = _weaponSlotButton.Get())
            tutorial->ShowTutorialFinger(ScreenFinger(*weapon));
    } else if (stage == static_cast<int>(TutorialMainStages::equipSkills)) {
        if (const engine::Toggle* skills = _skillsPanelToggle.Get())
            tutorial->ShowTutorialFinger(ScreenFinger(*skills));
    }
}

void MainCharacterPanel::DisablePanel() {
    UIPanel::DisablePanel();
    ITutorial* tutorial = FindTutorial();
    if (tutorial == nullptr || !tutorial->IsOnMainStage())
        return;
    // Read once and used for both checks below, so the narrator call in between cannot make them
    // disagree about the stage.
    const int stage = tutorial->CurrentStage();
    if (stage == static_cast<int>(TutorialMainStages::equipShield)) {
        tutorial->HideTutorialFinger();
    } else if (stage == static_cast<int>(TutorialMainStages::equipSkills)) {
        ShowNarrator(*tutorial);
        MainGameplayPanel& display = _mainUI->GetPanel<MainGameplayPanel>();
        if (engine::Toggle* autoUse = display.AutoUseToggle()) {
            // The skills step carries on outside this panel: its last finger points at the
            // auto-use toggle of the gameplay panel.
            tutorial->ShowTutorialFinger(ScreenFinger(*autoUse, false, true));
            // A change in either direction removes the finger, so the new value is ignored. The
            // tutorial is looked up again because it may be gone by the time the player touches
            // the toggle.
            autoUse->onValueChanged.Add(Lifetime(), [](bool) {
                if (ITutorial* current = FindTutorial()) {
                    current->IsOnMainStage(false);
                    current->HideTutorialFinger();
                }
            });
        }
    }
    // Only the steps that end here leave the main stage: closing the tab at another stage (the tab is open
    // from stage 3) leaves the running step to its own screens.
    if (stage == static_cast<int>(TutorialMainStages::equipShield) ||
        stage == static_cast<int>(TutorialMainStages::equipSkills))
        tutorial->IsOnMainStage(false);
}

}  // namespace Vexmoor
