/*
 * Connects the footer's four tabs to their panels and keeps their locks in step with the tutorial.
 * Init sets the locks from the stage already reached, and the stage listener then opens further
 * tabs and points the finger as new stages arrive. Both paths must agree on the unlocking stages,
 * or a tab would change its lock after a restart.
 */
#include "game/ui/FooterNavigationBar.h"

#include "engine/core/Transform.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/panels/BonusLevelPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "game/ui/panels/SummonPanel.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

void FooterNavigationBar::Init(MainUI& mainUI) {
    _mainUI = &mainUI;
    _characterToggle->Init(mainUI.GetPanel<MainCharacterPanel>());
    _companionsToggle->Init(mainUI.GetPanel<CompanionsPanel>());
    _summonToggle->Init(mainUI.GetPanel<SummonPanel>());
    _bonusLevelsToggle->Init(mainUI.GetPanel<BonusLevelPanel>());

    ITutorial* tutorial = FindTutorial();
    // Without a tutorial nothing would ever announce a stage, so the tabs are opened at once.
    if (tutorial == nullptr) {
        _characterToggle->SwitchLock(false);
        _summonToggle->SwitchLock(false);
        _companionsToggle->SwitchLock(false);
        _bonusLevelsToggle->SwitchLock(false);
        return;
    }
    // A tab is locked below its unlock stage and open from that stage on, which restores the right
    // state for a player who returns midway.
    const int stage = tutorial->CurrentStage();
    _characterToggle->SwitchLock(stage < CharacterUnlockStage);
    _summonToggle->SwitchLock(stage < SummonUnlockStage);
    _companionsToggle->SwitchLock(stage < CompanionsUnlockStage);
    _bonusLevelsToggle->SwitchLock(stage < BonusLevelsUnlockStage);
    // Once per footer, however often it is initialised.
    tutorial->OnNewTutorialStage().Remove(this, &FooterNavigationBar::OnNewTutorialStage);
    tutorial->OnNewTutorialStage().Add(this, &FooterNavigationBar::OnNewTutorialStage);
}

// Switches the tab on instead of opening the panel directly, so the tab's highlight and the panel
// change together through the toggle's listener.
void FooterNavigationBar::EnableSummonPanel() {
    _summonToggle->Toggle().isOn(true);
}

// The finger is parented to the tab, so it is placed relative to it.
void FooterNavigationBar::ShowFingerOn(ITutorial& tutorial, const FooterToggle& tab) const {
    TutorialFingerRequest finger;
    finger.parent = &tab.transform();
    finger.enableBackground = true;
    finger.isUpFinger = true;
    finger.isolationEnabled = true;
    tutorial.ShowTutorialFinger(finger);
}

// Stage | effect
//   2   | leaves the main stage; nothing else
//   3   | unlocks the character and summon tabs; finger on the summon tab
//   4   | finger on the character tab
//   7   | hides the in-level display's automatic-skill lock; finger on the summon tab
//  11   | unlocks the companions tab; finger on the summon tab
//  14   | unlocks the bonus levels tab; finger on it
void FooterNavigationBar::OnNewTutorialStage(int stage) {
    ITutorial* tutorial = FindTutorial();
    if (tutorial == nullptr || !tutorial->IsOnMainStage())
        return;
    switch (static_cast<TutorialMainStages>(stage)) {
        case TutorialMainStages::showSummonPanelForGear:
            // With the flag cleared, the check at the top makes this handler ignore later stages
            // until the flag is set again.
            tutorial->IsOnMainStage(false);
            break;
        case TutorialMainStages::summonGear:
            _characterToggle->SwitchLock(false);
            _summonToggle->SwitchLock(false);
            ShowFingerOn(*tutorial, *_summonToggle);
            break;
        case TutorialMainStages::equipWeapon:
            ShowFingerOn(*tutorial, *_characterToggle);
            break;
        case TutorialMainStages::summonSkills:
            // If the main UI is gone, the lock is left alone but the finger is still shown.
            if (MainUI* ui = _mainUI.Get())
                ui->GetPanel<MainGameplayPanel>().SwitchAutoSkillLock(false);
            ShowFingerOn(*tutorial, *_summonToggle);
            break;
        case TutorialMainStages::summonCompanions:
            _companionsToggle->SwitchLock(false);
            ShowFingerOn(*tutorial, *_summonToggle);
            break;
        case TutorialMainStages::playBossRush:
            _bonusLevelsToggle->SwitchLock(false);
            ShowFingerOn(*tutorial, *_bonusLevelsToggle);
            break;
        default:
            break;
    }
}

}  // namespace Vexmoor
