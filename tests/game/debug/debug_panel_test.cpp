// The game's debug tools in the whole game, driven through the UI tree and the input driver: they exist only
// with the debug flag; the level field clamps and saves; restart builds the typed level behind the map
// transition and closes the panel (which saves the game configuration); the currency buttons, the ads flag,
// the kill buttons (bound to the level wired last), the tuning pages (with their last valid value) and the
// recording shortcut.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/configs/AssetProvider.h"
#include "game/core/save/SaveFileFormat.h"
#include "game/core/services/SaveService.h"
#include "game/debug/DebugForCreo.h"
#include "game/debug/DebugPage.h"
#include "game/debug/DebugPanel.h"
#include "game/debug/DebugVariableItems.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "game/ui/stats/PlayerStatsItem.h"
#include "game/ui/stats/PlayerStatsPanel.h"
#include "level/level_game_world.h"
#include "ottaro/debug/DebugWidget.h"
#include "ottaro/debug/OttaroDebugPanel.h"

namespace {

using namespace Vexmoor;

// The accessors below dereference the debug panel, which exists once StartWithDebug has run; the
// test that starts the game without the flag goes through UI() and expects null instead.
class DebugPanelTest : public level_test::LevelGameWorld {
protected:
    void StartWithDebug() {
        StartGame(ShellOptions{true});
        // The driver needs the runtime, hence its place after StartGame.
        input = std::make_unique<engine::InputDriver>(*runtime);
        RunUntilStarted();
    }

    DebugPanel& Panel() const { return *UI().GetDebugPanel(); }
    const DebugPanel::Controls& Controls() const { return Panel().GetControls(); }
    engine::TextInput& LevelField() const { return *Controls().levelChangeField; }

    // Opens the panel with the corner toggle.
    void Open() {
        input->Click(*Controls().debugPanelToggle);
        // A failed ASSERT returns from this helper but not from the calling test, which then runs
        // on with the panel closed.
        ASSERT_TRUE(Panel().gameObject().activeSelf());
    }
    // Empties the focused field with backspaces, then types `text` into it.
    void Retype(engine::TextInput& field, const std::string& text) {
        input->Click(field);
        // The count is fixed from the starting length. Each backspace is an edit of its own, so
        // listeners also see the shrinking text: "10" passes through "1" on its way to "".
        for (std::size_t i = field.text().size(); i > 0; --i)
            input->PressKey(engine::KeyCode::Backspace);
        if (!text.empty())
            input->Type(text);
    }
    // The number row of the game-configuration page labelled `name`.
    DebugVariableItemNum& Row(const std::string& name) const {
        // Rows are matched by their visible label, as in "Car Speed"; the saved JSON uses other
        // keys, such as "CarSpeed".
        for (DebugVariableItemNum* row : engine::FindObjectsOfType<DebugVariableItemNum>(true)) {
            if (row->NameText()->text() == name)
                return *row;
        }
        // Throwing ends the test at a mistyped label, since a reference can't stand for a missing
        // row.
        throw std::logic_error("no row " + name);
    }
    // The saved game configuration file as JSON; null when it does not exist.
    nlohmann::json SavedConfig() const {
        const std::optional<std::string> bytes =
            session->dataFolder().ReadAll(SaveService::GameConfigFileName);
        if (!bytes)
            return nullptr;
        // The file holds encoded bytes, so they go through the save format's decoder before the
        // JSON parser; a malformed text would make parse throw.
        return nlohmann::json::parse(SaveFileFormat::Decode(*bytes));
    }
    // The order of this list gives a level its index: the level field shows index + 1, so a typed
    // "3" stands for MainLevels()[2].
    static std::vector<std::string> MainLevels() {
        return engine::Resources::Load<AssetProvider>(ConfigPaths::AssetProvider)
            ->LevelDatabase.Get()
            ->Levels;
    }

    std::unique_ptr<engine::InputDriver> input;
};

TEST_F(DebugPanelTest, WithoutTheDebugFlagNoDebugObjectExists) {
    StartGame();
    RunUntilStarted();
    EXPECT_FALSE(PrefsSaver::UseDebug());
    EXPECT_EQ(UI().DebugCanvas(), nullptr);
    EXPECT_EQ(UI().GetDebugPanel(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<DebugPanel>(true).empty());
    EXPECT_TRUE(engine::FindObjectsOfType<DebugForCreo>(true).empty());
    EXPECT_TRUE(engine::FindObjectsOfType<DebugPage>(true).empty());
    EXPECT_TRUE(engine::FindObjectsOfType<OttaroSDK::DebugWidget>(true).empty())
        << "nor the package's widget";
    EXPECT_TRUE(engine::FindObjectsOfType<OttaroSDK::Module::Debug::OttaroDebugPanel>(true).empty());
    // Two more frames run before the check, so a configuration written shortly after the start
    // would be noticed too.
    Frames(2);
    EXPECT_FALSE(session->dataFolder().Exists(SaveService::GameConfigFileName));
}

TEST_F(DebugPanelTest, WithTheFlagThePanelStartsClosedWithItsPagesAndThePackagesWidget) {
    StartWithDebug();
    EXPECT_TRUE(PrefsSaver::UseDebug());
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_EQ(engine::FindObjectsOfType<OttaroSDK::DebugWidget>(true).size(), 1u);
    // Fatal because the test indexes pages 0 and 1 further down.
    ASSERT_EQ(Panel().Pages().size(), 2u);
    std::vector<std::string> buttons;
    for (engine::Label* label :
         Panel().transform().Find("PageButtons")->gameObject().GetComponentsInChildren<engine::Label>(true))
        buttons.push_back(label->text());
    EXPECT_EQ(buttons, (std::vector<std::string>{"GameConfig", "LevelConfig"}));
    EXPECT_EQ(LevelField().text(), "1") << "the saved CurrentLevelID + 1";
    EXPECT_EQ(Panel().GameplayLevel(), Level()) << "the first level wired the kill buttons";

    Open();
    engine::GameObject& gameConfig = Panel().Pages()[0]->gameObject();
    engine::GameObject& levelConfig = Panel().Pages()[1]->gameObject();
    EXPECT_TRUE(gameConfig.activeSelf());
    EXPECT_FALSE(levelConfig.activeSelf());
    // Child 1 is the "LevelConfig" button by the label order checked above; clicking it shows its
    // own page and hides the other.
    input->Click(
        *Panel().transform().Find("PageButtons")->GetChild(1).gameObject().GetComponent<engine::Button>());
    EXPECT_FALSE(gameConfig.activeSelf());
    EXPECT_TRUE(levelConfig.activeSelf());
    EXPECT_EQ(engine::FindObjectsOfType<DebugVariableItemLevel>(true).size(), MainLevels().size());
}

TEST_F(DebugPanelTest, ATapOnThePackagesWidgetOpensThePackagesPanelOverTheGame) {
    StartWithDebug();
    OttaroSDK::DebugWidget& widget = *engine::FindFirstObjectOfType<OttaroSDK::DebugWidget>();
    input->Click(widget);
    Frames(1);
    const auto panels = engine::FindObjectsOfType<OttaroSDK::Module::Debug::OttaroDebugPanel>(true);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->Placement(), "debug_panel_1");
    // Click returns null when the target can't be reached, here because another panel covers it;
    // after ClosePanel and one frame the same click gets through.
    EXPECT_EQ(input->Click(*Controls().debugPanelToggle), nullptr)
        << "the package's panel lies over the game's tools";
    panels[0]->ClosePanel();
    Frames(1);
    EXPECT_NE(input->Click(*Controls().debugPanelToggle), nullptr);
}

TEST_F(DebugPanelTest, TheLevelFieldClampsToTheMainLevelsAndSavesTheIndex) {
    StartWithDebug();
    Open();
    const int count = static_cast<int>(MainLevels().size());
    // The field is one-based and the saved index zero-based: "0" is raised to "1" and saved as 0,
    // while "999" drops to the number of levels and is saved as count - 1.
    Retype(LevelField(), "0");
    EXPECT_EQ(LevelField().text(), "1");
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 0);
    Retype(LevelField(), "999");
    EXPECT_EQ(LevelField().text(), std::to_string(count));
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), count - 1);
    // Every edit applies: backspacing "10" away passes through "1"; an empty field and a lone sign change
    // nothing.
    Retype(LevelField(), "");
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 0);
    // A value other than the 0 just saved, so the next check can tell an ignored "-" from one read
    // as the first level.
    PrefsSaver::CurrentLevelID(5);
    input->Type("-");
    EXPECT_EQ(LevelField().text(), "-");
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 5);
    Retype(LevelField(), "4");
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 3);
}

TEST_F(DebugPanelTest, RestartBuildsTheTypedLevelBehindTheMapAndClosesThePanelWhichSavesTheConfiguration) {
    StartWithDebug();
    Open();
    Retype(LevelField(), "3");
    Retype(*Row("Car Speed").InputField(), "12.5");
    EXPECT_FALSE(session->dataFolder().Exists(SaveService::GameConfigFileName))
        << "written only when the panel closes";

    // Kept so that RunUntilNextLevel can tell when a different level has taken its place.
    Vexmoor::Level* old = Level();
    input->Click(*Controls().restartLevelButton);
    EXPECT_EQ(PrefsSaver::CurrentLevelID(), 2);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    // The toggle has to go off together with the panel, or the click in the later Open() would
    // switch it off instead of opening the panel.
    EXPECT_FALSE(Controls().debugPanelToggle->isOn());
    // Read straight after the click, with no frame in between: closing the panel has written the
    // file before the new level is built.
    const nlohmann::json saved = SavedConfig();
    ASSERT_FALSE(saved.is_null());
    EXPECT_FLOAT_EQ(saved.at("CarSpeed").get<float>(), 12.5f);

    ASSERT_TRUE(RunUntilNextLevel(old));
    const auto data = engine::Resources::Load<LevelTemplateData>(LevelDataPath(MainLevels()[2]));
    EXPECT_EQ(Level()->LevelName, data->LevelName);
    EXPECT_EQ(State()->CurrentLevelNumber(), 2);
    EXPECT_TRUE(log.Contains("Level built: \"" + Level()->DisplayName() + "\" from the template \"" +
                             MainLevels()[2]))
        << ::testing::PrintToString(log.Texts());

    // The kill buttons now act on the new level.
    RunUntilStarted();
    EXPECT_EQ(Panel().GameplayLevel(), Level());
    Open();
    // A copy of the handles, taken before the click, so later changes to the level's own list
    // don't alter what is checked. An empty list would let the loop below pass without testing
    // anything.
    const std::vector<engine::Handle<Enemy>> enemies = Level()->CurrentEnemies();
    ASSERT_FALSE(enemies.empty());
    input->Click(*Controls().killEnemiesButton);
    // A handle that has turned null means the enemy is already gone, which counts as killed; the
    // null test comes first so that IsAlive runs on an existing enemy.
    for (const engine::Handle<Enemy>& enemy : enemies)
        EXPECT_FALSE(enemy.Get() != nullptr && enemy->IsAlive());
}

TEST_F(DebugPanelTest, TheCurrencyButtonsTheAdsToggleAndTheKillPlayerButton) {
    StartWithDebug();
    Open();
    // The starting amounts are read rather than assumed, so the checks measure the increments:
    // 1000 for coins and crystals, 1 for a key.
    const int soft = Currency().SoftCurrencyAmount();
    const int hard = Currency().HardCurrencyAmount();
    const int boss = Currency().BossRushKeysAmount();
    const int gold = Currency().GoldRushKeysAmount();
    input->Click(*Controls().addCoinsButton);
    input->Click(*Controls().addCrystalsButton);
    input->Click(*Controls().addBossKeyButton);
    input->Click(*Controls().addGoldKetButton);
    EXPECT_EQ(Currency().SoftCurrencyAmount(), soft + 1000);
    EXPECT_EQ(Currency().HardCurrencyAmount(), hard + 1000);
    EXPECT_EQ(Currency().BossRushKeysAmount(), boss + 1);
    EXPECT_EQ(Currency().GoldRushKeysAmount(), gold + 1);

    EXPECT_FALSE(Controls().adsToggle->isOn());
    input->Click(*Controls().adsToggle);
    EXPECT_TRUE(PrefsSaver::IsAdsRemoved());

    ASSERT_TRUE(Controls().gamePlayDebug->activeSelf()) << "the gameplay block is shown with the toggle";
    input->Click(*Controls().killPlayerButton);
    Frames(2);
    EXPECT_FALSE(Player().IsAlive());
    EXPECT_TRUE(UI().GetPanel<LevelLosePanel>().gameObject().activeSelf());
}

TEST_F(DebugPanelTest, TuningRowsKeepTheirLastValidValueAndTheLevelPageAppliesToTheNextBuild) {
    StartWithDebug();
    Open();
    engine::TextInput& speed = *Row("Bullet Speed").InputField();
    const std::string shown = speed.text();
    // Retype's backspaces count as edits, so this check relies on a start value whose shorter
    // prefixes don't parse, such as a single digit; from "25" the row could end on "2".
    Retype(speed, "-");
    input->PressKey(engine::KeyCode::Return);
    EXPECT_EQ(speed.text(), shown) << "the edit ended on a text that is not a number";
    Retype(speed, "31.25");
    input->PressKey(engine::KeyCode::Return);
    EXPECT_EQ(speed.text(), "31.25");

    // The camera setup row saves the setup the squad seats itself from.
    Retype(*Row("Camera Setup ID").InputField(), "2");
    // Already saved although no Return has ended the edit; the same row also ends up in the
    // configuration as CurrentCameraSetupID.
    EXPECT_EQ(PrefsSaver::CameraSetupID(), 2);

    // Closing the panel with its toggle saves the edited configuration.
    EXPECT_FALSE(session->dataFolder().Exists(SaveService::GameConfigFileName));
    input->Click(*Controls().debugPanelToggle);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    const nlohmann::json saved = SavedConfig();
    ASSERT_FALSE(saved.is_null());
    EXPECT_FLOAT_EQ(saved.at("BulletProjectileSpeed").get<float>(), 31.25f);
    EXPECT_EQ(saved.at("CurrentCameraSetupID").get<int>(), 2);
    Open();

    // The first main level's enemy health, applied the next time it is built.
    input->Click(
        *Panel().transform().Find("PageButtons")->GetChild(1).gameObject().GetComponent<engine::Button>());
    DebugVariableItemLevel& first = *engine::FindObjectsOfType<DebugVariableItemLevel>(true).at(0);
    Retype(*first.EnemyHealthField(), "777");
    Retype(*first.EnemiesInWaveField(), "2");
    // Typing "1" selects index 0, the level whose row was just edited; the edited values show up
    // once the restart builds it anew.
    Retype(LevelField(), "1");
    Vexmoor::Level* old = Level();
    input->Click(*Controls().restartLevelButton);
    ASSERT_TRUE(RunUntilNextLevel(old));
    EXPECT_FLOAT_EQ(Level()->EnemyHealth, 777.0f);
    EXPECT_EQ(Level()->EnemiesPerWave, 2);
}

TEST_F(DebugPanelTest, NumberKeysOneToSixBuyALevelOfTheMatchingStatRow) {
    StartWithDebug();
    const auto& rows = UI().GetPanel<PlayerStatsPanel>().StatItems();
    // Reads the current levels afresh on each call, so comparing with `expected` covers the other
    // rows as well as the one bought.
    const auto levels = [&] {
        std::vector<int> out;
        for (const auto& row : rows)
            out.push_back(row->CurrentStat()->StatLevel());
        return out;
    };
    std::vector<int> expected = levels();
    input->PressKey(engine::KeyCode::Alpha2);
    Frames(1);
    EXPECT_EQ(levels(), expected) << "no coins: nothing is bought";

    Currency().AddSoftCurrency(1000000);
    // Read after the coins are added, so the later comparison shows spending alone.
    const int balance = Currency().SoftCurrencyAmount();
    for (int key = 1; key <= 6; ++key) {
        input->PressKey(engine::AlphaKey(key));
        Frames(1);
        // Key k buys in row k - 1: key 3 raises expected[2]. Earlier purchases stay counted, so
        // after key 6 the first six rows are one above their start.
        ++expected[static_cast<std::size_t>(key - 1)];
        EXPECT_EQ(levels(), expected) << "key " << key;
    }
    EXPECT_LT(Currency().SoftCurrencyAmount(), balance) << "the levels were paid for";
    input->PressKey(engine::KeyCode::Keypad1);
    Frames(1);
    EXPECT_EQ(levels(), expected) << "the keypad digits are other keys";
}

TEST_F(DebugPanelTest, KeyZeroTwiceHidesAndRestoresTheGameCanvasAndTheDebugToggle) {
    StartWithDebug();
    Open();
    // Both references are taken while the objects are visible, so the checks look at the same two
    // objects after key 0 has hidden and restored them.
    engine::GameObject& canvas = UI().ActiveCanvas()->gameObject();
    engine::GameObject& toggle = Controls().debugPanelToggle->gameObject();
    ASSERT_TRUE(Controls().gamePlayDebug->activeSelf());
    input->PressKey(engine::KeyCode::Alpha0);
    Frames(1);
    EXPECT_FALSE(canvas.activeSelf());
    EXPECT_FALSE(toggle.activeSelf());
    EXPECT_FALSE(Controls().gamePlayDebug->activeSelf());
    input->PressKey(engine::KeyCode::Keypad0);
    Frames(1);
    EXPECT_FALSE(canvas.activeSelf()) << "the keypad 0 is another key";
    input->PressKey(engine::KeyCode::Alpha0);
    Frames(1);
    EXPECT_TRUE(canvas.activeSelf());
    EXPECT_TRUE(toggle.activeSelf());
    EXPECT_TRUE(Controls().gamePlayDebug->activeSelf());
    EXPECT_EQ(Panel().GameplayLevel(), Level());
}

}  // namespace
