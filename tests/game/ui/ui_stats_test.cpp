// The stat upgrade screens in the running game, driven through the input driver: the stat list shown at the
// end of the gameplay state's entry, holding a row to buy levels at the 0.05 s rhythm until the soft currency
// runs out, the power pop-up for the power stats only, the world stat buttons beside the list, and a level
// bought mid-wave kept in the stats file through a restart.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "clients/AppMetrica.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/character_stats/CharacterStats.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/quests/QuestData.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/SaveService.h"
#include "game/level/Car.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/stats/PlayerStatsItem.h"
#include "game/ui/stats/PlayerStatsPanel.h"
#include "game/ui/stats/PowerChangePanel.h"
#include "game/ui/stats/WorldStats.h"
#include "level/level_game_world.h"
#include "ottaro/Ottaro.h"
#include "ottaro/privacypolicy/PrivacyPolicyConstants.h"
#include "ui_fake_tutorial.h"

namespace {

using namespace Vexmoor;
using level_test::kFrame;
using level_test::LevelGameWorld;

class StatScreens : public LevelGameWorld {
protected:
    // Starts the game and swaps the first level for one whose enemies neither die (no coins reach the balance
    // while a test counts it) nor hurt.
    void StartCalmGame() {
        StartGame();
        Vexmoor::LevelTemplateData calm = ShortLevel(LevelType::defaultLevel, 3, 2);
        calm.EnemyHealth = 1.0e9f;
        calm.BossHealth = 1.0e9f;
        calm.EnemyDamage = 0.0f;
        calm.BossDamage = 0.0f;
        const Vexmoor::Level* first = Level();
        State()->InitLevel(AddLevelTemplate("CalmRoad", calm));
        ASSERT_TRUE(RunUntilNextLevel(first));
        // The map over the screen fades out before anything below takes presses.
        ASSERT_TRUE(RunUntil([this] { return !UI().GetPanel<MapPanel>().gameObject().activeSelf(); }, 120));
        input.emplace(*runtime);
    }

    // Ends the game and starts it again in a fresh runtime on the same data folder (the consent kept).
    void Restart() {
        input.reset();
        runtime.reset();
        OttaroSDK::Ottaro::ResetStaticState();
        clients::AppMetrica::ResetCurrent();
        // A new session on the folder, with fresh preferences in memory; the random sequence goes on.
        const engine::SeededRandom::State random = engine::Random::GetState();
        session.reset();
        session.emplace(folder.Path());
        engine::PlayerPrefs::Close();
        engine::Random::SetState(random);
        engine::PlayerPrefs::SetInt(OttaroSDK::Module::PrivacyPolicy::PrivacyPolicyConstants::GdprKey, 1);
        StartGame();
    }

    PlayerStatsPanel& Panel() const { return UI().GetPanel<PlayerStatsPanel>(); }
    PowerChangePanel& Popup() const { return UI().GetPanel<PowerChangePanel>(); }
    PlayerStatsItem& Row(StatType type) const { return *Panel().StatItems()[static_cast<std::size_t>(type)]; }
    void SetSoft(int amount) {
        Currency().ChangeSoftCurrency(amount);
        ASSERT_EQ(Currency().SoftCurrencyAmount(), amount);
    }
    // Wheels the list until the row's button is the top-most node at its centre (the list shows two rows).
    void ScrollTo(PlayerStatsItem& row) {
        const engine::GameObject& button = row.UpgradeButton()->gameObject();
        for (int step = 0; step < 40; ++step) {
            if (input->TopHitAt(input->ScreenPointOf(button)) == &button)
                return;
            input->Wheel(*Panel().ScrollView(), -44.0f);
        }
        FAIL() << row.NameText() << " never came into view";
    }
    void Press(PlayerStatsItem& row) {
        ScrollTo(row);
        engine::GameObject* hit = input->PointerDown(*row.UpgradeButton());
        ASSERT_EQ(hit, &row.UpgradeButton()->gameObject()) << (hit ? hit->name() : std::string("nothing"));
    }
    void Release(PlayerStatsItem& row) { input->PointerUp(*row.UpgradeButton()); }

    // Puts a stand-in tutorial at this stage into the world before the game starts (none when negative).
    void BeforeBoot() override {
        if (tutorialStage < 0)
            return;
        engine::GameObject& object = engine::GameObject::Create("Tutorial");
        object.AddComponent<uipanels::FakeTutorial>(tutorialStage);
        engine::DontDestroyOnLoad(object);
    }

    int tutorialStage = -1;
    std::optional<engine::InputDriver> input;
};

TEST_F(StatScreens, TheListIsShownAfterTheFirstLevelWithSixStatRowsAndThreeLockedOnes) {
    StartGame();
    PlayerStatsPanel& panel = Panel();
    EXPECT_TRUE(panel.gameObject().activeInHierarchy()) << "shown at the end of the gameplay state's entry";
    EXPECT_EQ(panel.PowerText(), "22");

    struct Expect {
        StatType type;
        const char* name;
        const char* value;
        const char* cost;
    };
    for (const Expect& e : {Expect{StatType::ATK, "ATK", "10", "10"}, Expect{StatType::HP, "HP", "110", "8"},
                            Expect{StatType::HPRecoveryRate, "HP Recovery", "6", "8"},
                            Expect{StatType::ASPD, "ASPD", "1.00", "22"},
                            Expect{StatType::CritChance, "Crit Hit Chance", "0.1", "9"},
                            Expect{StatType::CritDamage, "Crit Hit Damage", "120", "9"}}) {
        const PlayerStatsItem& row = Row(e.type);
        EXPECT_EQ(row.NameText(), e.name);
        EXPECT_EQ(row.LevelText(), "LVL. 0") << e.name << ": the list shows the level as stored";
        EXPECT_EQ(row.ValueText(), e.value) << e.name;
        EXPECT_EQ(row.CostText(), e.cost) << e.name;
        EXPECT_TRUE(row.UpgradeButton()->gameObject().activeSelf()) << e.name;
        EXPECT_FLOAT_EQ(row.UpgradeButtonGroup()->alpha(), PlayerStatsItem::UnaffordableAlpha) << "balance 0";
    }

    const std::vector<std::pair<std::string, std::string>> locked{
        {"ADV ATK", "Need Triple Shot lvl 1000 to unlock"},
        {"Triple Shot", "Need Double Shot lvl 1000 to unlock"},
        {"Double Shot", "Need ASPD lvl 1000 to unlock"}};
    ASSERT_EQ(panel.PlaceholderItems().size(), locked.size());
    for (std::size_t i = 0; i < locked.size(); ++i) {
        const PlayerStatsItem& row = *panel.PlaceholderItems()[i];
        EXPECT_EQ(row.StatID(), -1);
        EXPECT_EQ(row.NameText(), locked[i].first);
        EXPECT_EQ(row.ValueText(), locked[i].second);
        EXPECT_FALSE(row.UpgradeButton()->gameObject().activeSelf()) << "a placeholder sells nothing";
    }

    // ATK stands on top of the list, the locked abilities at its bottom.
    const engine::Transform& content = panel.ScrollView()->content()->transform();
    ASSERT_EQ(content.childCount(), 9);
    EXPECT_EQ(&content.GetChild(0), &Row(StatType::ATK).transform());
    EXPECT_EQ(&content.GetChild(5), &Row(StatType::CritDamage).transform());
    EXPECT_EQ(&content.GetChild(8), &panel.PlaceholderItems()[0]->transform());
}

TEST_F(StatScreens, HoldingTheAttackRowBuysALevelEveryFiftyMillisecondsUntilTheCurrencyRunsOut) {
    StartCalmGame();
    // 10 + 11 + 12 buys three levels; the 12 left then is below the fourth price (13).
    SetSoft(45);
    PlayerStatsItem& atk = Row(StatType::ATK);
    EXPECT_FLOAT_EQ(atk.UpgradeButtonGroup()->alpha(), PlayerStatsItem::AffordableAlpha);
    Press(atk);
    EXPECT_TRUE(atk.IsHolding());

    std::vector<int> boughtAt;
    int level = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        const int now = Player().CharacterStats().AttackDamage.StatLevel();
        if (now != level) {
            ASSERT_EQ(now, level + 1) << "one level per purchase";
            level = now;
            boughtAt.push_back(frame);
            if (level == 3) {
                EXPECT_FLOAT_EQ(atk.UpgradeButtonGroup()->alpha(), PlayerStatsItem::UnaffordableAlpha)
                    << "12 left covers the old price but not the new one: the row reads unaffordable at once";
            }
        }
    }
    ASSERT_EQ(boughtAt.size(), 3u);
    for (std::size_t i = 0; i < boughtAt.size(); ++i) {
        const int gap = i == 0 ? boughtAt[0] : boughtAt[i] - boughtAt[i - 1];
        EXPECT_TRUE(gap == 3 || gap == 4) << "purchase " << i << " after " << gap << " frames";
    }
    EXPECT_EQ(Currency().SoftCurrencyAmount(), 12);
    EXPECT_EQ(atk.LevelText(), "LVL. 3");
    EXPECT_EQ(atk.ValueText(), "40");
    EXPECT_EQ(atk.CostText(), "13");

    // The pop-up faded in on the press and shows the last purchase's power: 1 x (40 + 0.1 x 120).
    EXPECT_FLOAT_EQ(Popup().Group()->alpha(), 1.0f);
    EXPECT_EQ(Popup().PowerText(), "52");
    EXPECT_EQ(Popup().ChangeText(), "+10");
    EXPECT_EQ(Panel().PowerText(), "52");

    Release(atk);
    EXPECT_FALSE(atk.IsHolding());
    Frames(24);  // 0.4 s: still waiting
    EXPECT_FLOAT_EQ(Popup().Group()->alpha(), 1.0f);
    Frames(24);  // 0.8 s: faded out after 0.45 s + 0.25 s
    EXPECT_FLOAT_EQ(Popup().Group()->alpha(), 0.0f);
}

TEST_F(StatScreens, OnlyThePowerStatsShowThePopUpAndRaiseThePower) {
    StartCalmGame();
    struct Case {
        StatType type;
        bool popup;
        const char* power;  // after one level
    };
    // Each case alone on a fresh balance that buys exactly one level.
    for (const Case c : {Case{StatType::HP, false, "22"}, Case{StatType::HPRecoveryRate, false, "22"},
                         Case{StatType::ASPD, true, "22"}, Case{StatType::CritChance, true, "34"}}) {
        PlayerStatsItem& row = Row(c.type);
        const int level = row.CurrentStat()->StatLevel();
        SetSoft(row.CurrentStat()->StatUpgradeCost);
        Press(row);
        Frames(10);
        Release(row);
        EXPECT_EQ(row.CurrentStat()->StatLevel(), level + 1) << row.NameText();
        EXPECT_EQ(Popup().Group()->alpha() > 0.0f, c.popup) << row.NameText();
        EXPECT_EQ(Panel().PowerText(), c.power) << row.NameText();
        Frames(60);
        EXPECT_FLOAT_EQ(Popup().Group()->alpha(), 0.0f);
    }
}

TEST_F(StatScreens, TheWorldButtonsShowTheLevelPlusOneAndSellThroughTheSameRule) {
    StartCalmGame();
    WorldStats* world = Squad().GetCar()->GetWorldStats();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->AtkStat()->LevelText(), "LVL. 1");
    EXPECT_EQ(Row(StatType::ATK).LevelText(), "LVL. 0");

    SetSoft(20);
    Press(Row(StatType::ATK));
    Frames(4);
    Release(Row(StatType::ATK));
    ASSERT_EQ(Currency().SoftCurrencyAmount(), 10);
    EXPECT_EQ(world->AtkStat()->LevelText(), "LVL. 2") << "both screens follow the one stat";
    EXPECT_EQ(Row(StatType::ATK).LevelText(), "LVL. 1");
    EXPECT_FALSE(world->AtkStat()->IsUpgradeAffordable())
        << "10 left covers the old price, not the new 11: the world button follows the new price too";
}

TEST_F(StatScreens, ALevelBoughtMidWaveIsInTheStatsFileAfterARestart) {
    StartCalmGame();
    RunUntilStarted();
    SetSoft(10 + 11);
    Press(Row(StatType::ATK));
    Frames(12);
    Release(Row(StatType::ATK));
    ASSERT_EQ(Player().CharacterStats().AttackDamage.StatLevel(), 2);
    EXPECT_EQ(Level()->CurrentWaveNumber(), 0) << "no wave has ended, so nothing else wrote the file";

    Restart();
    EXPECT_EQ(Player().CharacterStats().AttackDamage.StatLevel(), 2);
    EXPECT_FLOAT_EQ(Player().CharacterStats().AttackDamage.BaseValue(), 30.0f);
    EXPECT_EQ(Row(StatType::ATK).LevelText(), "LVL. 2");
    EXPECT_EQ(Row(StatType::ATK).CostText(), "12");
    EXPECT_EQ(Panel().PowerText(), "42");
}

TEST_F(StatScreens, TheTutorialsSelectedRowOutOfViewBringsTheSwipeFingerAndBackInViewHidesIt) {
    tutorialStage = 1;
    StartCalmGame();
    uipanels::FakeTutorial& tutorial = *engine::FindFirstObjectOfType<uipanels::FakeTutorial>();
    // The bottom row of the list, out of the view while the list shows its top.
    const PlayerStatsItem& last = *Panel().PlaceholderItems()[0];
    tutorial.SetTutorialSelectedStatTransform(last.transform());
    Frames(1);
    ASSERT_EQ(tutorial.swipes.size(), 0u) << "the row has not been seen in view yet";
    // Scrolled into view: seen, the swipe finger is hidden.
    for (int step = 0; step < 20; ++step)
        input->Wheel(*Panel().ScrollView(), -88.0f);
    Frames(1);
    EXPECT_TRUE(Panel().IsSelectedStatVisible());
    EXPECT_EQ(tutorial.swipeHides, 1);
    // Scrolled back to the top: the row lies below the view, the finger swipes from the bottom point upwards.
    for (int step = 0; step < 20; ++step)
        input->Wheel(*Panel().ScrollView(), 88.0f);
    Frames(1);
    EXPECT_FALSE(Panel().IsSelectedStatVisible());
    ASSERT_EQ(tutorial.swipes.size(), 1u);
    EXPECT_LT(tutorial.swipes[0].position.y, tutorial.swipes[0].tweenPosition.y);
    EXPECT_EQ(tutorial.swipes[0].parent, nullptr);
}

// The game started with one quest: raise ATK to level 2.
class StatTutorial : public StatScreens {
protected:
    void BeforeBoot() override {
        auto quests = std::make_shared<QuestDatabase>();
        auto stat = std::make_shared<StatQuestData>();
        stat->QuestType = QuestType::enhanceStat;
        stat->StatType = StatType::ATK;
        stat->TargetQuestValue = 2;
        quests->Quests = {stat};
        engine::Resources::Register<QuestDatabase>("Test/StatQuests", quests);
        auto provider = std::make_shared<AssetProvider>(
            *engine::Resources::Load<AssetProvider>(std::string(ConfigPaths::AssetProvider)));
        provider->QuestDatabase = AssetRef<QuestDatabase>("Test/StatQuests");
        engine::Resources::Register<AssetProvider>(std::string(ConfigPaths::AssetProvider), provider);
        StatScreens::BeforeBoot();
    }
    void TearDown() override {
        StatScreens::TearDown();
        engine::Resources::Register<AssetProvider>(std::string(ConfigPaths::AssetProvider), nullptr);
        engine::Resources::Register<QuestDatabase>("Test/StatQuests", nullptr);
    }
};

TEST_F(StatTutorial, InTheFirstStagesTheQuestsStatRowGetsTheFingerWhileItCanBeBoughtAndTheQuestIsOpen) {
    tutorialStage = 1;
    StartCalmGame();
    uipanels::FakeTutorial& tutorial = *engine::FindFirstObjectOfType<uipanels::FakeTutorial>();
    tutorial.IsOnMainStage(false);
    ASSERT_NE(Panel().Quests()->CurrentQuest(), nullptr);
    tutorial.fingers.clear();

    SetSoft(10);
    ASSERT_EQ(tutorial.fingers.size(), 1u) << "the ATK row, affordable now, and only it";
    EXPECT_EQ(tutorial.fingers[0].parent, &Row(StatType::ATK).UpgradeButton()->transform());
    EXPECT_FALSE(tutorial.fingers[0].isolationEnabled);
    EXPECT_EQ(tutorial.selectedStat.Get(), &Row(StatType::ATK).transform());

    const int hidesBefore = tutorial.hides;
    SetSoft(5);
    EXPECT_EQ(tutorial.hides, hidesBefore + 1) << "not affordable: the finger goes";

    SetSoft(10 + 11 + 100);
    Press(Row(StatType::ATK));
    Frames(8);
    Release(Row(StatType::ATK));
    ASSERT_EQ(Player().CharacterStats().AttackDamage.StatLevel(), 2);
    ASSERT_TRUE(Panel().Quests()->QuestReadyToComplete());
    const int hides = tutorial.hides;
    SetSoft(500);
    EXPECT_EQ(tutorial.hides, hides + 1) << "the quest is ready: the finger goes";

    // On a main stage the rows leave the finger alone.
    tutorial.IsOnMainStage(true);
    const std::size_t shown = tutorial.fingers.size();
    SetSoft(10);
    EXPECT_EQ(tutorial.fingers.size(), shown);
    EXPECT_EQ(tutorial.hides, hides + 1);
}

}  // namespace
