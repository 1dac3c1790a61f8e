// The tutorial in the whole game: a new game from an empty data folder led through all sixteen stages by the
// input driver, a restart at every stage, and the bonus stages that end the tutorial.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/quests/QuestData.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/canvas/TutorialBuilder.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/items/EquipButton.h"
#include "game/ui/items/EquipItemScrollToggle.h"
#include "game/ui/items/EquipSlotButton.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/panels/BonusLevelEnterPanel.h"
#include "game/ui/panels/BonusLevelItem.h"
#include "game/ui/panels/BonusLevelPanel.h"
#include "game/ui/panels/BonusLevelRewardPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/SummonPanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/stats/PlayerStatsItem.h"
#include "game/ui/stats/PlayerStatsPanel.h"
#include "game/ui/summon/SummonAmounts.h"
#include "game/ui/summon/SummonButton.h"
#include "game/ui/summon/SummonResultPanel.h"
#include "game/ui/summon/SummonTypeScrollItem.h"
#include "game/ui/tutorial/Tutorial.h"
#include "level/level_game_world.h"

namespace {

using namespace Vexmoor;
using level_test::kFrame;

class TutorialGame : public level_test::LevelGameWorld {
protected:
    bool WithTutorial() const override { return true; }

    Tutorial& Tut() const {
        Tutorial* tutorial = Tutorial::Instance();
        if (tutorial == nullptr)
            throw std::logic_error("no tutorial");
        return *tutorial;
    }
    MainGameplayPanel& Display() const { return UI().GetPanel<MainGameplayPanel>(); }
    FooterNavigationBar& Footer() const { return *Display().Footer(); }
    PlayerQuests& Quests() const { return *Display().Quests(); }
    bool NarratorShown() const { return Tut().Narrator()->gameObject().activeSelf(); }
    bool FingerShown() const { return Tut().Finger()->gameObject().activeInHierarchy(); }
    // The control the finger was put on (its parent).
    engine::Transform* FingerTarget() const { return Tut().Finger()->parent(); }
    bool IsolationShown() const { return Tut().Isolation()->activeSelf(); }

    // Presses the narrator's continue; the stage events it raises run at once.
    void Continue() {
        ASSERT_TRUE(NarratorShown());
        Frames(30);  // the narrator fades in
        ASSERT_TRUE(Tut().Narrator()->ContinueButton()->interactable());
        ASSERT_NE(input().Click(*Tut().Narrator()->ContinueButton()), nullptr);
        Frames(30);  // the narrator fades out
        EXPECT_FALSE(NarratorShown());
        EXPECT_FALSE(Tut().BlackBackground()->activeSelf());
    }
    // Feeds the running quest to its target (standing in for the screens that feed it) and completes it with
    // its button.
    void CompleteRunningQuest() {
        const QuestData* quest = Quests().CurrentQuest();
        ASSERT_NE(quest, nullptr);
        Quests().UpdateProgress(quest->TargetQuestValue);
        ASSERT_TRUE(Quests().QuestReadyToComplete());
        WaitForTheScreen();
        ASSERT_NE(input().Click(*Quests().CompleteButton()), nullptr);
    }
    // The lock states of the four footer tabs and the automatic-skill toggle.
    void ExpectLocks(bool character, bool summon, bool companions, bool bonus, bool autoSkill, int stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        EXPECT_EQ(Footer().CharacterToggle().IsLocked(), character);
        EXPECT_EQ(Footer().SummonToggle().IsLocked(), summon);
        EXPECT_EQ(Footer().CompanionsToggle().IsLocked(), companions);
        EXPECT_EQ(Footer().BonusLevelToggle().IsLocked(), bonus);
        EXPECT_EQ(Display().IsAutoSkillLocked(), autoSkill);
    }
    // Kills every wave of the running bonus level until its reward dialog has come and gone.
    void ClearBonusLevel() {
        for (int waves = 0; waves < 20 && !Level()->IsWinPending(); ++waves)
            KillWave();
        ASSERT_TRUE(Level()->IsWinPending());
    }
    // A level won meanwhile brings the map transition over the screen: a press waits for its end.
    void WaitForTheScreen() {
        ASSERT_TRUE(RunUntil([this] { return !UI().GetPanel<MapPanel>().gameObject().activeSelf(); }, 600));
    }
    // Presses a control once the screens have had their frames (layout, delayed fingers).
    void Press(const engine::Component& control) {
        Frames(3);
        WaitForTheScreen();
        ASSERT_NE(input().Click(control), nullptr) << control.gameObject().name();
    }
    // The finger stands on `target` (after the delayed fingers' frames).
    void ExpectFingerOn(const engine::Component& target) {
        Frames(3);
        ASSERT_TRUE(FingerShown()) << target.gameObject().name();
        EXPECT_EQ(FingerTarget(), &target.transform())
            << target.gameObject().name() << " at stage " << Tut().CurrentStage() << "; the finger is on "
            << (FingerTarget() != nullptr ? FingerTarget()->gameObject().name() : std::string("nothing"));
    }
    // Brings the crystal balance to `amount`.
    void HardCurrency(int amount) {
        const int balance = Currency().HardCurrencyAmount();
        if (balance < amount)
            Currency().AddHardCurrency(amount - balance);
        else
            Currency().SpendHardCurrency(balance - amount);
    }
    // The first entry of an item list whose item is owned (its lock tint hidden).
    template <class TPanel>
    static EquipItemScrollToggle& FirstOwned(const TPanel& panel) {
        for (int i = 0; panel.Entry(i) != nullptr; ++i) {
            EquipItemScrollToggle* entry = panel.Entry(i);
            if (!entry->LockTint()->activeSelf())
                return *entry;
        }
        throw std::logic_error("no item owned");
    }
    // Stages 14 and 15 from the event of stage 14: the boss rush and the gold rush through the bonus screens,
    // up to the end of the tutorial.
    void PlayTheBonusStages() {
        // Stage 14: the bonus tab (open already) gets an upper finger; the tab points at the first card.
        ASSERT_EQ(Tut().CurrentStage(), 14);
        ASSERT_TRUE(FingerShown());
        EXPECT_EQ(FingerTarget(), &Footer().BonusLevelToggle().transform());
        Frames(2);
        ASSERT_NE(input().Click(Footer().BonusLevelToggle().Toggle()), nullptr);
        BonusLevelPanel& bonus = UI().GetPanel<BonusLevelPanel>();
        ASSERT_TRUE(bonus.gameObject().activeSelf());
        Frames(3);  // the delayed finger
        ASSERT_TRUE(FingerShown());
        EXPECT_EQ(FingerTarget(),
                  &bonus.Items()[0]->EnterButton()->GetComponentInChildren<engine::Label>()->transform());

        // A boss rush never won is entered at once, without a key; the finger goes.
        RunUntilStarted();
        const Vexmoor::Level* main = Level();
        EnterFromCard(0);
        EXPECT_FALSE(FingerShown());
        EXPECT_FALSE(UI().GetPanel<BonusLevelEnterPanel>().gameObject().activeSelf());
        ASSERT_TRUE(RunUntilNextLevel(main));
        EXPECT_EQ(Level()->LevelType, LevelType::Boss);
        EXPECT_TRUE(bonus.ProgressImage()->gameObject().activeSelf());
        EXPECT_FALSE(Footer().gameObject().activeSelf());
        RunUntilStarted();

        // Its reward dialog pays at once and closes; the win brings narrator 14.
        const int hard = Currency().HardCurrencyAmount();
        ClearBonusLevel();
        EXPECT_FALSE(UI().GetPanel<BonusLevelRewardPanel>().gameObject().activeSelf());
        EXPECT_EQ(Currency().HardCurrencyAmount(), hard + 5);
        EXPECT_TRUE(Footer().gameObject().activeSelf());
        const Vexmoor::Level* bossRush = Level();
        ASSERT_TRUE(RunUntilNextLevel(bossRush));
        EXPECT_EQ(Level()->LevelType, LevelType::defaultLevel);
        ASSERT_TRUE(NarratorShown());
        int event = -1;
        Tut().OnNewTutorialStage().Add([&](int s) { event = s; });
        Continue();
        EXPECT_EQ(event, 15);

        // Stage 15: the list scrolls to its end and points at the second card; the gold rush ends the
        // tutorial.
        Frames(3);
        ASSERT_TRUE(FingerShown());
        EXPECT_EQ(FingerTarget(),
                  &bonus.Items()[1]->EnterButton()->GetComponentInChildren<engine::Label>()->transform());
        RunUntilStarted();
        const Vexmoor::Level* main2 = Level();
        const int bossKeys = Currency().BossRushKeysAmount();
        const int goldKeys = Currency().GoldRushKeysAmount();
        const int soft = Currency().SoftCurrencyAmount();
        EnterFromCard(1);
        ASSERT_TRUE(RunUntilNextLevel(main2));
        ASSERT_EQ(Level()->LevelType, LevelType::Gold);
        RunUntilStarted();
        ClearBonusLevel();
        EXPECT_EQ(Currency().SoftCurrencyAmount(), soft + 100);
        EXPECT_EQ(Tut().CurrentStage(), 16);
        EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 16);
        EXPECT_EQ(Currency().BossRushKeysAmount(), bossKeys + 2);
        EXPECT_EQ(Currency().GoldRushKeysAmount(), goldKeys + 2);
        const Vexmoor::Level* goldRush = Level();
        ASSERT_TRUE(RunUntilNextLevel(goldRush));
        EXPECT_EQ(Level()->LevelType, LevelType::defaultLevel);
    }
    void EnterFromCard(std::size_t index) {
        BonusLevelPanel& panel = UI().GetPanel<BonusLevelPanel>();
        ASSERT_GT(panel.Items().size(), index);
        Frames(1);  // the layout places the list
        ASSERT_NE(input().Click(*panel.Items()[index]->EnterButton()), nullptr);
    }
};

TEST_F(TutorialGame, ANewGameIsLedThroughAllSixteenStagesToTheEnd) {
    StartGame();
    Tutorial& tutorial = Tut();
    EXPECT_TRUE(tutorial.gameObject().IsKeptOnLoad());
    EXPECT_EQ(tutorial.CurrentStage(), 0);
    ExpectLocks(true, true, true, true, true, 0);

    // Stage 0: the first quest brought the comic intro and the narrator; the level waits for the continue.
    EXPECT_NE(engine::GameObject::Find("ComicsCanvas"), nullptr);
    EXPECT_TRUE(NarratorShown());
    EXPECT_TRUE(tutorial.BlackBackground()->activeSelf());
    EXPECT_EQ(tutorial.Narrator()->NarratorText()->text(), tutorial.NarratorMessages()[0].TutorialMessage);
    Frames(10);
    EXPECT_FALSE(Level()->IsStarted());
    int lastEvent = -1;
    tutorial.OnNewTutorialStage().Add([&](int stage) { lastEvent = stage; });
    Continue();
    EXPECT_EQ(lastEvent, 1);
    EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 1);
    EXPECT_TRUE(Level()->IsStarted());

    // Stage 1: a ready quest is pointed at (its complete button, no frame); completing it hides the finger.
    const QuestData* first = Quests().CurrentQuest();
    Quests().UpdateProgress(first->TargetQuestValue);
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(FingerTarget(), &Quests().transform());
    EXPECT_EQ(tutorial.Finger()->localPosition(), Quests().CompleteButton()->transform().localPosition());
    EXPECT_FALSE(IsolationShown());
    const int hard = Currency().HardCurrencyAmount();
    ASSERT_NE(input().Click(*Quests().CompleteButton()), nullptr);
    EXPECT_EQ(Currency().HardCurrencyAmount(), hard + first->RewardAmount);
    const auto reports = AppMetricaEvents("QuestComplete");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(IntParameter(reports[0], "questID"), 0);
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(NarratorShown()) << "quest 1 is no narrator trigger";
    // The new stat quest left the main stage: the stat row of its stat points at its upgrade button while the
    // upgrade is affordable; upgrades feed the quest, and the ready quest takes the finger.
    EXPECT_FALSE(tutorial.IsOnMainStage());
    const auto* statQuest = dynamic_cast<const StatQuestData*>(Quests().CurrentQuest());
    ASSERT_NE(statQuest, nullptr);
    PlayerStatsItem& row =
        *UI().GetPanel<PlayerStatsPanel>().StatItems()[static_cast<std::size_t>(statQuest->StatType)];
    Currency().AddSoftCurrency(100000);
    ExpectFingerOn(*row.UpgradeButton());
    EXPECT_FALSE(IsolationShown());
    EXPECT_EQ(tutorial.TutorialSelectedStatTransform().Get(), &row.transform());
    // Holding the button buys a level every 50 ms.
    ASSERT_EQ(input().PointerDown(*row.UpgradeButton()), &row.UpgradeButton()->gameObject());
    EXPECT_TRUE(RunUntil([this] { return Quests().QuestReadyToComplete(); }, 120));
    input().PointerUp(*row.UpgradeButton());
    ExpectFingerOn(Quests());
    Press(*Quests().CompleteButton());
    EXPECT_FALSE(FingerShown());
    // Quest 2 is the trigger of narrator 1.
    EXPECT_EQ(Quests().CurrentQuestID(), tutorial.NarratorMessages()[1].TriggerQuestID);
    ASSERT_TRUE(NarratorShown());
    EXPECT_TRUE(tutorial.IsOnMainStage());
    Continue();
    EXPECT_EQ(lastEvent, 2);

    // Stage 2: the finger on the camera switch (with its frame); the footer left the main stage.
    EXPECT_FALSE(tutorial.IsOnMainStage());
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(FingerTarget(), &Display().CameraSetupSwitchButton()->transform());
    EXPECT_TRUE(IsolationShown());
    ExpectLocks(true, true, true, true, true, 2);
    ASSERT_NE(input().Click(*Display().CameraSetupSwitchButton()), nullptr);
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(PrefsSaver::CameraSetupID(), 1);

    // Quest 2 (kills) is fed by the level; its completion shows quest 3, the trigger of narrator 2.
    ASSERT_EQ(Quests().CurrentQuest()->QuestType, QuestType::defeatEnemies);
    for (int waves = 0; waves < 20 && !Quests().QuestReadyToComplete(); ++waves)
        KillWave();
    ASSERT_TRUE(Quests().QuestReadyToComplete());
    ASSERT_NE(input().Click(*Quests().CompleteButton()), nullptr);
    EXPECT_EQ(PrefsSaver::QuestEnemiesDefeated(), 0);
    ASSERT_TRUE(NarratorShown());
    Continue();
    EXPECT_EQ(lastEvent, 3);

    // Stage 3: the character and summon tabs open, an upper finger with its background on the summon tab.
    ExpectLocks(false, false, true, true, true, 3);
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(FingerTarget(), &Footer().SummonToggle().transform());
    EXPECT_EQ(tutorial.FingerImage()->gameObject().name(), "UpFinger");
    EXPECT_TRUE(tutorial.FingerBackground()->gameObject().activeSelf());
    EXPECT_TRUE(IsolationShown());
    EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 3);

    // Stages 3 to 12 run through the summon, equipment and companion screens.
    // Stage 3: the summon tab opens the gear card and points at its small summon (less than 1500 crystals);
    // the result dialog points at its close button, whose press brings narrator 3.
    auto& summon = UI().GetPanel<SummonPanel>();
    auto& result = UI().GetPanel<SummonResultPanel>();
    HardCurrency(SmallSummon.cost);
    Press(Footer().SummonToggle().Toggle());
    EXPECT_FALSE(summon.GearCard()->IsLocked());
    EXPECT_TRUE(summon.SkillCard()->IsLocked());
    EXPECT_TRUE(summon.CompanionCard()->IsLocked());
    ExpectFingerOn(*summon.GearCard()->SmallSummonButton());
    Press(*summon.GearCard()->SmallSummonButton()->Button());
    ASSERT_TRUE(result.gameObject().activeSelf());
    ExpectFingerOn(*result.CloseButton());
    Press(*result.CloseButton());
    ASSERT_TRUE(NarratorShown());
    // The armour step needs a shield: one is owned whatever the draw gave.
    Squad().GetSaveData(EquipItemType::Shield)[2].UpdateAmount(1);
    Squad().GetSaveData(EquipItemType::Weapon)[1].UpdateAmount(1);
    Continue();
    EXPECT_EQ(lastEvent, 4);

    // Stage 4: an upper finger with its background on the character tab; the tab points at the weapon slot,
    // the inventory at the first weapon owned, then at the equip button and the close button; closing it
    // brings narrator 4 and a finger on the armour slot.
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(FingerTarget(), &Footer().CharacterToggle().transform());
    EXPECT_EQ(tutorial.FingerImage()->gameObject().name(), "UpFinger");
    auto& tab = UI().GetPanel<MainCharacterPanel>();
    auto& weapons = UI().GetPanel<PlayerWeaponsEquipPanel>();
    auto& shields = UI().GetPanel<PlayerShieldsEquipPanel>();
    Press(Footer().CharacterToggle().Toggle());
    ExpectFingerOn(*tab.WeaponSlotButton());
    Press(*tab.WeaponSlotButton());
    EquipItemScrollToggle& weapon = FirstOwned(weapons);
    ExpectFingerOn(weapon);
    Press(*weapon.Toggle());
    ExpectFingerOn(*weapons.GetEquipButton());
    Press(*weapons.GetEquipButton()->Button());
    ExpectFingerOn(*weapons.CloseButton());
    Press(*weapons.CloseButton());
    ASSERT_TRUE(NarratorShown());
    ExpectFingerOn(*tab.ShieldSlotButton());
    Continue();
    EXPECT_EQ(lastEvent, 5);

    // Stage 5: the armour inventory repeats the steps; closing it ends the main stage and hides the finger.
    Press(*tab.ShieldSlotButton());
    EquipItemScrollToggle& shield = FirstOwned(shields);
    ExpectFingerOn(shield);
    Press(*shield.Toggle());
    ExpectFingerOn(*shields.GetEquipButton());
    Press(*shields.GetEquipButton()->Button());
    ExpectFingerOn(*shields.CloseButton());
    Press(*shields.CloseButton());
    EXPECT_FALSE(tutorial.IsOnMainStage());
    EXPECT_FALSE(FingerShown());
    Press(Footer().CharacterToggle().Toggle());  // the tab closes
    // Narrator 5 comes with its trigger quest.
    CompleteRunningQuest();
    EXPECT_EQ(Quests().CurrentQuestID(), tutorial.NarratorMessages()[5].TriggerQuestID);
    ASSERT_TRUE(NarratorShown());
    Continue();
    EXPECT_EQ(lastEvent, 7);
    EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 6) << "the skip is not saved";

    // Stage 7: the automatic-skill lock goes; an upper finger on the summon tab.
    ExpectLocks(false, false, true, true, false, 7);
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(FingerTarget(), &Footer().SummonToggle().transform());
    HardCurrency(SmallSummon.cost);
    // The summon tab opens the skill card and points at its summon; closing the result saves stage 8 (no
    // event) and puts an upper finger on the character tab.
    Press(Footer().SummonToggle().Toggle());
    EXPECT_FALSE(summon.SkillCard()->IsLocked());
    EXPECT_TRUE(summon.CompanionCard()->IsLocked());
    ExpectFingerOn(*summon.SkillCard()->SmallSummonButton());
    Press(*summon.SkillCard()->SmallSummonButton()->Button());
    ExpectFingerOn(*result.CloseButton());
    Press(*result.CloseButton());
    EXPECT_EQ(tutorial.CurrentStage(), 8);
    EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 8);
    EXPECT_EQ(lastEvent, 7);
    ExpectFingerOn(Footer().CharacterToggle());
    EXPECT_EQ(tutorial.FingerImage()->gameObject().name(), "UpFinger");

    // Stage 8: the character tab points at the skills sub-tab, the list at the skill, its dialog at the equip
    // button, equip mode at the first slot, the equipped slot at the character tab; closing the tab brings
    // narrator 8 and an upper finger on the automatic-use toggle.
    auto& skills = UI().GetPanel<PlayerSkillsPanel>();
    auto& skillDialog = UI().GetPanel<SkillSelectedItemPanel>();
    Press(Footer().CharacterToggle().Toggle());
    ExpectFingerOn(*tab.SkillsToggle());
    Press(*tab.SkillsToggle());
    EquipItemScrollToggle& skill = FirstOwned(skills);
    ExpectFingerOn(skill);
    Press(*skill.Toggle());
    ExpectFingerOn(*skillDialog.GetEquipButton());
    Press(*skillDialog.GetEquipButton()->Button());
    ExpectFingerOn(*skills.Slot(0));
    Press(*skills.Slot(0)->SlotButton());
    ExpectFingerOn(Footer().CharacterToggle());
    Press(Footer().CharacterToggle().Toggle());  // the tab closes
    ASSERT_TRUE(NarratorShown());
    engine::Toggle& autoUse = *Display().AutoUseToggle();
    ExpectFingerOn(autoUse);
    EXPECT_EQ(tutorial.FingerImage()->gameObject().name(), "UpFinger");
    Continue();
    EXPECT_EQ(lastEvent, 9);

    // Stage 9: switching the automatic use hides the finger; narrator 9 comes with its trigger quest.
    Press(autoUse);
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(tutorial.IsOnMainStage());
    CompleteRunningQuest();
    CompleteRunningQuest();
    EXPECT_EQ(Quests().CurrentQuestID(), tutorial.NarratorMessages()[9].TriggerQuestID);
    ASSERT_TRUE(NarratorShown());
    Continue();
    EXPECT_EQ(lastEvent, 11);
    EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 10);

    // Stage 11: the companions tab opens; an upper finger on the summon tab.
    ExpectLocks(false, false, false, true, false, 11);
    ASSERT_TRUE(FingerShown());
    EXPECT_EQ(FingerTarget(), &Footer().SummonToggle().transform());
    HardCurrency(SmallSummon.cost);
    // The summon tab opens the companion card; closing the result saves stage 12 and puts an upper finger on
    // the companions tab.
    Press(Footer().SummonToggle().Toggle());
    EXPECT_FALSE(summon.CompanionCard()->IsLocked());
    ExpectFingerOn(*summon.CompanionCard()->SmallSummonButton());
    Press(*summon.CompanionCard()->SmallSummonButton()->Button());
    ExpectFingerOn(*result.CloseButton());
    Press(*result.CloseButton());
    EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 12);
    ExpectFingerOn(Footer().CompanionsToggle());

    // Stage 12: the companions tab points at the companion owned, its dialog at the equip button, equip mode
    // at the first seat, the filled seat at the companions tab; closing the tab ends the step.
    auto& companions = UI().GetPanel<CompanionsPanel>();
    auto& companionDialog = UI().GetPanel<CompanionSelectedItemPanel>();
    Press(Footer().CompanionsToggle().Toggle());
    EquipItemScrollToggle& companion = FirstOwned(companions);
    ExpectFingerOn(companion);
    Press(*companion.Toggle());
    ExpectFingerOn(*companionDialog.GetEquipButton());
    Press(*companionDialog.GetEquipButton()->Button());
    ExpectFingerOn(*companions.Slot(0));
    Press(*companions.Slot(0)->SlotButton());
    ExpectFingerOn(Footer().CompanionsToggle());
    Press(Footer().CompanionsToggle().Toggle());  // the tab closes
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(tutorial.IsOnMainStage());
    // Narrator 12 comes with its trigger quest.
    CompleteRunningQuest();
    CompleteRunningQuest();
    EXPECT_EQ(Quests().CurrentQuestID(), tutorial.NarratorMessages()[12].TriggerQuestID);
    ASSERT_TRUE(NarratorShown());
    Continue();
    EXPECT_EQ(lastEvent, 14);
    EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), 13);
    ExpectLocks(false, false, false, false, false, 14);

    // Stages 14 and 15 through the bonus screens, to the end of the tutorial.
    PlayTheBonusStages();
    EXPECT_EQ(lastEvent, 15);
}

// A restart at each saved stage: the locks the stage holds and the main-stage flag the stage resumes with
// (set for the stages in the middle of a step the screens run only on a main stage, and at stage 0 by the
// narrator the first quest brings).
TEST_F(TutorialGame, ARestartAtEachStageResumesIt) {
    struct Case {
        int stage;
        bool character, summon, companions, bonus, autoSkill;
        bool onMainStage;
    };
    const Case cases[] = {
        {0, true, true, true, true, true, true},        {1, true, true, true, true, true, false},
        {2, false, false, true, true, true, false},     {3, false, false, true, true, true, true},
        {4, false, false, true, true, true, true},      {5, false, false, true, true, true, true},
        {6, false, false, true, true, true, false},     {7, false, false, true, true, false, true},
        {8, false, false, true, true, false, true},     {9, false, false, true, true, false, false},
        {10, false, false, false, true, false, false},  {11, false, false, false, true, false, true},
        {12, false, false, false, true, false, true},   {13, false, false, false, false, false, false},
        {14, false, false, false, false, false, true},  {15, false, false, false, false, false, true},
        {16, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        TearDown();
        SetUp();
        PrefsSaver::CurrentTutorialStage(c.stage);
        StartGame();
        EXPECT_EQ(Tut().CurrentStage(), c.stage);
        ExpectLocks(c.character, c.summon, c.companions, c.bonus, c.autoSkill, c.stage);
        EXPECT_EQ(Tut().IsOnMainStage(), c.onMainStage);
        if (c.stage == 0) {
            // The first quest told narrator 0, whose continue starts the level.
            EXPECT_TRUE(NarratorShown());
            Frames(5);
            EXPECT_FALSE(Level()->IsStarted());
            Continue();
        }
        RunUntilStarted();
    }
}

// After a restart at a skipped stage the stage's own narrator comes with its trigger quest.
TEST_F(TutorialGame, ARestartAtASkippedStageWaitsForItsNarrator) {
    for (int stage : {6, 10, 13}) {
        SCOPED_TRACE(stage);
        const int trigger = canvas::LoadNarratorMessages()[static_cast<std::size_t>(stage)].TriggerQuestID;
        ASSERT_GE(trigger, 1);
        // One quest before the trigger: completing it shows the trigger and the narrator.
        TearDown();
        SetUp();
        PrefsSaver::CurrentTutorialStage(stage);
        PrefsSaver::CurrentQuestID(trigger - 1);
        StartGame();
        EXPECT_FALSE(NarratorShown());
        CompleteRunningQuest();
        ASSERT_TRUE(NarratorShown());
        EXPECT_EQ(Tut().Narrator()->NarratorText()->text(),
                  Tut().NarratorMessages()[static_cast<std::size_t>(stage)].TutorialMessage);
        int event = -1;
        Tut().OnNewTutorialStage().Add([&](int s) { event = s; });
        Continue();
        EXPECT_EQ(event, stage + 1);
        EXPECT_EQ(PrefsSaver::CurrentTutorialStage(), stage + 1);
    }
}

// The bonus stages: narrator 13 after a restart, the boss rush and the gold rush, the end of the tutorial.
TEST_F(TutorialGame, TheBonusStagesPlayTheBossRushAndTheGoldRushAndEndTheTutorial) {
    PrefsSaver::CurrentTutorialStage(13);
    PrefsSaver::CurrentQuestID(8);
    StartGame();
    ASSERT_EQ(Tut().NarratorMessages()[13].TriggerQuestID, 8);
    ASSERT_TRUE(NarratorShown());
    ExpectLocks(false, false, false, false, false, 13);
    Continue();

    PlayTheBonusStages();
}

// A gold rush entered with a key after its first win: the key is spent, the reward paid on continue, and the
// main level comes back.
TEST_F(TutorialGame, AGoldRushEnteredWithAKeyPaysItsRewardAndReturnsToTheMainLevel) {
    PrefsSaver::CurrentTutorialStage(16);
    PrefsSaver::CurrentGoldRushLevelID(1);
    PrefsSaver::GoldRushKeyCurrency(1);
    StartGame();
    RunUntilStarted();
    ASSERT_NE(input().Click(Footer().BonusLevelToggle().Toggle()), nullptr);
    BonusLevelPanel& bonus = UI().GetPanel<BonusLevelPanel>();
    EXPECT_EQ(bonus.Items()[1]->KeyBar()->CurrencyText()->text(), "1");
    EnterFromCard(1);
    BonusLevelEnterPanel& entry = UI().GetPanel<BonusLevelEnterPanel>();
    ASSERT_TRUE(entry.gameObject().activeSelf());
    EXPECT_EQ(entry.SelectedLevelText()->text(), "2");
    const Vexmoor::Level* main = Level();
    ASSERT_NE(input().Click(*entry.EnterButton()), nullptr);
    EXPECT_EQ(Currency().GoldRushKeysAmount(), 0);
    EXPECT_EQ(bonus.Items()[1]->KeyBar()->CurrencyText()->text(), "0");
    EXPECT_FALSE(entry.gameObject().activeSelf());
    ASSERT_TRUE(RunUntilNextLevel(main));
    EXPECT_EQ(Level()->gameObject().name(), "GoldRush02");
    RunUntilStarted();
    ClearBonusLevel();
    BonusLevelRewardPanel& reward = UI().GetPanel<BonusLevelRewardPanel>();
    ASSERT_TRUE(reward.gameObject().activeSelf());
    // The dialog is modal: the footer below it takes no press.
    EXPECT_EQ(input().Click(Footer().CharacterToggle().Toggle()), nullptr);
    const int soft = Currency().SoftCurrencyAmount();
    ASSERT_NE(input().Click(*reward.ContinueButton()), nullptr);
    EXPECT_FALSE(reward.gameObject().activeSelf());
    EXPECT_EQ(Currency().SoftCurrencyAmount(), soft + 200);
    const Vexmoor::Level* goldRush = Level();
    ASSERT_TRUE(RunUntilNextLevel(goldRush));
    EXPECT_EQ(PrefsSaver::CurrentGoldRushLevelID(), 2);
    EXPECT_EQ(Level()->gameObject().name(), "Level01");
}

// While one level is being swapped for another (the map transition), no bonus level is entered and no key
// is spent: the pending swap builds the level it was asked for.
TEST_F(TutorialGame, ABonusEntryWhileALevelSwapIsPendingIsIgnored) {
    PrefsSaver::CurrentTutorialStage(16);
    PrefsSaver::CurrentGoldRushLevelID(1);
    PrefsSaver::GoldRushKeyCurrency(2);
    StartGame();
    RunUntilStarted();
    ASSERT_NE(input().Click(Footer().BonusLevelToggle().Toggle()), nullptr);
    EnterFromCard(1);
    BonusLevelEnterPanel& entry = UI().GetPanel<BonusLevelEnterPanel>();
    ASSERT_TRUE(entry.gameObject().activeSelf());
    const Vexmoor::Level* main = Level();
    State()->InitLevel(runtime->FindTemplate("Level02"));
    ASSERT_FALSE(State()->IsLevelInited());
    ASSERT_NE(input().Click(*entry.EnterButton()), nullptr);
    EXPECT_EQ(Currency().GoldRushKeysAmount(), 2);
    EXPECT_FALSE(entry.gameObject().activeSelf());
    // The free entry of a boss rush never won is ignored too (the map transition covers the screen by now:
    // the card's press is raised as if it had got through).
    UI().GetPanel<BonusLevelPanel>().Items()[0]->EnterButton()->onClick.Raise();
    EXPECT_FALSE(entry.gameObject().activeSelf());
    ASSERT_TRUE(RunUntilNextLevel(main));
    EXPECT_EQ(Level()->gameObject().name(), "Level02");
    Frames(120);
    EXPECT_EQ(Level()->gameObject().name(), "Level02");
    EXPECT_EQ(Level()->LevelType, LevelType::defaultLevel);
}

// The tutorial's boss rush ended the way a player ends it: its last wave gives the bonus screen its cards
// back while the win is still in its delay, and the player presses the boss rush card again. The press enters
// nothing; the win counts and brings the main level back in the normal mode (footer shown, no progress image)
// with the narrator, and the gold rush of stage 15 can be entered.
TEST_F(TutorialGame, ABossRushCardPressedWhileTheWinIsPendingEntersNothing) {
    PrefsSaver::CurrentTutorialStage(13);
    PrefsSaver::CurrentQuestID(8);
    StartGame();
    Continue();
    ASSERT_EQ(Tut().CurrentStage(), 14);
    Frames(2);
    ASSERT_NE(input().Click(Footer().BonusLevelToggle().Toggle()), nullptr);
    BonusLevelPanel& bonus = UI().GetPanel<BonusLevelPanel>();
    RunUntilStarted();
    const Vexmoor::Level* main = Level();
    EnterFromCard(0);
    ASSERT_TRUE(RunUntilNextLevel(main));
    ASSERT_EQ(Level()->LevelType, LevelType::Boss);
    RunUntilStarted();
    const int bossKeys = Currency().BossRushKeysAmount();
    ClearBonusLevel();
    ASSERT_TRUE(Footer().gameObject().activeInHierarchy());
    ASSERT_TRUE(bonus.ScrollList()->gameObject().activeInHierarchy());
    Frames(30);  // the screens settle (the reward dialog's close); the win is still pending
    ASSERT_TRUE(Level()->IsWinPending());
    {
        SCOPED_TRACE("the card pressed again");
        EnterFromCard(0);
    }
    EXPECT_FALSE(UI().GetPanel<BonusLevelEnterPanel>().gameObject().activeSelf());
    EXPECT_EQ(Currency().BossRushKeysAmount(), bossKeys);

    const Vexmoor::Level* bossRush = Level();
    ASSERT_TRUE(RunUntilNextLevel(bossRush));
    EXPECT_EQ(Level()->LevelType, LevelType::defaultLevel);
    Frames(120);
    EXPECT_EQ(Level()->LevelType, LevelType::defaultLevel);
    EXPECT_TRUE(Footer().gameObject().activeInHierarchy());
    EXPECT_FALSE(bonus.ProgressImage()->gameObject().activeInHierarchy());
    EXPECT_EQ(PrefsSaver::CurrentBossRushLevelID(), 1);
    ASSERT_TRUE(NarratorShown());
    Continue();
    ASSERT_EQ(Tut().CurrentStage(), 15);
    Frames(3);
    const Vexmoor::Level* main2 = Level();
    EnterFromCard(1);
    ASSERT_TRUE(RunUntilNextLevel(main2));
    EXPECT_EQ(Level()->LevelType, LevelType::Gold);
    EXPECT_FALSE(Footer().gameObject().activeInHierarchy());
}

// A level replaced while its win is still in its delay (the debug page's restart) wins no more: the level
// asked for is built and stays.
TEST_F(TutorialGame, ALevelReplacedWhileItsWinIsPendingDoesNotWin) {
    PrefsSaver::CurrentTutorialStage(16);
    StartGame();
    RunUntilStarted();
    KillUntilBossWave();
    ASSERT_TRUE(RunUntil(
        [this] {
            KillWave();
            return Level()->IsWinPending();
        },
        120));
    Frames(80);  // late in the delay: the map transition outlasts what is left of it
    ASSERT_TRUE(Level()->IsWinPending());
    const int levelID = PrefsSaver::CurrentLevelID();
    const Vexmoor::Level* won = Level();
    State()->InitLevel(runtime->FindTemplate("Level03"));
    ASSERT_TRUE(RunUntilNextLevel(won));
    Frames(180);
    EXPECT_EQ(Level()->gameObject().name(), "Level03");
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), levelID);
}

// Closing the character or companions tab ends the main stage only at the stage whose step ends there: at the
// summon stages (the tabs are open by then) the summon screens keep the flag they run on.
TEST_F(TutorialGame, ClosingATabKeepsTheFlagOfAStepItDoesNotEnd) {
    for (const int stage : {3, 7, 11}) {
        SCOPED_TRACE(stage);
        TearDown();
        SetUp();
        PrefsSaver::CurrentTutorialStage(stage);
        StartGame();
        ASSERT_TRUE(Tut().IsOnMainStage());
        ASSERT_NE(input().Click(Footer().CharacterToggle().Toggle()), nullptr);
        ASSERT_NE(input().Click(Footer().CharacterToggle().Toggle()), nullptr);
        EXPECT_FALSE(UI().GetPanel<MainCharacterPanel>().gameObject().activeSelf());
        EXPECT_TRUE(Tut().IsOnMainStage()) << "the character tab";
        if (stage == 11) {
            ASSERT_NE(input().Click(Footer().CompanionsToggle().Toggle()), nullptr);
            ASSERT_NE(input().Click(Footer().CompanionsToggle().Toggle()), nullptr);
            EXPECT_TRUE(Tut().IsOnMainStage()) << "the companions tab";
        }
    }
    // At the companion stage closing the companions tab ends it.
    TearDown();
    SetUp();
    PrefsSaver::CurrentTutorialStage(12);
    StartGame();
    ASSERT_NE(input().Click(Footer().CompanionsToggle().Toggle()), nullptr);
    ASSERT_NE(input().Click(Footer().CompanionsToggle().Toggle()), nullptr);
    EXPECT_FALSE(Tut().IsOnMainStage());
}

// The shipped quests fit the stages: every narrator trigger names a quest, the quest running at each step
// asks for what that step teaches, and a stage passed over shares its trigger with the stage before it.
TEST(TutorialContent, TheShippedQuestsFitTheStages) {
    RegisterConfigAssetLoaders();
    const auto provider = engine::Resources::Load<AssetProvider>(std::string(ConfigPaths::AssetProvider));
    ASSERT_NE(provider, nullptr);
    const std::vector<std::shared_ptr<const QuestData>>& quests = provider->QuestDatabase.Get()->Quests;
    const std::vector<TutorialNarratorMessageData> messages = canvas::LoadNarratorMessages();
    ASSERT_EQ(messages.size(), 16u);
    for (std::size_t stage = 0; stage < messages.size(); ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_FALSE(messages[stage].TutorialMessage.empty());
        EXPECT_LT(messages[stage].TriggerQuestID, static_cast<int>(quests.size()));
    }
    EXPECT_EQ(messages[0].TriggerQuestID, 0) << "the first quest opens the tutorial";
    for (const int skipped : {6, 10, 13})
        EXPECT_EQ(messages[static_cast<std::size_t>(skipped)].TriggerQuestID,
                  messages[static_cast<std::size_t>(skipped - 1)].TriggerQuestID);
    // The stat step (stage 1) runs stat quests; the summon steps run the summon quests of their kind.
    EXPECT_EQ(quests[0]->QuestType, QuestType::enhanceStat);
    const auto summonOf = [&](int index) {
        const auto* summon =
            dynamic_cast<const SummonQuestData*>(quests.at(static_cast<std::size_t>(index)).get());
        return summon != nullptr ? std::optional<EquipItemType>(summon->SummonType) : std::nullopt;
    };
    EXPECT_EQ(summonOf(messages[2].TriggerQuestID), EquipItemType::Gear);
    EXPECT_EQ(summonOf(messages[5].TriggerQuestID + 1), EquipItemType::Arsenal);
    EXPECT_EQ(summonOf(messages[9].TriggerQuestID + 1), EquipItemType::Companion);
}

}  // namespace
