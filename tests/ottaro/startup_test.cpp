/*
 * Runs the SDK's start-up from boot to the OnInitialized raise and checks what a game can observe:
 * log lines, service states, client objects and sent events. A test usually installs settings,
 * boots the facade and then steps frames, because registration and start-up happen inside those
 * frames. Listeners and scripted client answers must therefore be in place before the frames that
 * trigger them. The remaining cases cover failed start-up, a duplicate facade, scene loads with
 * the main-thread queue, and the text form of time spans.
 */
#include "FacadeTestSupport.h"

#include "clients/AppMetricaObject.h"
#include "clients/GameAnalyticsObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "ottaro/advertising/AdvertisingManager.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsService.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsService.h"
#include "ottaro/core/MainThreadDispatcher.h"
#include "ottaro/core/TimeSpanText.h"
#include "ottaro/facebook/FacebookAnalytics.h"
#include "ottaro/gameanalytics/GameAnalyticsService.h"

#include <fstream>
#include <thread>
#include <typeinfo>

namespace startup_test {

using namespace OttaroSDK;
using namespace OttaroSDK::Module;
using clients::AnswerMode;
using clients::EventParameters;
using Core::InitializationStatus;
using ottaro_test::InOrder;

// Both consent steps are switched off and no analytics or advertising section is given, so tests
// using this text expect no active service and a None status from both managers.
constexpr std::string_view kEverythingOff = R"({
    "_loggingSettings": {"_releaseBuildLogLevel": "Info"},
    "_coreSettings": {"_isPrivacyPolicyEnabled": false, "_isAttEnabled": false}})";

class StartupTest : public ottaro_test::FacadeTest {
protected:
    // The base fixture is set up first, so the stored consent lands in the environment it
    // prepares. With the value present the first test can demand that no "Request GDPR" line is
    // logged.
    void SetUp() override {
        FacadeTest::SetUp();
        // Consent given in an earlier run: these runs go straight to the services.
        engine::PlayerPrefs::SetInt("OttaroGDPR", 1);
    }

    // Dereferencing inside typeid yields the type of the object behind the interface, so the names
    // are those of the concrete adapters. SimpleTypeName drops the namespace:
    // GameAnalyticsSDK::FacebookAnalytics is listed as FacebookAnalytics. The order of the active
    // list is kept, which lets a test check registration order as well as membership.
    std::vector<std::string> ActiveServiceTypes() const {
        std::vector<std::string> types;
        for (const auto& service : Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService())
            types.push_back(Core::SimpleTypeName(typeid(*service)));
        return types;
    }
};

TEST_F(StartupTest, RunsTheModulesInOrderAndRaisesOnInitializedOnceAfterTheFlagIsSet) {
    UseSettings(ottaro_test::kEverythingOn);
    Boot();
    // The registration functions run after the scene has loaded, before the facade's first frame.
    EXPECT_TRUE(Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService().empty());
    // This has to be a fatal assertion, because the test dereferences the instance further down.
    ASSERT_NE(Ottaro::Instance(), nullptr);
    EXPECT_FALSE(Ottaro::IsInitialized());

    // A single frame is enough for all four services to be registered, but not relied on for the
    // end of start-up, which gets ten more frames below.
    Frames(1);
    EXPECT_EQ(ActiveServiceTypes(),
              (std::vector<std::string>{"AppMetricaAnalyticsService", "AppsFlyerAnalyticsService",
                                        "GameAnalyticsService", "FacebookAnalytics"}));
    ASSERT_NE(Ottaro::PrivacyPolicyService(), nullptr);
    ASSERT_NE(Ottaro::AttService(), nullptr);
    EXPECT_EQ(Ottaro::GetPrivatePolicyLink(), "https://example.com/privacy");

    Frames(10);
    EXPECT_TRUE(Ottaro::IsInitialized());
    EXPECT_EQ(initializedRaised_, 1);
    EXPECT_TRUE(initializedWhenRaised_);
    EXPECT_FALSE(Ottaro::IsInitializationFailed());
    // Consent steps come before analytics and analytics before advertising; the total time is
    // logged last. Within analytics the services start in the same order in which they were
    // registered.
    EXPECT_TRUE(InOrder(
        Bodies(), {"GDPR initialization time 00:00:00", "ATT initialization time 00:00:00",
                   "Analytics Initialization", "Use Legacy Event System: False", "Initialize AppMetrica",
                   "Initialize AppsFlyer", "Initialize GameAnalytics", "Initialize Facebook",
                   "Analytics initialization time 00:00:00", "Advertising Initialization",
                   "Advertising initialization time 00:00:00", "Ottaro SDK initialization time 00:00:00"}));
    EXPECT_TRUE(LinesWith("Request GDPR").empty());
    EXPECT_EQ(ErrorLineCount(), 0u);

    // Every service started: the started set holds all four, the clients were started with tracking.
    EXPECT_TRUE(Ottaro::AnalyticsManager().IsInitialized());
    EXPECT_NE(Ottaro::AnalyticsManager().GetService<GameAnalyticsSDK::FacebookAnalytics>(), nullptr);
    EXPECT_TRUE(facebook_->AdvertiserTrackingEnabled());
    EXPECT_TRUE(appsFlyer_->IsStarted());
    EXPECT_TRUE(Ottaro::AdvertisingManager().IsInitialized());

    // The client objects were made from their templates under the facade's object.
    engine::GameObject& facade = Ottaro::Instance()->gameObject();
    auto* appMetrica = facade.GetComponentInChildren<clients::AppMetricaObject>();
    ASSERT_NE(appMetrica, nullptr);
    EXPECT_EQ(appMetrica->gameObject().name(), "AppMetrica");
    // Both sides must be the same client. Events sent through the static accessor then reach the
    // client that the component owns and that was activated.
    EXPECT_EQ(clients::AppMetrica::Current(), appMetrica->Client());
    EXPECT_TRUE(appMetrica->Client()->IsActivated());
    auto* gameAnalytics = facade.GetComponentInChildren<clients::GameAnalyticsObject>();
    ASSERT_NE(gameAnalytics, nullptr);
    EXPECT_TRUE(gameAnalytics->Client()->IsInitialized());
    // The facade is the AppsFlyer client's callback receiver.
    EXPECT_EQ(LinesWith("Ottaro:I: AppsFlyer conversion data: ").size(), 1u);
}

// One service whose template lacks the expected component must fail alone, leaving no half-made
// object behind, while start-up still finishes.
TEST_F(StartupTest, AClientTemplateWithoutItsComponentIsRejectedAndItsServiceFails) {
    UseSettings(ottaro_test::kEverythingOn);
    Boot([] {
        // This template is registered before CreateFacadeObject runs. The expected error only
        // appears if the facade's own template registration leaves an existing "AppMetrica" entry
        // in place.
        engine::Runtime::Current().RegisterTemplate(
            "AppMetrica", []() -> engine::GameObject& { return engine::GameObject::Create("AppMetrica"); });
        CreateFacadeObject();
    });
    std::vector<InitializationStatus> analytics;
    // The status event is reached through the ServicesInitializer base, and a reference cast
    // throws std::bad_cast if the manager is not one. The listener is added before any frame runs,
    // since the status is raised during the frames.
    dynamic_cast<Core::ServicesInitializer&>(Ottaro::AnalyticsManager())
        .OnInitialized()
        .Add([&](InitializationStatus s) { analytics.push_back(s); });
    Frames(10);
    EXPECT_EQ(LinesWith("Ottaro:E: [AppMetrica] has no component [AppMetricaObject]").size(), 1u);
    EXPECT_EQ(LinesWith("Ottaro:E: AppMetrica doesn't exist").size(), 1u);
    // Comparing the whole vector checks two things: one failed service turns the combined status
    // into Failed, and that status is raised exactly once.
    EXPECT_EQ(analytics, std::vector<InitializationStatus>{InitializationStatus::Failed});
    // The object built from the rejected template must be gone from the scene, and no client may
    // have become current.
    EXPECT_EQ(engine::GameObject::Find("AppMetrica"), nullptr);
    EXPECT_EQ(clients::AppMetrica::Current(), nullptr);
    EXPECT_EQ(initializedRaised_, 1);
}

TEST_F(StartupTest, WithEverySwitchOffAllStepsStillRunAndBothManagersReportNone) {
    UseSettings(kEverythingOff);
    std::vector<InitializationStatus> analytics;
    std::vector<InitializationStatus> advertising;
    Boot();
    // Both listeners must be added before the first frame, because analytics already reports its
    // status within that frame.
    Ottaro::AdvertisingManager().OnInitialized().Add(
        [&](InitializationStatus s) { advertising.push_back(s); });
    dynamic_cast<Core::ServicesInitializer&>(Ottaro::AnalyticsManager())
        .OnInitialized()
        .Add([&](InitializationStatus s) { analytics.push_back(s); });
    Frames(1);
    // None is distinct from Failed: there was nothing to start, so nothing went wrong, and
    // OnInitialized is still raised.
    EXPECT_EQ(analytics, std::vector<InitializationStatus>{InitializationStatus::None});
    EXPECT_EQ(Ottaro::PrivacyPolicyService(), nullptr);
    EXPECT_EQ(Ottaro::AttService(), nullptr);
    EXPECT_EQ(Ottaro::GetPrivatePolicyLink(), "");
    Frames(5);
    EXPECT_EQ(advertising, std::vector<InitializationStatus>{InitializationStatus::None});
    EXPECT_EQ(initializedRaised_, 1);
    EXPECT_TRUE(InOrder(
        Bodies(), {"GDPR initialization time", "ATT initialization time", "Analytics initialization time",
                   "Advertising initialization time", "Ottaro SDK initialization time"}));
}

TEST_F(StartupTest, OnInitializedWaitsForTheEndOfTheFrameAfterTheAdManager) {
    UseSettings(kEverythingOff);
    Boot();
    int framesBeforeRaise = 0;
    bool adManagerReadyEarlier = false;
    // The limit of 20 frames ends the loop if start-up never completes; the assertion after it
    // then reports the missing raise.
    while (initializedRaised_ == 0 && framesBeforeRaise < 20) {
        // Readiness is sampled before each frame is run, so it reflects only earlier frames. If
        // the manager is ready after frame 2 and the raise comes in frame 3, the sample before
        // frame 3 sets the flag. If both happened in the same frame, the loop would end with the
        // flag still false.
        adManagerReadyEarlier = adManagerReadyEarlier || Ottaro::AdvertisingManager().IsInitialized();
        Frames(1);
        ++framesBeforeRaise;
    }
    ASSERT_EQ(initializedRaised_, 1);
    // The ad manager was ready in an earlier frame than the raise, which came at a frame's end.
    EXPECT_TRUE(adManagerReadyEarlier);
    // Further frames after the raise would expose a second one.
    Frames(30);
    EXPECT_EQ(initializedRaised_, 1);
}

TEST_F(StartupTest, FacebookReportsFromItsCallbackAndStartUpWaitsForIt) {
    UseSettings(ottaro_test::kEverythingOn);
    // The answer mode must be set before Boot, so that the client holds its answer back from the
    // first request on.
    facebook_->Script().SetAnswerMode(AnswerMode::Later);
    Boot();
    // Thirty frames are far more than the ten that suffice when Facebook answers at once, so
    // start-up is seen to wait for the callback and not for a number of frames.
    Frames(30);
    EXPECT_FALSE(Ottaro::IsInitialized());
    EXPECT_FALSE(Ottaro::AnalyticsManager().IsInitialized());
    EXPECT_TRUE(LinesWith("Analytics initialization time").empty());
    EXPECT_EQ(initializedRaised_, 0);

    // Exactly one answer was being held. Delivering it completes the analytics manager inside the
    // call, with no frame in between, while OnInitialized needs further frames.
    EXPECT_EQ(facebook_->Script().DeliverPending(), 1u);
    EXPECT_TRUE(Ottaro::AnalyticsManager().IsInitialized());
    Frames(5);
    EXPECT_EQ(initializedRaised_, 1);
    EXPECT_EQ(facebook_->ActivationCount(), 1);
}

TEST_F(StartupTest, AFailingServiceDoesNotStopStartUp) {
    // Without its template the GameAnalytics adapter reports Failed; start-up goes on.
    UseSettings(ottaro_test::kEverythingOn);
    Boot([] {
        engine::Runtime::Current().RegisterTemplate("AppMetrica", []() -> engine::GameObject& {
            auto& root = engine::GameObject::Create("AppMetrica");
            // This component is what separates the template from the rejected one in the test
            // above, so AppMetrica can be created here.
            root.AddComponent<clients::AppMetricaObject>();
            return root;
        });
        // Without the package templates only the AppMetrica one registered above exists, which
        // leaves GameAnalytics with nothing to create its client object from.
        CreateFacadeObject(/*registerPackageTemplates=*/false);
    });
    std::vector<InitializationStatus> analytics;
    dynamic_cast<Core::ServicesInitializer&>(Ottaro::AnalyticsManager())
        .OnInitialized()
        .Add([&](InitializationStatus s) { analytics.push_back(s); });
    Frames(10);
    EXPECT_EQ(analytics, std::vector<InitializationStatus>{InitializationStatus::Failed});
    EXPECT_EQ(LinesWith("Ottaro:E: [GameAnalytics] with type [GameAnalyticsObject] not found").size(), 1u);
    EXPECT_EQ(LinesWith("Ottaro:E: GameAnalytics doesn't exist").size(), 1u);
    EXPECT_EQ(initializedRaised_, 1);
    // A failed service shows in the analytics status only. The facade's own failure flag is for
    // start-up that cannot finish, as with missing settings.
    EXPECT_FALSE(Ottaro::IsInitializationFailed());
}

TEST_F(StartupTest, LevelReportsReachTheWritersOnceTheirServicesHaveStarted) {
    UseSettings(ottaro_test::kEverythingOn);
    Boot();
    // Before the services have started there is no writer: nothing is sent, nothing fails.
    Ottaro::NotifyLevelStart(1, std::nullopt);
    Frames(10);
    ASSERT_TRUE(Ottaro::IsInitialized());
    // The cast gives null if the current client is of another type, and the assertion below stops
    // the test before it is dereferenced.
    auto appMetrica =
        std::dynamic_pointer_cast<clients::LocalAppMetricaClient>(clients::AppMetrica::Current());
    ASSERT_NE(appMetrica, nullptr);
    EXPECT_TRUE(appMetrica->AcceptedEvents().empty());

    Ottaro::NotifyLevelStart(3, EventParameters{{"levelID", 3}, {"cameraSetupID", 2}});
    for (int level = 1; level <= 25; ++level)
        Ottaro::NotifyLevelCompleted(level, true);
    Ottaro::NotifyLevelCompleted(26, false);

    const auto events = appMetrica->AcceptedEvents();
    // One start, 25 completions and one failure make 27 events, so index 0 is the start, 1 to 25
    // are completions and 26 is the failure.
    ASSERT_EQ(events.size(), 27u);
    EXPECT_EQ(events[0].name, "game_start_level");
    ASSERT_TRUE(events[0].parameters.has_value());
    std::vector<std::string> keys;
    for (const auto& [key, value] : *events[0].parameters)
        keys.push_back(key);
    // The level number is placed ahead of the caller's parameters, which keep the order in which
    // they were passed.
    EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "levelID", "cameraSetupID"}));
    EXPECT_EQ(events[0].parameters->At("level_number"), clients::EventValue(3));
    EXPECT_EQ(events[1].name, "game_complete_level");
    EXPECT_EQ(events[26].name, "game_fail_level");

    std::vector<std::string> appsFlyerNames;
    for (const auto& event : appsFlyer_->SentEvents())
        appsFlyerNames.push_back(event.name);
    // AppsFlyer receives only completions of every fifth level, and only up to 20: level 25 was
    // completed too but sends nothing, and neither the start nor the failure appears.
    EXPECT_EQ(appsFlyerNames, (std::vector<std::string>{"af_level_achieved5", "af_level_achieved10",
                                                        "af_level_achieved15", "af_level_achieved20"}));

    // What the game reported is readable in the data folder, one JSON line per event.
    std::ifstream journal(DataFolder() / "analytics-events.jsonl");
    std::string line;
    std::size_t lines = 0;
    while (std::getline(journal, line))
        ++lines;
    // The count equals AppMetrica's. The four AppsFlyer sends add no lines of their own, and the
    // report dropped before start-up is not written either.
    EXPECT_EQ(lines, 27u);
}

// No settings are installed before Boot. The error must name the missing resource both in the log
// and through InitializationError, and be logged once, not again in each frame.
TEST_F(StartupTest, MissingSettingsEndStartUpFailedWithOneErrorLine) {
    Boot();
    Frames(10);
    EXPECT_FALSE(Ottaro::IsInitialized());
    EXPECT_TRUE(Ottaro::IsInitializationFailed());
    EXPECT_EQ(initializedRaised_, 0);
    ASSERT_EQ(ErrorLineCount(), 1u);
    const auto lines = LinesWith("Ottaro:E: Ottaro SDK initialization failed: ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Ottaro/OttaroSDKSettings"), std::string::npos);
    EXPECT_NE(Ottaro::InitializationError().find("Ottaro/OttaroSDKSettings"), std::string::npos);
    EXPECT_TRUE(Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService().empty());
}

TEST_F(StartupTest, AnInvalidSettingsFileEndsStartUpFailedNamingTheField) {
    std::filesystem::create_directories(content_.path() / "Ottaro");
    // The field holds a string where a boolean is expected. The unnamed stream is destroyed at the
    // end of this statement, so the file is flushed and closed before Boot reads it.
    std::ofstream(content_.path() / "Ottaro" / "OttaroSDKSettings.json")
        << R"({"_coreSettings": {"_isAttEnabled": "yes"}})";
    Boot();
    Frames(5);
    EXPECT_TRUE(Ottaro::IsInitializationFailed());
    EXPECT_EQ(initializedRaised_, 0);
    ASSERT_EQ(ErrorLineCount(), 1u);
    EXPECT_EQ(LinesWith("_isAttEnabled").size(), 1u);
}

TEST_F(StartupTest, ASecondFacadeDestroysItselfAndStartUpRunsOnce) {
    UseSettings(kEverythingOff);
    Boot([] {
        CreateFacadeObject();
        // The second facade is added during the same boot, while the first is already in place, so
        // the first must win and the newcomer must remove itself.
        engine::GameObject::Create("Another").AddComponent<Ottaro>();
    });
    Ottaro* first = Ottaro::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Ottaro");
    Frames(10);
    EXPECT_EQ(Ottaro::Instance(), first);
    // Counted after the frames have run, when the destroyed component must no longer be found.
    EXPECT_EQ(engine::FindObjectsOfType<Ottaro>().size(), 1u);
    EXPECT_EQ(LinesWith("Ottaro:W: A second Ottaro facade on \"Another\" destroyed itself").size(), 1u);
    EXPECT_EQ(LinesWith("Analytics Initialization").size(), 1u);
    EXPECT_EQ(initializedRaised_, 1);

    // Asking for the facade object again answers the living one.
    EXPECT_EQ(&CreateFacadeObject(), &first->gameObject());
}

TEST_F(StartupTest, TheFacadeSurvivesSceneLoadsAndDrainsItsMainThreadQueueEveryFrame) {
    UseSettings(kEverythingOff);
    Boot();
    runtime().RegisterScene("Game", [] { engine::GameObject::Create("Level"); });
    Frames(1);
    runtime().LoadScene("Game");
    Frames(1);
    ASSERT_NE(Ottaro::Instance(), nullptr);
    Core::MainThreadDispatcher* dispatcher = Ottaro::MainThreadDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    // The dispatcher sits on the facade's own object, so whatever keeps that object alive across
    // scene loads keeps the queue alive as well.
    EXPECT_EQ(&dispatcher->gameObject(), &Ottaro::Instance()->gameObject());

    // The vector needs no lock: the worker only enqueues, and the queued actions write to it later
    // on the thread that runs the frames.
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            dispatcher->Enqueue([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // Joining first guarantees that all three actions are queued before the checks. The vector is
    // still empty then, which shows that Enqueue does not run an action itself.
    worker.join();
    EXPECT_TRUE(ranOn.empty());
    Frames(1);
    ASSERT_EQ(ranOn.size(), 3u);
    // The actions ran on the test's own thread, the one that steps the frames, and a single frame
    // emptied the whole queue.
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
    EXPECT_EQ(dispatcher->Pending(), 0u);
    Frames(10);
    EXPECT_EQ(initializedRaised_, 1);
}

TEST(TimeSpanText, IsTheConstantTimeSpanForm) {
    using std::chrono::microseconds;
    // The fraction is left out when zero and otherwise has seven digits, one more than
    // microseconds need, so 45 microseconds become .0000450. Days appear only when there are any:
    // 26 hours give "1.02:", one day and two hours.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "00:00:00"},
        {1, "00:00:00.0000010"},
        {1500000, "00:00:01.5000000"},
        {(3600LL + 2 * 60 + 3) * 1000000 + 45, "01:02:03.0000450"},
        {(26LL * 3600 + 3 * 60 + 4) * 1000000, "1.02:03:04"},
        {-1500000, "-00:00:01.5000000"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(Core::FormatTimeSpan(microseconds(count)), text) << count;
    // The smallest 64-bit value has no positive counterpart, so a formatter that simply negates
    // its input would overflow. Only the sign is checked here.
    EXPECT_EQ(Core::FormatTimeSpan(microseconds(INT64_MIN)).substr(0, 1), "-");
}

}  // namespace startup_test
