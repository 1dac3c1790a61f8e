// The gameplay state's progression: the first level from the saved progress, a won main level advancing the
// preferences and building the next level behind the map transition in one frame, the loop past the last
// level, the bonus levels' end with their reward and saved index, and a loss that changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Haptics.h"
#include "game/character_stats/CharacterStats.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/configs/ConstNames.h"
#include "game/core/services/SaveService.h"
#include "game/level/SoftCurrencyDrop.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/panels/BonusLevelEnterPanel.h"
#include "game/ui/panels/BonusLevelPanel.h"
#include "game/ui/panels/BonusLevelRewardPanel.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "level/level_fake_screens.h"
#include "level/level_game_world.h"

namespace {

using namespace Vexmoor;
using level_test::LevelGameWorld;

class LevelProgression : public LevelGameWorld {
protected:
    // Kills every wave and the boss of the running main level, then runs until the next level is built.
    void WinMainLevel() {
        RunUntilStarted();
        KillUntilBossWave();
        KillWave();
        const Vexmoor::Level* won = Level();
        ASSERT_TRUE(RunUntilNextLevel(won)) << ::testing::PrintToString(log.Texts());
    }
};

TEST_F(LevelProgression, TheFirstLevelIsBuiltFromTheSavedProgressWithTheActorsOfPlay) {
    StartGame();
    EXPECT_TRUE(State()->IsLevelInited());
    EXPECT_EQ(State()->CurrentLevelNumber(), 0);
    EXPECT_EQ(State()->MainLevelCount(), 10);
    EXPECT_EQ(Level()->gameObject().name(), "Level01");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Level built: \"Level 1: Outskirts\" from the template \"Level01\""));
    // The actors survive scene loads (the coin drop needs not).
    EXPECT_TRUE(State()->HitEffects()->gameObject().IsKeptOnLoad());
    EXPECT_TRUE(State()->Projectiles()->gameObject().IsKeptOnLoad());
    EXPECT_TRUE(Squad().gameObject().IsKeptOnLoad());
    EXPECT_FALSE(State()->CoinDrop()->gameObject().IsKeptOnLoad());
    EXPECT_EQ(State()->CoinDrop()->Pool().PooledObjects.size(), 50u);
    // The first level made the car under itself.
    ASSERT_NE(Squad().GetCar(), nullptr);
    EXPECT_EQ(&Squad().GetCar()->transform().parent()->gameObject(), &Level()->gameObject());
    EXPECT_EQ(PrefsSaver::LoopsCount(), 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << ::testing::PrintToString(log.Texts());
}

TEST_F(LevelProgression, AWonMainLevelAdvancesTheProgressAndTheNextIsBuiltInTheFrameTheTransitionEnds) {
    StartGame();
    RunUntilStarted();
    KillUntilBossWave();
    KillWave();
    Vexmoor::Level* won = Level();
    Car* car = Squad().GetCar();
    ASSERT_TRUE(RunUntil([this] { return !State()->IsLevelInited(); }, 120));
    // The win: preferences and report first, the old level stops and waits for the transition.
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 1);
    EXPECT_EQ(PrefsSaver::CurrentLevel(), 1);
    EXPECT_EQ(PrefsSaver::LoopsCount(), 1);
    const auto completed = AppMetricaEvents("game_complete_level");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(IntParameter(completed[0], "level_number"), 1);
    EXPECT_EQ(car->transform().parent(), nullptr);
    EXPECT_EQ(Level(), won);

    // The transition ends: the old level is destroyed at the end of the frame in which the new one took the
    // car.
    const engine::Handle<Vexmoor::Level> old = won;
    bool sameFrame = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Level() != nullptr && Level() != won && State()->IsLevelInited()) {
                sameFrame = old.Get() == nullptr;
                return true;
            }
            return false;
        },
        600));
    EXPECT_TRUE(sameFrame);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(Squad().GetCar(), car);
    EXPECT_EQ(&car->transform().parent()->gameObject(), &Level()->gameObject());
    EXPECT_EQ(Level()->gameObject().name(), "Level02");
    EXPECT_EQ(Level()->LevelNumber, 1);
    EXPECT_EQ(State()->CurrentLevelNumber(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level built: \"Level 2: Dust Road\""));

    // The next start report carries the new level number.
    RunUntilStarted();
    const auto starts = AppMetricaEvents("game_start_level");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(IntParameter(starts[1], "level_number"), 2);
    EXPECT_EQ(IntParameter(starts[1], "levelID"), 2);

    // The stats were saved at every wave end; the equipment files were made at the start.
    auto& saves = ServiceContainer::Instance().Get<SaveService>();
    EXPECT_TRUE(saves.CheckFileExists("Player"));
    EXPECT_TRUE(saves.LoadCharacterStats<Dulm::CharacterStats::CharacterStats>("Player").has_value());
    for (const std::string& file :
         {ConstNames::Weapons, ConstNames::Shield, ConstNames::Skills, ConstNames::Companions}) {
        EXPECT_TRUE(saves.CheckFileExists(file)) << file;
        EXPECT_TRUE(saves.LoadEquipItems<EquipItemSaveData>(file).has_value()) << file;
    }
}

TEST_F(LevelProgression, FromAnEmptyDataFolderTheSquadWinsTheFirstLevelByItselfWithAutomaticSkills) {
    PrefsSaver::IsAutoSkillUse(true);
    StartGame();
    const Vexmoor::Level* first = Level();
    // No help from the test: the squad fights the three waves and the boss.
    ASSERT_TRUE(RunUntilNextLevel(first, 60 * 180)) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(log.Count("Level lost"), 0u);
    for (const char* line : {"Level start: \"Level 1: Outskirts\"", "Wave 1/3 of \"Level 1: Outskirts\"",
                             "Wave 2/3 of \"Level 1: Outskirts\"", "Wave 3/3 of \"Level 1: Outskirts\"",
                             "Boss wave of \"Level 1: Outskirts\"", "Level won: \"Level 1: Outskirts\"",
                             "Level built: \"Level 2: Dust Road\""}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
    }
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 1);
    EXPECT_EQ(PrefsSaver::CurrentLevel(), 1);
    // Every coin of the level is on the balance once the level is replaced: 8 kills of 3, two of 10.
    EXPECT_EQ(Currency().SoftCurrencyAmount(), 8 * 3 + 10 + 10);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << ::testing::PrintToString(log.Texts());
}

TEST_F(LevelProgression, CoinsStillInTheAirAreCreditedWhenTheLevelIsReplaced) {
    StartGame();
    RunUntilStarted();
    KillUntilBossWave();
    KillWave();
    // 8 ordinary kills pay 3, the last ordinary one and the boss 10 each (level number 0).
    const int dropped = 8 * 3 + 10 + 10;
    const Vexmoor::Level* won = Level();
    ASSERT_TRUE(RunUntilNextLevel(won));
    Frames(1);
    EXPECT_TRUE(State()->CoinDrop()->Pool().ActiveObjects.empty());
    EXPECT_EQ(Currency().SoftCurrencyAmount(), dropped);
    EXPECT_EQ(PrefsSaver::SoftCurrency(), dropped);
}

TEST_F(LevelProgression, WinningTheLastLevelLoopsItWithTheLoopCount) {
    PrefsSaver::CurrentLevelID(9);
    StartGame();
    EXPECT_EQ(Level()->gameObject().name(), "Level10");
    EXPECT_EQ(Level()->LevelLoopNumber, -1);
    WinMainLevel();
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 10);
    EXPECT_EQ(PrefsSaver::LoopsCount(), 2);
    EXPECT_EQ(Level()->gameObject().name(), "Level10");
    EXPECT_EQ(Level()->LevelLoopNumber, 2);
    EXPECT_EQ(Level()->DisplayName(), "NORMAL 2");
    RunUntilStarted();
    EXPECT_FLOAT_EQ(Level()->CurrentEnemies().front()->MaxHealth(), 200.0f * (2.0f * 1.1f));
}

TEST_F(LevelProgression, ARestartPastTheEndCountsTheLoopsAfresh) {
    PrefsSaver::CurrentLevelID(12);
    PrefsSaver::LoopsCount(4);
    StartGame();
    EXPECT_EQ(PrefsSaver::LoopsCount(), 1);
    EXPECT_EQ(Level()->gameObject().name(), "Level10");
    EXPECT_EQ(Level()->LevelLoopNumber, 1);
    EXPECT_EQ(Level()->LevelNumber, 12);
}

TEST_F(LevelProgression, ANegativeSavedIndexPlaysTheFirstLevel) {
    PrefsSaver::CurrentLevelID(-3);
    StartGame();
    EXPECT_EQ(Level()->gameObject().name(), "Level01");
}

TEST_F(LevelProgression, ALossIsReportedAndChangesNoPreference) {
    PrefsSaver::CurrentLevelID(3);
    PrefsSaver::CurrentLevel(7);
    StartGame();
    RunUntilStarted();
    const std::size_t haptics = engine::Haptics::Recorded().size();
    Level()->DEBUG_KillPlayer();
    EXPECT_TRUE(UI().GetPanel<LevelLosePanel>().gameObject().activeSelf());
    const auto fails = AppMetricaEvents("game_fail_level");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(IntParameter(fails[0], "level_number"), 8);
    ASSERT_GT(engine::Haptics::Recorded().size(), haptics);
    EXPECT_EQ(engine::Haptics::Recorded().back(), engine::HapticImpact::Soft);
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 3);
    EXPECT_EQ(PrefsSaver::CurrentLevel(), 7);
    EXPECT_EQ(PrefsSaver::LoopsCount(), 1);
    EXPECT_TRUE(State()->IsLevelInited());
}

// The bonus levels through the game's own bonus screens (entry dialog, mode switch, reward dialog).
class BonusProgression : public LevelProgression {
protected:
    void BeforeBoot() override {
        engine::GameObject& object = engine::GameObject::Create("FakeTutorial");
        engine::DontDestroyOnLoad(object);
        tutorial = &object.AddComponent<level_test::FakeNarratorTutorial>(5);
    }

    // Enters the bonus level `name` through the entry and runs until it is built.
    void EnterBonusLevel(const std::string& name) {
        RunUntilStarted();
        const Vexmoor::Level* main = Level();
        UI().GetPanel<BonusLevelEnterPanel>().OnLoadBonusLevel().Raise(runtime->FindTemplate(name));
        ASSERT_TRUE(RunUntilNextLevel(main));
        RunUntilStarted();
    }
    bool InBonusMode() const {
        return UI().GetPanel<BonusLevelPanel>().ProgressImage()->gameObject().activeSelf();
    }
    BonusLevelRewardPanel& RewardDialog() const { return UI().GetPanel<BonusLevelRewardPanel>(); }
    std::string RewardIcon() const { return RewardDialog().RewardBar()->CurrencyIcon()->sprite()->name(); }
    // Kills every wave of the running bonus level; answers the number of waves.
    int ClearBonusLevel() {
        int waves = 0;
        while (!Level()->IsWinPending() && waves < 20) {
            KillWave();
            ++waves;
        }
        return waves;
    }

    level_test::FakeNarratorTutorial* tutorial = nullptr;
};

TEST_F(BonusProgression, AGoldRushEndsAfterItsLastWaveWithItsRewardAndAdvancesItsIndex) {
    StartGame();
    EnterBonusLevel("GoldRush01");
    EXPECT_TRUE(InBonusMode());
    EXPECT_EQ(Level()->LevelType, LevelType::Gold);
    const std::size_t waveReports = AppMetricaEvents("waveStart").size();

    EXPECT_EQ(ClearBonusLevel(), 3);
    // No coins and no wave reports in a bonus level, and never its boss wave.
    EXPECT_TRUE(State()->CoinDrop()->Pool().ActiveObjects.empty());
    EXPECT_EQ(AppMetricaEvents("waveStart").size(), waveReports);
    EXPECT_FALSE(Level()->IsBossWaveCurrent());
    ASSERT_TRUE(RewardDialog().gameObject().activeSelf());
    EXPECT_EQ(RewardDialog().RewardBar()->CurrencyText()->text(), "100");
    EXPECT_EQ(RewardIcon(), "SoftCurrencyIcon");
    EXPECT_FALSE(InBonusMode());
    const int soft = Currency().SoftCurrencyAmount();
    input().Click(*RewardDialog().ContinueButton());
    EXPECT_EQ(Currency().SoftCurrencyAmount(), soft + 100);
    EXPECT_FALSE(RewardDialog().gameObject().activeSelf());

    const Vexmoor::Level* bonus = Level();
    ASSERT_TRUE(RunUntilNextLevel(bonus));
    const auto complete = AppMetricaEvents("GoldRushComplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(IntParameter(complete[0], "goldRushLevelID"), 0);
    EXPECT_EQ(PrefsSaver::CurrentGoldRushLevelID(), 1);
    // The main level is built again; the main progress is unchanged.
    EXPECT_EQ(Level()->gameObject().name(), "Level01");
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 0);
    EXPECT_EQ(PrefsSaver::CurrentLevel(), 0);
    EXPECT_TRUE(AppMetricaEvents("game_complete_level").empty());
}

TEST_F(BonusProgression, TheLastGoldRushLevelKeepsItsIndex) {
    PrefsSaver::CurrentGoldRushLevelID(2);
    StartGame();
    EnterBonusLevel("GoldRush03");
    ClearBonusLevel();
    const Vexmoor::Level* bonus = Level();
    ASSERT_TRUE(RunUntilNextLevel(bonus));
    EXPECT_EQ(PrefsSaver::CurrentGoldRushLevelID(), 2);
    EXPECT_EQ(IntParameter(AppMetricaEvents("GoldRushComplete").at(0), "goldRushLevelID"), 2);
}

TEST_F(BonusProgression, ABossRushPaysHardCurrencyAndBringsTheNarratorBackAtStage14) {
    StartGame();
    EnterBonusLevel("BossRush01");
    tutorial->Stage(14);
    // Every wave of a boss rush is one boss, at the boss's place.
    ASSERT_EQ(Level()->CurrentEnemies().size(), 1u);
    EXPECT_FLOAT_EQ(Level()->CurrentEnemies().front()->MaxHealth(), 400.0f);
    EXPECT_EQ(ClearBonusLevel(), 3);
    ASSERT_TRUE(RewardDialog().gameObject().activeSelf());
    EXPECT_EQ(RewardDialog().RewardBar()->CurrencyText()->text(), "5");
    EXPECT_EQ(RewardIcon(), "HardCurrencyIcon");
    input().Click(*RewardDialog().ContinueButton());
    EXPECT_EQ(Currency().HardCurrencyAmount(), 5);
    const Vexmoor::Level* bonus = Level();
    ASSERT_TRUE(RunUntilNextLevel(bonus));
    EXPECT_EQ(IntParameter(AppMetricaEvents("BossRushComplete").at(0), "bossRushLevelID"), 0);
    EXPECT_EQ(PrefsSaver::CurrentBossRushLevelID(), 1);
    EXPECT_EQ(tutorial->narratorShown, 1);
}

TEST_F(BonusProgression, ABonusLevelPastTheLastMainLevelCountsTheLoops) {
    PrefsSaver::CurrentLevelID(10);
    StartGame();
    EnterBonusLevel("GoldRush01");
    EXPECT_EQ(Level()->LevelLoopNumber, 1);
    EXPECT_EQ(Level()->DisplayName(), "NORMAL 1");
    EXPECT_FLOAT_EQ(Level()->CurrentEnemies().front()->MaxHealth(), 25.0f * 1.1f);
}

}  // namespace
