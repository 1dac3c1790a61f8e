// The AppLovin MAX adapter on the scripted MAX stand-in: its modules, load retries on game time, the banner's
// creation and opened rules, the banner impression delay and the records it builds.

#include "AdsTestSupport.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ottaro/applovin/AppLovinAdvertisingServiceImplementor.h"
#include "ottaro/applovin/AppLovinBannerModuleImplementor.h"
#include "ottaro/applovin/AppLovinFullScreenModules.h"

namespace advertising_applovin_test {

using namespace OttaroSDK;
using namespace OttaroSDK::Module;
using Core::Data::Advertising::AdActionParamsPtr;
using Core::Data::Advertising::AdActionResultType;
using Core::Data::Advertising::IEventAds;
using ottaro_test::AdType;
using Strings = std::vector<std::string>;

// Gives the tests a way past the facade to the running service and its modules, whose own events
// and retry state the facade doesn't show. ModuleOf calls through Service, so it needs a start
// that left a service active.
class AppLovinTest : public ottaro_test::AdsTest {
protected:
    std::shared_ptr<Core::Data::Advertising::IAdvertisingService> Service() const {
        // Only the first active service is looked at, which is enough while AppLovin is the only
        // one turned on. Null means that none is active.
        const auto& services = Core::ModuleSettings::AdvertisingSettings::ActiveAdvertisingService();
        return services.empty() ? nullptr : services.front();
    }
    template <class T>
    std::shared_ptr<T> ModuleOf() const {
        // Picks the module by its concrete type. A format that wasn't set up has no module, and
        // the result is then null.
        for (const auto& module : Service()->SupportedAdsModules())
            if (auto typed = std::dynamic_pointer_cast<T>(module))
                return typed;
        return nullptr;
    }
};

TEST(AppLovinRetryTest, TheDelayDoublesUpTo64Seconds) {
    // The delay is 2 to the power of the attempt, held at 64: attempt 3 gives 8 s, attempt 6 gives
    // 64 s, and attempts 7 and 8 stay there. Attempts count from 1, hence the index of attempt -
    // 1.
    const std::vector<float> expected = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_EQ(AppLovin::RetryDelaySeconds(attempt), expected[attempt - 1]) << attempt;
}

TEST_F(AppLovinTest, ARewardedOnlySetUpMakesOneModuleAndPassesOneId) {
    // Both the module list and the unit ids name only the rewarded video, so the banner and the
    // interstitial have no module behind them.
    Start(R"({"_loggingSettings": {"_releaseBuildLogLevel": "Info"},
              "_coreSettings": {"_isPrivacyPolicyEnabled": false},
              "_advertisingSettings": {"_isAppLovinEnabled": true, "_supportedAdModules": ["RewardedVideo"]},
              "appLovinSdkSettings": {"_adModulesSettings": [{"_adType": "RewardedVideo", "_androidModuleId": "r"}]}})");
    ASSERT_NE(Service(), nullptr);
    EXPECT_EQ(Service()->SupportedAdsModules().size(), 1u);
    EXPECT_EQ(max_->StartedAdUnitIds(), (Strings{"r"}));
    // Requests for formats without a module have to pass without effect. The two seconds after
    // them leave time for a delayed call to show up in the counts.
    Ottaro::DisplayBanner("Main");
    Ottaro::ShowInterstitialVideo("LevelEnd");
    Seconds(2.0);
    EXPECT_EQ(Count("LoadInterstitial") + Count("CreateBanner") + Count("ShowInterstitial"), 0u);
    EXPECT_EQ(Count("LoadRewardedAd"), 1u);
    // The object that runs the service's routines sits under the facade's object.
    EXPECT_NE(Ottaro::Instance()->transform().Find("AppLovinAdvertising"), nullptr);
}

TEST_F(AppLovinTest, FailedLoadsRetryAfterDoublingDelaysOfGameTimeFrozenWhileTimeStands) {
    // Each load fails until StopFailing, so the wait can climb all the way to its cap.
    max_->Script().FailAlways("LoadInterstitial");
    Start();
    const auto module = ModuleOf<AppLovin::AppLovinInterstitialModuleImplementor>();
    ASSERT_NE(module, nullptr);
    std::vector<double> requests;
    module->OnAdRequested().Add(
        [&](const AdActionParamsPtr&) { requests.push_back(engine::Time::timeAsDouble()); });
    requests.push_back(engine::Time::timeAsDouble());  // the first load has been asked for already

    // Each load fails 1 s after its request; the retry then waits 2, 4, 8 ... 64 s.
    const std::vector<double> waits = {2, 4, 8, 16, 32, 64, 64};
    // Seven rounds take 7 x 1 s for the loads plus 190 s of waiting, 197 s in all. The extra 0.5 s
    // lets the eighth request go out but ends before that load fails, so the attempt count is
    // still 7.
    double total = 0;
    for (double wait : waits)
        total += 1.0 + wait;
    Seconds(total + 0.5);
    ASSERT_EQ(requests.size(), waits.size() + 1);
    // A wait can only end on a frame, so the tolerance is two and a half frames of 1/60 s, about
    // 0.04 s.
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(requests[i + 1] - requests[i], 1.0 + waits[i], 2.5 / 60.0) << "retry " << i + 1;
    EXPECT_EQ(module->RetryAttempt(), 7);

    // With the time scale at 0 the pending retry waits until time runs again.
    runtime().SetTimeScale(0.0f);
    // 200 s is far more than the longest wait of 64 s, so a retry that ran on real time would have
    // fired by now.
    Seconds(200.0);
    EXPECT_EQ(requests.size(), waits.size() + 1);
    runtime().SetTimeScale(1.0f);
    Seconds(64.0);
    EXPECT_EQ(requests.size(), waits.size() + 2);

    // A success resets the count (the load in flight still fails, the retry after it succeeds).
    max_->Script().StopFailing("LoadInterstitial");
    // The load in flight fails after 1 s, the retry waits 64 s and the new load takes 1 s: 66 s,
    // which fits into the 70.
    Seconds(70.0);
    EXPECT_EQ(module->RetryAttempt(), 0);
    EXPECT_TRUE(Ottaro::IsAdAvailable(AdType::Interstitial, "LevelEnd"));
}

TEST_F(AppLovinTest, ALoadFailureWhileARetryIsPendingReplacesIt) {
    max_->Script().FailNext("LoadRewardedAd");
    Start();
    const auto module = ModuleOf<AppLovin::AppLovinRewardedVideoModuleImplementor>();
    // The first load fails after 1 s, and a retry with the first delay of 2 s is now waiting.
    Seconds(1.0);
    ASSERT_TRUE(module->IsRetryPending());
    // A second failure report while the retry waits: one retry stays, after the longer wait.
    max_->Rewarded.OnAdLoadFailedEvent.Raise(ottaro_test::kRewardUnit, clients::MaxErrorInfo{204, "No Fill"});
    // The second failure counts as attempt 2, so the wait starts again at 4 s.
    EXPECT_EQ(module->RetryAttempt(), 2);
    Seconds(3.0);
    // After 3 s the first retry, due at 2 s, would have fired if it had been kept beside the new
    // one.
    EXPECT_EQ(Count("LoadRewardedAd"), 1u);
    Seconds(1.1);
    // 4.1 s have passed since the second failure, just over the 4 s wait, and the load goes out
    // once.
    EXPECT_EQ(Count("LoadRewardedAd"), 2u);
    Seconds(10.0);
    // This load succeeds, and ten more seconds without another request show that no old retry was
    // left behind.
    EXPECT_EQ(Count("LoadRewardedAd"), 2u);
}

TEST_F(AppLovinTest, TheBannerIsCreatedOnItsFirstShowAndOpensOnceWithItsLoad) {
    Start();
    const auto banner = ModuleOf<AppLovin::AppLovinBannerModuleImplementor>();
    // All three events go into one list, so the test checks their order as well as their number.
    Strings seen;
    banner->OnAdRequested().Add([&](const AdActionParamsPtr&) { seen.push_back("requested"); });
    banner->OnAdOpened().Add([&](const AdActionParamsPtr& p) { seen.push_back("opened " + p->Placement()); });
    banner->OnAdClosed().Add([&](const AdActionParamsPtr&) { seen.push_back("closed"); });

    Ottaro::DisplayBanner("Main");
    EXPECT_EQ(Count("CreateBanner"), 1u);
    // The creation is fifth from the end, so four more client calls follow it within the same
    // DisplayBanner.
    EXPECT_EQ(max_->Script().Calls()[max_->Script().Calls().size() - 5].ToString(),
              "CreateBanner(banner-unit, 7)");
    Ottaro::HideBanner();           // never opened: no close
    Ottaro::DisplayBanner("Main");  // created again, not requested again
    EXPECT_EQ(Count("CreateBanner"), 2u);
    EXPECT_EQ(seen, (Strings{"requested"}));
    // Two creations lead to one load report that counts, so the banner opens once, with the
    // placement of the last request.
    Seconds(1.0);
    EXPECT_EQ(seen, (Strings{"requested", "opened Main"}));
    Seconds(30.0);  // refreshes while shown open nothing
    EXPECT_EQ(seen.size(), 2u);
    // The banner did open this time, so hiding it reports a close, unlike the early hide above.
    Ottaro::HideBanner();
    EXPECT_EQ(seen.back(), "closed");
    EXPECT_FALSE(max_->IsBannerVisible(ottaro_test::kBannerUnit));
}

TEST_F(AppLovinTest, BannerRevenueLongAfterTheLastLoadWaitsHalfASecondOfRealTime) {
    Start();
    const auto banner = ModuleOf<AppLovin::AppLovinBannerModuleImplementor>();
    std::vector<double> revenueTimes;
    banner->OnImpressionDataReceive().Add(
        [&](const AdActionParamsPtr&) { revenueTimes.push_back(engine::Time::unscaledTimeAsDouble()); });
    Ottaro::DisplayBanner("Main");
    Seconds(1.0);  // loaded; its revenue follows within 0.5 s and is reported at once (through the queue)
    Seconds(0.1);
    ASSERT_EQ(revenueTimes.size(), 1u);

    // Moves well away from the load, so that the revenue below falls under the delay and isn't
    // passed on at once.
    Seconds(3.0);
    // With game time stopped, only a delay that runs on real time can end. The listener notes
    // unscaled time for the same reason.
    runtime().SetTimeScale(0.0f);
    const double sent = engine::Time::unscaledTimeAsDouble();
    max_->Banner.OnAdRevenuePaidEvent.Raise(ottaro_test::kBannerUnit, clients::MaxAdInfo{});
    // 0.3 s is still inside the half second, so nothing may be reported; after the next 0.4 s, at
    // 0.7 s, the report has to be there.
    Seconds(0.3);
    EXPECT_EQ(revenueTimes.size(), 1u);
    Seconds(0.4);
    ASSERT_EQ(revenueTimes.size(), 2u);
    EXPECT_NEAR(revenueTimes[1] - sent, 0.5, 2.5 / 60.0);
}

TEST_F(AppLovinTest, RecordsCarryTheAdInformationWithRevenueClampedAtZero) {
    Start();
    Seconds(1.0);
    const auto module = ModuleOf<AppLovin::AppLovinRewardedVideoModuleImplementor>();
    AdActionParamsPtr revenue;
    module->OnImpressionDataReceive().Add([&](const AdActionParamsPtr& p) { revenue = p; });
    // A negative revenue has to be set before the show. It is raised to 0 both in the record's own
    // field and in the impression parameters.
    max_->SetRevenue(-1.0);
    Ottaro::ShowRewardVideo("Summon");
    Seconds(0.1);
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ(revenue->MediationName(), "AppLovin");
    EXPECT_EQ(revenue->AdType(), AdType::RewardedVideo);
    EXPECT_EQ(revenue->Revenue(), 0.0);
    EXPECT_EQ(revenue->CountryCode(), "US");
    EXPECT_EQ(revenue->Placement(), "Summon");
    EXPECT_EQ(revenue->AdNetworkName(), "LocalNetwork");
    const auto& impression = revenue->GetImpressionParameters();
    // The keys are compared as a list, so their order is part of what is checked.
    Strings keys;
    for (const auto& [key, value] : impression)
        keys.push_back(key);
    EXPECT_EQ(keys, (Strings{"adUnitId", "adFormat", "networkName", "placement", "revenue", "countryCode",
                             "networkPlacement"}));
    EXPECT_EQ(impression.At("revenue"), clients::EventValue(0.0));
    EXPECT_EQ(impression.At("adUnitId"), clients::EventValue("reward-unit"));
}

TEST_F(AppLovinTest, ValidateIntegrationBeforeTheStartOnlyWarns) {
    // The client takes 10 s to start, so the test boots by hand and runs two frames: the service
    // exists by then but isn't ready.
    max_->Timings().Start = 10.0;
    UseSettings(ottaro_test::kAdsOn);
    Boot();
    Frames(2);
    ASSERT_NE(Service(), nullptr);
    Service()->ValidateIntegration();
    // The request is refused with a warning and not queued, so the debugger isn't opened.
    EXPECT_EQ(LinesWith("AppLovin is not initialized yet.").size(), 1u);
    EXPECT_EQ(Count("ShowMediationDebugger"), 0u);
    EXPECT_FALSE(Ottaro::IsInitialized());  // start-up waits for the client
    Seconds(10.0);
    EXPECT_TRUE(Ottaro::IsInitialized());
}

}  // namespace advertising_applovin_test
