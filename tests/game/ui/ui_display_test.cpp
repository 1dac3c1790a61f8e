// The in-level display: the damage vignette's decay, the boss banner on real time while the game is slowed,
// the camera-setup switch, the stats slide (also when toggled mid-slide), the automatic-use toggle with its
// preference and tutorial lock, the currency bars, the settings button, the map transition's relay, and the
// order in which the game canvas registers its panels.

#include <string>
#include <typeindex>
#include <vector>

#include "engine/world/Animator.h"
#include "game/characters/CharacterSquad.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/enhance/EnhanceResultPanel.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/panels/BonusLevelEnterPanel.h"
#include "game/ui/panels/BonusLevelPanel.h"
#include "game/ui/panels/BonusLevelRewardPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "game/ui/panels/LevelNamePanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/panels/SummonPanel.h"
#include "game/ui/stats/PlayerStatsPanel.h"
#include "game/ui/stats/PowerChangePanel.h"
#include "game/ui/summon/SummonResultPanel.h"
#include "ui_fake_tutorial.h"
#include "ui_panels_fixture.h"

namespace {

using namespace Vexmoor;

// Plays the in-level display on the game canvas and reads the outcome from alphas, positions,
// labels and saved preferences. Preferences and tutorials that the panel should pick up at its
// start are set up before StartUI; after it, a test uses presses or direct calls and moves time on
// by frames or seconds. Display and Y look things up afresh and need the UI to be up. The time
// scale is global, so the tests that change it set it back to 1 at their end.
class DisplayTest : public uipanels::PanelsFixture {
protected:
    MainGameplayPanel& Display() { return ui->GetPanel<MainGameplayPanel>(); }
    float Y(const std::string& path) { return Node(path).transform().localPosition().y; }
};

TEST_F(DisplayTest, TheVignetteFullAfterHitsFadesOutInAFifthOfASecondOfGameTime) {
    StartUI();
    MainGameplayPanel& display = Display();
    EXPECT_FLOAT_EQ(display.DamageVignette()->alpha(), 0.0f);
    display.AddDamageViggnetteAlpha(1.0f);
    // Without a limit two hits would add up to 2, and the fade below would take twice as long.
    display.AddDamageViggnetteAlpha(1.0f);
    EXPECT_FLOAT_EQ(display.DamageVignette()->alpha(), 1.0f) << "two hits in a row stay at full alpha";
    // The alpha falls by 5 per second, so 6 frames of 1/60 s take away 0.5 and the next 6 the
    // rest.
    Frames(6);
    EXPECT_NEAR(display.DamageVignette()->alpha(), 0.5f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(display.DamageVignette()->alpha(), 0.0f, 1e-4f);

    // The decay follows game time: at half speed 0.2 s of real time leave half of it.
    display.AddDamageViggnetteAlpha(1.0f);
    engine::Time::timeScale(0.5f);
    Frames(1);
    Frames(12);
    // Thirteen frames have run at half speed, each taking 2.5 * kFrame. Twelve of them make 0.5,
    // and the extra one accounts for the last term, which ends near 0.458.
    EXPECT_NEAR(display.DamageVignette()->alpha(), 0.5f - 2.5f * uipanels::kFrame, 1e-3f);
    engine::Time::timeScale(1.0f);
}

TEST_F(DisplayTest, TheBossBannerRunsOnRealTimeWhileTheGameRunsAtATenth) {
    StartUI();
    MainGameplayPanel& display = Display();
    engine::GameObject& banner = Node("GameCanvas/Display/BossBanner");
    engine::Time::timeScale(0.1f);
    Frames(1);
    display.SwitchBossAnounce(true);
    Frames(1);
    EXPECT_TRUE(banner.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Show"))
        << "the banner's \"Show\"";
    // At a tenth of the speed this is just 0.055 s of game time, too little for a banner on game
    // time to have settled.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(display.BossAnounceGroup()->alpha(), 1.0f) << "0.55 s of real time, not of game time";
    EXPECT_FLOAT_EQ(banner.transform().localScale().x, 1.0f) << "the pop has settled";
    Seconds(1.45f);
    // The banner was left up for 2 s in all, 0.55 + 1.45; here it is the call that starts the
    // fade-out.
    display.SwitchBossAnounce(false);
    Seconds(0.3f);
    // Halfway through the 0.6 s it is still partly visible, so the banner fades and does not
    // vanish at once.
    EXPECT_GT(display.BossAnounceGroup()->alpha(), 0.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(display.BossAnounceGroup()->alpha(), 0.0f);
    engine::Time::timeScale(1.0f);
}

TEST_F(DisplayTest, TheCameraSwitchCyclesThroughTheSetupsAndSavesEach) {
    // Created before StartUI so that the tutorial is there when the panels are initialised.
    auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<uipanels::FakeTutorial>(16);
    StartUI();
    MainGameplayPanel& display = Display();
    CharacterSquad& squad = engine::GameObject::Create("Squad").AddComponent<CharacterSquad>();
    display.InitCameraSwitch(squad);
    // If this bound the button again, a press would step two setups and hide the finger twice, and
    // both the labels and the count of hides would differ.
    display.InitCameraSwitch(squad);  // bound once however often
    std::vector<std::string> labels{display.CameraSetupSwitchText()->text()};
    std::vector<int> saved;
    for (int click = 0; click < 4; ++click) {
        input.Click(*display.CameraSetupSwitchButton());
        labels.push_back(display.CameraSetupSwitchText()->text());
        saved.push_back(PrefsSaver::CameraSetupID());
    }
    // There are three setups. The label is the saved index plus one, so the third press wraps from
    // "3" to "1" and saves 0.
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "1", "2"}));
    EXPECT_EQ(saved, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(tutorial.hides, 4) << "each press hides the tutorial finger";
}

TEST_F(DisplayTest, TheSwitchLabelStartsFromTheSavedSetup) {
    // Index 2 is the last setup, so the label starts at "3" and the first press already wraps
    // round.
    PrefsSaver::CameraSetupID(2);
    StartUI();
    CharacterSquad& squad = engine::GameObject::Create("Squad").AddComponent<CharacterSquad>();
    Display().InitCameraSwitch(squad);
    EXPECT_EQ(Display().CameraSetupSwitchText()->text(), "3");
    input.Click(*Display().CameraSetupSwitchButton());
    EXPECT_EQ(Display().CameraSetupSwitchText()->text(), "1");
    EXPECT_EQ(PrefsSaver::CameraSetupID(), 0);
}

TEST_F(DisplayTest, TheStatsSlideEndsShownOrHiddenEvenWhenToggledMidSlide) {
    StartUI();
    MainGameplayPanel& display = Display();
    const std::vector<std::string> sliding{"GameCanvas/Display/StatsPanel", "GameCanvas/Display/SkillBar",
                                           "GameCanvas/Display/PlayerHealthBar"};
    // The resting heights, taken before any slide; later checks compare against these.
    std::vector<float> shown;
    for (const std::string& path : sliding)
        shown.push_back(Y(path));
    // The height of the stats panel is the distance for all three nodes, so the skill bar and the
    // health bar move down by it too.
    const float height = engine::RectOf(Node(sliding[0])).size().y;
    engine::Image& arrow = static_cast<engine::Image&>(
        *Node("GameCanvas/Display/HideStatsToggle/Arrow").GetComponent<engine::Image>());

    input.Click(*display.HideStatsToggle());
    EXPECT_TRUE(display.IsStatsHided());
    // The arrow is turned over by a negative vertical scale while the stats are hidden, and back
    // to 1 when they are shown.
    EXPECT_FLOAT_EQ(arrow.transform().localScale().y, -1.0f);
    Seconds(0.7f);
    for (std::size_t i = 0; i < sliding.size(); ++i)
        EXPECT_FLOAT_EQ(Y(sliding[i]), shown[i] - height) << sliding[i];

    // Back in, then out and in again before either slide ends.
    input.Click(*display.HideStatsToggle());
    Seconds(0.3f);
    input.Click(*display.HideStatsToggle());
    Seconds(0.2f);
    input.Click(*display.HideStatsToggle());
    Seconds(0.7f);
    EXPECT_FALSE(display.IsStatsHided());
    EXPECT_FLOAT_EQ(arrow.transform().localScale().y, 1.0f);
    for (std::size_t i = 0; i < sliding.size(); ++i)
        EXPECT_FLOAT_EQ(Y(sliding[i]), shown[i]) << sliding[i];

    // The bonus tab's call slides hidden stats in once and turns the toggle on silently.
    input.Click(*display.HideStatsToggle());
    Seconds(0.7f);
    display.EnableStatsIfDisabled();
    // The toggle is on while the stats are shown, so it has to follow a slide that was started by
    // a call and not by a press.
    EXPECT_TRUE(display.HideStatsToggle()->isOn());
    Seconds(0.7f);
    for (std::size_t i = 0; i < sliding.size(); ++i)
        EXPECT_FLOAT_EQ(Y(sliding[i]), shown[i]) << sliding[i];
    // A slide that ran again from the shown position would move the nodes off their resting
    // heights.
    display.EnableStatsIfDisabled();  // shown already: nothing
    Seconds(0.7f);
    for (std::size_t i = 0; i < sliding.size(); ++i)
        EXPECT_FLOAT_EQ(Y(sliding[i]), shown[i]) << sliding[i];
}

TEST_F(DisplayTest, TheAutomaticUseToggleKeepsItsPreferenceAndShowsItsBackground) {
    // Written before StartUI, because the toggle takes its first state from the preference.
    PrefsSaver::IsAutoSkillUse(true);
    StartUI();
    MainGameplayPanel& display = Display();
    // The toggle's target graphic is its background, whose sprite is swapped with the state.
    auto& background = static_cast<engine::Image&>(*display.AutoUseToggle()->targetGraphic());
    EXPECT_TRUE(display.AutoUseToggle()->isOn());
    EXPECT_TRUE(display.IsAutoSkillUse());
    EXPECT_EQ(background.sprite()->name(), "AutoSkillOn");
    EXPECT_FALSE(display.IsAutoSkillLocked()) << "no tutorial: no lock";

    input.Click(*display.AutoUseToggle());
    // One press changes the panel's flag, the stored preference and the sprite, with no frame in
    // between.
    EXPECT_FALSE(display.IsAutoSkillUse());
    EXPECT_FALSE(PrefsSaver::IsAutoSkillUse());
    EXPECT_EQ(background.sprite()->name(), "AutoSkillOff");
}

TEST_F(DisplayTest, TheTutorialLocksTheAutomaticUseBelowStage7AndPointsAtTheCameraSwitchAtStage2) {
    auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<uipanels::FakeTutorial>(1);
    StartUI();
    MainGameplayPanel& display = Display();
    EXPECT_TRUE(display.IsAutoSkillLocked());
    // Null means that the press did not land on the toggle, so the lock works by covering it and
    // the toggle stays off.
    EXPECT_EQ(input.Click(*display.AutoUseToggle()), nullptr) << "the lock lies over the toggle";
    EXPECT_FALSE(display.AutoUseToggle()->isOn());

    tutorial.Advance(2);
    // Stage 2 asks for one finger and stage 3 adds none, so the count has to stay at 1 after the
    // next step.
    ASSERT_EQ(tutorial.fingers.size(), 1u);
    const TutorialFingerRequest& finger = tutorial.fingers[0];
    EXPECT_EQ(finger.parent, &display.CameraSetupSwitchButton()->transform());
    EXPECT_FALSE(finger.enableBackground);
    EXPECT_FALSE(finger.isUpFinger);
    EXPECT_TRUE(finger.isolationEnabled);
    tutorial.Advance(3);
    EXPECT_EQ(tutorial.fingers.size(), 1u);

    // The tutorial still stands at stage 3, so the lock is lifted by a direct call here; after
    // that the same press gets through.
    display.SwitchAutoSkillLock(false);
    input.Click(*display.AutoUseToggle());
    EXPECT_TRUE(display.IsAutoSkillUse());
}

TEST_F(DisplayTest, TheCurrencyBarsShowTheSavedBalancesAndFollowTheService) {
    // Stored before StartUI, so the bars have to show the balances without any change event from
    // the service.
    PrefsSaver::SoftCurrency(1500);
    PrefsSaver::HardCurrency(40);
    StartUI();
    MainGameplayPanel& display = Display();
    EXPECT_EQ(display.SoftCurrencyBar()->CurrencyText()->text(), "1.5a");
    EXPECT_EQ(display.HardCurrencyBar()->CurrencyText()->text(), "40");
    EXPECT_EQ(display.SoftCurrencyBar()->CurrencyIcon()->sprite()->name(), "SoftCurrencyIcon");
    EXPECT_EQ(display.HardCurrencyBar()->CurrencyIcon()->sprite()->name(), "HardCurrencyIcon");
    currency->AddSoftCurrency(500);
    // 1500 + 500 is 2000, shown with its decimal as "2.0a".
    EXPECT_EQ(display.SoftCurrencyBar()->CurrencyText()->text(), "2.0a");
    // Returns true because 40 covers the 39; the bar then shows the remaining 1.
    EXPECT_TRUE(currency->SpendHardCurrency(39));
    EXPECT_EQ(display.HardCurrencyBar()->CurrencyText()->text(), "1");
}

TEST_F(DisplayTest, TheSettingsButtonOpensTheSettingsDialog) {
    StartUI();
    // Opening and closing both take effect within the press, so no frames are run before the
    // checks.
    input.Click(*Display().SettingsButton());
    EXPECT_TRUE(ui->GetPanel<SettingsPanel>().gameObject().activeSelf());
    input.Click(*ui->GetPanel<SettingsPanel>().CloseButton());
    EXPECT_FALSE(ui->GetPanel<SettingsPanel>().gameObject().activeSelf());
}

TEST_F(DisplayTest, TheEndOfTheMapTransitionIsRelayedOnceAsOnCloseTransitionPanel) {
    PrefsSaver::CurrentLevel(2);
    StartUI();
    MainGameplayPanel& display = Display();
    int built = 0;
    display.OnCloseTransitionPanel.Add([&] { ++built; });
    display.CloseTransitionPanel();
    EXPECT_TRUE(ui->GetPanel<MapPanel>().gameObject().activeSelf());
    // The relay has to come between 1.35 s and 1.40 s after the call: not yet here, and once after
    // the next 0.05 s.
    Seconds(1.35f);
    EXPECT_EQ(built, 0);
    Seconds(0.05f);
    EXPECT_EQ(built, 1);
    display.OpenTransitionPanel();
    Seconds(0.5f);
    display.CloseTransitionPanel();  // a second transition: relayed once more, not twice
    Seconds(2.0f);
    // A relay that was added anew with each transition would fire twice the second time and bring
    // the count to 3.
    EXPECT_EQ(built, 2);
}

TEST_F(DisplayTest, TheGameCanvasRegistersEveryPanelInHierarchyOrder) {
    StartUI();
    std::vector<std::type_index> order;
    // typeid on the dereferenced pointer gives the panel's real class, and std::type_index makes
    // it storable in a vector.
    for (const UIPanel* panel : ui->Panels())
        order.emplace_back(typeid(*panel));
    // The order matters beyond this test: while it is being initialised, a panel can look up just
    // those registered before it. A panel added to the canvas has to be added here at the same
    // position.
    const std::vector<std::type_index> expected{
        typeid(MainGameplayPanel),
        typeid(PlayerStatsPanel),
        typeid(PowerChangePanel),
        typeid(MainCharacterPanel),
        typeid(PlayerSkillsPanel),
        typeid(PlayerWeaponsEquipPanel),
        typeid(PlayerShieldsEquipPanel),
        typeid(CompanionsPanel),
        typeid(SummonPanel),
        typeid(BonusLevelPanel),
        typeid(SummonResultPanel),
        typeid(EnhanceResultPanel),
        typeid(SkillSelectedItemPanel),
        typeid(CompanionSelectedItemPanel),
        typeid(LevelNamePanel),
        typeid(MapPanel),
        typeid(LevelLosePanel),
        typeid(BonusLevelEnterPanel),
        typeid(BonusLevelRewardPanel),
        typeid(SettingsPanel),
    };
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(Display().gameObject().activeSelf()) << "the display is the one panel shown at start";
    // The power pop-up stays active and shows itself by its alpha.
    const PowerChangePanel& popup = ui->GetPanel<PowerChangePanel>();
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(popup.Group()->alpha(), 0.0f);
    // Starts at 1 because entry 0 is the display, which is shown; the pop-up is passed over since
    // it stays active.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (ui->Panels()[i] == &popup)
            continue;
        EXPECT_FALSE(ui->Panels()[i]->gameObject().activeSelf()) << i;
    }

    // Every panel appears in the UI snapshot (the --dump-ui text), shown or not.
    engine::UiSnapshotOptions all;
    // Nearly all panels are hidden at the start, so the dump would lack them without this option.
    all.includeInactive = true;
    const std::string dump = engine::UiSnapshot::Dump(runtime, all);
    // Each path ends with a space so that it matches a whole path: "GameCanvas/Display " is not
    // satisfied by a line for one of its children.
    for (const char* path :
         {"GameCanvas/Display ", "GameCanvas/Display/Footer/Summon/Toggle ",
          "GameCanvas/Display/SkillBar/Skill5/CooldownTint ", "GameCanvas/MapPanel/Map/Segment9/Point ",
          "GameCanvas/LevelNamePanel ", "GameCanvas/LevelLosePanel/Window/ContinueButton ",
          "GameCanvas/SettingsPanel/Window/SoundToggle ", "GameCanvas/Notification "}) {
        EXPECT_NE(dump.find(path), std::string::npos) << path;
    }
}

}  // namespace
