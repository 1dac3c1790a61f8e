/*
 * Checks how level starts, wins and losses travel from AnalyticsGameService, the fan-out, through
 * the writers added to it and on to an analytics service. A writer is built with the fan-out and a
 * service, decides whether a level deserves an event and names that event; a recording service at
 * the end keeps the result. The fan-out also stores the last won level in the player preferences,
 * and that value can hold back later events, so the order of calls inside a test matters. The last
 * two tests go through AnalyticsManager and the Ottaro facade.
 */
#include "OttaroTestSupport.h"

#include "ottaro/analytics/AnalyticsManager.h"
#include "ottaro/analytics/AnalyticsManagerSettings.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsGame.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsGame.h"
#include "ottaro/core/InitializableService.h"

#include <climits>

namespace level_analytics_test {

using namespace OttaroSDK;
using namespace OttaroSDK::Module;
using clients::EventParameters;
using clients::EventValue;
using Core::InitializationStatus;
using Core::Data::Analytics::EventProperties;
using Core::Data::Analytics::IAnalytics;

struct SentEvent {
    std::string name;
    EventProperties properties;
};

// An analytics service that keeps what it is asked to send.
class RecordingAnalytics : public Core::InitializableService<IAnalytics> {
public:
    explicit RecordingAnalytics(std::int32_t priority = 0,
                                InitializationStatus status = InitializationStatus::Success)
        : InitializableService(priority), status_(status) {}
    // Answers before returning, so a manager that starts this service has its status by the time
    // its own Initialize ends.
    void Initialize(bool) override { ReportInitialized(status_); }
    void SendEvent(std::string_view eventName, const EventProperties& properties) override {
        // The name arrives as a view that owns nothing, so it is copied into a string that
        // outlives the call.
        sent.push_back(SentEvent{std::string(eventName), properties});
    }
    void Report(InitializationStatus status) { ReportInitialized(status); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : sent)
            names.push_back(e.name);
        return names;
    }
    std::vector<SentEvent> sent;

private:
    InitializationStatus status_;
};

// Same behaviour under a second type, which gives the manager's index another key. It inherits no
// constructor arguments, so it starts with priority 0 and Success.
class OtherRecordingAnalytics : public RecordingAnalytics {};

class LevelAnalyticsTest : public ottaro_test::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        UseSettings();
    }
    Analytics::AnalyticsGameService fanOut_;
    std::shared_ptr<RecordingAnalytics> service_ = std::make_shared<RecordingAnalytics>();
};

// A win is sent when the level is a multiple of five, at most 20 and not the stored one. The store
// has to change after the writers have run: were 5 stored first, the first win on 5 would already
// look like a repeat.
TEST_F(LevelAnalyticsTest, AppsFlyerSendsEveryFifthWonLevelUpToTwentyAboveTheLastOne) {
    fanOut_.AddAnalyticsGame(
        std::make_shared<AppsFlyerSDK::Analytics::AppsFlyerAnalyticsGame>(fanOut_, service_));
    fanOut_.NotifyLevelStart(5, std::nullopt);  // starts are not sent
    // Not a multiple of five, so nothing is sent for it.
    fanOut_.NotifyLevelCompleted(4, true, std::nullopt);
    fanOut_.NotifyLevelCompleted(5, true, std::nullopt);
    fanOut_.NotifyLevelCompleted(5, true, std::nullopt);    // the stored level is 5 now
    fanOut_.NotifyLevelCompleted(15, false, std::nullopt);  // a loss is never sent
    fanOut_.NotifyLevelCompleted(10, true, std::nullopt);
    fanOut_.NotifyLevelCompleted(20, true, std::nullopt);
    fanOut_.NotifyLevelCompleted(25, true, std::nullopt);  // beyond the maximum
    EXPECT_EQ(service_->Names(),
              (std::vector<std::string>{"af_level_achieved5", "af_level_achieved10", "af_level_achieved20"}));
    // The level number is part of the event name, so the event goes out with no properties at all
    // rather than with an empty list.
    EXPECT_FALSE(service_->sent[0].properties.has_value());
}

TEST_F(LevelAnalyticsTest, AppsFlyerWithTheLegacySystemIgnoresTheStoredLevel) {
    // Switches the legacy event system on before the first report.
    fanOut_.Initialize(true);
    fanOut_.AddAnalyticsGame(
        std::make_shared<AppsFlyerSDK::Analytics::AppsFlyerAnalyticsGame>(fanOut_, service_));
    fanOut_.NotifyLevelCompleted(5, true, std::nullopt);
    fanOut_.NotifyLevelCompleted(5, true, std::nullopt);
    // Zero is a multiple of five and passes although 5 was reported before, which shows that the
    // stored level plays no part here.
    fanOut_.NotifyLevelCompleted(0, true, std::nullopt);
    EXPECT_EQ(service_->Names(),
              (std::vector<std::string>{"af_level_achieved5", "af_level_achieved5", "af_level_achieved0"}));
}

TEST_F(LevelAnalyticsTest, TheStoredLevelIsReadFromThePreferencesOnFirstUse) {
    // Written before the fan-out below exists, as progress left by an earlier run would be. The
    // fan-out reads and writes the same key.
    engine::PlayerPrefs::SetInt("CurrentNotifiedLevelCompleteKey", 10);
    Analytics::AnalyticsGameService fanOut;
    fanOut.AddAnalyticsGame(
        std::make_shared<AppsFlyerSDK::Analytics::AppsFlyerAnalyticsGame>(fanOut, service_));
    // Equal to the stored 10, so the win is held back.
    fanOut.NotifyLevelCompleted(10, true, std::nullopt);
    EXPECT_TRUE(service_->sent.empty());
    // Three is not a multiple of five and sends nothing, but it lowers the stored level from 10 to
    // 3. That is what lets the win on 5 through at the end.
    fanOut.NotifyLevelCompleted(3, true, std::nullopt);  // a lower win is stored too
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentNotifiedLevelCompleteKey"), 3);
    fanOut.NotifyLevelCompleted(7, false, std::nullopt);  // a loss does not change it
    EXPECT_EQ(fanOut.LastNotifiedLevelCompleteValue(), 3);
    fanOut.NotifyLevelCompleted(5, true, std::nullopt);
    EXPECT_EQ(service_->Names(), (std::vector<std::string>{"af_level_achieved5"}));
}

TEST_F(LevelAnalyticsTest, AppMetricaSendsEveryStartWinAndLossWithTheLevelNumberFirst) {
    // A stored level far above the reported ones: this writer still sends level 3 and level 0.
    engine::PlayerPrefs::SetInt("CurrentNotifiedLevelCompleteKey", 50);
    fanOut_.AddAnalyticsGame(std::make_shared<AppMetricaSDK::AppMetricaAnalyticsGame>(fanOut_, service_));
    fanOut_.NotifyLevelStart(3, EventParameters{{"levelID", 3}, {"cameraSetupID", 2}});
    fanOut_.NotifyLevelCompleted(3, true, std::nullopt);
    fanOut_.NotifyLevelCompleted(3, false, std::nullopt);
    fanOut_.NotifyLevelStart(0, std::nullopt);

    EXPECT_EQ(service_->Names(), (std::vector<std::string>{"game_start_level", "game_complete_level",
                                                           "game_fail_level", "game_start_level"}));
    EXPECT_EQ(*service_->sent[0].properties,
              (EventParameters{{"level_number", 3}, {"levelID", 3}, {"cameraSetupID", 2}}));
    // A report without parameters still carries the level number as its single property.
    EXPECT_EQ(*service_->sent[1].properties, (EventParameters{{"level_number", 3}}));
    EXPECT_EQ(*service_->sent[3].properties, (EventParameters{{"level_number", 0}}));
}

// When a report brings its own level_number, the level passed to the writer wins: 99 is dropped, 4
// stays, and the other key is kept. The clash is logged once as an error and does not throw.
TEST_F(LevelAnalyticsTest, AppMetricaKeepsItsOwnLevelNumberOverTheReportsOne) {
    const auto properties = AppMetricaSDK::AppMetricaAnalyticsGame::CreateProperties(
        4, EventParameters{{"level_number", 99}, {"x", "y"}});
    EXPECT_EQ(properties, (EventParameters{{"level_number", 4}, {"x", "y"}}));
    const auto errors = LinesWith("AppMetricaAnalyticsGame already contain key level_number");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Ottaro:E: "), std::string::npos);
}

TEST_F(LevelAnalyticsTest, TheFanOutCallsWritersInOrderOnceEachAndAnnouncesEveryReport) {
    int announced = 0;
    // Counts announcements per report, not per event sent.
    fanOut_.OnAnyEventSent().Add([&] { ++announced; });
    fanOut_.NotifyLevelStart(1, std::nullopt);  // no writer yet: still announced
    EXPECT_EQ(announced, 1);

    auto metrica = std::make_shared<AppMetricaSDK::AppMetricaAnalyticsGame>(fanOut_, service_);
    auto flyer = std::make_shared<AppsFlyerSDK::Analytics::AppsFlyerAnalyticsGame>(fanOut_, service_);
    fanOut_.AddAnalyticsGame(metrica);
    fanOut_.AddAnalyticsGame(flyer);
    // The same writer a second time is ignored; otherwise the win below would be sent twice.
    fanOut_.AddAnalyticsGame(metrica);
    fanOut_.AddAnalyticsGame(std::make_shared<Analytics::AnalyticsGameService>());  // a fan-out is no writer
    // Four additions leave two writers: the repeated one and the nested fan-out are left out.
    EXPECT_EQ(fanOut_.Writers().size(), 2u);

    fanOut_.NotifyLevelCompleted(5, true, std::nullopt);
    EXPECT_EQ(service_->Names(), (std::vector<std::string>{"game_complete_level", "af_level_achieved5"}));
    // One for the start without writers and one for the win, although that win produced two
    // events.
    EXPECT_EQ(announced, 2);
}

// Calls the filter directly with a level and a maximum. There is no lower bound and the maximum is
// included: -5 % 5 is 0 and passes, -3 % 5 is -3 in C++ and does not, 20 passes and 25 is too
// high.
TEST_F(LevelAnalyticsTest, TheEveryNthTestPassesZeroAndNegativeMultiples) {
    AppsFlyerSDK::Analytics::AppsFlyerAnalyticsGame writer(fanOut_, service_);
    EXPECT_TRUE(writer.IsShouldNotify(0, 20));
    EXPECT_TRUE(writer.IsShouldNotify(-5, 20));
    EXPECT_FALSE(writer.IsShouldNotify(-3, 20));
    EXPECT_TRUE(writer.IsShouldNotify(20, 20));
    EXPECT_FALSE(writer.IsShouldNotify(25, 20));
    AppMetricaSDK::AppMetricaAnalyticsGame every(fanOut_, service_);
    // This writer has no such filter, so even the smallest int passes.
    EXPECT_TRUE(every.IsShouldNotify(INT_MIN, INT_MAX));
}

TEST_F(LevelAnalyticsTest, AWriterWhoseServiceIsGoneSendsNothing) {
    auto gone = std::make_shared<RecordingAnalytics>();
    fanOut_.AddAnalyticsGame(std::make_shared<AppMetricaSDK::AppMetricaAnalyticsGame>(fanOut_, gone));
    // Gives up the test's own reference before the report. No recorder is left to inspect, so the
    // check is that the report ends without an exception.
    gone.reset();
    EXPECT_NO_THROW(fanOut_.NotifyLevelStart(1, std::nullopt));
}

TEST_F(LevelAnalyticsTest, TheManagerIndexesStartedServicesByTheirType) {
    Analytics::AnalyticsManager manager;
    auto good = std::make_shared<RecordingAnalytics>(0);
    // Despite its name it starts with Success; the Failed status comes later through Report.
    auto failing = std::make_shared<OtherRecordingAnalytics>();
    const Analytics::AnalyticsManagerSettings settings(false, true, {good, failing});
    manager.Initialize(settings);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(manager.AnalyticsGameService()->IsLegacyEventSystemEnabled());
    // The lookup goes by the exact type: the other service derives from RecordingAnalytics, yet
    // asking for the base type gives back the first one.
    EXPECT_EQ(manager.GetService<RecordingAnalytics>(), good);
    EXPECT_EQ(manager.GetService<OtherRecordingAnalytics>(), failing);

    // A service that reports Failed after Success leaves the index.
    failing->Report(InitializationStatus::Failed);
    // A lookup that finds nothing returns null and logs one line, with the type name written with
    // a dot instead of two colons.
    EXPECT_EQ(manager.GetService<OtherRecordingAnalytics>(), nullptr);
    EXPECT_EQ(LinesWith("Service with type level_analytics_test.OtherRecordingAnalytics is empty").size(),
              1u);
}

TEST_F(LevelAnalyticsTest, TheFacadeForwardsLevelReportsToItsManager) {
    // The facade's manager has its own fan-out, so the writer is added there and not to the
    // fixture's fanOut_.
    auto fanOut = Ottaro::AnalyticsManager().AnalyticsGameService();
    fanOut->AddAnalyticsGame(std::make_shared<AppMetricaSDK::AppMetricaAnalyticsGame>(*fanOut, service_));
    Ottaro::NotifyLevelStart(2, EventParameters{{"levelID", 2}});
    Ottaro::NotifyLevelCompleted(2, true);
    EXPECT_EQ(service_->Names(), (std::vector<std::string>{"game_start_level", "game_complete_level"}));
    // The facade's win on level 2 also reached the stored level.
    EXPECT_EQ(fanOut->LastNotifiedLevelCompleteValue(), 2);
}

}  // namespace level_analytics_test
