// The package's debug tools through the UI tree and the input driver: the widget (tap, drag, stored
// position), the panel's views, reset saves behind its confirmation, the availability labels and their shared
// auto-update, the settings view with its masked values, the display widgets and the facade's console.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "OttaroTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ottaro/debug/AdaptersData.h"
#include "ottaro/debug/DebugControls.h"
#include "ottaro/debug/DebugTemplates.h"
#include "ottaro/debug/DebugWidget.h"
#include "ottaro/debug/OttaroDebugPanel.h"
#include "ottaro/debug/SettingsDebugPanels.h"

namespace {

using namespace OttaroSDK;
using Module::Debug::AvailabilityLabel;
using Module::Debug::OttaroDebugPanel;

constexpr float kFrame = 1.0f / 60.0f;

// Owns the runtime and the input driver itself, and leaves their creation to Start so that a test
// can write its settings or resource files first.
class DebugToolsTest : public ottaro_test::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // The auto-update choice and the quit request are static state that outlives a runtime, so
        // both are reset before a test and again after it.
        OttaroDebugPanel::ResetAutoUpdateAdsStatus();
        engine::Application::ClearQuitRequest();
    }
    void TearDown() override {
        // The runtime goes first, so no panel is alive while the shared state is reset and the
        // base class cleans up.
        runtime.reset();
        OttaroDebugPanel::ResetAutoUpdateAdsStatus();
        engine::Application::ClearQuitRequest();
        PackageTest::TearDown();
    }

    void Start() {
        runtime = std::make_unique<engine::Runtime>();
        input = std::make_unique<engine::InputDriver>(*runtime);
        runtime->Step(kFrame);
    }
    void Frames(int n) { runtime->RunFrames(n, kFrame); }

    // Does not filter out panels that are about to be destroyed, so tests step a frame after
    // closing one before they count again.
    std::vector<OttaroDebugPanel*> Panels() const {
        return engine::FindObjectsOfType<OttaroDebugPanel>(true);
    }
    // A node of the only open panel.
    engine::GameObject& PanelNode(const std::string& path) const {
        // Refuses to guess between copies: with no panel, or with a second one still open, it
        // throws and reports the number found instead of reading a node from the wrong panel.
        const std::vector<OttaroDebugPanel*> panels = Panels();
        if (panels.size() != 1)
            throw std::logic_error("expected one panel, found " + std::to_string(panels.size()));
        engine::Transform* node = panels[0]->transform().Find(path);
        if (node == nullptr)
            throw std::logic_error("no node " + path);
        return node->gameObject();
    }
    // Opens a panel by a tap on a new widget.
    OttaroDebugPanel& OpenPanel() {
        // Each call adds another widget. If the tap opened nothing, at(0) throws and the test
        // fails here.
        DebugWidget& widget = CreateDebugWidget();
        runtime->Step(kFrame);
        input->Click(widget);
        runtime->Step(kFrame);
        return *Panels().at(0);
    }

    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::InputDriver> input;
};

TEST_F(DebugToolsTest, ATapOpensOnePanelPerTapADragMovesTheWidgetAndItsPlaceSurvivesARestart) {
    Start();
    DebugWidget& widget = CreateDebugWidget();
    runtime->Step(kFrame);
    EXPECT_EQ(widget.Panel()->anchoredPosition(), glm::vec2(440.0f, 300.0f)) << "the default place";
    // The default place is not written to the preferences; a stored position appears only after
    // the drag below.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DebugWidget::POSITION_X));

    // Each tap opens one copy; the open panel lies over the widget until it is closed.
    for (int tap = 0; tap < 2; ++tap) {
        input->Click(widget);
        runtime->Step(kFrame);
        ASSERT_EQ(Panels().size(), 1u) << "one panel per tap";
        // Click returns nullptr when the target did not get the press, here because the panel
        // opened by the first click lies on top.
        EXPECT_EQ(input->Click(widget), nullptr) << "the panel's backdrop takes the press";
        input->Click(PanelNode("Window/CloseButton"));
        runtime->Step(kFrame);
        EXPECT_TRUE(Panels().empty());
    }

    // Taken before the drag, to show afterwards that the widget also moved on screen and not just
    // in its stored numbers.
    const glm::vec2 from = input->ScreenPointOf(widget);
    input->Drag(widget, {-300.0f, -200.0f});
    runtime->Step(kFrame);
    EXPECT_TRUE(Panels().empty()) << "a drag opens nothing";
    // From (440, 300) a drag by (-300, -200) should end near (140, 100). One unit of tolerance is
    // allowed here, while the stored values must match the position actually reached.
    const glm::vec2 moved = widget.Panel()->anchoredPosition();
    EXPECT_NEAR(moved.x, 440.0f - 300.0f, 1.0f);
    EXPECT_NEAR(moved.y, 300.0f - 200.0f, 1.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(DebugWidget::POSITION_X), moved.x);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(DebugWidget::POSITION_Y), moved.y);
    EXPECT_NE(input->ScreenPointOf(widget), from);

    // A new widget (the next start) takes the stored place.
    engine::Destroy(widget.gameObject().transform().parent()->gameObject());
    // The step lets the destruction take effect, so the new widget is the only one. The reference
    // to the old widget must not be used after this.
    runtime->Step(kFrame);
    DebugWidget& again = CreateDebugWidget();
    runtime->Step(kFrame);
    EXPECT_EQ(again.Panel()->anchoredPosition(), moved);
}

TEST_F(DebugToolsTest, ThePlacementFollowsTheStoredLevelAndTheTabsShowOneViewAtATime) {
    Start();
    OttaroDebugPanel& panel = OpenPanel();
    EXPECT_EQ(panel.Placement(), "debug_panel_1") << "nothing stored";
    // The same panel answers 1 and then 7, so the level is read when the placement is asked for
    // and not kept from the time of opening.
    engine::PlayerPrefs::SetInt("Ottaro.Level", 7);
    EXPECT_EQ(panel.Placement(), "debug_panel_7");

    // Serves as the list of node names for both the views and their tabs, and fixes the order of
    // the flags that shown returns.
    const std::vector<std::string> views{"Ads", "Settings", "Info", "Console"};
    const auto shown = [&] {
        std::vector<bool> out;
        for (const std::string& view : views)
            out.push_back(PanelNode("Window/Views/" + view).activeSelf());
        return out;
    };
    UseSettings();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    // Collects the tabs that carry the selected sprite into a list rather than stopping at the
    // first, so two marked tabs, or none, would fail the comparison.
    const auto selected = [&] {
        std::vector<std::string> out;
        for (const std::string& view : views) {
            const auto* image = PanelNode("Window/Tabs/" + view).GetComponent<engine::Image>();
            if (image->sprite()->name() == "DebugTabSelected")
                out.push_back(view);
        }
        return out;
    };
    EXPECT_EQ(selected(), (std::vector<std::string>{"Ads"}));
    EXPECT_EQ(engine::EventSystem::Of(*runtime).currentSelectedGameObject(), &PanelNode("Window/Tabs/Ads"))
        << "the ads tab is selected when the panel starts";
    input->Click(PanelNode("Window/Tabs/Info"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(selected(), (std::vector<std::string>{"Info"})) << "the tab bar marks the pressed tab";
    input->Click(PanelNode("Window/Tabs/Console"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    // With four views the indices run from 0 to 3, so 9 matches none of them. The call is accepted
    // without an error.
    panel.OpenView(9);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}))
        << "an index outside the views hides all";
}

TEST_F(DebugToolsTest, ResetSavesAsksFirstThenDeletesEveryPreferenceAndQuits) {
    Start();
    // One value belongs to the package and the other to the game, to show that the reset clears
    // the whole store and not just the package's own keys.
    engine::PlayerPrefs::SetInt("OttaroGDPR", 1);
    engine::PlayerPrefs::SetInt("CurrentLevelID", 4);
    OpenPanel();
    input->Click(PanelNode("Window/Tabs/Info"));
    // The confirmation is one node that is switched on and off, so this reference stays good
    // through both rounds.
    engine::GameObject& confirmation = PanelNode("ResetConfirmation");
    EXPECT_FALSE(confirmation.activeSelf());

    input->Click(PanelNode("Window/Views/Info/ResetSaves"));
    EXPECT_TRUE(confirmation.activeSelf()) << "the first press only asks";
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("OttaroGDPR"));
    input->Click(PanelNode("ResetConfirmation/Cancel"));
    EXPECT_FALSE(confirmation.activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevelID"), 4);
    EXPECT_FALSE(engine::Application::IsQuitRequested());

    // Cancel closed the confirmation, so the question has to be opened again before Confirm can be
    // pressed.
    input->Click(PanelNode("Window/Views/Info/ResetSaves"));
    input->Click(PanelNode("ResetConfirmation/Confirm"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("OttaroGDPR")) << "the consent is asked again at the next start";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CurrentLevelID"));
    // Quitting is only a recorded request here, so the test process goes on; SetUp and TearDown
    // clear it.
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(DebugToolsTest, ALabelFollowsItsCheckerWhileAutoUpdatingAndFreezesWithout) {
    Start();
    OpenPanel();
    AvailabilityLabel& label = *PanelNode("Window/Views/Ads/RewardedVideo").GetComponent<AvailabilityLabel>();
    bool available = false;
    // Replaces the checker the panel gave this label. The lambda refers to the local variable
    // above, so it is valid only inside this test. Initialize asks it straight away, which is why
    // the first state is checked without stepping a frame.
    label.Initialize([&] { return available; }, true);
    const auto view = [&] { return label.Text()->text(); };
    EXPECT_EQ(view(), "not available");
    EXPECT_EQ(label.StatusImage()->color(), AvailabilityLabel::NotAvailableColor);
    // Changing the variable tells the label nothing; it finds out by asking its checker again
    // during the next frame.
    available = true;
    Frames(1);
    EXPECT_EQ(view(), "available");
    EXPECT_EQ(label.StatusImage()->color(), AvailabilityLabel::AvailableColor);

    // The auto-update button freezes every label at its state.
    ToggleButton& toggle = *PanelNode("Window/Views/Ads/AutoUpdate").GetComponent<ToggleButton>();
    EXPECT_TRUE(toggle.IsEnabled());
    input->Click(toggle);
    EXPECT_FALSE(toggle.IsEnabled());
    EXPECT_FALSE(OttaroDebugPanel::AutoUpdateAdsStatus());
    // Changed while the updates are off. The label keeps "available" through two frames and
    // catches up within one frame after the second click.
    available = false;
    Frames(2);
    EXPECT_EQ(view(), "available") << "frozen";
    input->Click(toggle);
    Frames(1);
    EXPECT_EQ(view(), "not available") << "resumed";

    // Without a checker, and without auto-update, the label shows unknown.
    label.Initialize({}, false);
    // Initialize alone brings up the unknown state, again without a frame, and replaces the
    // earlier checker with an empty one.
    EXPECT_EQ(view(), "unknown");
    EXPECT_EQ(label.StatusImage()->color(), AvailabilityLabel::UnknownColor);
}

TEST_F(DebugToolsTest, TheAutoUpdateChoiceLastsAcrossPanelCopies) {
    Start();
    OttaroDebugPanel& first = OpenPanel();
    input->Click(PanelNode("Window/Views/Ads/AutoUpdate"));
    // The first copy must be gone before the second opens, because PanelNode throws when it finds
    // two. The step after closing takes care of that.
    first.ClosePanel();
    runtime->Step(kFrame);
    OpenPanel();
    EXPECT_FALSE(PanelNode("Window/Views/Ads/AutoUpdate").GetComponent<ToggleButton>()->IsEnabled());
    // The new copy takes over the shared choice: both its toggle and its labels start switched
    // off.
    EXPECT_FALSE(PanelNode("Window/Views/Ads/Banner").GetComponent<AvailabilityLabel>()->AutoUpdatingEnabled);
    // A label created while updates are off starts as "unknown"; it does not take over the state
    // the closed copy last showed.
    EXPECT_EQ(PanelNode("Window/Views/Ads/Banner/Text").GetComponent<engine::Label>()->text(), "unknown");
}

TEST(DebugSettingsMasking, KeysShowOnlyWhetherTheyAreSetAndTheirLastFourCharacters) {
    using Module::Debug::MaskedValue;
    EXPECT_EQ(MaskedValue(""), "not set");
    // The last four characters of a four-character key would be the whole key, so nothing of it is
    // shown.
    EXPECT_EQ(MaskedValue("abcd"), "set");
    EXPECT_EQ(MaskedValue("0123456789abcdef"), "set (...cdef)");
    EXPECT_EQ(MaskedValue("0123456789abcdef", true), "set") << "secrets show nothing of themselves";
    // The accented letter takes two bytes in UTF-8, so the tail shown here is four bytes long but
    // three characters, and it starts at the beginning of a letter instead of in its middle.
    EXPECT_EQ(MaskedValue("key-\xC3\xA9t\xC3\xA9xy"), "set (...\xC3\xA9xy)") << "whole characters only";
}

TEST_F(DebugToolsTest, TheSettingsViewShowsFreshPanelsEachTimeWithMaskedKeys) {
    UseSettings(R"({
        "_loggingSettings": {"_releaseBuildLogLevel": "Warning"},
        "_analyticsSettings": {"_isAppMetricaEnabled": true},
        "_appMetricaSettings": {"_appMetricaApiKey": "1234567890-secret-api-key-wxyz"},
        "_gameAnalyticsSettings": {"_androidGameAnalyticsGameKey": "gamekey0001",
                                   "_androidGameAnalyticsSecretKey": "topsecretvalue"},
        "_advertisingSettings": {"_isAppLovinEnabled": true, "_supportedAdModules": ["RewardedVideo"]},
        "appLovinSdkSettings": {"_sdkKey": "sdk-key-abcdefgh-9876",
                                "_adModulesSettings": [{"_adType": "RewardedVideo", "_androidModuleId": "rv-unit-42ab"}]}
    })");
    Start();
    OpenPanel();
    engine::GameObject& view = PanelNode("Window/Views/Settings");
    auto* info = view.GetComponent<Module::Debug::SettingsDebugInfo>();
    input->Click(PanelNode("Window/Tabs/Settings"));
    // The copies are there as soon as the tab is pressed; no frame is needed in between.
    ASSERT_EQ(info->CreatedPanels().size(), 9u);
    std::vector<std::string> rows;
    // Puts the panel's name in front of each row, because the same row text could appear in more
    // than one panel.
    for (const auto& created : info->CreatedPanels()) {
        for (const std::string& row :
             created->GetComponent<Module::Debug::AbstractDebugSettingsPanel>()->RowTexts())
            rows.push_back(created->name() + " | " + row);
    }
    const auto has = [&](const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    EXPECT_TRUE(has("Logging | Log Level: Warning")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(has("Analytics | AppMetrica: on"));
    EXPECT_TRUE(has("Analytics | Facebook: off"));
    EXPECT_TRUE(has("AppMetrica | API Key: set (...wxyz)"));
    EXPECT_TRUE(has("GameAnalytics | Secret Key: set"));
    EXPECT_TRUE(has("AppLovin | SDK Key: set (...9876)"));
    EXPECT_TRUE(has("AppLovin | RewardedVideo: set (...42ab)"));
    EXPECT_TRUE(has("AppLovin | AdMob Android App Id: not set")) << "a block without its AdMob part";
    EXPECT_TRUE(has("Advertising | Rewarded Video: on"));
    EXPECT_TRUE(has("Advertising | Banner: off"));
    // Looks for the readable parts of the keys in all rows. The search is case-sensitive, so the
    // row title "Secret Key" does not match "secret", while a leaked "topsecretvalue" would.
    for (const std::string& row : rows) {
        EXPECT_EQ(row.find("secret"), std::string::npos) << row;
        EXPECT_EQ(row.find("1234567890"), std::string::npos) << row;
    }

    // Closing the view destroys its copies; opening it again makes new ones.
    std::vector<engine::GameObject*> firstCopies;
    for (const auto& created : info->CreatedPanels())
        firstCopies.push_back(created.Get());
    input->Click(PanelNode("Window/Tabs/Ads"));
    // The search below needs a frame for the destroyed copies to disappear.
    runtime->Step(kFrame);
    EXPECT_TRUE(info->CreatedPanels().empty());
    EXPECT_TRUE(engine::FindObjectsOfType<Module::Debug::AbstractDebugSettingsPanel>(true).empty());
    input->Click(PanelNode("Window/Tabs/Settings"));
    ASSERT_EQ(info->CreatedPanels().size(), 9u);
    // Exactly nine in the whole scene means that the second opening made one fresh set and left
    // none of the first behind.
    EXPECT_EQ(engine::FindObjectsOfType<Module::Debug::AbstractDebugSettingsPanel>(true).size(), 9u);
}

TEST_F(DebugToolsTest, TheInfoViewShowsTheVersionsAndTheFrameRateAndHidesTheDevelopmentMarker) {
    UseSettings();
    Start();
    OpenPanel();
    input->Click(PanelNode("Window/Tabs/Info"));
    const auto text = [&](const std::string& node) {
        return PanelNode("Window/Views/Info/" + node).GetComponent<engine::Label>()->text();
    };
    EXPECT_EQ(text("SdkVersion"), "Ottaro SDK\n1.12.19");
    EXPECT_EQ(text("AppVersion"), "Version\n" + engine::Application::version());
    EXPECT_EQ(text("EngineVersion"), "Engine Version\n" + engine::Application::engineVersion());
    Frames(2);
    // The expected number is worked out with the same division and truncation instead of being
    // written as 60, so a rounding error in 1/60 cannot make the two differ.
    EXPECT_EQ(text("Fps"), std::to_string(static_cast<int>(1.0f / kFrame))) << "whole frames per second";
    EXPECT_FALSE(PanelNode("Window/Views/Info/DevelopmentBuild").activeSelf());
    // One full-width row per widget, 150 high.
    const engine::RectTransform& info = *PanelNode("Window/Views/Info").GetComponent<engine::RectTransform>();
    const engine::RectTransform& sdk =
        *PanelNode("Window/Views/Info/SdkVersion").GetComponent<engine::RectTransform>();
    // The width is compared with the view's own width, so the check holds for any canvas size; the
    // height is a fixed number.
    EXPECT_FLOAT_EQ(sdk.rect().width, info.rect().width);
    EXPECT_FLOAT_EQ(sdk.rect().height, 150.0f);
}

TEST_F(DebugToolsTest, TheConsoleShowsTheFacadesLastFiveThousandCharactersAndCleans) {
    Start();
    // Logged before any panel exists. The text belongs to the facade, so a console opened later
    // still shows it.
    Ottaro::LogMessage("first");
    OpenPanel();
    input->Click(PanelNode("Window/Tabs/Console"));
    engine::Label& console = *PanelNode("Window/Views/Console/Text").GetComponent<engine::Label>();
    EXPECT_EQ(console.text(), "first\n");
    std::vector<std::string> raised;
    Ottaro::OnLogMessage.Add([&](const std::string& m) { raised.push_back(m); });
    Ottaro::LogMessage("second");
    EXPECT_EQ(console.text(), "first\nsecond\n");
    // Listeners get the bare message; the line break is added only in the stored text.
    EXPECT_EQ(raised, (std::vector<std::string>{"second"}));

    // The log already holds 13 characters ("first" and "second" with their line breaks). With 6000
    // more and a line break it would reach 6014, so it is cut to the limit. The line break still
    // at the end shows that the oldest text is what goes.
    Ottaro::LogMessage(std::string(6000, 'x'));
    EXPECT_EQ(Ottaro::LOG().size(), Ottaro::ConsoleLengthLimit);
    EXPECT_EQ(Ottaro::LOG().back(), '\n');
    EXPECT_EQ(console.text(), Ottaro::LOG());

    // Clears the facade's text as well as the label, so a console opened afterwards would start
    // empty too.
    input->Click(PanelNode("Window/Views/Console/Clean"));
    EXPECT_EQ(Ottaro::LOG(), "");
    EXPECT_EQ(console.text(), "");
}

}  // namespace

namespace {

// Adds one more piece of shared state to the base fixture: the adapters list keeps a loaded
// instance, and without a reset on both sides one test's list, or its lack of one, would carry
// over into the next.
class AdaptersListTest : public DebugToolsTest {
protected:
    void SetUp() override {
        DebugToolsTest::SetUp();
        OttaroSDK::Module::AppLovinSDK::AdaptersData::ResetInstance();
    }
    void TearDown() override {
        // Dropped before the base class tears down the runtime, in the reverse order of SetUp.
        OttaroSDK::Module::AppLovinSDK::AdaptersData::ResetInstance();
        DebugToolsTest::TearDown();
    }
    // Needs an open panel, since it presses the settings tab to have the sub-panels created.
    // Returns the rows of the first AppLovin panel found, or an empty list when there is none.
    std::vector<std::string> AppLovinRows() {
        input->Click(PanelNode("Window/Tabs/Settings"));
        for (auto* panel : engine::FindObjectsOfType<Module::AppLovinSDK::AppLovinSettingsDebugPanel>(true))
            return panel->RowTexts();
        return {};
    }
};

TEST_F(AdaptersListTest, TheAppLovinPanelListsTheBuildsAdaptersFromTheirResource) {
    // Written before Start, so the resource is in place when the list is first asked for. The
    // stream is a temporary that closes at the end of the statement, so the file is complete by
    // then.
    std::ofstream(content_.path() / "AdaptersData.json")
        << R"({"Data": [{"Name": "Facebook", "Version": "6.16.0.0"}, {"Name": "Mintegral", "Version": "7.5.1"}]})";
    UseSettings();
    Start();
    OpenPanel();
    const std::vector<std::string> rows = AppLovinRows();
    // The adapters come last in the panel: a heading, then one "name: version" row per entry in
    // the order of the resource. Two adapters and the heading make the three rows compared here.
    const std::vector<std::string> tail(rows.end() - 3, rows.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Adapters", "Facebook: 6.16.0.0", "Mintegral: 7.5.1"}))
        << ::testing::PrintToString(rows);
    // The warning about default values must not appear when the resource was found.
    EXPECT_TRUE(LinesWith("No instance of").empty());
}

TEST_F(AdaptersListTest, WithoutTheResourceTheListIsEmptyAfterOneWarning) {
    UseSettings();
    Start();
    OpenPanel();
    // The heading is still shown, and being the last row it proves that no adapter follows it.
    EXPECT_EQ(AppLovinRows().back(), "Adapters");
    // One warning in total, however often the list is asked for while the panel is built.
    EXPECT_EQ(LinesWith("No instance of AdaptersData found, using default values").size(), 1u);
}

}  // namespace
