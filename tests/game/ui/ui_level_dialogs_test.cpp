// The level dialogs and the map transition: the map's segments, blink, particle and end event at 1.37 s (also
// before any main level was won), the name banner's slide, the lose dialog's continue and backdrop, and the
// settings dialog's switches.

#include <vector>

#include "engine/world/ParticleSystem.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/SettingsSlider.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "game/ui/panels/LevelNamePanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/SettingsPanel.h"
#include "ui_fake_tutorial.h"
#include "ui_panels_fixture.h"

namespace {

using namespace Vexmoor;

// At 0.01 s a frame, the map's 0.07 s blink interval is a whole seven frames, so a test can stop
// between two toggles and read a settled state.
constexpr float kStep = 0.01f;

// Measures the map's end event against the runtime clock. A test calls StartMap once to build the
// UI and subscribe, then Show for each transition, and steps frames until the time it wants to
// look at.
class MapTest : public uipanels::PanelsFixture {
protected:
    // Stores the level before the UI is built, so the panels are created with it in place. The
    // handler captures this fixture and the panel by reference. Each call would build another UI,
    // so a test that shows the map repeatedly calls this once and reuses the panel.
    MapPanel& StartMap(int currentLevel) {
        PrefsSaver::CurrentLevel(currentLevel);
        StartUI();
        MapPanel& map = ui->GetPanel<MapPanel>();
        map.OnMapAnimationEnd.Add([this, &map] {
            endTimes.push_back(static_cast<float>(runtime.clock().time - startTime));
            alphaAtEnd = map.Group()->alpha();
        });
        return map;
    }
    // Takes the start time before starting the transition, so endTimes counts from the call
    // itself. Calling ShowMap directly would leave startTime at the previous run.
    void Show(MapPanel& map) {
        startTime = runtime.clock().time;
        map.ShowMap();
    }
    // Reads every segment, so one comparison with FirstLit checks those that must be dark as well
    // as those that must be lit.
    std::vector<bool> Lit(const MapPanel& map) const {
        std::vector<bool> lit;
        for (int i = 0; i < MapPanel::SegmentCount; ++i)
            lit.push_back(map.IsSegmentShown(i));
        return lit;
    }
    // The expected picture is always a lit run from the first segment: FirstLit(0) is all dark,
    // FirstLit(3) lights indexes 0, 1 and 2. The count must not exceed SegmentCount, because the
    // index is not checked.
    static std::vector<bool> FirstLit(int count) {
        std::vector<bool> lit(MapPanel::SegmentCount, false);
        for (int i = 0; i < count; ++i)
            lit[static_cast<std::size_t>(i)] = true;
        return lit;
    }

    double startTime = 0.0;
    std::vector<float> endTimes;
    // Starts outside the range of an alpha, so an event that never came cannot pass for a hidden
    // or a fully shown map.
    float alphaAtEnd = -1.0f;
};

// Traces one transition: the fade ends at 0.25 s, eleven toggles fall at 0.32, 0.39 and so on up
// to 1.02 s, and the lit segment then stands until the event at 1.37 s.
TEST_F(MapTest, TheSegmentOfTheLatestWinBlinksElevenTimesAndTheEndEventComesAt137Seconds) {
    MapPanel& map = StartMap(1);
    EXPECT_FALSE(map.gameObject().activeSelf());
    Show(map);
    EXPECT_TRUE(map.gameObject().activeSelf());
    EXPECT_EQ(Lit(map), FirstLit(0)) << "the segment being lit starts hidden";

    // Fade in (0.25 s), then a toggle every 0.07 s: on, off, on, ... (looked at between the toggles)
    Seconds(0.28f, kStep);
    // At 0.28 s the fade is over but the first toggle, due at 0.32 s, has not come yet, so the
    // segment is still dark.
    EXPECT_FLOAT_EQ(map.Group()->alpha(), 1.0f);
    EXPECT_FALSE(map.IsSegmentShown(0));
    std::vector<bool> blink;
    // The looks fall at 0.35, 0.42 and so on up to 1.05 s, each 0.03 s after a toggle, so a frame
    // of drift does not change what is seen. An odd number of toggles from dark ends lit.
    for (int toggle = 0; toggle < MapPanel::BlinkToggles; ++toggle) {
        Seconds(0.07f, kStep);
        blink.push_back(map.IsSegmentShown(0));
    }
    EXPECT_EQ(blink,
              (std::vector<bool>{true, false, true, false, true, false, true, false, true, false, true}));
    const engine::UIParticle& particle = *map.Segments()[0].PointParticle;
    EXPECT_TRUE(particle.isPlaying());
    EXPECT_TRUE(endTimes.empty());

    Seconds(0.31f, kStep);  // 1.36 s
    EXPECT_TRUE(endTimes.empty()) << "not before 1.37 s";
    Seconds(0.03f, kStep);
    // Must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(endTimes.size(), 1u);
    // The event can only be seen on a frame, so the tolerance is two frames of 0.01 s plus a
    // little for rounding.
    EXPECT_NEAR(endTimes[0], 1.37f, 0.021f);
    EXPECT_FLOAT_EQ(alphaAtEnd, 1.0f) << "the next level is built under the fully shown map";
    EXPECT_EQ(Lit(map), FirstLit(1));

    // This reaches about 1.69 s. The count is checked again afterwards to show that hiding the map
    // raises no second event.
    Seconds(0.3f, kStep);
    EXPECT_FALSE(map.gameObject().activeSelf()) << "the map fades out and hides itself";
    EXPECT_FLOAT_EQ(map.Group()->alpha(), 0.0f);
    EXPECT_EQ(endTimes.size(), 1u);
}

// The expected index equals (CurrentLevel - 1) % 10: level 10 gives 9, level 11 wraps to 0 and
// level 25 gives 4.
TEST_F(MapTest, SegmentsBeforeTheNewOneStandLitAndTheMapStartsOverEveryTenLevels) {
    struct Case {
        int currentLevel;
        int blinking;
    };
    // The first pass builds the UI and the later ones reuse it, so the end handler is subscribed
    // once and one event per pass means one entry. The later passes also need ShowMap to pick up a
    // level stored after the panel was made.
    for (const Case c : {Case{10, 9}, Case{11, 0}, Case{25, 4}}) {
        endTimes.clear();
        PrefsSaver::CurrentLevel(c.currentLevel);
        if (ui == nullptr)
            StartMap(c.currentLevel);
        MapPanel& map = ui->GetPanel<MapPanel>();
        Show(map);
        // The blinking index is also the number of segments lit before it. For level 25, indexes 0
        // to 3 stand lit while index 4 starts dark, and five are lit at the end.
        EXPECT_EQ(Lit(map), FirstLit(c.blinking)) << "CurrentLevel " << c.currentLevel;
        // Long enough for the event at 1.37 s and the fade out after it, so the next pass starts
        // from a hidden map.
        Seconds(1.7f, kStep);
        EXPECT_EQ(Lit(map), FirstLit(c.blinking + 1)) << "CurrentLevel " << c.currentLevel;
        EXPECT_EQ(endTimes.size(), 1u);
        EXPECT_FALSE(map.gameObject().activeSelf());
    }
}

TEST_F(MapTest, BeforeAnyWinTheMapLightsNothingButKeepsItsTimingAndStillEnds) {
    MapPanel& map = StartMap(0);
    Show(map);
    // Looks after every single frame up to 1.35 s, so even a segment lit for one frame is caught.
    // The assertion ends the test at the first bad frame instead of reporting each one.
    for (int i = 0; i < 135; ++i) {
        Frames(1, kStep);
        ASSERT_EQ(Lit(map), FirstLit(0)) << "frame " << i;
    }
    Seconds(0.04f, kStep);
    ASSERT_EQ(endTimes.size(), 1u) << "the game builds the next level on this event";
    EXPECT_NEAR(endTimes[0], 1.37f, 0.021f);
    EXPECT_EQ(Lit(map), FirstLit(0));
    for (const MapSegment& segment : map.Segments())
        EXPECT_FALSE(segment.PointParticle->isPlaying());
    Seconds(0.3f, kStep);
    EXPECT_FALSE(map.gameObject().activeSelf());
}

// The event may come up to two frames late but not early, apart from 1 ms for rounding. At 30
// frames a second the latest accepted time is about 1.437 s, at 144 about 1.384 s.
TEST_F(MapTest, TheEndEventComesAt137SecondsAtAnyFrameRate) {
    MapPanel& map = StartMap(4);
    for (const float delta : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        endTimes.clear();
        Show(map);
        // The 3 s limit ends the loop if the event never comes, and the size check below then
        // reports it.
        while (endTimes.empty() && runtime.clock().time - startTime < 3.0)
            Frames(1, delta);
        ASSERT_EQ(endTimes.size(), 1u) << "frame " << delta;
        EXPECT_GE(endTimes[0], 1.37f - 1e-3f) << "frame " << delta;
        EXPECT_LE(endTimes[0], 1.37f + 2.0f * delta) << "frame " << delta;
        // Lets the map fade out fully before the next frame rate is tried.
        Seconds(0.5f, delta);
    }
}

// The second call comes at 0.6 s, in the middle of the blinking. Had the first transition lived
// on, its event would come 0.77 s after the second call and be recorded as an extra entry.
TEST_F(MapTest, ANewTransitionReplacesTheRunningOneAndRaisesOneEndEvent) {
    MapPanel& map = StartMap(3);
    Show(map);
    Seconds(0.6f, kStep);
    Show(map);
    // No frame has run since the second call, so restarting must itself put the half-blinked
    // segment back to dark.
    EXPECT_EQ(Lit(map), FirstLit(2));
    Seconds(2.0f, kStep);
    ASSERT_EQ(endTimes.size(), 1u);
    EXPECT_NEAR(endTimes[0], 1.37f, 0.021f);
    EXPECT_EQ(Lit(map), FirstLit(3));
}

TEST_F(MapTest, TheMapTakesEveryPressWhileItIsShown) {
    MapPanel& map = StartMap(1);
    auto& footer = *engine::FindFirstObjectOfType<FooterNavigationBar>();
    footer.Init(*ui);
    Show(map);
    Seconds(0.3f, kStep);
    // Click returns the object that took the press, so null means that nothing under the pointer
    // handled it.
    EXPECT_EQ(input.Click(footer.CharacterToggle().Toggle()), nullptr);
    EXPECT_FALSE(footer.CharacterToggle().Toggle().isOn());
    Seconds(2.0f, kStep);
    // The same press works once the map is gone, which shows that the map, and not the toggle,
    // stopped the earlier one.
    input.Click(footer.CharacterToggle().Toggle());
    EXPECT_TRUE(footer.CharacterToggle().Toggle().isOn());
}

// The looks are at 0.65 s (arrived), 1.55 s (still held), 1.75 s (leaving) and 2.35 s (gone). The
// banner enters from x = -1500 and leaves towards +1500, so it crosses the screen in one
// direction.
TEST_F(MapTest, TheNameBannerSlidesInHoldsSlidesOutAndHides) {
    StartUI();
    LevelNamePanel& banner = ui->GetPanel<LevelNamePanel>();
    banner.SetLevelName("Dust Road");
    EXPECT_EQ(banner.LevelNameText()->text(), "Dust Road");
    banner.PlayLevelNameAnimation();
    EXPECT_TRUE(banner.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(banner.Container()->localPosition().x, -1500.0f) << "the start is applied at once";
    Seconds(0.65f, kStep);
    EXPECT_NEAR(banner.Container()->localPosition().x, 0.0f, 1e-3f);
    Seconds(0.9f, kStep);
    EXPECT_NEAR(banner.Container()->localPosition().x, 0.0f, 1e-3f) << "held for a second";
    Seconds(0.2f, kStep);
    EXPECT_GT(banner.Container()->localPosition().x, 0.0f);
    Seconds(0.6f, kStep);
    EXPECT_NEAR(banner.Container()->localPosition().x, 1500.0f, 1e-3f);
    EXPECT_FALSE(banner.gameObject().activeSelf());
}

// A level as far as the lose dialog sees it.
class FakeLevel : public engine::Component {
public:
    // Counts the calls instead of starting a wave, so a test can tell which level the button
    // reached and how often.
    void SwitchToEnemyWave() { ++restarts; }
    int restarts = 0;
};

class LoseDialogTest : public uipanels::PanelsFixture {};

TEST_F(LoseDialogTest, ContinueRestartsTheWavesOfTheBoundLevelAndCloses) {
    StartUI();
    LevelLosePanel& dialog = ui->GetPanel<LevelLosePanel>();
    FakeLevel& first = engine::GameObject::Create("Level1").AddComponent<FakeLevel>();
    FakeLevel& second = engine::GameObject::Create("Level2").AddComponent<FakeLevel>();
    dialog.InitContinueButton(first);
    dialog.InitContinueButton(second);  // every level built replaces the binding

    ui->EnablePanel<LevelLosePanel>(false);
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_TRUE(Node("GameCanvas/Display").activeSelf()) << "the other panels stay as they are";

    EXPECT_EQ(input.Click(*dialog.CloseButton()), &dialog.CloseButton()->gameObject());
    // The first level must stay at zero: binding again replaces the earlier callback instead of
    // adding to it.
    EXPECT_EQ(first.restarts, 0);
    EXPECT_EQ(second.restarts, 1);
    EXPECT_FALSE(dialog.gameObject().activeSelf());

    // A level destroyed since it was bound is not called.
    engine::Destroy(second.gameObject());
    Frames(1);
    ui->EnablePanel<LevelLosePanel>(false);
    input.Click(*dialog.CloseButton());
    // The reference second points into the destroyed level, so its counter is not read here. What
    // counts is that the press still closes the dialog.
    EXPECT_FALSE(dialog.gameObject().activeSelf());
}

TEST_F(LoseDialogTest, TheBackdropTakesEveryPressMeantForTheScreenBelow) {
    StartUI();
    auto& footer = *engine::FindFirstObjectOfType<FooterNavigationBar>();
    footer.Init(*ui);
    ui->EnablePanel<LevelLosePanel>(false);
    // First names the object that lies on top at the toggle's position, then presses there. The
    // backdrop blocks the press without handling it, so Click returns null.
    EXPECT_EQ(input.TopHitAt(input.ScreenPointOf(footer.CharacterToggle().Toggle())),
              &Node("GameCanvas/LevelLosePanel/Backdrop"));
    EXPECT_EQ(input.Click(footer.CharacterToggle().Toggle()), nullptr);
    EXPECT_FALSE(ui->GetPanel<MainCharacterPanel>().gameObject().activeSelf());
}

// Two rounds on one dialog: the first opens over a shown frame, the second over a hidden one. The
// second fails if the flag from the first round is not cleared on opening, because closing would
// then show a frame that was hidden before.
TEST_F(LoseDialogTest, TheIsolationFrameHidesWhileTheDialogIsUpAndReturnsOnlyIfItWasShown) {
    auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<uipanels::FakeTutorial>(4);
    StartUI();
    LevelLosePanel& dialog = ui->GetPanel<LevelLosePanel>();
    FakeLevel& level = engine::GameObject::Create("Level").AddComponent<FakeLevel>();
    dialog.InitContinueButton(level);

    tutorial.Isolation()->SetActive(true);
    ui->EnablePanel<LevelLosePanel>(false);
    EXPECT_FALSE(tutorial.Isolation()->activeSelf());
    EXPECT_TRUE(dialog.ReenableTutorialIsolation);
    input.Click(*dialog.CloseButton());
    EXPECT_TRUE(tutorial.Isolation()->activeSelf());

    tutorial.Isolation()->SetActive(false);
    ui->EnablePanel<LevelLosePanel>(false);
    EXPECT_FALSE(dialog.ReenableTutorialIsolation);
    input.Click(*dialog.CloseButton());
    EXPECT_FALSE(tutorial.Isolation()->activeSelf());
    // Both rounds close through the continue button, so each one also restarts the waves.
    EXPECT_EQ(level.restarts, 2);
}

class SettingsTest : public uipanels::PanelsFixture {};

// The preferences store "disabled" while these toggles show "enabled", so a stored true gives a
// toggle that is off. They are written before StartUI because the services are created there.
TEST_F(SettingsTest, TheTogglesStartInTheServicesStatesAndSwitchThem) {
    PrefsSaver::IsSoundDisabled(true);
    PrefsSaver::IsVibrationDisabled(false);
    StartUI();
    SettingsPanel& settings = ui->GetPanel<SettingsPanel>();
    EXPECT_FALSE(settings.SoundToggle()->isOn());
    EXPECT_TRUE(settings.VibrationToggle()->isOn());
    // Giving a toggle its first state must not act like a press, or opening the game would flip
    // the stored setting.
    EXPECT_TRUE(PrefsSaver::IsSoundDisabled()) << "setting the toggles switched nothing";
    EXPECT_FALSE(vibration->IsVibrationDisabled());

    settings.EnablePanel();
    input.Click(*settings.SoundToggle());
    EXPECT_FALSE(PrefsSaver::IsSoundDisabled());
    input.Click(*settings.VibrationToggle());
    // Checks the running service and the stored preference separately, since a press must change
    // both.
    EXPECT_TRUE(vibration->IsVibrationDisabled());
    EXPECT_TRUE(PrefsSaver::IsVibrationDisabled());

    input.Click(*settings.CloseButton());
    EXPECT_FALSE(settings.gameObject().activeSelf());
}

TEST_F(SettingsTest, TheSlideOutSettingsOpenAndCloseAndSwitchTheOtherWayRound) {
    StartUI();
    SettingsSlider& slider = *engine::FindFirstObjectOfType<SettingsSlider>();
    slider.gameObject().SetActive(true);
    slider.Init();
    engine::GameObject& container = Node("GameCanvas/Display/SettingsSlider/Container");
    // The container's vertical scale is the measure of the slide: 0 is closed, 1 is fully open.
    EXPECT_FLOAT_EQ(container.transform().localScale().y, 0.0f);

    input.Click(Node("GameCanvas/Display/SettingsSlider/SettingsButton"));
    EXPECT_TRUE(slider.IsSettingsOpen());
    // Stops while the container is still opening, as a full slide is given 0.4 s below.
    Seconds(0.2f);
    slider.SwitchSettings();  // closing mid-slide runs back from where it stands
    EXPECT_FALSE(slider.IsSettingsOpen());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(container.transform().localScale().y, 0.0f);
    slider.SwitchSettings();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(container.transform().localScale().y, 1.0f);

    // On = the feature is off.
    input.Click(Node("GameCanvas/Display/SettingsSlider/Container/AudioToggle"));
    EXPECT_TRUE(PrefsSaver::IsSoundDisabled());
    input.Click(Node("GameCanvas/Display/SettingsSlider/Container/VibrationToggle"));
    EXPECT_TRUE(vibration->IsVibrationDisabled());
    // A second press returns to the starting state, which shows that the toggle works both ways.
    input.Click(Node("GameCanvas/Display/SettingsSlider/Container/AudioToggle"));
    EXPECT_FALSE(PrefsSaver::IsSoundDisabled());
}

}  // namespace
