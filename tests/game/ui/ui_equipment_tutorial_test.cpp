// The tutorial's steps on the equipment screens, with a stand-in tutorial in the running game: the weapon
// stage (character tab, weapon inventory, equip, close, then the armour slot), the skills stage (skills
// toggle, list, dialog, slot 0, the footer's tab, the automatic-use toggle) and the companions stage's
// closing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/InputDriver.h"
#include "engine/ui/Toggle.h"
#include "game/characters/CharacterSquad.h"
#include "game/core/PrefsSaver.h"
#include "game/level/LevelScreenHooks.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/items/EquipButton.h"
#include "game/ui/items/EquipItemScrollToggle.h"
#include "game/ui/items/EquipSlotButton.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "level/level_game_world.h"
#include "ui_fake_tutorial.h"

namespace {

using namespace Vexmoor;

// The stand-in tutorial, also recording the delayed fingers and the narrator's messages.
class RecordingTutorial : public uipanels::FakeTutorial, public ITutorialNarrator {
public:
    using FakeTutorial::FakeTutorial;
    // Replaces the base's recording, so delayed requests land in this list and the inherited
    // delayedFingers stays empty. Immediate ones still go to the inherited fingers.
    void TutorialFingerDelay(const TutorialFingerRequest& request) override { delayed.push_back(request); }
    engine::Event<>& OnNarratorContinuePressed() override { return continuePressed; }
    void ShowTutorialNarator() override {
        ++narrations;
        // Showing the narrator turns the main stage on, so a step that narrates and wants the
        // stage over has to clear the flag afterwards.
        IsOnMainStage(true);
    }
    std::vector<TutorialFingerRequest> delayed;
    int narrations = 0;
    engine::Event<> continuePressed;
};

// Each test calls Start itself with its own stage, and must do so before using the squad, the
// panels or the tutorial. The tests then press the control the last finger points at and check
// where the next finger goes.
class EquipmentTutorialTest : public level_test::LevelGameWorld {
protected:
    void Start(TutorialMainStages stage) {
        stage_ = static_cast<int>(stage);
        PrefsSaver::CurrentQuestID(20);
        StartGame();
        input = std::make_unique<engine::InputDriver>(*runtime);
        // Created after the game has started, so the screens have to find the tutorial when a step
        // runs, not when they are set up. The scene keeps the component; this pointer is borrowed.
        tutorial = &engine::GameObject::Create("Tutorial").AddComponent<RecordingTutorial>(stage_);
        // The flag starts as false, and without it the screens' steps do nothing.
        tutorial->IsOnMainStage(true);
    }
    FooterNavigationBar& Footer() { return *UI().GetPanel<MainGameplayPanel>().Footer(); }
    template <class T>
    T& Panel() {
        return UI().GetPanel<T>();
    }
    void Press(const engine::Component& control) { input->Click(control); }
    // The last finger (at once) points at `target`.
    static bool On(const TutorialFingerRequest& finger, const engine::Component& target) {
        // The target is matched by address, so a finger on a control's child or parent does not
        // count.
        return finger.parent == &target.transform() && finger.isolationEnabled && !finger.stopTime &&
               finger.text.empty();
    }

    int stage_ = 0;
    RecordingTutorial* tutorial = nullptr;
    std::unique_ptr<engine::InputDriver> input;
};

TEST_F(EquipmentTutorialTest, TheWeaponStageLeadsFromTheWeaponSlotThroughTheInventoryToTheArmourSlot) {
    Start(TutorialMainStages::equipWeapon);
    // The entry must be unlocked, or its tint would stop the press the finger asks for.
    Squad().GetSaveData(EquipItemType::Weapon)[0].UpdateAmount(1);
    auto& tab = Panel<MainCharacterPanel>();
    auto& weapons = Panel<PlayerWeaponsEquipPanel>();

    Press(Footer().CharacterToggle().Toggle());
    // Stops the test here when no finger was asked for, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(tutorial->fingers.empty());
    EXPECT_TRUE(On(tutorial->fingers.back(), *tab.WeaponSlotButton()));

    Press(*tab.WeaponSlotButton());
    // Opening the inventory asks for its finger with a delay, so the request arrives in the other
    // list, once.
    ASSERT_EQ(tutorial->delayed.size(), 1u);
    EXPECT_TRUE(On(tutorial->delayed.back(), *weapons.Entry(0)));

    Press(*weapons.Entry(0)->Toggle());
    EXPECT_TRUE(On(tutorial->fingers.back(), *weapons.GetEquipButton()));
    Press(*weapons.GetEquipButton()->Button());
    EXPECT_TRUE(On(tutorial->fingers.back(), *weapons.CloseButton()));
    // The tutorial's step and the equip both hang on the same press; the record shows that the
    // step did not take the equip's place.
    EXPECT_EQ(Squad().GetSaveData(EquipItemType::Weapon)[0].EquipSlot, 0) << "the equip itself ran first";

    // The closing step is judged by the growth of the count, as earlier steps may have hidden
    // fingers too.
    const int hides = tutorial->hides;
    Press(*weapons.CloseButton());
    EXPECT_GT(tutorial->hides, hides);
    EXPECT_EQ(tutorial->narrations, 1);
    // The armour slot comes after the inventory has closed and the narrator has spoken, still
    // within the same stage.
    EXPECT_TRUE(On(tutorial->fingers.back(), *tab.ShieldSlotButton()));
}

TEST_F(EquipmentTutorialTest, TheSkillsStageEndsOnTheAutomaticUseToggle) {
    Start(TutorialMainStages::equipSkills);
    Squad().GetSaveData(EquipItemType::Arsenal)[0].UpdateAmount(1);
    auto& tab = Panel<MainCharacterPanel>();
    auto& skills = Panel<PlayerSkillsPanel>();
    auto& dialog = Panel<SkillSelectedItemPanel>();

    Press(Footer().CharacterToggle().Toggle());
    EXPECT_TRUE(On(tutorial->fingers.back(), *tab.SkillsToggle()));
    Press(*tab.SkillsToggle());
    ASSERT_FALSE(tutorial->delayed.empty());
    EXPECT_TRUE(On(tutorial->delayed.back(), *skills.Entry(0)));
    Press(*skills.Entry(0)->Toggle());
    EXPECT_TRUE(On(tutorial->delayed.back(), *dialog.GetEquipButton()))
        << "the dialog's finger comes delayed";
    Press(*dialog.GetEquipButton()->Button());
    EXPECT_TRUE(On(tutorial->fingers.back(), *skills.Slot(0)));
    Press(*skills.Slot(0)->SlotButton());
    // This reference points into the tutorial's vector and is valid until the next finger is
    // added, so the checks have to finish before the next press.
    const TutorialFingerRequest& toTab = tutorial->fingers.back();
    EXPECT_TRUE(On(toTab, Footer().CharacterToggle()));
    EXPECT_TRUE(toTab.enableBackground);
    EXPECT_TRUE(toTab.isUpFinger);

    Press(Footer().CharacterToggle().Toggle());  // the tab closes
    EXPECT_EQ(tutorial->narrations, 1);
    engine::Toggle& autoUse = *UI().GetPanel<MainGameplayPanel>().AutoUseToggle();
    EXPECT_TRUE(On(tutorial->fingers.back(), autoUse));
    EXPECT_TRUE(tutorial->fingers.back().isUpFinger);
    // The narrator has just set the flag, so finding it false shows that it was cleared after the
    // narration.
    EXPECT_FALSE(tutorial->IsOnMainStage()) << "leaving the tab ends the main stage";
    // Set again so that the toggle's own step can be seen clearing it.
    tutorial->IsOnMainStage(true);
    const int hides = tutorial->hides;
    // Flips the toggle from code to whichever state it is not in, so the starting state does not
    // matter.
    autoUse.isOn(!autoUse.isOn());
    EXPECT_FALSE(tutorial->IsOnMainStage());
    EXPECT_GT(tutorial->hides, hides);
}

TEST_F(EquipmentTutorialTest, WithoutTheMainStageFlagNoStepActsAndHidingTheCompanionsTabClearsIt) {
    Start(TutorialMainStages::equipCompanions);
    // Only the second companion is owned: the finger passes the locked first one by.
    Squad().GetSaveData(EquipItemType::Companion)[1].UpdateAmount(1);
    // Undoes what Start set: opening the tab below must then ask for no finger at all.
    tutorial->IsOnMainStage(false);
    Press(Footer().CompanionsToggle().Toggle());
    EXPECT_TRUE(tutorial->fingers.empty());
    EXPECT_TRUE(tutorial->delayed.empty());

    Press(Footer().CompanionsToggle().Toggle());  // off
    // Set while the tab is closed, so that the next opening is the first one to count as a step.
    tutorial->IsOnMainStage(true);
    Press(Footer().CompanionsToggle().Toggle());  // on again
    // One request in all: the first opening, without the flag, added nothing.
    ASSERT_EQ(tutorial->delayed.size(), 1u);
    EXPECT_TRUE(On(tutorial->delayed.back(), *Panel<CompanionsPanel>().Entry(1)));
    const int hides = tutorial->hides;
    Press(Footer().CompanionsToggle().Toggle());  // off: the tab hides
    EXPECT_GT(tutorial->hides, hides);
    // Hiding the tab ends the stage even though no companion was equipped.
    EXPECT_FALSE(tutorial->IsOnMainStage());
}

}  // namespace
