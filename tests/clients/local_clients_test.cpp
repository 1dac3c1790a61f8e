#include "clients/AppMetrica.h"
#include "clients/AppsFlyer.h"
#include "clients/AppsFlyerAdRevenue.h"
#include "clients/Facebook.h"
#include "clients/GameAnalytics.h"

#include "ClientsTestTempDir.h"
#include "engine/platform/Session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using clients::AnswerMode;
using clients::ClientError;
using clients::EventParameters;

// A key-shaped text that must never show up in a record or a file.
constexpr const char* kPlaceholderKey = "placeholder-key-0000";

// Binary mode keeps the line ends as written, so the journal can be compared byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Looks through the text form of each recorded call and stops at the first hit, so it sees just
// what ToString prints.
bool AnyRecordMentions(const clients::ClientScript& script, const std::string& text) {
    for (const auto& call : script.Calls())
        if (call.ToString().find(text) != std::string::npos)
            return true;
    return false;
}

TEST(ClientScript, AnswersAtOnceLaterOrNever) {
    clients::ClientScript script("Test");
    int answered = 0;
    script.Answer([&] { ++answered; });
    EXPECT_EQ(answered, 1);

    script.SetAnswerMode(AnswerMode::Later);
    script.Answer([&] { ++answered; });
    // Adds 10 instead of 1 so that the total tells which answer ran: 2 after one delivery means
    // the older answer went first, and 12 means this one followed.
    script.Answer([&] { answered += 10; });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(script.PendingAnswerCount(), 2u);
    EXPECT_TRUE(script.DeliverNext());
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(script.DeliverPending(), 1u);
    EXPECT_EQ(answered, 12);
    EXPECT_FALSE(script.DeliverNext());

    script.SetAnswerMode(AnswerMode::Never);
    script.Answer([&] { ++answered; });
    // In this mode the answer is counted as dropped and not queued, so the delivery below finds
    // nothing and the total stays 12.
    EXPECT_EQ(script.DroppedAnswerCount(), 1u);
    EXPECT_EQ(script.DeliverPending(), 0u);
    EXPECT_EQ(answered, 12);
}

TEST(ClientScript, FailsOnRequest) {
    clients::ClientScript script("Test");
    // Arms two failures: the first two checks throw and use them up, and the third passes.
    // FailAlways below has no count and holds until StopFailing.
    script.FailNext("Op", 2);
    EXPECT_THROW(script.ThrowIfFailing("Op"), ClientError);
    EXPECT_THROW(script.ThrowIfFailing("Op"), ClientError);
    EXPECT_NO_THROW(script.ThrowIfFailing("Op"));
    script.FailAlways("Other");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(script.ShouldFail("Other"));
    script.StopFailing("Other");
    EXPECT_FALSE(script.ShouldFail("Other"));
}

class AppMetricaStandIn : public ::testing::Test {
protected:
    void SetUp() override { session_.emplace(dir_.path()); }
    std::filesystem::path Journal() const {
        return dir_.path() / std::string(clients::LocalAppMetricaClient::kJournalFileName);
    }
    // Members are destroyed in reverse order, so the session ends before the directory it was
    // opened on goes away. Swapping these two would turn that round.
    clients_test::TempDir dir_;
    std::optional<engine::Session> session_;
};

TEST_F(AppMetricaStandIn, AppendsOneJsonLinePerAcceptedEventInOrder) {
    clients::LocalAppMetricaClient client;
    client.ReportEvent("before_activation", std::nullopt);  // dropped, as the real client does
    client.Activate(kPlaceholderKey);
    client.ReportEvent("game_start_level",
                       EventParameters{{"level_number", 1}, {"levelID", 1}, {"cameraSetupID", 2}});
    client.ReportEvent("StatUpgraded", EventParameters{{"statName", "ATK"}, {"level", 3}});
    client.ReportEvent("no_parameters", std::nullopt);

    EXPECT_EQ(ReadFile(Journal()),
              "{\"event\":\"game_start_level\",\"parameters\":{\"level_number\":1,\"levelID\":1,"
              "\"cameraSetupID\":2}}\n"
              "{\"event\":\"StatUpgraded\",\"parameters\":{\"statName\":\"ATK\",\"level\":3}}\n"
              "{\"event\":\"no_parameters\",\"parameters\":null}\n");

    // A second client appends to the same journal.
    clients::LocalAppMetricaClient second;
    second.Activate(kPlaceholderKey);
    second.ReportEvent("waveStart", EventParameters{{"waveNumber", 0}, {"levelID", 4}});
    EXPECT_NE(ReadFile(Journal()).find("{\"event\":\"waveStart\""), std::string::npos);
    // The first client counts just its own three events: the early one was dropped, and the fourth
    // journal line came from the second client.
    EXPECT_EQ(client.AcceptedEvents().size(), 3u);
}

TEST_F(AppMetricaStandIn, NeverRecordsOrWritesTheKey) {
    clients::LocalAppMetricaClient client;
    client.SetLogs(true);
    client.Activate(kPlaceholderKey);
    client.ReportEvent("e", std::nullopt);
    EXPECT_EQ(client.ApiKey(), kPlaceholderKey);
    EXPECT_FALSE(AnyRecordMentions(client.Script(), kPlaceholderKey));
    // Index 1 is the activation, since SetLogs was recorded at index 0. The record holds a marker
    // in place of the key, while ApiKey still returns the key itself.
    EXPECT_EQ(client.Script().Calls()[1].arguments, std::vector<std::string>{"<secret>"});
    EXPECT_EQ(ReadFile(Journal()).find(kPlaceholderKey), std::string::npos);
}

TEST_F(AppMetricaStandIn, FailsOnRequestWithoutWriting) {
    clients::LocalAppMetricaClient client;
    client.Script().FailNext("Activate");
    // The failed call leaves the client inactive. It also uses up the one armed failure, so the
    // same call succeeds below.
    EXPECT_THROW(client.Activate(kPlaceholderKey), ClientError);
    EXPECT_FALSE(client.IsActivated());
    client.Activate(kPlaceholderKey);

    client.Script().FailNext("ReportEvent");
    EXPECT_THROW(client.ReportEvent("lost", std::nullopt), ClientError);
    EXPECT_TRUE(client.BufferedEvents().empty());
    // No event was accepted in this test, and activation alone does not create the journal file.
    EXPECT_FALSE(std::filesystem::exists(Journal()));
}

TEST_F(AppMetricaStandIn, FlushSendsBufferedEventsByAnswerMode) {
    clients::LocalAppMetricaClient client;
    client.Activate("");
    client.ReportEvent("a", std::nullopt);
    client.SendEventsBuffer();
    // No answer mode was set, so the flush is answered at once and the event already counts as
    // sent.
    EXPECT_EQ(client.SentEvents().size(), 1u);

    client.Script().SetAnswerMode(AnswerMode::Later);
    client.ReportEvent("b", std::nullopt);
    client.SendEventsBuffer();
    // The flush by itself does not empty the buffer. The event moves to the sent list when the
    // answer is delivered, behind the one sent before; without an answer, as in the last part, it
    // stays buffered.
    EXPECT_EQ(client.BufferedEvents().size(), 1u);
    client.Script().DeliverPending();
    EXPECT_EQ(client.SentEvents().size(), 2u);
    EXPECT_EQ(client.SentEvents()[1].name, "b");

    client.Script().SetAnswerMode(AnswerMode::Never);
    client.ReportEvent("c", std::nullopt);
    client.SendEventsBuffer();
    EXPECT_EQ(client.BufferedEvents().size(), 1u);
}

// Keeps the text of each answer, with successes and failures apart, so a test can count both.
// Tests hold it by shared_ptr and can end its life before an answer arrives.
class Receiver : public clients::IAppsFlyerConversionData {
public:
    void OnConversionDataSuccess(const std::string& data) override { successes.push_back(data); }
    void OnConversionDataFail(const std::string& error) override { failures.push_back(error); }
    std::vector<std::string> successes;
    std::vector<std::string> failures;
};

TEST(AppsFlyerStandIn, AnswersTheReceiverAtOnceLaterNeverOrWithAFailure) {
    struct Case {
        AnswerMode mode;
        bool fail;
        // The success count is taken twice because the Later case changes between the two: 0
        // before the delivery and 1 after it.
        std::size_t successesBeforeDelivery, successesAfter, failuresAfter;
    };
    const Case cases[] = {
        {AnswerMode::AtOnce, false, 1, 1, 0},
        {AnswerMode::Later, false, 0, 1, 0},
        {AnswerMode::Never, false, 0, 0, 0},
        {AnswerMode::AtOnce, true, 0, 0, 1},
    };
    for (const auto& c : cases) {
        auto receiver = std::make_shared<Receiver>();
        clients::LocalAppsFlyerClient client;
        client.Script().SetAnswerMode(c.mode);
        // The failure is armed for the answer, not for StartSDK, so the start itself goes through
        // and the receiver is told of the failure.
        if (c.fail)
            client.Script().FailNext("ConversionData");
        client.InitSDK(kPlaceholderKey, "", receiver);
        client.StartSDK();
        EXPECT_EQ(receiver->successes.size(), c.successesBeforeDelivery);
        client.Script().DeliverPending();
        EXPECT_EQ(receiver->successes.size(), c.successesAfter);
        EXPECT_EQ(receiver->failures.size(), c.failuresAfter);
        EXPECT_FALSE(AnyRecordMentions(client.Script(), kPlaceholderKey));
    }
}

TEST(AppsFlyerStandIn, RecordsCallsInOrderAndSurvivesAGoneReceiver) {
    clients::LocalAppsFlyerClient client;
    EXPECT_THROW(client.StartSDK(), ClientError);  // not initialised
    // Empties the record so that the operation list compared below begins with SetIsDebug,
    // whatever the refused start left behind.
    client.Script().ClearCalls();
    client.Script().SetAnswerMode(AnswerMode::Later);
    {
        auto receiver = std::make_shared<Receiver>();
        client.SetIsDebug(true);
        client.InitSDK("", "", receiver);
        client.StartSDK();
    }
    EXPECT_EQ(client.Script().DeliverPending(), 1u);  // the receiver is gone: nothing to call
    client.SendEvent("af_level_achieved5", clients::TextParameters{});
    // The answer is recorded although no receiver was left to take it. It stands before SendEvent
    // because it was delivered first.
    EXPECT_EQ(client.Script().Operations(),
              (std::vector<std::string>{"SetIsDebug", "InitSDK", "StartSDK", "OnConversionDataSuccess",
                                        "SendEvent"}));
    ASSERT_EQ(client.SentEvents().size(), 1u);
    EXPECT_EQ(client.SentEvents()[0].name, "af_level_achieved5");

    client.Script().FailNext("SendEvent");
    EXPECT_THROW(client.SendEvent("x", {}), ClientError);
    EXPECT_EQ(client.SentEvents().size(), 1u);
}

TEST(AppsFlyerAdRevenueStandIn, KeepsReportsAfterItsStart) {
    clients::LocalAppsFlyerAdRevenueClient connector;
    using Mediation = clients::AppsFlyerAdRevenueMediationNetworkType;
    // A report made before Start raises no error but is not kept, so one report remains out of
    // two.
    connector.LogAdRevenue("early", Mediation::ApplovinMax, 0.5, "USD", std::nullopt);
    connector.Start();
    connector.LogAdRevenue("AppLovin", Mediation::ApplovinMax, 0.25, "USD", std::nullopt);
    ASSERT_EQ(connector.Reports().size(), 1u);
    EXPECT_EQ(connector.Reports()[0].mediationNetwork, Mediation::ApplovinMax);
    // Pins the enumerator's number, so an enumerator inserted ahead of it that shifts the count
    // fails here.
    EXPECT_EQ(static_cast<int>(Mediation::Custom), 12);
    connector.Script().FailNext("Start");
    EXPECT_THROW(connector.Start(), ClientError);
}

TEST(FacebookStandIn, CompletesInitLaterAndCanFail) {
    clients::LocalFacebookClient client;
    client.Script().SetAnswerMode(AnswerMode::Later);
    int completions = 0;
    client.Init([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    // Calling Init is not enough: both the flag and the callback wait for the delivered answer.
    EXPECT_FALSE(client.IsInitialized());
    client.Script().DeliverPending();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(client.IsInitialized());

    clients::LocalFacebookClient failing;
    failing.Script().FailNext("Init");
    failing.Init([&] { ++completions; });
    // A failed Init still calls back, which takes the count from 1 to 2. The callback alone is
    // therefore no sign of success; IsInitialized has to be asked.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(failing.IsInitialized());
}

TEST(GameAnalyticsStandIn, InitialisesByAnswerModeAndRecordsSubscriptions) {
    clients::LocalGameAnalyticsClient client;
    client.Script().SetAnswerMode(AnswerMode::Never);
    client.SetInfoLogBuild(false);
    client.Initialize();
    client.SubscribeMaxImpressions();
    EXPECT_FALSE(client.IsInitialized());
    // The subscription holds although the initialisation was never answered, so it does not depend
    // on that answer.
    EXPECT_TRUE(client.IsSubscribedToMax());
    EXPECT_FALSE(client.IsSubscribedToIronSource());
    EXPECT_EQ(client.Script().Operations(),
              (std::vector<std::string>{"SetInfoLogBuild", "Initialize", "SubscribeMaxImpressions"}));
    client.Script().FailNext("Initialize");
    // Here a failure is thrown to the caller, unlike Facebook's Init, which calls back.
    EXPECT_THROW(client.Initialize(), ClientError);
}

TEST(ClientSlots, LocalClientsAreMadeOnFirstUseAndAppMetricaWaitsForItsObject) {
    // The slot is static and outlives this test. It is emptied first so that Current has to make a
    // client, and again at the end so that later tests do not find the one set here.
    clients::AppsFlyer::ResetCurrent();
    const auto first = clients::AppsFlyer::Current();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(clients::AppsFlyer::Current(), first);
    auto mine = std::make_shared<clients::LocalAppsFlyerClient>();
    clients::AppsFlyer::SetCurrent(mine);
    EXPECT_EQ(clients::AppsFlyer::Current(), mine);
    clients::AppsFlyer::ResetCurrent();

    // This slot makes no client of its own, so callers get null until one is set.
    clients::AppMetrica::ResetCurrent();
    EXPECT_EQ(clients::AppMetrica::Current(), nullptr);
}

}  // namespace
