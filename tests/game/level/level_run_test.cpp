// The level run inside the started game: the start gate, waves and their reports, coins per kill, the boss
// introduction by level index, the win and the player's death (a level ends once), the continue into loop
// mode, the loop scaling and naming, and what a destroyed level leaves behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/CameraBrain.h"
#include "game/configs/quests/QuestDatabase.h"
#include "game/enemy/BossEnemy.h"
#include "game/level/SoftCurrencyDrop.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "level/level_fake_screens.h"
#include "level/level_game_world.h"

namespace {

using namespace Vexmoor;
using level_test::LevelGameWorld;

// Drives the started game frame by frame and checks what a level does between its building and its
// win, loss or destruction. Tests that need a certain level write the saved level index before
// StartGame, because the level is built from it, then call RunUntilStarted so that waves exist
// before anything is killed. From there KillWave moves the level along its wave list to the boss,
// while DEBUG_KillPlayer takes the losing path. The fixture's helpers only read state, and the
// derived fixtures add a narrator or a quest before the game boots. Time scale, preferences and
// registered resources outlive a level, which is why several tests check what is left behind.
class LevelRun : public LevelGameWorld {
protected:
    MainGameplayPanel& Display() const { return UI().GetPanel<MainGameplayPanel>(); }
    LevelProgressBar& WaveBar() const { return *Display().LevelProgressBar(); }
    // The wave bar's shown state: "Waves", "Boss" or "Loop".
    std::string BarState() const {
        // Names of all active states are joined, so two states shown together give a text such as
        // "WavesBoss" and no state gives an empty one; either fails a comparison with a single
        // name.
        std::string shown;
        for (const char* name : {"Waves", "Boss", "Loop"}) {
            engine::Transform* state = WaveBar().transform().Find(std::string("States/") + name);
            if (state != nullptr && state->gameObject().activeSelf())
                shown += name;
        }
        return shown;
    }
    // Returns null outside the boss wave, for an empty enemy list and when the first enemy is not
    // a BossEnemy. The emptiness check must come before front(), which is undefined on an empty
    // list.
    BossEnemy* Boss() const {
        if (!Level()->IsBossWaveCurrent() || Level()->CurrentEnemies().empty())
            return nullptr;
        return dynamic_cast<BossEnemy*>(Level()->CurrentEnemies().front().Get());
    }
    int EnemiesAlive() const {
        int alive = 0;
        // An entry can refer to an enemy that no longer exists, so Get() is tested before IsAlive;
        // the length of the list alone is not the number of living enemies.
        for (const auto& enemy : Level()->CurrentEnemies())
            alive += enemy.Get() != nullptr && enemy->IsAlive();
        return alive;
    }
    // Counts the pool's active objects, so the value falls as coins are given back and 0 means
    // that none is still flying.
    std::size_t CoinsInAir() const { return State()->CoinDrop()->Pool().ActiveObjects.size(); }
    bool LosePanelShown() const { return UI().GetPanel<LevelLosePanel>().gameObject().activeSelf(); }
};

// The start gate is checked from both sides: not started after building, not started after one
// more frame, started soon after. The car's position is taken before the first frame, so the later
// comparison covers the wait.
TEST_F(LevelRun, TheFirstLevelStartsTwoFramesAfterBuildingAndReportsItsStartAndWaves) {
    StartGame();
    Vexmoor::Level& level = *Level();
    EXPECT_FALSE(level.IsStarted());
    EXPECT_EQ(level.LevelName, "Level 1: Outskirts");
    // LevelNumber counts from 0 although the name says 1, and a loop number of -1 belongs to the
    // first pass through the levels, where LoopScaled changes nothing.
    EXPECT_EQ(level.LevelNumber, 0);
    EXPECT_EQ(level.LevelLoopNumber, -1);
    EXPECT_EQ(BarState(), "Waves");
    const float carZ = Squad().GetCar()->transform().position().z;

    Frames(1);
    EXPECT_FALSE(level.IsStarted());
    RunUntilStarted();
    // The car drove while the level waited.
    EXPECT_GT(Squad().GetCar()->transform().position().z, carZ);
    EXPECT_EQ(&Squad().GetCar()->transform().parent()->gameObject(), &level.gameObject());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Level start: \"Level 1: Outskirts\" (level 1, levelID 1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Wave 1/3 of \"Level 1: Outskirts\""));

    // The two events count differently: game_start_level reports the first level as 1, while
    // waveStart reports the same level and its first wave as 0.
    const auto starts = AppMetricaEvents("game_start_level");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(IntParameter(starts[0], "level_number"), 1);
    EXPECT_EQ(IntParameter(starts[0], "levelID"), 1);
    EXPECT_EQ(IntParameter(starts[0], "cameraSetupID"), 1);
    auto waves = AppMetricaEvents("waveStart");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(IntParameter(waves[0], "waveNumber"), 0);
    EXPECT_EQ(IntParameter(waves[0], "levelID"), 0);

    // Three Dreels of the level's health, children of the level, spawned behind the car.
    ASSERT_EQ(level.CurrentEnemies().size(), 3u);
    for (const auto& enemy : level.CurrentEnemies()) {
        EXPECT_FLOAT_EQ(enemy->MaxHealth(), 20.0f);
        EXPECT_EQ(&enemy->transform().parent()->gameObject(), &level.gameObject());
        EXPECT_LT(enemy->transform().position().z, Squad().GetCar()->transform().position().z);
    }

    KillWave();
    EXPECT_EQ(level.CurrentWaveNumber(), 1);
    // The events are fetched again to include the second wave's. No waveComplete is expected,
    // because that event marks the wrap of a repeated wave list back to wave 0, not the end of
    // each wave.
    waves = AppMetricaEvents("waveStart");
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(IntParameter(waves[1], "waveNumber"), 1);
    EXPECT_TRUE(AppMetricaEvents("waveComplete").empty());
}

// The static KillReward is checked first with plain numbers, then the same amounts are followed
// through coins in the air to the balance. At level number 0 an ordinary kill pays 3 and a boss
// kill 10.
TEST_F(LevelRun, KillsPayCoinsByTheWaveCurrentWhenTheyArePaid) {
    // One ordinary kill at level number 3 pays 5 in 2 coins; a boss kill 12 in 5.
    EXPECT_EQ(Vexmoor::Level::KillReward(1.0f, 3, false), 5);
    EXPECT_EQ(Vexmoor::Level::KillReward(1.0f, 3, true), 12);
    EXPECT_EQ(Vexmoor::Level::KillReward(1.0f, 0, false), 3);
    EXPECT_EQ(Vexmoor::Level::KillReward(1.5f, 4, true), 18);
    EXPECT_EQ(Vexmoor::Level::KillReward(0.0f, 4, true), 0);

    StartGame();
    RunUntilStarted();
    // An earlier wave's last enemy pays the ordinary amount: 3 kills of 2 coins.
    KillWave();
    EXPECT_EQ(CoinsInAir(), 6u);
    KillWave();
    EXPECT_EQ(CoinsInAir(), 12u);
    // The last ordinary wave's last enemy pays the boss amount: the boss wave is current when it pays.
    KillWave();
    EXPECT_TRUE(Level()->IsBossWaveCurrent());
    EXPECT_EQ(CoinsInAir(), 12u + 2u + 2u + 5u);

    // Every coin lands on the balance: 8 ordinary kills of 3 and one of 10.
    ASSERT_TRUE(RunUntil([this] { return CoinsInAir() == 0; }, 600));
    // The sum is 34, which also relies on the new game starting with an empty balance. It is read
    // only once no coin is flying, since a coin still in the air may not have been counted.
    EXPECT_EQ(Currency().SoftCurrencyAmount(), 8 * 3 + 10);
}

// The level index is the zero-based one stored in the preferences; the flag says whether that
// level's boss gets the slow-motion introduction.
struct BossIntroCase {
    int levelID;
    bool introduced;
};

class LevelBossIntro : public LevelRun, public ::testing::WithParamInterface<BossIntroCase> {};

TEST_P(LevelBossIntro, TheBossWaveIsIntroducedInSlowMotionExceptOnLevels0To1And3) {
    PrefsSaver::CurrentLevelID(GetParam().levelID);
    StartGame();
    RunUntilStarted();
    KillUntilBossWave();
    BossEnemy* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(BarState(), "Boss");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Boss wave of"));
    // Without an introduction the boss camera keeps its resting priority of -1 and time runs at
    // full speed, so there is nothing further to follow.
    if (!GetParam().introduced) {
        EXPECT_FALSE(Level()->IsBossIntroRunning());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(boss->BossCamera()->priority(), -1);
        return;
    }
    EXPECT_TRUE(Level()->IsBossIntroRunning());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_EQ(boss->BossCamera()->priority(), 1000);
    // The priority of 1000 is set at once, but the camera brain needs frames to make the boss
    // camera its active one.
    Frames(2);
    EXPECT_EQ(&ServiceContainer::Instance()
                   .Get<CameraService>()
                   .CameraBrain()
                   ->ActiveVirtualCamera()
                   .Get()
                   ->gameObject(),
              &boss->BossCamera()->gameObject());
    // 2 s of real time: the camera and the banner go; 0.5 s later the game runs at full speed again.
    Frames(121);
    EXPECT_EQ(boss->BossCamera()->priority(), -1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    // Another 31 frames pass the last half second, so time stays slow for a while after the camera
    // has already gone back.
    Frames(31);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Level()->IsBossIntroRunning());
}

// Index 3 lies between two introduced levels, so the rule is a list of exceptions and not a
// threshold. The generated test names must be unique, which the distinct indexes ensure.
INSTANTIATE_TEST_SUITE_P(ByLevelIndex, LevelBossIntro,
                         ::testing::Values(BossIntroCase{0, false}, BossIntroCase{1, false},
                                           BossIntroCase{2, true}, BossIntroCase{3, false},
                                           BossIntroCase{4, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelID); });

// The camera, the time scale and the running flag must be restored inside the death call itself,
// as no frame runs before they are checked. The boss object outlives the player's death, so the
// pointer taken earlier is still usable.
TEST_F(LevelRun, ADeathDuringTheIntroductionRestoresTimeCameraAndBanner) {
    PrefsSaver::CurrentLevelID(2);
    StartGame();
    RunUntilStarted();
    KillUntilBossWave();
    Frames(10);
    BossEnemy* boss = Boss();
    ASSERT_TRUE(Level()->IsBossIntroRunning());
    Level()->DEBUG_KillPlayer();
    EXPECT_TRUE(Level()->IsEnded());
    EXPECT_FALSE(Level()->IsBossIntroRunning());
    EXPECT_EQ(boss->BossCamera()->priority(), -1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The banner gets 60 frames to disappear. Time scale is checked again afterwards because a
    // leftover step of the introduction could still change it.
    Frames(60);
    EXPECT_FLOAT_EQ(Display().BossAnounceGroup()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(LosePanelShown());
}

TEST_F(LevelRun, ALevelTornDownDuringTheIntroductionRestoresTheTimeScale) {
    PrefsSaver::CurrentLevelID(4);
    StartGame();
    RunUntilStarted();
    KillUntilBossWave();
    Frames(3);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    engine::Destroy(Level()->gameObject());
    // The destruction is given a frame to run before its effect is checked.
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Killing the last ordinary wave normally calls the boss, but an ended level must not advance,
// whether the call comes from its enemies' deaths or from the boss button.
TEST_F(LevelRun, NoIntroductionWhenTheBossWaveDoesNotStart) {
    PrefsSaver::CurrentLevelID(2);
    StartGame();
    RunUntilStarted();
    KillWave();
    KillWave();
    // The player dies in the last wave; its enemies die after that (a grenade still in the air).
    Level()->DEBUG_KillPlayer();
    KillWave();
    EXPECT_FALSE(Level()->IsBossWaveCurrent());
    EXPECT_FALSE(Level()->IsBossIntroRunning());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Nor from the boss button while the lose dialog is up.
    WaveBar().BossSwitchButton()->onClick.Raise();
    EXPECT_FALSE(Level()->IsBossIntroRunning());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelRun, TheBossDeathWinsAfterOneAndAHalfSecondsOfGameTime) {
    StartGame();
    RunUntilStarted();
    int wins = 0;
    Level()->OnLevelWin.Add([&wins] { ++wins; });
    KillUntilBossWave();
    // The count is taken after the boss wave was announced, so an equal count after the boss's
    // death proves that no second one was announced.
    const int bossWaves = static_cast<int>(log.Count("Boss wave of \"Level 1: Outskirts\""));
    KillWave();
    EXPECT_TRUE(Level()->IsBossDefeated());
    EXPECT_TRUE(Level()->IsWinPending());
    // Straight to the win: the wave count stays, the bar stays on the boss, no second boss wave.
    EXPECT_EQ(Level()->CurrentWaveNumber(), 0);
    EXPECT_EQ(BarState(), "Boss");
    EXPECT_EQ(static_cast<int>(log.Count("Boss wave of \"Level 1: Outskirts\"")), bossWaves);
    // 88 frames are about 1.47 s, just short of the delay, and 3 more make about 1.52 s, just past
    // it. This level has no slow motion, so game time and real time agree here.
    Frames(88);
    EXPECT_EQ(wins, 0);
    Frames(3);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(Level()->IsWon());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level won: \"Level 1: Outskirts\""));
}

// In a list of one wave, advancing the count by one already passes the end, so a boss death that
// advanced it would call the boss again. Index 2 is used because its boss is introduced, which
// makes a repeated introduction visible.
TEST_F(LevelRun, TheBossDeathOfAOneWaveLevelBringsNoSecondIntroduction) {
    PrefsSaver::CurrentLevelID(2);
    StartGame();
    RunUntilStarted();
    // The pointer only identifies the level being replaced, so that the wait can tell when another
    // one has taken its place; the test does not dereference it after the swap.
    const Vexmoor::Level* first = Level();
    State()->InitLevel(AddLevelTemplate("OneWave", ShortLevel(LevelType::defaultLevel, 1, 2)));
    ASSERT_TRUE(RunUntilNextLevel(first));
    RunUntilStarted();
    KillWave();
    ASSERT_TRUE(Level()->IsBossWaveCurrent());
    // The boss's own introduction has to finish first, otherwise the later checks could not tell
    // it from a second one. It takes about 150 frames, well inside the limit of 400.
    ASSERT_TRUE(RunUntil([this] { return !Level()->IsBossIntroRunning(); }, 400));
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    KillWave();
    Frames(2);
    EXPECT_FALSE(Level()->IsBossIntroRunning());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(log.Count("Boss wave of \"Test Road\""), 1u);
    EXPECT_EQ(BarState(), "Boss");
}

// A boss death only schedules the win, so a player who dies within the delay loses: the pending
// win is cancelled, and the saved level index does not move on.
TEST_F(LevelRun, ADeathWhileTheWinIsPendingLosesTheLevel) {
    StartGame();
    RunUntilStarted();
    int wins = 0;
    int losses = 0;
    Level()->OnLevelWin.Add([&wins] { ++wins; });
    Level()->OnLevelLose.Add([&losses] { ++losses; });
    KillUntilBossWave();
    KillWave();
    ASSERT_TRUE(Level()->IsWinPending());
    Frames(30);
    Level()->DEBUG_KillPlayer();
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(Level()->IsWinPending());
    EXPECT_FALSE(Level()->IsBossDefeated());
    // Together with the 30 frames before the death this is 150, or 2.5 s, so a win left scheduled
    // would have fired by now.
    Frames(120);
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(Level()->IsWon());
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 0);
    EXPECT_TRUE(LosePanelShown());
    const auto fails = AppMetricaEvents("game_fail_level");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(IntParameter(fails[0], "level_number"), 1);
    const auto died = AppMetricaEvents("PlayerDied");
    ASSERT_EQ(died.size(), 1u);
    // PlayerDied counts level and wave from 0, unlike game_fail_level above, which reports the
    // same level as 1.
    EXPECT_EQ(IntParameter(died[0], "waveNumber"), 0);
    EXPECT_EQ(IntParameter(died[0], "levelID"), 0);
    EXPECT_EQ(IntParameter(died[0], "softCurrency"), Currency().SoftCurrencyAmount());
    EXPECT_FLOAT_EQ(died[0].parameters->At("playerPower").Get<float>(), Player().CharacterStats().Power());
}

// The mirror case of a death during the delay: once the win has happened, neither the death
// handler called directly nor a killed player may turn it into a loss.
TEST_F(LevelRun, ADeathAfterTheWinIsIgnored) {
    StartGame();
    RunUntilStarted();
    int losses = 0;
    Level()->OnLevelLose.Add([&losses] { ++losses; });
    KillUntilBossWave();
    KillWave();
    ASSERT_TRUE(RunUntil([this] { return Level()->IsWon(); }, 120));
    Vexmoor::Level* won = Level();
    won->OnPlayerDied();
    won->DEBUG_KillPlayer();
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(LosePanelShown());
    EXPECT_EQ(log.Count("Level lost"), 0u);
    // This call reopens a lost level, so it is tried here to show that a won level stays ended.
    won->SwitchToEnemyWave();
    EXPECT_TRUE(won->IsEnded());
}

// A death in the boss wave continues in loop mode, where clearing the last ordinary wave leads
// back to wave 0 and not to the boss. Only the boss button leads on to the win.
TEST_F(LevelRun, AContinueAfterADeathInTheBossWaveRepeatsTheWavesUntilTheBossIsCalled) {
    StartGame();
    RunUntilStarted();
    KillUntilBossWave();
    Level()->DEBUG_KillPlayer();
    ASSERT_TRUE(LosePanelShown());
    // The dialog's continue.
    UI().GetPanel<LevelLosePanel>().Continue();
    EXPECT_FALSE(Level()->IsEnded());
    EXPECT_TRUE(Level()->IsWavesLooping);
    EXPECT_EQ(BarState(), "Loop");
    EXPECT_EQ(Level()->CurrentWaveNumber(), 0);
    EXPECT_FALSE(Level()->IsBossWaveCurrent());
    EXPECT_FLOAT_EQ(Player().Health(), Player().MaxHealth());
    EXPECT_EQ(EnemiesAlive(), 3);

    // Taken after the continue, so the wave it started is already included and exactly the 7 that
    // follow are added.
    const std::size_t waveStarts = AppMetricaEvents("waveStart").size();
    // Starting from wave 0, the seven kills lead to waves 1, 2, 0, 1, 2, 0, 1, which gives the two
    // wraps and the final wave number 1.
    for (int i = 0; i < 7; ++i) {
        KillWave();
        EXPECT_FALSE(Level()->IsBossWaveCurrent());
    }
    // 7 waves over a list of 3: two wraps to wave 0, each reported.
    EXPECT_EQ(Level()->CurrentWaveNumber(), 1);
    const auto wraps = AppMetricaEvents("waveComplete");
    ASSERT_EQ(wraps.size(), 2u);
    EXPECT_EQ(IntParameter(wraps[0], "waveNumber"), 0);
    EXPECT_EQ(IntParameter(wraps[0], "levelID"), 0);
    EXPECT_EQ(AppMetricaEvents("waveStart").size(), waveStarts + 7);

    // The boss button ends the repetition.
    WaveBar().BossSwitchButton()->onClick.Raise();
    // The button replaces the ordinary wave that is still alive: the enemy list holds the boss
    // alone, so the next KillWave ends the level.
    EXPECT_TRUE(Level()->IsBossWaveCurrent());
    EXPECT_EQ(BarState(), "Boss");
    EXPECT_EQ(Level()->CurrentEnemies().size(), 1u);
    KillWave();
    EXPECT_TRUE(Level()->IsWinPending());
}

// Unlike a death in the boss wave, this one does not turn on looping. The waves begin again at
// wave 0, not at the one the player died in, and the boss still follows the last of them.
TEST_F(LevelRun, AContinueInAnOrdinaryWaveStartsTheWavesAgain) {
    StartGame();
    RunUntilStarted();
    KillWave();
    Level()->DEBUG_KillPlayer();
    // The log counts waves from 1, so the wave numbered 1 in the code appears as wave 2.
    EXPECT_EQ(log.Count("Level lost: \"Level 1: Outskirts\" in wave 2"), 1u);
    // Nothing moves while the dialog is up.
    const glm::vec3 car = Squad().GetCar()->transform().position();
    Frames(30);
    EXPECT_EQ(Squad().GetCar()->transform().position(), car);

    Level()->SwitchToEnemyWave();
    EXPECT_FALSE(Level()->IsWavesLooping);
    EXPECT_EQ(BarState(), "Waves");
    EXPECT_EQ(Level()->CurrentWaveNumber(), 0);
    EXPECT_EQ(EnemiesAlive(), 3);
    Frames(1);
    EXPECT_NE(Squad().GetCar()->transform().position(), car);
    // No preference changed with the loss.
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 0);
    EXPECT_EQ(PrefsSaver::CurrentLevel(), 0);
}

// The factor is the loop number times 1.1, not a power of 1.1: loop 2 turns 100 into 220, not 121.
// Loops -1 and 0 leave the value unchanged.
TEST_F(LevelRun, PastTheLastLevelTheLoopScalesHealthAndNamesTheLevel) {
    EXPECT_FLOAT_EQ(Vexmoor::Level::LoopScaled(100.0f, -1), 100.0f);
    EXPECT_FLOAT_EQ(Vexmoor::Level::LoopScaled(100.0f, 0), 100.0f);
    EXPECT_FLOAT_EQ(Vexmoor::Level::LoopScaled(100.0f, 1), 100.0f * 1.1f);
    // This comparison is exact, so the brackets matter: the factor is multiplied first, and
    // another order could round differently.
    EXPECT_EQ(Vexmoor::Level::LoopScaled(100.0f, 2), 100.0f * (2.0f * 1.1f));

    PrefsSaver::CurrentLevelID(10);
    StartGame();
    EXPECT_EQ(Level()->LevelName, "Level 10: Moor Gate");
    EXPECT_EQ(Level()->LevelLoopNumber, 1);
    EXPECT_EQ(Level()->DisplayName(), "NORMAL 1");
    EXPECT_EQ(WaveBar().LevelNameText()->text(), "NORMAL 1");
    RunUntilStarted();
    // The level's base health of 200 becomes 220 in loop 1.
    for (const auto& enemy : Level()->CurrentEnemies())
        EXPECT_FLOAT_EQ(enemy->MaxHealth(), 200.0f * 1.1f);
    EXPECT_FLOAT_EQ(Level()->CurrentEnemies().front()->AttackDamage(), 12.0f);
}

class LevelRunWithScreens : public LevelRun {
protected:
    void BeforeBoot() override {
        engine::GameObject& object = engine::GameObject::Create("FakeTutorial");
        // The object has to survive the loading of the game's scene, or the pointer kept below
        // would dangle.
        engine::DontDestroyOnLoad(object);
        tutorial = &object.AddComponent<level_test::FakeNarratorTutorial>(0);
    }
    level_test::FakeNarratorTutorial* tutorial = nullptr;
};

TEST_F(LevelRunWithScreens, AtTheFirstTutorialStageTheNarratorsContinueStartsTheLevelOnce) {
    StartGame();
    // Ten frames are well past the two after which a level starts without a narrator, so only the
    // narrator can be holding this one back.
    Frames(10);
    EXPECT_FALSE(Level()->IsStarted());
    EXPECT_EQ(tutorial->continuePressed.ListenerCount(), 2u);
    tutorial->continuePressed.Raise();
    EXPECT_TRUE(Level()->IsStarted());
    // Both handlers are removed by the first press. The second press therefore reaches nobody, and
    // the count of wave starts stays at 1.
    EXPECT_EQ(tutorial->continuePressed.ListenerCount(), 0u);
    tutorial->continuePressed.Raise();
    EXPECT_EQ(AppMetricaEvents("waveStart").size(), 1u);
}

TEST_F(LevelRunWithScreens, ADestroyedLevelLeavesNoHandlerOnTheNarrator) {
    StartGame();
    ASSERT_EQ(tutorial->continuePressed.ListenerCount(), 2u);
    // Leaving the first stage keeps the next level from waiting for the narrator and subscribing
    // in its turn, so a count of 0 afterwards shows that the old level removed its handlers.
    tutorial->Stage(5);
    const Vexmoor::Level* first = Level();
    State()->InitLevel(AddLevelTemplate("Short", ShortLevel(LevelType::defaultLevel, 1, 1)));
    ASSERT_TRUE(RunUntilNextLevel(first));
    Frames(1);
    EXPECT_EQ(tutorial->continuePressed.ListenerCount(), 0u);
    // A handler left behind would be called here on a destroyed level.
    tutorial->continuePressed.Raise();
    RunUntilStarted();
}

TEST_F(LevelRun, ALevelRemovesOnlyItsOwnHandlersFromThePlayer) {
    StartGame();
    int died = 0;
    int damaged = 0;
    Player().OnPlayerDied.Add([&] { ++died; });
    Player().OnPlayerDamaged.Add([&] { ++damaged; });
    // The counts include the test's own handlers and the first level's. They can only match after
    // the swap if the old level removed exactly what it had added and the new one added as many.
    const std::size_t diedListeners = Player().OnPlayerDied.ListenerCount();
    const std::size_t damagedListeners = Player().OnPlayerDamaged.ListenerCount();

    const Vexmoor::Level* first = Level();
    State()->InitLevel(AddLevelTemplate("Short", ShortLevel(LevelType::defaultLevel, 1, 1)));
    ASSERT_TRUE(RunUntilNextLevel(first));
    Frames(1);
    // The old level's handlers went with it, the new level's came; the others' stayed.
    EXPECT_EQ(Player().OnPlayerDied.ListenerCount(), diedListeners);
    EXPECT_EQ(Player().OnPlayerDamaged.ListenerCount(), damagedListeners);
    RunUntilStarted();
    // Equal counts could still hide a wrong handler removed, so real damage follows: 1 point must
    // reach the test's damage handler once, and more than the remaining health must reach both its
    // death handler and the new level.
    Player().Damage(1.0f, Team::Team2);
    EXPECT_EQ(damaged, 1);
    Player().Damage(Player().Health() + 1.0f, Team::Team2);
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(Level()->IsEnded()) << "the new level heard the death";
}

// Boots the game with a single kill quest. Its target of 50 is far above the 3 kills of a wave, so
// the quest stays in progress and its text can be checked.
class LevelRunWithQuest : public LevelRun {
protected:
    void BeforeBoot() override {
        auto quests = std::make_shared<QuestDatabase>();
        auto kill = std::make_shared<QuestData>();
        kill->QuestType = QuestType::defeatEnemies;
        kill->TargetQuestValue = 50;
        kill->RewardAmount = 5;
        quests->Quests.push_back(kill);
        engine::Resources::Register<QuestDatabase>("Test/Quests", quests);
        // The provider is copied before its quest reference is changed, so the loaded asset stays
        // as it was and the copy still carries all its other references.
        auto provider = std::make_shared<AssetProvider>(
            *engine::Resources::Load<AssetProvider>(std::string(ConfigPaths::AssetProvider)));
        provider->QuestDatabase = AssetRef<QuestDatabase>("Test/Quests");
        engine::Resources::Register<AssetProvider>(std::string(ConfigPaths::AssetProvider), provider);
    }
    // Resource registrations are static and would outlast this fixture, so null is registered over
    // both paths to keep the test's quest away from later tests.
    void TearDown() override {
        engine::Resources::Register<AssetProvider>(std::string(ConfigPaths::AssetProvider), nullptr);
        engine::Resources::Register<QuestDatabase>("Test/Quests", nullptr);
        LevelRun::TearDown();
    }
};

TEST_F(LevelRunWithQuest, KillsFeedTheQuestAndADestroyedLevelsHandlerIsRemoved) {
    StartGame();
    PlayerQuests& quests = *Display().Quests();
    ASSERT_NE(quests.CurrentQuest(), nullptr);
    // Taken while the first level's handler is attached; the same number after the swap means one
    // handler went for each that came, so they do not pile up from level to level.
    const std::size_t listeners = quests.OnNewQuest.ListenerCount();
    RunUntilStarted();
    KillWave();
    EXPECT_EQ(PrefsSaver::QuestEnemiesDefeated(), 3);
    EXPECT_EQ(quests.ProgressText()->text(), "(3/50)");

    const Vexmoor::Level* first = Level();
    State()->InitLevel(AddLevelTemplate("Short", ShortLevel(LevelType::defaultLevel, 1, 1)));
    ASSERT_TRUE(RunUntilNextLevel(first));
    Frames(1);
    // The new level's handler replaced the old one's.
    EXPECT_EQ(quests.OnNewQuest.ListenerCount(), listeners);
}

}  // namespace
