// The ad analytics: the fan-out by ad type with its stored full-view counts, AppMetrica's counting and
// mediation writers (every event of the table with its parameters and counter effects, the needed-event
// throttle) and AppsFlyer's milestones and revenue reports; then the whole rewarded cycle behind the facade,
// as it reaches the data folder's event journal.

#include "AdsTestSupport.h"

#include "ottaro/analytics/AnalyticsAdsService.h"
#include "ottaro/analytics/AnalyticsGameService.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsAds.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsAds.h"
#include "ottaro/core/Exceptions.h"
#include "ottaro/core/InitializableService.h"
#include "ottaro/core/data/AdActionParamsRecord.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ad_analytics_test {

using namespace OttaroSDK;
using namespace OttaroSDK::Module;
using Core::Data::Advertising::AdActionParams;
using Core::Data::Advertising::AdActionResultType;
using Core::Data::Advertising::AdType;
using Core::Data::Analytics::EventProperties;
using Core::Data::Analytics::IAnalytics;
using Core::Data::Analytics::IAnalyticsAds;
using Strings = std::vector<std::string>;

// An event as "name k=v k='text' ...", pairs in the order sent; texts quoted, numbers bare.
std::string Render(std::string_view name, const EventProperties& properties) {
    // An event sent without properties renders as its bare name, which is how the AppsFlyer
    // milestones such as af_ad_reward5 appear in the expectations.
    std::string text(name);
    if (!properties)
        return text;
    for (const auto& [key, value] : *properties) {
        text += ' ' + key + '=';
        // The quotes make the value's type part of the comparison: a counter sent as text would
        // give num='1' and fail against num=1.
        text += value.Is<std::string>() ? "'" + value.ToString() + "'" : value.ToString();
    }
    return text;
}

// Takes the place of a real analytics service at the end of a writer. Events are kept as rendered
// text, so an expectation checks the name, the values, their types and their order in one string
// comparison.
class RecordingAnalytics : public Core::InitializableService<IAnalytics> {
public:
    RecordingAnalytics() : InitializableService(0) {}
    // Does nothing, so the writers can send to this recorder without any start-up step.
    void Initialize(bool) override {}
    void SendEvent(std::string_view eventName, const EventProperties& properties) override {
        sent.push_back(Render(eventName, properties));
    }
    // Hands over the events and leaves the list empty, so a check sees just what was sent since
    // the previous Take. A test that skips a Take finds the older events in the next one.
    Strings Take() { return std::exchange(sent, {}); }
    Strings sent;
};

// A record of the mediation "AppLovin" as a module would build it.
AdActionParams Record(AdType type, AdActionResultType result = AdActionResultType::Unknown,
                      std::string placement = "") {
    // Starting point for the other two builders. The placement is set even when empty; tests whose
    // event carries a placement pass one.
    AdActionParams p;
    p.SetMediationName("AppLovin");
    p.SetAdType(type);
    p.SetActionResultType(result);
    p.SetPlacement(placement);
    // In the expectations below this name surfaces in the response events as ad_network and in
    // AppsFlyer's report as monetizationNetwork.
    p.SetAdNetworkName("LocalNetwork");
    return p;
}

// Adds the error that the failure events must repeat as errcode=204 and errtext='No Fill'.
AdActionParams Failure(AdType type, AdActionResultType result, std::string placement = "") {
    AdActionParams p = Record(type, result, std::move(placement));
    p.SetError(204, "No Fill");
    return p;
}

// The amounts used, 0.5 and 0.25, are exact in binary, so they can be compared for equality and
// print without rounding digits.
AdActionParams Revenue(AdType type, double revenue = 0.5) {
    AdActionParams p = Record(type);
    p.SetRevenue(revenue);
    // The three impression parameters come out in the ilrd events in the order set here, between
    // med and num. The placement in such an event is therefore 'Reported', not the record's own
    // placement, which is empty here.
    p.SetImpressionParameter("adUnitId", "unit");
    p.SetImpressionParameter("placement", "Reported");
    p.SetImpressionParameter("revenue", revenue);
    return p;
}

// Drives the fan-out directly, with no runtime and no facade object. The fan-out starts without
// writers; a test picks them with RegisterAppMetrica and RegisterAppsFlyer, and the order of those
// two calls becomes the order of delivery.
class AdAnalyticsTest : public ottaro_test::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // Needed for the tests that search the log: it sets the Info level, so the package's own
        // lines are written and LinesWith can find them.
        UseSettings();
        // Must come after the base SetUp, which resets the current revenue client and would drop
        // this one.
        clients::AppsFlyerAdRevenue::SetCurrent(revenue_);
        // Started by hand, because no package start-up runs in this fixture.
        revenue_->Start();
    }
    void TearDown() override {
        clients::AppsFlyerAdRevenue::ResetCurrent();
        PackageTest::TearDown();
    }

    // The AppMetrica writers registered as the AppMetrica adapter registers them.
    void RegisterAppMetrica() {
        fanOut_->AddAnalyticsAdMediations(
            std::make_shared<AppMetricaSDK::AppMetricaAnalyticsAdMediations>(metrica_));
        // The banner writer is made on the spot, as no test looks at it directly. The other two
        // are members because tests read their counters or compare their pointers. All of them
        // send to metrica_, so one Take sees the events of every ad type.
        fanOut_->AddAnalyticsAds(
            std::make_shared<AppMetricaSDK::AppMetricaAnalyticsBannerAds>(game_, metrica_), AdType::Banner);
        fanOut_->AddAnalyticsAds(inter_, AdType::Interstitial);
        fanOut_->AddAnalyticsAds(rewarded_, AdType::RewardedVideo);
    }
    void RegisterAppsFlyer() {
        // One writer object serves all three types, so it has to tell them apart by the record's
        // ad type.
        for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            fanOut_->AddAnalyticsAds(appsFlyerWriter_, type);
    }

    // Declared before the writers because they are built from it. Its level reports are what
    // clears their logs of needed events.
    Analytics::AnalyticsGameService game_;
    std::shared_ptr<Analytics::AnalyticsAdsService> fanOut_ =
        std::make_shared<Analytics::AnalyticsAdsService>();
    std::shared_ptr<RecordingAnalytics> metrica_ = std::make_shared<RecordingAnalytics>();
    // A recorder of its own, so a test can tell which of the two services received an event.
    std::shared_ptr<RecordingAnalytics> appsFlyer_ = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<AppMetricaSDK::AppMetricaAnalyticsInterAds> inter_ =
        std::make_shared<AppMetricaSDK::AppMetricaAnalyticsInterAds>(game_, metrica_);
    std::shared_ptr<AppMetricaSDK::AppMetricaAnalyticsRewardedAds> rewarded_ =
        std::make_shared<AppMetricaSDK::AppMetricaAnalyticsRewardedAds>(game_, metrica_);
    // Gets the fan-out as well as the recorder; both are declared above it, since members are
    // initialised in order of declaration.
    std::shared_ptr<AppsFlyerSDK::Analytics::AppsFlyerAnalyticsAds> appsFlyerWriter_ =
        std::make_shared<AppsFlyerSDK::Analytics::AppsFlyerAnalyticsAds>(fanOut_, appsFlyer_);
    std::shared_ptr<clients::LocalAppsFlyerAdRevenueClient> revenue_ =
        std::make_shared<clients::LocalAppsFlyerAdRevenueClient>();
};

// One step of an ad's life: the operation on the fan-out, its record, and what AppMetrica receives.
struct Step {
    // A pointer to a member of the interface, so one table can name any of the ad operations while
    // the call still lands in the fan-out's override.
    void (IAnalyticsAds::*send)(const Core::Data::Advertising::IAdActionParams&);
    AdActionParams record;
    // An empty list is a real expectation: the operation must send nothing.
    Strings expected;
};

// The steps run on the same writers, so num and retry carry over from one step to the next. Moving
// or removing a step changes the numbers expected after it.
void RunSteps(Analytics::AnalyticsAdsService& fanOut, RecordingAnalytics& metrica,
              const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        (fanOut.*(steps[i].send))(steps[i].record);
        // Take runs whether or not the comparison holds, so a wrong event is reported at its own
        // step and does not spill into the next. The step number counts from 0.
        EXPECT_EQ(metrica.Take(), steps[i].expected) << "step " << i;
    }
}

using A = IAnalyticsAds;
constexpr auto kNotAvailable = AdActionResultType::NotAvailable;

// The failure event carries the retry count from before that failure: three failures report 0, 1
// and 2, and the load that follows reports 3. In the same way the close still reports num=1, and
// the next request is the first to report num=2.
TEST_F(AdAnalyticsTest, TheInterstitialWriterSendsEachEventWithItsCounters) {
    RegisterAppMetrica();
    const AdType t = AdType::Interstitial;
    // The two needed steps use different placements on purpose. The wall clock stands still in
    // this test, so a second needed event for the same placement would be held back by the
    // throttle. The result NotAvailable becomes ad_in_cache=0, Unknown becomes 1. A failed show
    // leaves num as it was.
    RunSteps(
        *fanOut_, *metrica_,
        {
            {&A::SendAdRequested, Record(t), {"ad_inter_request med='AppLovin' num=1 retry=0"}},
            {&A::SendAdLoadFailed,
             Failure(t, AdActionResultType::Error),
             {"ad_inter_response_error med='AppLovin' num=1 retry=0 errcode=204 errtext='No Fill'"}},
            {&A::SendAdLoadFailed,
             Failure(t, AdActionResultType::Error),
             {"ad_inter_response_error med='AppLovin' num=1 retry=1 errcode=204 errtext='No Fill'"}},
            {&A::SendAdLoadFailed,
             Failure(t, AdActionResultType::Error),
             {"ad_inter_response_error med='AppLovin' num=1 retry=2 errcode=204 errtext='No Fill'"}},
            // A successful load keeps the failures: only a close resets them.
            {&A::SendAdLoaded,
             Record(t, AdActionResultType::Success),
             {"ad_inter_response med='AppLovin' num=1 retry=3 ad_network='LocalNetwork'"}},
            {&A::SendAdNeeded,
             Record(t, kNotAvailable, "LevelEnd"),
             {"ad_inter_needed med='AppLovin' num=1 ad_in_cache=0 placement='LevelEnd'"}},
            {&A::SendAdNeeded,
             Record(t, AdActionResultType::Unknown, "Pause"),
             {"ad_inter_needed med='AppLovin' num=1 ad_in_cache=1 placement='Pause'"}},
            {&A::SendAdTryShow,
             Record(t, AdActionResultType::Unknown, "Pause"),
             {"ad_inter_try_show med='AppLovin' num=1 placement='Pause'"}},
            {&A::SendAdShowFailed,
             Failure(t, AdActionResultType::Error, "Pause"),
             {"ad_inter_show_error med='AppLovin' num=1 placement='Pause' errcode=204 errtext='No Fill'"}},
            {&A::SendAdShow,
             Record(t, AdActionResultType::Success, "Pause"),
             {"ad_inter_show med='AppLovin' num=1 placement='Pause'"}},
            {&A::SendAdClicked,
             Record(t, AdActionResultType::Unknown, "Pause"),
             {"ad_inter_click med='AppLovin' num=1 placement='Pause'"}},
            {&A::SendAdImpressionReceived,
             Revenue(t),
             {"ad_inter_ilrd med='AppLovin' adUnitId='unit' placement='Reported' revenue=0.5 num=1"}},
            {&A::SendAdFullyWatched, Record(t), {}},  // an interstitial's full view is not sent
            {&A::SendAdClosed,
             Record(t, AdActionResultType::Success, "Pause"),
             {"ad_inter_close med='AppLovin' num=1 placement='Pause'"}},
            // The close counted the ad and reset the failures.
            {&A::SendAdRequested, Record(t), {"ad_inter_request med='AppLovin' num=2 retry=0"}},
        });
    // One close took the number from 1 to 2; the failed show and the later successful one did not
    // count.
    EXPECT_EQ(inter_->Number, 2);
    EXPECT_EQ(inter_->Retry, 0);
}

// Same counters as for interstitials, kept by a separate writer: one failure makes the next load
// report retry=1, and the load after the close reports num=2 retry=0. The difference is the full
// view, which is sent here as ad_reward_full.
TEST_F(AdAnalyticsTest, TheRewardedWriterSendsTheSameEventsAndTheReward) {
    RegisterAppMetrica();
    const AdType t = AdType::RewardedVideo;
    // The show failure uses the result NotAvailable here and Error in the interstitial table; the
    // event has the same form for both.
    RunSteps(
        *fanOut_, *metrica_,
        {
            {&A::SendAdRequested, Record(t), {"ad_reward_request med='AppLovin' num=1 retry=0"}},
            {&A::SendAdLoadFailed,
             Failure(t, AdActionResultType::Error),
             {"ad_reward_response_error med='AppLovin' num=1 retry=0 errcode=204 errtext='No Fill'"}},
            {&A::SendAdLoaded,
             Record(t, AdActionResultType::Success),
             {"ad_reward_response med='AppLovin' num=1 retry=1 ad_network='LocalNetwork'"}},
            {&A::SendAdNeeded,
             Record(t, AdActionResultType::Unknown, "Summon"),
             {"ad_reward_needed med='AppLovin' num=1 ad_in_cache=1 placement='Summon'"}},
            {&A::SendAdTryShow,
             Record(t, AdActionResultType::Unknown, "Summon"),
             {"ad_reward_try_show med='AppLovin' num=1 placement='Summon'"}},
            {&A::SendAdShow,
             Record(t, AdActionResultType::Success, "Summon"),
             {"ad_reward_show med='AppLovin' num=1 placement='Summon'"}},
            {&A::SendAdShowFailed,
             Failure(t, kNotAvailable, "Summon"),
             {"ad_reward_show_error med='AppLovin' num=1 placement='Summon' errcode=204 errtext='No Fill'"}},
            {&A::SendAdClicked,
             Record(t, AdActionResultType::Unknown, "Summon"),
             {"ad_reward_click med='AppLovin' num=1 placement='Summon'"}},
            {&A::SendAdImpressionReceived,
             Revenue(t),
             {"ad_reward_ilrd med='AppLovin' adUnitId='unit' placement='Reported' revenue=0.5 num=1"}},
            {&A::SendAdFullyWatched,
             Record(t, AdActionResultType::Unknown, "Summon"),
             {"ad_reward_full med='AppLovin' num=1 placement='Summon'"}},
            {&A::SendAdClosed,
             Record(t, AdActionResultType::Success, "Summon"),
             {"ad_reward_close med='AppLovin' num=1 placement='Summon'"}},
            {&A::SendAdLoaded,
             Record(t, AdActionResultType::Success),
             {"ad_reward_response med='AppLovin' num=2 retry=0 ad_network='LocalNetwork'"}},
        });
}

// A banner is counted by its loads, not by its closes. The first response reports num=1 and moves
// the counter to 2, so the click after it reports num=2, while the revenue event steps back to
// num=1, the load it was earned by.
TEST_F(AdAnalyticsTest, TheBannerWriterCountsLoadsAndReportsVisibility) {
    RegisterAppMetrica();
    const AdType t = AdType::Banner;
    // A successful load also resets the failures: the first response reports retry=1 and the
    // second retry=0 with no close in between. Show and close become one event, ad_banner_visible,
    // with 'on' or 'off'.
    RunSteps(*fanOut_, *metrica_,
             {
                 {&A::SendAdRequested, Record(t), {"ad_banner_request med='AppLovin'"}},
                 {&A::SendAdLoadFailed,
                  Failure(t, AdActionResultType::Error),
                  {"ad_banner_response_error med='AppLovin' num=1 retry=0 errcode=204 errtext='No Fill'"}},
                 {&A::SendAdLoaded,
                  Record(t, AdActionResultType::Success),
                  {"ad_banner_response med='AppLovin' num=1 retry=1 ad_network='LocalNetwork'"}},
                 // The revenue belongs to the first load.
                 {&A::SendAdImpressionReceived,
                  Revenue(t),
                  {"ad_banner_ilrd med='AppLovin' adUnitId='unit' placement='Reported' revenue=0.5 num=1"}},
                 {&A::SendAdShow,
                  Record(t, AdActionResultType::Success, "Main"),
                  {"ad_banner_visible med='AppLovin' visible='on' placement='Main'"}},
                 {&A::SendAdClicked,
                  Record(t, AdActionResultType::Unknown, "Main"),
                  {"ad_banner_click med='AppLovin' num=2 placement='Main'"}},
                 {&A::SendAdLoaded,
                  Record(t, AdActionResultType::Success),
                  {"ad_banner_response med='AppLovin' num=2 retry=0 ad_network='LocalNetwork'"}},
                 {&A::SendAdClosed,
                  Record(t, AdActionResultType::Success, "Main"),
                  {"ad_banner_visible med='AppLovin' visible='off' placement='Main'"}},
                 // A banner has no needed, try-show, show failure or full-view event.
                 {&A::SendAdNeeded, Record(t, AdActionResultType::Unknown, "Main"), {}},
                 {&A::SendAdTryShow, Record(t, AdActionResultType::Unknown, "Main"), {}},
                 {&A::SendAdShowFailed, Failure(t, AdActionResultType::Error, "Main"), {}},
                 {&A::SendAdFullyWatched, Record(t), {}},
             });
}

// These calls have no ad type and go to the mediation writers, a separate list in the fan-out. The
// name is passed on as given, and a failure is reported even for a mediation whose start was not
// announced before.
TEST_F(AdAnalyticsTest, TheMediationWriterReportsEachStartWithItsVersion) {
    RegisterAppMetrica();
    fanOut_->SendMediationInit("AppLovin", "12.6.1");
    fanOut_->SendMediationInitSuccess("AppLovin");
    fanOut_->SendMediationInitFail("IronSource");
    EXPECT_EQ(metrica_->Take(),
              (Strings{"med_sdk_init med='AppLovin' ver='12.6.1'", "med_sdk_init_success med='AppLovin'",
                       "med_sdk_init_error med='IronSource'"}));
}

TEST_F(AdAnalyticsTest, NeededEventsAreThrottledPerWriterPlacementAndMediationUntilALevelReport) {
    RegisterAppMetrica();
    // Sends one needed event and returns how many reached the recorder: 1 if it went through, 0 if
    // it was throttled. It empties the recorder, so the calls do not affect each other's result.
    const auto needed = [this](AdType type, const std::string& placement,
                               const std::string& mediation = "AppLovin") {
        AdActionParams p = Record(type, AdActionResultType::Unknown, placement);
        // Replaces the mediation name that Record has set.
        p.SetMediationName(mediation);
        fanOut_->SendAdNeeded(p);
        Strings names;
        for (const auto& event : metrica_->Take())
            names.push_back(event.substr(0, event.find(" num=")));
        return names.size();
    };
    // The clock was fixed in SetUp and moves just by these steps, so the delays are exact and the
    // test does not wait.
    const auto advance = [](int seconds) { engine::WallClock::Advance(std::chrono::seconds(seconds)); };
    const AdType r = AdType::RewardedVideo;
    const AdType i = AdType::Interstitial;

    // The first event for a placement goes out at once and starts the delay, here at second 0.
    EXPECT_EQ(needed(r, "Summon"), 1u);
    advance(59);
    EXPECT_EQ(needed(r, "Summon"), 0u);                // the same placement within 60 s
    EXPECT_EQ(needed(i, "Summon"), 1u);                // the interstitial writer keeps its own log
    EXPECT_EQ(needed(r, "Summon", "IronSource"), 1u);  // and each mediation its own entry
    advance(2);
    // The attempt held back at second 59 did not restart the delay; otherwise just 2 s would have
    // passed here and this event would be dropped too.
    EXPECT_EQ(needed(r, "Summon"), 1u);  // 61 s after the last one sent
    EXPECT_EQ(needed(r, "Chest"), 1u);   // another placement
    // A mediation's entry remembers one placement, the last one sent. "Chest" has replaced
    // "Summon", so "Summon" passes again although no time has gone by, and the next line shows it
    // is blocked once more.
    EXPECT_EQ(needed(r, "Summon"), 1u);  // the log now holds "Chest"
    EXPECT_EQ(needed(r, "Summon"), 0u);
    // The clock does not move between here and the two checks that follow, so the cleared log is
    // what lets the same placement through.
    game_.NotifyLevelStart(3, std::nullopt);
    EXPECT_EQ(needed(r, "Summon"), 1u);  // a level report clears the log
    game_.NotifyLevelCompleted(3, false, std::nullopt);
    EXPECT_EQ(needed(r, "Summon"), 1u);

    // Interstitials: 15 s.
    EXPECT_EQ(needed(i, "LevelEnd"), 1u);
    // 14 s after the event sent above, so it is held back; 2 s more make 16 and the event passes.
    advance(14);
    EXPECT_EQ(needed(i, "LevelEnd"), 0u);
    advance(2);
    EXPECT_EQ(needed(i, "LevelEnd"), 1u);
    advance(15);
    EXPECT_EQ(needed(i, "LevelEnd"), 0u);  // exactly 15 s is still within the delay
    // 16 s after the last event sent. Together with the check above it fixes the limit: the time
    // passed must be greater than the delay, not equal to it.
    advance(1);
    EXPECT_EQ(needed(i, "LevelEnd"), 1u);
}

TEST_F(AdAnalyticsTest, TheFanOutReachesTheWritersOfTheRecordsTypeInRegistrationOrderOnce) {
    RegisterAppMetrica();
    // Registered second, so AppsFlyer's writer must come after AppMetrica's in the list compared
    // below.
    RegisterAppsFlyer();
    // Registering again, or registering a fan-out service as a writer, changes nothing.
    fanOut_->AddAnalyticsAds(rewarded_, AdType::RewardedVideo);
    // If the fan-out accepted itself as a writer, a rewarded event would be forwarded to itself
    // without end.
    fanOut_->AddAnalyticsAds(fanOut_, AdType::RewardedVideo);
    fanOut_->AddAnalyticsAdMediations(fanOut_);
    // A different object from the mediation writer already registered, so it does count, although
    // it is of the same class.
    fanOut_->AddAnalyticsAdMediations(
        std::make_shared<AppMetricaSDK::AppMetricaAnalyticsAdMediations>(appsFlyer_));
    // Compares the pointers, so it proves that these very objects are held, once each and in this
    // order.
    EXPECT_EQ(fanOut_->AnalyticsAdsOf(AdType::RewardedVideo),
              (std::vector<std::shared_ptr<IAnalyticsAds>>{rewarded_, appsFlyerWriter_}));
    // The AppMetrica writer and the one just added; the fan-out itself was turned away.
    EXPECT_EQ(fanOut_->AnalyticsAdMediations().size(), 2u);

    fanOut_->SendAdClosed(Record(AdType::RewardedVideo, AdActionResultType::Success, "Summon"));
    // A writer stored twice would show up here as a second close event, with num=2.
    EXPECT_EQ(metrica_->Take(), (Strings{"ad_reward_close med='AppLovin' num=1 placement='Summon'"}));
    // A type without writers, and no type at all, go nowhere.
    Analytics::AnalyticsAdsService empty;
    empty.SendAdClosed(Record(AdType::RewardedVideo));
    fanOut_->SendAdClosed(Record(AdType::None));
    EXPECT_TRUE(metrica_->Take().empty());
    // AppsFlyer's writer was handed the rewarded close above as well, but it has no event for a
    // close.
    EXPECT_TRUE(appsFlyer_->Take().empty());
}

TEST_F(AdAnalyticsTest, FullViewsAreCountedBeforeTheWritersAndSurviveARestart) {
    // Ties the preferences to the test's data folder, so that the counts can be read back after
    // the Close and Open below.
    engine::PlayerPrefs::Open(DataFolder());
    RegisterAppsFlyer();
    // Three views stay under the first milestone of five, so this test is about the counts alone.
    for (int n = 0; n < 3; ++n)
        fanOut_->SendAdFullyWatched(Record(AdType::RewardedVideo));
    fanOut_->SendAdFullyWatched(Record(AdType::Interstitial));
    fanOut_->SendAdFullyWatched(Record(AdType::Banner));  // not counted, and a warning from AppsFlyer
    EXPECT_EQ(fanOut_->GetFullViewsCount(AdType::RewardedVideo), 3);
    EXPECT_EQ(fanOut_->GetFullViewsCount(AdType::Interstitial), 1);
    EXPECT_EQ(LinesWith("AppsFlyerAnalyticsAds: Not supported AdType (Banner)").size(), 1u);

    // The next run reads them back.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(DataFolder());
    // A new service that has seen no view itself, so its numbers can come just from the stored
    // preferences.
    Analytics::AnalyticsAdsService later;
    EXPECT_EQ(later.GetFullViewsCount(AdType::RewardedVideo), 3);
    EXPECT_EQ(later.GetFullViewsCount(AdType::Interstitial), 1);
    // The keys are part of the stored format. Under another name the counts of existing
    // installations would start again from zero, and the milestones with them.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ottaro.RewardedVideoCount"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ottaro.InterstitialVideoCount"), 1);

    // Asking for a banner count throws and logs an error, whereas sending a banner's full view
    // above passed with no more than a warning.
    EXPECT_THROW(later.GetFullViewsCount(AdType::Banner), NotImplementedException);
    EXPECT_EQ(LinesWith("Ottaro:E: Counting full AdType(Banner) views not implemented").size(), 1u);
    engine::PlayerPrefs::Close();
}

TEST_F(AdAnalyticsTest, AppsFlyerSendsTheFullViewMilestonesOncePerInstallation) {
    RegisterAppsFlyer();
    // Both types advance together, so their milestones interleave: at n=5 and n=10 the rewarded
    // event comes first, at n=15 the interstitial alone has one, and at n=20 neither does.
    for (int n = 1; n <= 20; ++n) {
        fanOut_->SendAdFullyWatched(Record(AdType::RewardedVideo));
        fanOut_->SendAdFullyWatched(Record(AdType::Interstitial));
    }
    // The exact list also proves that a milestone is not repeated: views 6 to 9 add nothing after
    // the event sent at 5.
    EXPECT_EQ(appsFlyer_->Take(), (Strings{"af_ad_reward5", "af_ad_interstitial5", "af_ad_reward10",
                                           "af_ad_interstitial10", "af_ad_interstitial15"}));
    // Every other event of this writer sends nothing.
    fanOut_->SendAdClosed(Record(AdType::RewardedVideo));
    fanOut_->SendAdLoaded(Record(AdType::Interstitial));
    fanOut_->SendAdNeeded(Record(AdType::RewardedVideo));
    EXPECT_TRUE(appsFlyer_->Take().empty());
}

TEST_F(AdAnalyticsTest, AppsFlyerReportsRevenueInUsdWithTheMediationsCode) {
    using MediationType = clients::AppsFlyerAdRevenueMediationNetworkType;
    RegisterAppsFlyer();
    // Sends one impression and returns a copy of the newest report, so a result kept by the caller
    // stays valid while later calls add more.
    const auto report = [this](const std::string& mediation, AdType type) {
        AdActionParams p = Revenue(type, 0.25);
        p.SetMediationName(mediation);
        fanOut_->SendAdImpressionReceived(p);
        return revenue_->Reports().back();
    };
    const auto max = report("AppLovin", AdType::Banner);
    EXPECT_EQ(max.monetizationNetwork, "LocalNetwork");
    EXPECT_EQ(max.mediationNetwork, MediationType::ApplovinMax);
    EXPECT_EQ(max.eventRevenue, 0.25);
    // The record carries no currency, so the writer supplies this one itself.
    EXPECT_EQ(max.revenueCurrency, "USD");
    // The impression parameters set by Revenue are not passed on to AppsFlyer.
    EXPECT_FALSE(max.additionalParameters.has_value());
    EXPECT_EQ(report("IronSource", AdType::Interstitial).mediationNetwork, MediationType::IronSource);
    EXPECT_EQ(report("Editor", AdType::RewardedVideo).mediationNetwork, MediationType::Custom);
    // Placed before the "Unity" report on purpose: "Editor" also maps to Custom but is a known
    // name and logs no error, while an unknown name gets the same code and one error line.
    EXPECT_EQ(ErrorLineCount(), 0u);
    EXPECT_EQ(report("Unity", AdType::RewardedVideo).mediationNetwork, MediationType::Custom);
    EXPECT_EQ(LinesWith("Ottaro:E: Not supported mediation: Unity.").size(), 1u);
    // One report for each of the four calls, so an unknown mediation's revenue is still reported.
    EXPECT_EQ(revenue_->Reports().size(), 4u);
    EXPECT_EQ(LinesWith("Send Event to AppsFlyer (Revenue SDK Connector): Mediation: AppLovin, "
                        "AdNetwork: LocalNetwork, Revenue: 0.25")
                  .size(),
              1u);
    EXPECT_TRUE(appsFlyer_->Take().empty());  // revenue is no event
}

// AppLovin MAX with AppMetrica and AppsFlyer behind the facade.
constexpr std::string_view kAdsWithAnalytics = R"({
    "_loggingSettings": {"_releaseBuildLogLevel": "Info"},
    "_coreSettings": {"_isPrivacyPolicyEnabled": false, "_isAttEnabled": true},
    "_analyticsSettings": {"_isAppMetricaEnabled": true, "_isAppsFlyerEnabled": true},
    "_advertisingSettings": {"_isAppLovinEnabled": true},
    "appLovinSdkSettings": {"_adModulesSettings": [
        {"_adType": "Banner", "_androidModuleId": "banner-unit"},
        {"_adType": "Interstitial", "_androidModuleId": "inter-unit"},
        {"_adType": "RewardedVideo", "_androidModuleId": "reward-unit"}]}})";

// Runs the package as the game would, with the facade started and frames passing, and looks at
// what ends up in the event journal on disk instead of at a recorder.
class AdJournalTest : public ottaro_test::AdsTest {
protected:
    // The journal's lines as (event, parameters), in the order written.
    std::vector<nlohmann::ordered_json> Journal() const {
        // The ordered JSON type keeps the keys as written, which the comparisons with dump() rely
        // on; the plain type would sort them and put ad_in_cache before med.
        std::vector<nlohmann::ordered_json> lines;
        // The file is read from the start on each call. If it does not exist, no line is read and
        // the result is empty.
        std::ifstream in(DataFolder() / "analytics-events.jsonl");
        std::string line;
        while (std::getline(in, line))
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    Strings JournalNames() const {
        Strings names;
        for (const auto& line : Journal())
            names.push_back(line.at("event").get<std::string>());
        return names;
    }
};

TEST_F(AdJournalTest, TheRewardedCycleBehindTheFacadeReachesTheJournalAtItsTriggers) {
    Start(kAdsWithAnalytics);
    ASSERT_TRUE(Ottaro::IsInitialized());
    // The mediation's start, before any ad event.
    Strings names = JournalNames();
    // Stops the test here when there are too few events, since the next lines index the first
    // three.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ((Strings{names[0], names[1], names[2]}),
              (Strings{"med_sdk_init", "med_sdk_init_success", "ad_reward_request"}));
    const auto journal = Journal();
    EXPECT_EQ(journal[0].at("parameters").dump(), R"({"med":"AppLovin","ver":"12.6.1"})");

    Seconds(1.0);  // the first loads succeed
    ASSERT_EQ(TakeEvents(), (Strings{"Loaded RewardedVideo", "Loaded Interstitial"}));
    // The journal grows at its end, so this size marks where the events of the show begin.
    const std::size_t beforeShow = JournalNames().size();
    Ottaro::ShowRewardVideo("Summon_Hero");
    // The video is hidden at 6 s, and the remaining second is enough for the next one to load, as
    // it was for the first loads. A shorter run would miss the last "Loaded".
    Seconds(7.0);  // reward at 5 s, hidden at 6 s
    EXPECT_EQ(TakeEvents(),
              (Strings{"Opened RewardedVideo", "Rewarded", "Closed RewardedVideo", "Loaded RewardedVideo"}));

    names = JournalNames();
    Strings rewarded;
    // The revenue event is left out, so the sequence below does not depend on when it arrives.
    for (const auto& name : names)
        if (name.rfind("ad_reward_", 0) == 0 && name != "ad_reward_ilrd")
            rewarded.push_back(name);
    // The first request and response are from before the show, the last two are the load of the
    // next video after the close.
    EXPECT_EQ(rewarded, (Strings{"ad_reward_request", "ad_reward_response", "ad_reward_needed",
                                 "ad_reward_try_show", "ad_reward_show", "ad_reward_full", "ad_reward_close",
                                 "ad_reward_request", "ad_reward_response"}));
    // The show's own availability test is throttled: one needed event for the placement.
    const auto all = Journal();
    // Starts at the mark, so the first video's request, which has num=1, is not held against the
    // num=2 expected of a request below.
    for (std::size_t i = beforeShow; i < all.size(); ++i) {
        const std::string name = all[i].at("event").get<std::string>();
        const std::string parameters = all[i].at("parameters").dump();
        if (name == "ad_reward_needed") {
            EXPECT_EQ(parameters, R"({"med":"AppLovin","num":1,"ad_in_cache":1,"placement":"Summon_Hero"})");
        } else if (name == "ad_reward_close") {
            // The close still belongs to video 1; the number moves on after it, as the following
            // request shows.
            EXPECT_EQ(parameters, R"({"med":"AppLovin","num":1,"placement":"Summon_Hero"})");
        } else if (name == "ad_reward_request") {
            EXPECT_EQ(parameters, R"({"med":"AppLovin","num":2,"retry":0})");  // the next video's load
        }
    }
    // The single view behind the one ad_reward_full event, read from the stored count through the
    // class, not an instance.
    EXPECT_EQ(OttaroSDK::Module::Analytics::AnalyticsAdsService::RewardedVideoWatchedCount(), 1);
    // Revenue reached AppsFlyer's connector once, as AppLovin MAX.
    ASSERT_EQ(revenue_->Reports().size(), 1u);
    EXPECT_EQ(revenue_->Reports()[0].mediationNetwork,
              clients::AppsFlyerAdRevenueMediationNetworkType::ApplovinMax);
}

}  // namespace ad_analytics_test
