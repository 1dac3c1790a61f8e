/*
 * Runs four analytics adapters, for AppMetrica, AppsFlyer, GameAnalytics and Facebook, under an
 * AnalyticsManager against scripted local clients, and checks the client calls, log lines and
 * journal entries that result. The fixture sets the AppsFlyer and Facebook clients as the current
 * ones, while AppMetrica and GameAnalytics get theirs from factories, so a test has to script a
 * client or swap a factory before it calls Start. Start loads the settings, builds the adapters,
 * subscribes to the manager's report and then initializes the manager. From there the tests send
 * events through the manager's fan-out or through one adapter and read the outcome back from the
 * clients, the log and the journal.
 */
#include "OttaroTestSupport.h"

#include "clients/GameAnalytics.h"
#include "ottaro/analytics/AnalyticsAdsService.h"
#include "ottaro/analytics/AnalyticsManager.h"
#include "ottaro/analytics/AnalyticsManagerSettings.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsAds.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsService.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsAds.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsService.h"
#include "ottaro/core/data/AdActionParamsRecord.h"
#include "ottaro/facebook/FacebookAnalytics.h"
#include "ottaro/gameanalytics/GameAnalyticsService.h"

#include <fstream>
#include <sstream>

namespace adapters_test {

using namespace OttaroSDK;
using namespace OttaroSDK::Module;
using clients::AnswerMode;
using clients::EventParameters;
using Core::InitializationStatus;
using Core::Data::Analytics::IAnalytics;

// Text that stands where deployment keys would be; it must never show up in a log line or a file.
constexpr const char* kPlaceholderKey = "placeholder-not-a-key";

// The level is spliced into the JSON as it stands, with no escaping, so it must hold no quotes or
// backslashes. The two flags become bare true or false and are read as booleans. With the defaults
// only AppLovin is on, which is why the start-up test expects GameAnalytics to subscribe to the
// MAX impressions alone.
std::string SettingsWith(std::string_view logLevel, bool ironSource = false, bool appLovin = true) {
    return std::string(R"({"_loggingSettings": {"_releaseBuildLogLevel": ")") + std::string(logLevel) + R"("},
        "_analyticsSettings": {"_isAppMetricaEnabled": true, "_isAppsFlyerEnabled": true,
                               "_isGameAnalyticsEnabled": true, "_isFacebookEnabled": true},
        "_advertisingSettings": {"_isIronSourceEnabled": )" +
           (ironSource ? "true" : "false") + R"(, "_isAppLovinEnabled": )" + (appLovin ? "true" : "false") +
           R"(},
        "_appMetricaSettings": {"_appMetricaApiKey": ")" +
           kPlaceholderKey + R"("},
        "_appsFlyerSettings": {"_appsFlyerAndroidDevKey": ")" +
           kPlaceholderKey + R"(", "_iosAppId": "ios-app"}})";
}

// The clients are declared before the manager and the adapters, so they are destroyed after them.
// The factories capture this and look the client member up when they are called.
class AdaptersTest : public ottaro_test::PackageTest {
protected:
    void SetUp() override {
        // The package's own set-up comes first, then the clients are made current. MakeAdapters
        // passes none of these three clients on, so setting them here is what lets a test see the
        // calls the adapters make.
        PackageTest::SetUp();
        clients::AppsFlyer::SetCurrent(appsFlyer_);
        clients::AppsFlyerAdRevenue::SetCurrent(revenue_);
        clients::Facebook::SetCurrent(facebook_);
    }

    // Builds the four adapters as their registration functions do, in the registration order.
    void MakeAdapters(const Settings& s) {
        // AppMetrica and AppsFlyer share this one fan-out, so a single level report sent to the
        // manager's service can reach both.
        const auto fanOut = manager_.AnalyticsGameService();
        appMetrica_ = std::make_shared<AppMetricaSDK::AppMetricaAnalyticsService>();
        // The lambda calls the factory member when it is invoked instead of copying it now, so the
        // factory a test has put in place by then is the one that answers.
        appMetrica_->SetUpNecessaryParameters(s.AppMetricaSettings(), manager_.AnalyticsAdsService(), fanOut,
                                              [this] { return appMetricaFactory_(); });
        appsFlyerService_ = std::make_shared<AppsFlyerSDK::Analytics::AppsFlyerAnalyticsService>();
        appsFlyerService_->SetUpNecessaryParameters(s.AppsFlyerSettings(), manager_.AnalyticsAdsService(),
                                                    fanOut, {});
        // GameAnalytics and Facebook receive neither the fan-out nor the ads service, so level
        // reports and ad events have no path to them here.
        gameAnalytics_ = std::make_shared<GameAnalyticsSDK::GameAnalyticsService>();
        gameAnalytics_->SetUpNecessaryParameters(s.AnalyticsSettings(), s.GameAnalyticsSettings(),
                                                 s.AdvertisingSettings(),
                                                 [this] { return gameAnalyticsFactory_(); });
        facebookService_ = std::make_shared<GameAnalyticsSDK::FacebookAnalytics>();
        facebookService_->SetUpNecessaryParameters(s.AnalyticsSettings(), s.FacebookSDKSettings());
    }

    void Start(std::string_view settingsJson, bool tracking = true) {
        const auto settings = UseSettings(settingsJson);
        MakeAdapters(*settings);
        // The listener has to be in place before Initialize: when all clients answer at once, the
        // report arrives inside that call, and tests read reports_ as soon as Start returns.
        manager_.OnInitialized().Add([this](InitializationStatus status) {
            reports_.push_back(status);
            // The flag is sampled inside the callback, which lets a test prove that the manager
            // already counts as initialized when its listeners are told.
            initializedWhenReported_ = manager_.IsInitialized();
        });
        // The list order differs on purpose from the expected start order of AppMetrica,
        // AppsFlyer, GameAnalytics, Facebook. A manager that simply walked the list would fail the
        // start-up test.
        const Analytics::AnalyticsManagerSettings managerSettings(
            tracking, false,
            std::vector<std::shared_ptr<IAnalytics>>{gameAnalytics_, facebookService_, appsFlyerService_,
                                                     appMetrica_});
        manager_.Initialize(managerSettings);
    }

    // The evidence is the Info lines in the log, so at a stricter level the result is empty even
    // though the services did start.
    std::vector<std::string> StartedServices() const {
        std::vector<std::string> started;
        for (const auto& line : LinesWith("Ottaro:I: Initialize "))
            started.push_back(ottaro_test::Body(line));
        return started;
    }

    // If the file was never written the stream is not open, nothing is copied and the result is an
    // empty string, the same as for an empty file.
    std::string Journal() const {
        std::ifstream in(DataFolder() / "analytics-events.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The fixture keeps its own reference to each client, so the recorded calls stay readable
    // whether or not an adapter took the client.
    std::shared_ptr<clients::LocalAppMetricaClient> metricaClient_ =
        std::make_shared<clients::LocalAppMetricaClient>();
    std::shared_ptr<clients::LocalGameAnalyticsClient> gaClient_ =
        std::make_shared<clients::LocalGameAnalyticsClient>();
    std::shared_ptr<clients::LocalAppsFlyerClient> appsFlyer_ =
        std::make_shared<clients::LocalAppsFlyerClient>();
    std::shared_ptr<clients::LocalAppsFlyerAdRevenueClient> revenue_ =
        std::make_shared<clients::LocalAppsFlyerAdRevenueClient>();
    std::shared_ptr<clients::LocalFacebookClient> facebook_ =
        std::make_shared<clients::LocalFacebookClient>();
    std::function<std::shared_ptr<clients::IAppMetricaClient>()> appMetricaFactory_ = [this] {
        return metricaClient_;
    };
    std::function<std::shared_ptr<clients::IGameAnalyticsClient>()> gameAnalyticsFactory_ = [this] {
        return gaClient_;
    };

    Analytics::AnalyticsManager manager_;
    std::shared_ptr<AppMetricaSDK::AppMetricaAnalyticsService> appMetrica_;
    std::shared_ptr<AppsFlyerSDK::Analytics::AppsFlyerAnalyticsService> appsFlyerService_;
    std::shared_ptr<GameAnalyticsSDK::GameAnalyticsService> gameAnalytics_;
    std::shared_ptr<GameAnalyticsSDK::FacebookAnalytics> facebookService_;
    // A list and not just the last status: comparing it with a one-element list also proves that
    // the manager reported exactly once.
    std::vector<InitializationStatus> reports_;
    bool initializedWhenReported_ = false;
};

TEST_F(AdaptersTest, StartInPriorityOrderAndWaitForFacebooksCallback) {
    // Later holds Facebook's answer back until DeliverPending, so the start has to stop short with
    // that one service outstanding.
    facebook_->Script().SetAnswerMode(AnswerMode::Later);
    Start(SettingsWith("Info"));

    EXPECT_EQ(StartedServices(),
              (std::vector<std::string>{"Initialize AppMetrica", "Initialize AppsFlyer",
                                        "Initialize GameAnalytics", "Initialize Facebook"}));
    EXPECT_FALSE(manager_.IsInitialized());
    EXPECT_TRUE(reports_.empty());
    // Three of the four services have answered already, so 4 - 3 = 1 is left and no report may
    // have gone out.
    EXPECT_EQ(manager_.PendingServiceCount(), 1u);

    facebook_->Script().DeliverPending();
    EXPECT_TRUE(manager_.IsInitialized());
    // One report covers all four services, and it is Success only because each of them succeeded.
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Success}));
    EXPECT_TRUE(initializedWhenReported_);
    EXPECT_EQ(facebook_->ActivationCount(), 1);
    EXPECT_EQ(manager_.AvailableServices().size(), 4u);
    // The lookup is by type and has to return the very instance that was registered, not a copy.
    EXPECT_EQ(manager_.GetService<GameAnalyticsSDK::FacebookAnalytics>(), facebookService_);

    // The clients were started as the adapters say, verbose at the Info level.
    EXPECT_TRUE(metricaClient_->IsActivated());
    EXPECT_TRUE(metricaClient_->LogsEnabled());
    EXPECT_EQ(metricaClient_->ApiKey(), kPlaceholderKey);
    EXPECT_EQ(appsFlyer_->DevKey(), kPlaceholderKey);
    EXPECT_EQ(appsFlyer_->AppId(), "ios-app");
    // The order counts: the debug switch is set before InitSDK, and the conversion answer is
    // recorded after StartSDK.
    EXPECT_EQ(appsFlyer_->Script().Operations(),
              (std::vector<std::string>{"SetIsDebug", "InitSDK", "StartSDK", "OnConversionDataSuccess"}));
    EXPECT_TRUE(appsFlyer_->IsDebug());
    EXPECT_TRUE(revenue_->IsDebug());
    EXPECT_TRUE(revenue_->IsStarted());
    // The log switch comes before Initialize, and the impression subscription waits until the
    // client has said it is initialized.
    EXPECT_EQ(gaClient_->Script().Operations(),
              (std::vector<std::string>{"SetInfoLogBuild", "Initialize", "Initialized",
                                        "SubscribeMaxImpressions"}));
    EXPECT_TRUE(gaClient_->InfoLogBuild());
    EXPECT_TRUE(facebook_->AdvertiserTrackingEnabled());
    EXPECT_TRUE(facebook_->AdvertiserIDCollectionEnabled());

    // No key reaches a log line.
    for (const auto& line : log_.Texts())
        EXPECT_EQ(line.find(kPlaceholderKey), std::string::npos) << line;
}

// The package's log level also decides how talkative the clients are: with Warning each debug or
// verbose switch stays off. The services start all the same, as IsInitialized shows.
TEST_F(AdaptersTest, AtTheWarningLevelTheClientsStartQuietly) {
    Start(SettingsWith("Warning"));
    EXPECT_TRUE(manager_.IsInitialized());
    EXPECT_FALSE(metricaClient_->LogsEnabled());
    EXPECT_FALSE(appsFlyer_->IsDebug());
    EXPECT_FALSE(revenue_->IsDebug());
    EXPECT_FALSE(gaClient_->InfoLogBuild());
    EXPECT_TRUE(StartedServices().empty());  // Info lines are dropped
}

TEST_F(AdaptersTest, LevelReportsReachAppMetricaAndAppsFlyer) {
    Start(SettingsWith("Info"));
    const auto fanOut = manager_.AnalyticsGameService();
    // The level number is put in front of the caller's own parameters, which keep their order: 5
    // with levelID and cameraSetupID becomes level_number, levelID, cameraSetupID.
    fanOut->NotifyLevelStart(5, EventParameters{{"levelID", 5}, {"cameraSetupID", 1}});
    // The flag picks the event: true gives game_complete_level and false gives game_fail_level.
    // With no parameters passed in, level_number is the only one sent.
    fanOut->NotifyLevelCompleted(5, true, std::nullopt);
    fanOut->NotifyLevelCompleted(6, false, std::nullopt);

    const auto events = metricaClient_->SentEvents();
    // An ASSERT is needed because the indexing below would read past the end if fewer events had
    // been sent.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "game_start_level");
    EXPECT_EQ(*events[0].parameters,
              (EventParameters{{"level_number", 5}, {"levelID", 5}, {"cameraSetupID", 1}}));
    EXPECT_EQ(events[1].name, "game_complete_level");
    EXPECT_EQ(events[2].name, "game_fail_level");
    EXPECT_EQ(*events[2].parameters, (EventParameters{{"level_number", 6}}));
    // The buffer is flushed after each event and not once per batch: three events, three flushes.
    EXPECT_EQ(metricaClient_->Script().CountOf("SendEventsBuffer"), 3u);

    // Of the three reports only the won level reaches AppsFlyer. Its number is appended to the
    // event name, so level 5 gives af_level_achieved5, and no values go with it.
    ASSERT_EQ(appsFlyer_->SentEvents().size(), 1u);
    EXPECT_EQ(appsFlyer_->SentEvents()[0].name, "af_level_achieved5");
    EXPECT_TRUE(appsFlyer_->SentEvents()[0].values.empty());

    // The journal holds one JSON object per line in sending order. It lists only the AppMetrica
    // events; the AppsFlyer one leaves no entry.
    EXPECT_EQ(Journal(),
              "{\"event\":\"game_start_level\",\"parameters\":{\"level_number\":5,\"levelID\":5,"
              "\"cameraSetupID\":1}}\n"
              "{\"event\":\"game_complete_level\",\"parameters\":{\"level_number\":5}}\n"
              "{\"event\":\"game_fail_level\",\"parameters\":{\"level_number\":6}}\n");
    EXPECT_EQ(
        LinesWith(
            "Send Event to AppMetrica: game_start_level with parameters: [level_number, 5] [levelID, 5] "
            "[cameraSetupID, 1]")
            .size(),
        1u);
    EXPECT_EQ(LinesWith("Send Event to AppsFlyer: af_level_achieved5").size(), 1u);
}

TEST_F(AdaptersTest, AppMetricaAndAppsFlyerPlugTheirAdWritersInAppMetricaFirst) {
    using Core::Data::Advertising::AdType;
    Start(SettingsWith("Info"));
    // The cast to a reference throws if the manager hands out another type, so a mismatch fails
    // the test here and not further down.
    auto& ads = dynamic_cast<Analytics::AnalyticsAdsService&>(*manager_.AnalyticsAdsService());
    // Both adapters plug in ad writers, but only AppMetrica adds a mediation writer.
    ASSERT_EQ(ads.AnalyticsAdMediations().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<AppMetricaSDK::AppMetricaAnalyticsAdMediations>(
                  ads.AnalyticsAdMediations()[0]),
              nullptr);
    // typeid on the dereferenced pointer gives the type of the object itself and not of the
    // interface, so the names show which adapter each writer came from and in what order they were
    // added.
    const auto writers = [&](AdType type) {
        std::vector<std::string> names;
        for (const auto& writer : ads.AnalyticsAdsOf(type))
            names.push_back(Core::SimpleTypeName(typeid(*writer)));
        return names;
    };
    EXPECT_EQ(writers(AdType::Banner),
              (std::vector<std::string>{"AppMetricaAnalyticsBannerAds", "AppsFlyerAnalyticsAds"}));
    EXPECT_EQ(writers(AdType::Interstitial),
              (std::vector<std::string>{"AppMetricaAnalyticsInterAds", "AppsFlyerAnalyticsAds"}));
    EXPECT_EQ(writers(AdType::RewardedVideo),
              (std::vector<std::string>{"AppMetricaAnalyticsRewardedAds", "AppsFlyerAnalyticsAds"}));
    // One AppsFlyer writer serves the three types.
    EXPECT_EQ(ads.AnalyticsAdsOf(AdType::Banner)[1], ads.AnalyticsAdsOf(AdType::RewardedVideo)[1]);

    // An ad event reaches the AppMetrica client, its line and the journal.
    Core::Data::Advertising::AdActionParams p;
    p.SetMediationName("AppLovin");
    p.SetAdType(AdType::RewardedVideo);
    p.SetPlacement("Summon");
    // The ad type shows only in the event name, ad_reward_try_show, and is not sent as a
    // parameter. The mediation name travels as med.
    ads.SendAdTryShow(p);
    ASSERT_EQ(metricaClient_->SentEvents().size(), 1u);
    EXPECT_EQ(metricaClient_->SentEvents()[0].name, "ad_reward_try_show");
    EXPECT_EQ(Journal(),
              "{\"event\":\"ad_reward_try_show\",\"parameters\":{\"med\":\"AppLovin\",\"num\":1,"
              "\"placement\":\"Summon\"}}\n");
    EXPECT_EQ(
        LinesWith("Send Event to AppMetrica: ad_reward_try_show with parameters: [med, AppLovin] [num, 1] "
                  "[placement, Summon]")
            .size(),
        1u);
}

TEST_F(AdaptersTest, SendingRules) {
    Start(SettingsWith("Info"));
    // A name made of spaces alone counts as empty, like the one below. Both events are dropped
    // before a client is called, so AppMetrica's record still holds just its two start-up calls,
    // without a report or a flush.
    appMetrica_->SendEvent("  ", std::nullopt);
    appsFlyerService_->SendEvent("", EventParameters{{"a", 1}});
    EXPECT_EQ(metricaClient_->Script().Operations(), (std::vector<std::string>{"SetLogs", "Activate"}));
    EXPECT_TRUE(appsFlyer_->SentEvents().empty());

    // AppsFlyer takes text values, so each one is converted: 2.5f becomes 2.5, 3 becomes 3, and
    // true becomes True with a capital letter.
    appsFlyerService_->SendEvent(
        "custom", EventParameters{{"power", 2.5f}, {"count", 3}, {"name", "ATK"}, {"on", true}});
    ASSERT_EQ(appsFlyer_->SentEvents().size(), 1u);
    EXPECT_EQ(appsFlyer_->SentEvents()[0].values,
              (clients::TextParameters{{"power", "2.5"}, {"count", "3"}, {"name", "ATK"}, {"on", "True"}}));
    // Absent parameters turn into an empty map, which is why the level event above carries empty
    // values and no error.
    EXPECT_TRUE(AppsFlyerSDK::Analytics::AppsFlyerAnalyticsService::ConvertProperties(std::nullopt).empty());

    // These two adapters take no custom events. The call logs one error and returns without
    // throwing, so a caller that sends to all of them is not interrupted.
    gameAnalytics_->SendEvent("x", std::nullopt);
    facebookService_->SendEvent("x", std::nullopt);
    EXPECT_EQ(LinesWith("Ottaro:E: GameAnalytics event sending not supported").size(), 1u);
    EXPECT_EQ(LinesWith("Ottaro:E: Facebook Analytics event sending not supported").size(), 1u);
}

TEST_F(AdaptersTest, GameAnalyticsWithoutItsTemplateReportsFailed) {
    // The factory has to be replaced before Start, because the adapter asks for its client while
    // it starts.
    gameAnalyticsFactory_ = [] { return std::shared_ptr<clients::IGameAnalyticsClient>(); };
    Start(SettingsWith("Info"));
    // A single failed service makes the overall report Failed, even though the other three are up.
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
    EXPECT_EQ(LinesWith("Ottaro:E: GameAnalytics doesn't exist").size(), 1u);
    EXPECT_EQ(
        LinesWith(
            "Service OttaroSDK.Module.GameAnalyticsSDK.GameAnalyticsService initialized with status Failed")
            .size(),
        1u);
    // A failed service is left out of the available ones: 4 - 1 = 3, and the lookup by its type
    // then gives null.
    EXPECT_EQ(manager_.AvailableServices().size(), 3u);
    EXPECT_EQ(manager_.GetService<GameAnalyticsSDK::GameAnalyticsService>(), nullptr);
}

TEST_F(AdaptersTest, AppMetricaWithoutItsTemplateFailsAndPlugsInNoWriter) {
    appMetricaFactory_ = [] { return std::shared_ptr<clients::IAppMetricaClient>(); };
    Start(SettingsWith("Info"));
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
    EXPECT_EQ(LinesWith("Ottaro:E: AppMetrica doesn't exist").size(), 1u);
    // Only AppsFlyer's writers are plugged in.
    manager_.AnalyticsGameService()->NotifyLevelStart(1, std::nullopt);
    // The level start above would have become game_start_level in AppMetrica. An untouched client
    // proves that the adapter neither kept a way to it nor joined the fan-out.
    EXPECT_TRUE(metricaClient_->Script().Calls().empty());
    auto& ads = dynamic_cast<Analytics::AnalyticsAdsService&>(*manager_.AnalyticsAdsService());
    EXPECT_TRUE(ads.AnalyticsAdMediations().empty());
    // The one writer left for rewarded videos is the AppsFlyer writer. With AppMetrica running
    // there are two.
    EXPECT_EQ(ads.AnalyticsAdsOf(Core::Data::Advertising::AdType::RewardedVideo).size(), 1u);
}

TEST_F(AdaptersTest, AClientThatFailsToStartCostsOnlyItsService) {
    // FailNext spoils only the next call of that name, so both failures have to be scripted before
    // Start.
    metricaClient_->Script().FailNext("Activate");
    appsFlyer_->Script().FailNext("StartSDK");
    Start(SettingsWith("Info"));
    // Two services fail, yet the manager still sends a single Failed report once all four have
    // finished.
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
    EXPECT_EQ(LinesWith("initialized with status Failed").size(), 2u);
    EXPECT_EQ(LinesWith("Ottaro:I: Initialize ").size(), 4u);  // the later services still started
    // Neither failed service plugged in its level writer.
    manager_.AnalyticsGameService()->NotifyLevelCompleted(5, true, std::nullopt);
    // A won level is the one report that both adapters forward when they are healthy, so a zero
    // count for each means that neither is listening.
    EXPECT_EQ(metricaClient_->Script().CountOf("ReportEvent"), 0u);
    EXPECT_EQ(appsFlyer_->Script().CountOf("SendEvent"), 0u);
}

TEST_F(AdaptersTest, FacebookNotInitialisedFailsButStillSetsItsSwitches) {
    // Tracking is refused as well, so the test can tell the switch being written from the app
    // being activated.
    facebook_->Script().FailNext("Init");
    Start(SettingsWith("Info"), /*tracking=*/false);
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
    EXPECT_EQ(LinesWith("Ottaro:E: Facebook SDK is not initialized").size(), 1u);
    EXPECT_EQ(
        LinesWith(
            "Service OttaroSDK.Module.GameAnalyticsSDK.FacebookAnalytics initialized with status Failed")
            .size(),
        1u);
    // The count shows that the switch really was written after the failed Init; the false value
    // alone could just be the client's starting state. Activation is skipped.
    EXPECT_EQ(facebook_->Script().CountOf("SetAdvertiserTrackingEnabled"), 1u);
    EXPECT_FALSE(facebook_->AdvertiserTrackingEnabled());
    EXPECT_EQ(facebook_->ActivationCount(), 0);
}

TEST_F(AdaptersTest, FacebookWithTrackingRefusedStillStartsWithItsSwitchesOff) {
    // A refusal of tracking is not a failure: both switches go off, the app is still activated and
    // the report is Success.
    Start(SettingsWith("Info"), /*tracking=*/false);
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Success}));
    EXPECT_FALSE(facebook_->AdvertiserTrackingEnabled());
    EXPECT_FALSE(facebook_->AdvertiserIDCollectionEnabled());
    EXPECT_EQ(facebook_->ActivationCount(), 1);
    // The switch can also be changed after the start, without initializing the service again.
    facebookService_->SetFBAdvertiserTracking(true);
    EXPECT_TRUE(facebook_->AdvertiserTrackingEnabled());
}

TEST_F(AdaptersTest, FacebookActivationErrorInItsLateCallbackStillEndsInAReport) {
    facebook_->Script().SetAnswerMode(AnswerMode::Later);
    // Activation runs inside the late callback, after Start has returned. The adapter has to turn
    // the error into a Failed result itself: if it escaped through DeliverPending, the manager
    // would get no answer and its report would not come.
    facebook_->Script().FailNext("ActivateApp");
    Start(SettingsWith("Info"));
    EXPECT_NO_THROW(facebook_->Script().DeliverPending());
    EXPECT_EQ(reports_, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
}

TEST_F(AdaptersTest, AFacebookCallbackAfterItsServiceIsGoneDoesNothing) {
    facebook_->Script().SetAnswerMode(AnswerMode::Later);
    {
        UseSettings();
        // The inner block holds the test's only reference, so the service goes away while
        // Facebook's answer is still pending. The callback must notice this and return; an
        // activation count of 0 shows that it did not carry on with the start.
        auto service = std::make_shared<GameAnalyticsSDK::FacebookAnalytics>();
        service->Initialize(true);
    }
    EXPECT_NO_THROW(facebook_->Script().DeliverPending());
    EXPECT_EQ(facebook_->ActivationCount(), 0);
}

// Each case turns the two mediations on or off and names the subscriptions expected. With both on,
// IronSource comes before MAX; with both off, there are none.
TEST_F(AdaptersTest, GameAnalyticsSubscribesTheMediationsThatAreOn) {
    struct Case {
        bool ironSource, appLovin;
        std::vector<std::string> subscriptions;
    };
    const Case cases[] = {
        {false, true, {"SubscribeMaxImpressions"}},
        {true, false, {"SubscribeIronSourceImpressions"}},
        {true, true, {"SubscribeIronSourceImpressions", "SubscribeMaxImpressions"}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        const auto settings = UseSettings(SettingsWith("Info", c.ironSource, c.appLovin));
        // A new client for each case, because a client keeps its record of calls and those of the
        // previous case would be counted again.
        auto client = std::make_shared<clients::LocalGameAnalyticsClient>();
        // The service is initialized directly, without the manager, as only its own calls to the
        // client matter here.
        GameAnalyticsSDK::GameAnalyticsService service;
        service.SetUpNecessaryParameters(settings->AnalyticsSettings(), settings->GameAnalyticsSettings(),
                                         settings->AdvertisingSettings(), [client] { return client; });
        service.Initialize(true);
        std::vector<std::string> subscriptions;
        // rfind with position 0 is a starts-with test. It drops the other start-up calls, such as
        // SetInfoLogBuild and Initialize, and keeps the subscriptions in order.
        for (const auto& op : client->Script().Operations())
            if (op.rfind("Subscribe", 0) == 0)
                subscriptions.push_back(op);
        EXPECT_EQ(subscriptions, c.subscriptions);
    }
}

}  // namespace adapters_test
