// The UI root's panel registry: creating the game canvas, registering and initialising panels in hierarchy
// order, reaching them by type, showing and hiding them, and their per-frame steps.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Session.h"
#include "engine/ui/Canvas.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/GameConfig.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/ui/MainUI.h"
#include "game/ui/UIPanel.h"

namespace {

using namespace Vexmoor;

// Drives a real MainUI over small canvases built from templates, with panels that write their
// lifecycle calls into one shared journal. The fixture's SetUp prepares the canvas template and
// the camera service, MakeUI builds the UI root and its state machine, and a later InitGameCanvas
// creates the panels. Several tests clear the journal after that call, so the lists they compare
// hold just the calls under test. Active flags and panel addresses back up what the journal shows.
constexpr float kFrame = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

// Init, Enable and Disable run the base step first and write afterwards, so an entry such as "Init
// A" also means that the base step returned without throwing.
class RecordingPanel : public UIPanel {
public:
    RecordingPanel(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override {
        UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
        Write("Init");
        seenMachine = _stateMachine;
        // The config parameter was moved into the base call and is empty by now, so the address
        // has to come from the member.
        seenConfig = _gameConfig.get();
    }
    void EnablePanel() override {
        UIPanel::EnablePanel();
        Write("Enable");
    }
    void DisablePanel() override {
        UIPanel::DisablePanel();
        Write("Disable");
    }
    // Writes without calling a base step, so an "Update" entry shows that the call arrived and
    // nothing more.
    void OnUpdate() override { Write("Update"); }

    GameStateMachine* seenMachine = nullptr;
    GameConfig* seenConfig = nullptr;

protected:
    void Write(const std::string& what) { journal_.push_back(what + " " + tag_); }

private:
    // A reference to the fixture's journal: all panels of a canvas append to the same list, which
    // keeps their calls in relative order.
    Journal& journal_;
    std::string tag_;
};

class PanelA : public RecordingPanel {
public:
    explicit PanelA(Journal& j) : RecordingPanel(j, "A") {}
};
class PanelB : public RecordingPanel {
public:
    explicit PanelB(Journal& j) : RecordingPanel(j, "B") {}
};
// Reaches an earlier panel while it is initialised.
class PanelC : public RecordingPanel {
public:
    explicit PanelC(Journal& j) : RecordingPanel(j, "C") {}
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override {
        RecordingPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
        // Succeeds because A stands before C in the canvas and is already in the registry when C
        // is initialised.
        earlier = &ui.GetPanel<PanelA>();
    }
    PanelA* earlier = nullptr;
};
// Reaches a panel that stands later in the canvas: its initialisation fails.
class PanelEarlyReach : public RecordingPanel {
public:
    explicit PanelEarlyReach(Journal& j) : RecordingPanel(j, "Early") {}
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override {
        RecordingPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
        // In the "Early" canvas B comes after this panel and is not registered yet, so the lookup
        // throws std::out_of_range through InitPanel. The result is dropped because the throw is
        // the point.
        ui.GetPanel<PanelB>();
    }
};
// Serves as a lookup type that no canvas here contains.
class NeverRegistered : public UIPanel {};

class ShellMainUI : public ::testing::Test {
protected:
    void SetUp() override {
        config = std::make_shared<GameConfig>();
        // Canvas: A (shown) with B (hidden) under it, then C (shown).
        canvasTemplate = runtime.RegisterTemplate("TestCanvas", [this]() -> engine::GameObject& {
            engine::GameObject& root = engine::GameObject::Create("TestCanvas");
            root.AddComponent<engine::Canvas>(engine::RenderMode::ScreenSpaceCamera);
            engine::GameObject& a = engine::GameObject::Create("A", &root.transform());
            a.AddComponent<PanelA>(journal);
            // B hangs under A and not under the root, so the order A, B, C proves a depth-first
            // walk. A level-by-level walk would give A, C, B.
            engine::GameObject& b = engine::GameObject::Create("B", &a.transform());
            b.AddComponent<PanelB>(journal);
            // Gives the tests a panel that is registered, initialised and updated although it is
            // hidden.
            b.SetActive(false);
            engine::GameObject::Create("C", &root.transform()).AddComponent<PanelC>(journal);
            return root;
        });
        engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        auto cameras = std::make_shared<CameraService>();
        cameras->CurrentCamera(camera);
        // The game canvas gets its camera through this service, so it has to be in the container
        // before a test calls InitGameCanvas.
        ServiceContainer::Instance().Set<CameraService>(cameras);
    }

    // Creates the UI root first because the state machine takes its address, then hands the
    // machine to InitUI. The game canvas is left to the test. A second call replaces the machine
    // and destroys the one the earlier UI was given, so a test should be done with the first UI by
    // then. The asset provider is null, as the panels here just pass it on.
    MainUI& MakeUI(engine::Template canvas, engine::Template debugCanvas = {},
                   engine::Handle<engine::GameObject> menu = {}) {
        MainUI& made = engine::GameObject::Create("MainUI").AddComponent<MainUI>(canvas, debugCanvas, menu);
        machine = std::make_unique<GameStateMachine>(nullptr, &made, config, session.dataFolder());
        made.InitUI(*machine, nullptr, config);
        return made;
    }

    engine::Session session;  // fresh preferences and services, ended after the runtime
    engine::Runtime runtime;
    Journal journal;
    engine::Template canvasTemplate;
    engine::Camera* camera = nullptr;
    std::shared_ptr<GameConfig> config;
    // Declared last and therefore destroyed first, while the config, the runtime and the session
    // still exist.
    std::unique_ptr<GameStateMachine> machine;
};

TEST_F(ShellMainUI, PanelsAreRegisteredInHierarchyOrderAndEachIsInitialisedRightAfterItsRegistration) {
    MainUI& ui = MakeUI(canvasTemplate);
    ui.InitGameCanvas();

    EXPECT_EQ(journal, (Journal{"Init A", "Init B", "Init C"}));
    const std::vector<UIPanel*> panels = ui.Panels();
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0], &ui.GetPanel<PanelA>());
    EXPECT_EQ(panels[1], &ui.GetPanel<PanelB>());
    EXPECT_EQ(panels[2], &ui.GetPanel<PanelC>());
    // C found A during its own initialisation, so registration and initialisation alternate panel
    // by panel. The failing reach for a later panel in PanelEarlyReach shows the other half.
    EXPECT_EQ(ui.GetPanel<PanelC>().earlier, &ui.GetPanel<PanelA>());
    EXPECT_EQ(ui.GetPanel<PanelB>().seenMachine, machine.get());
    EXPECT_EQ(ui.GetPanel<PanelB>().seenConfig, config.get());
    // The three calls that address a panel by type fail alike when the type is not in the
    // registry.
    EXPECT_THROW(ui.GetPanel<NeverRegistered>(), std::out_of_range);
    EXPECT_THROW(ui.EnablePanel<NeverRegistered>(true), std::out_of_range);
    EXPECT_THROW(ui.DisablePanel<NeverRegistered>(), std::out_of_range);
}

TEST_F(ShellMainUI, TheGameCanvasIsDrawnByTheServicesCameraAndReplacesTheMenuCanvasAndTheRegistry) {
    engine::GameObject& menu = engine::GameObject::Create("Menu");
    MainUI& ui = MakeUI(canvasTemplate, {}, menu.GetHandle());
    EXPECT_EQ(ui.ActiveCanvas(), nullptr);

    ui.InitGameCanvas();
    engine::Canvas* first = ui.ActiveCanvas();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->worldCamera(), camera);
    EXPECT_FLOAT_EQ(first->planeDistance(), 5.0f);
    // No frame has run since the call, so the test asks whether destruction was requested and not
    // whether the object is gone.
    EXPECT_TRUE(menu.IsDestroyRequested());

    // Each call makes a new canvas whose panels replace the registry's contents.
    PanelA& oldA = ui.GetPanel<PanelA>();
    ui.InitGameCanvas();
    EXPECT_NE(ui.ActiveCanvas(), first);
    // Just the address of the first A is compared; the old panel itself is not read again.
    EXPECT_NE(&ui.GetPanel<PanelA>(), &oldA);
    // Three and not six: the first canvas's panels have left the registry.
    EXPECT_EQ(ui.Panels().size(), 3u);

    // Flips the active flag of the canvas object. ActiveCanvas still returns the canvas while it
    // is hidden, which lets the second call bring it back.
    ui.SwitchUI();
    EXPECT_FALSE(ui.ActiveCanvas()->gameObject().activeSelf());
    ui.SwitchUI();
    EXPECT_TRUE(ui.ActiveCanvas()->gameObject().activeSelf());
}

TEST_F(ShellMainUI, UpdatePanelsReachesEveryPanelShownOrNotAndDisableAllOnlyTheShownOnes) {
    MainUI& ui = MakeUI(canvasTemplate);
    ui.InitGameCanvas();
    journal.clear();

    ui.UpdatePanels();
    // B is hidden and still gets its step, so the calls follow the registry and not the active
    // flags.
    EXPECT_EQ(journal, (Journal{"Update A", "Update B", "Update C"}));
    journal.clear();

    // B is hidden: it is not disabled again.
    ui.DisableAllPanels();
    EXPECT_EQ(journal, (Journal{"Disable A", "Disable C"}));
    journal.clear();
    // All three are hidden now, and the updates go on unchanged.
    ui.UpdatePanels();
    EXPECT_EQ(journal, (Journal{"Update A", "Update B", "Update C"}));
}

TEST_F(ShellMainUI, EnablePanelHidesTheShownPanelsFirstOnlyWhenAsked) {
    MainUI& ui = MakeUI(canvasTemplate);
    ui.InitGameCanvas();
    journal.clear();

    ui.EnablePanel<PanelB>(false);
    // With false, A and C stay as they are, so no "Disable" entry appears.
    EXPECT_EQ(journal, (Journal{"Enable B"}));
    EXPECT_TRUE(ui.GetPanel<PanelB>().gameObject().activeSelf());
    journal.clear();

    ui.EnablePanel<PanelB>(true);
    // The hiding pass runs in registry order and includes the target itself: B was shown by the
    // step before, so it is disabled and then enabled again. It is not skipped although its parent
    // A was hidden just before it.
    EXPECT_EQ(journal, (Journal{"Disable A", "Disable B", "Disable C", "Enable B"}));
    EXPECT_FALSE(ui.GetPanel<PanelA>().gameObject().activeSelf());
    // activeSelf reads the object's own flag, so B counts as enabled while its parent A stays
    // hidden.
    EXPECT_TRUE(ui.GetPanel<PanelB>().gameObject().activeSelf());
    journal.clear();

    ui.DisablePanel<PanelB>();
    EXPECT_EQ(journal, (Journal{"Disable B"}));
}

TEST_F(ShellMainUI, EnableWithDelayWaitsScaledSecondsOnTheUIRootWhileThePanelIsHidden) {
    MainUI& ui = MakeUI(canvasTemplate);
    ui.InitGameCanvas();
    PanelC& c = ui.GetPanel<PanelC>();
    // C starts shown, so it is hidden first; the wait then has to run although the panel's own
    // object is inactive.
    c.DisablePanel();
    journal.clear();

    c.EnableWithDelay(0.5f);
    runtime.RunFrames(20, kFrame);  // 1/3 s
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(c.gameObject().activeSelf());
    // 20 + 12 frames are 32/60, about 0.533 s, which is just past the 0.5 s delay.
    runtime.RunFrames(12, kFrame);  // past 0.5 s
    EXPECT_EQ(journal, (Journal{"Enable C"}));
    EXPECT_TRUE(c.gameObject().activeSelf());

    // A panel destroyed during the wait is left alone.
    c.DisablePanel();
    c.EnableWithDelay(0.1f);
    engine::Destroy(c.gameObject());
    journal.clear();
    // 12 frames are 0.2 s, twice the delay, so an "Enable C" entry would have appeared by now. The
    // journal was cleared after DisablePanel had written its own entry.
    runtime.RunFrames(12, kFrame);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ShellMainUI, ASecondPanelOfOneTypeOrAReachForALaterPanelFailsTheRegistration) {
    const engine::Template twice = runtime.RegisterTemplate("Twice", [this]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create("Twice");
        root.AddComponent<engine::Canvas>();
        engine::GameObject::Create("A1", &root.transform()).AddComponent<PanelA>(journal);
        engine::GameObject::Create("A2", &root.transform()).AddComponent<PanelA>(journal);
        return root;
    });
    MainUI& ui = MakeUI(twice);
    // std::out_of_range derives from std::logic_error, so this check would accept either; the one
    // for the early reach below demands the narrower type.
    EXPECT_THROW(ui.InitGameCanvas(), std::logic_error);
    // The second A is refused before its InitPanel runs, which leaves the first one's entry alone.
    EXPECT_EQ(journal, (Journal{"Init A"}));

    const engine::Template early = runtime.RegisterTemplate("Early", [this]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create("Early");
        root.AddComponent<engine::Canvas>();
        engine::GameObject::Create("E", &root.transform()).AddComponent<PanelEarlyReach>(journal);
        engine::GameObject::Create("B", &root.transform()).AddComponent<PanelB>(journal);
        return root;
    });
    MainUI& other = MakeUI(early);
    EXPECT_THROW(other.InitGameCanvas(), std::out_of_range);
}

TEST_F(ShellMainUI, TheDebugFlagMakesTheDebugCanvasUnderTheUIRoot) {
    const engine::Template debugCanvas = runtime.RegisterTemplate(
        "Debug", []() -> engine::GameObject& { return engine::GameObject::Create("DebugCanvas"); });
    MainUI& plain = MakeUI(canvasTemplate, debugCanvas);
    EXPECT_EQ(plain.DebugCanvas(), nullptr);

    // Set before the second UI is made, because the flag takes effect while MakeUI runs. Neither
    // UI calls InitGameCanvas, so the debug canvas does not depend on the game canvas.
    engine::PlayerPrefs::SetInt("UseDebug", 1);
    MainUI& debug = MakeUI(canvasTemplate, debugCanvas);
    ASSERT_NE(debug.DebugCanvas(), nullptr);
    EXPECT_EQ(debug.DebugCanvas()->parent(), &debug.gameObject());
}

}  // namespace
