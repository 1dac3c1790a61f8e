/*
 * Exercises the public Ottaro calls from end to end over a scripted MAX client, from start-up and
 * loading through showing, rewarding and closing to the next load. A test starts the package, lets
 * time pass with Seconds, and compares the events that TakeEvents has gathered since its last call
 * with the calls the client recorded. A show request must pass the internet, lock and loaded
 * checks before it reaches the client; the client's callbacks then become facade events. After a
 * rewarded video is hidden without a reward, the close waits up to half a second of real time for
 * a late one.
 */
#include "AdsTestSupport.h"

#include "engine/core/Time.h"
#include "ottaro/applovin/AppLovinAdvertisingServiceImplementor.h"
#include "ottaro/facebook/FacebookAdsAdapter.h"

namespace advertising_facade_test {

using namespace OttaroSDK;
using ottaro_test::AdType;
using ottaro_test::InOrder;
using ottaro_test::kRewardUnit;
using Strings = std::vector<std::string>;

class AdsFacadeTest : public ottaro_test::AdsTest {};

TEST_F(AdsFacadeTest, StartsMaxBeneathTheAudienceNetworkAndLoadsEveryFormat) {
    Start();
    ASSERT_TRUE(Ottaro::IsInitialized());
    // The adapter registered before the MAX service, which took it.
    EXPECT_NE(Ottaro::RequiredSettings().AdvertisingSettings().FacebookAdsAdapter(), nullptr);
    // The data processing options have to be set before the Audience Network is initialized, so
    // the order is checked along with the calls.
    EXPECT_EQ(audience_->Script().Operations(), (Strings{"SetDataProcessingOptions", "Initialize"}));
    EXPECT_EQ(audience_->DataProcessingOptions(), (Strings{"LDU"}));
    EXPECT_EQ(audience_->Script().Calls()[0].ToString(), "SetDataProcessingOptions(LDU, 0, 0)");

    const auto calls = max_->Script().Calls();
    // The seven calls below are read by index, so a shorter record has to stop the test here.
    ASSERT_GE(calls.size(), 7u);
    // Consent, age and do-not-sell flags all reach the client before the key and the start, so it
    // never starts without them.
    EXPECT_EQ(calls[0].ToString(), "SetHasUserConsent(True)");
    EXPECT_EQ(calls[1].ToString(), "SetIsAgeRestrictedUser(False)");
    EXPECT_EQ(calls[2].ToString(), "SetDoNotSell(False)");
    EXPECT_EQ(calls[3].ToString(), "SetSdkKey(<secret>)");  // the key itself is never recorded
    EXPECT_EQ(calls[4].ToString(), "SetVerboseLogging(True)");
    EXPECT_EQ(calls[5].ToString(), "SetCreativeDebuggerEnabled(False)");
    // The ids are passed in a fixed order: rewarded, interstitial, banner.
    EXPECT_EQ(calls[6].ToString(), "InitializeSdk(reward-unit, inter-unit, banner-unit)");
    EXPECT_TRUE(InOrder(Bodies(),
                        {"Advertising Initialization", "Initialize AppLovin",
                         "AppLovin MAX 12.6.1 started, country code US", "Advertising initialization time"}));
    for (const auto& line : log_.Texts())
        EXPECT_EQ(line.find("max-secret-key"), std::string::npos) << line;

    // The first loads start with the client; each succeeds after 1 s.
    EXPECT_EQ(Count("LoadRewardedAd"), 1u);
    EXPECT_EQ(Count("LoadInterstitial"), 1u);
    EXPECT_EQ(Count("CreateBanner"), 0u);  // a banner is created on its first show request
    // The load has been requested but not answered yet, so the video doesn't count as available.
    EXPECT_FALSE(Ottaro::IsAdAvailable(AdType::RewardedVideo, "Summon"));
    Seconds(1.0);
    EXPECT_EQ(TakeEvents(), (Strings{"Loaded RewardedVideo", "Loaded Interstitial"}));
    EXPECT_TRUE(Ottaro::IsAdAvailable(AdType::RewardedVideo, "Summon"));
    EXPECT_TRUE(Ottaro::IsAdAvailable(AdType::Interstitial, "LevelEnd"));
    // A banner counts as available although none has been created or loaded; it is made when it is
    // first shown.
    EXPECT_TRUE(Ottaro::IsAdAvailable(AdType::Banner, ""));
    EXPECT_TRUE(
        InOrder(Bodies(), {"On AppLovin AdRequested: AdType = RewardedVideo",
                           "On AppLovin AdRespond: AdType = RewardedVideo; AdNetworkName = LocalNetwork; "
                           "Result = Success; "}));
}

TEST_F(AdsFacadeTest, TheConsentFlagsFollowTheStoredConsent) {
    // The stored answer has to be written before Start, because the flags are passed on during
    // start-up.
    engine::PlayerPrefs::SetInt("OttaroGDPR", 0);
    Start(R"({"_loggingSettings": {"_releaseBuildLogLevel": "Warning"},
              "_coreSettings": {"_isPrivacyPolicyEnabled": false},
              "_advertisingSettings": {"_isAppLovinEnabled": true}})");
    // Do-not-sell is the opposite of consent: a stored 0 gives consent False and do-not-sell True.
    // The age flag doesn't follow the stored answer and stays False.
    EXPECT_FALSE(max_->HasUserConsent());
    EXPECT_TRUE(max_->DoNotSell());
    EXPECT_FALSE(max_->IsAgeRestrictedUser());
    EXPECT_FALSE(max_->IsVerboseLogging());  // the package logs at Warning
}

TEST_F(AdsFacadeTest, TheRewardedCycleFromShowToTheNextLoadUnderASlowTimeScale) {
    Start();
    Seconds(1.0);
    // Empties the list of events, so the later comparisons see only what happens from here on.
    TakeEvents();
    Ottaro::DisplayBanner("Main");
    Seconds(1.0);  // the banner loads and opens
    EXPECT_TRUE(max_->IsBannerVisible(ottaro_test::kBannerUnit));
    TakeEvents();

    runtime().SetTimeScale(0.1f);  // the grace and the client's answers run on real time
    // The check runs inside the reward callback: the video must still count as showing when the
    // player is rewarded, since the close comes later.
    Ottaro::OnRewardedVideoAdRewarded.Add([] { EXPECT_TRUE(Ottaro::IsVideoAdsShowing()); });
    Ottaro::ShowRewardVideo("Summon_Hero");
    EXPECT_EQ(Ottaro::RewardPlacement(), "Summon_Hero");
    EXPECT_TRUE(Ottaro::IsVideoAdsShowing());
    EXPECT_FALSE(max_->IsBannerVisible(ottaro_test::kBannerUnit));  // taken down for the video
    // The show is the last call recorded, so the banner was hidden before the video was asked for.
    EXPECT_EQ(max_->Script().Calls().back().ToString(), "ShowRewardedAd(reward-unit, Summon_Hero)");
    Seconds(0.1);
    EXPECT_EQ(TakeEvents(), (Strings{"Closed Banner", "Opened RewardedVideo"}));
    Seconds(5.0);
    // 5.1 s into the video the reward has arrived, but the ad is still up and no close is
    // reported.
    EXPECT_EQ(TakeEvents(), (Strings{"Rewarded"}));
    Seconds(1.0);  // hidden at 6 s after the reward: the close follows at once, the banner comes back first
    EXPECT_EQ(TakeEvents(), (Strings{"Opened Banner", "Closed RewardedVideo"}));
    EXPECT_FALSE(Ottaro::IsVideoAdsShowing());
    EXPECT_TRUE(max_->IsBannerVisible(ottaro_test::kBannerUnit));  // the wanted banner is back
    // One load came from the start-up and the second from the close, without the game asking for
    // it.
    EXPECT_EQ(Count("LoadRewardedAd"), 2u);                        // the next video loads
    Seconds(1.0);
    EXPECT_EQ(TakeEvents(), (Strings{"Loaded RewardedVideo"}));
    EXPECT_TRUE(Ottaro::IsAdAvailable(AdType::RewardedVideo, "Summon"));
}

TEST_F(AdsFacadeTest, ARewardWithinTheGraceCountsAndOneAfterItGrantsNothing) {
    Start();
    Seconds(1.0);
    TakeEvents();

    // Reward 0.3 s after the hide: the close waits for it and is a full view.
    max_->Timings().RewardedReward = 6.3;
    Ottaro::ShowRewardVideo("Summon");
    // The video is hidden at 6.0 s, so at 6.1 s the wait for a reward is running and will last
    // until 6.5 s.
    Seconds(6.1);
    EXPECT_EQ(TakeEvents(), (Strings{"Opened RewardedVideo"}));
    EXPECT_TRUE(Ottaro::IsVideoAdsShowing());  // hidden, the close waits for a late reward
    Seconds(0.3);
    // The reward at 6.3 s ends the wait early. The close follows it at once, and the reward is
    // always the first of the two here.
    EXPECT_EQ(TakeEvents(), (Strings{"Rewarded", "Closed RewardedVideo"}));

    // Reward 1 s after the hide: the close is a skip after 0.5 s and the late reward is dropped.
    Seconds(1.0);
    EXPECT_EQ(TakeEvents(), (Strings{"Loaded RewardedVideo"}));
    // A reward at 7.0 s comes after the wait has ended at 6.5 s. At 6.2 s nothing has changed yet;
    // at 6.6 s the close has been reported.
    max_->Timings().RewardedReward = 7.0;
    Ottaro::ShowRewardVideo("Summon");
    Seconds(6.2);
    EXPECT_EQ(TakeEvents(), (Strings{"Opened RewardedVideo"}));
    Seconds(0.4);
    EXPECT_EQ(TakeEvents(), (Strings{"Closed RewardedVideo"}));
    EXPECT_TRUE(
        InOrder(Bodies(), {"On AppLovin AdClosed: AdType = RewardedVideo; AdNetworkName = LocalNetwork; "
                           "Result = Skip; Placement = Summon; "}));
    // Runs to 7.6 s, past the late reward at 7.0 s and past the next load, so the missing reward
    // is a real result and not a matter of looking too soon.
    Seconds(1.0);
    EXPECT_EQ(TakeEvents(), (Strings{"Loaded RewardedVideo"}));  // no reward
}

TEST_F(AdsFacadeTest, TheGraceRunsOnRealTimeWhileTheGameIsPaused) {
    Start();
    Seconds(1.0);
    TakeEvents();
    max_->Timings().RewardedReward = -1.0;  // the client never rewards
    // With game time stopped, a wait counted in game time would never end and the close would not
    // come.
    runtime().SetTimeScale(0.0f);
    Ottaro::ShowRewardVideo("Summon");
    Seconds(6.0);
    EXPECT_EQ(TakeEvents(), (Strings{"Opened RewardedVideo"}));
    // The hide is at 6.0 s and no reward follows, so the close is due at 6.5 s.
    Seconds(0.5);
    EXPECT_EQ(TakeEvents(), (Strings{"Closed RewardedVideo"}));
}

TEST_F(AdsFacadeTest, RefusedRequestsRaiseShowFailedForTheirType) {
    Start();
    std::vector<AdType> failed;
    // Collects the type of each refusal in order; the size of the list later shows that no failure
    // was raised twice.
    Ottaro::OnAdShowFailed.Add([&](AdType type) { failed.push_back(type); });

    // Nothing loaded yet.
    Ottaro::ShowRewardVideo("Summon");
    // The refusal is raised within the call itself, before time has passed.
    EXPECT_EQ(failed, (std::vector<AdType>{AdType::RewardedVideo}));
    Seconds(1.0);

    // No internet: refused before any module is asked, even with a video loaded.
    engine::Application::SetInternetReachable(false);
    EXPECT_FALSE(Ottaro::IsAdAvailable(AdType::RewardedVideo, "Summon"));
    EXPECT_TRUE(Ottaro::IsAdAvailable(AdType::Banner, "Main"));  // banners ignore reachability
    Ottaro::ShowInterstitialVideo("LevelEnd");
    // The connection comes back before the next requests, so the refusal that follows can only
    // come from the lock.
    engine::Application::SetInternetReachable(true);
    EXPECT_EQ(failed.back(), AdType::Interstitial);

    // Locked.
    Ottaro::LockAd(AdType::RewardedVideo, "tutorial");
    Ottaro::ShowRewardVideo("Summon");
    EXPECT_EQ(failed.size(), 3u);
    // None of the refused requests reached the client.
    EXPECT_EQ(Count("ShowRewardedAd"), 0u);
    // The lock is released with the same type and key it was set with, and the next request goes
    // through.
    Ottaro::UnlockAd(AdType::RewardedVideo, "tutorial");
    Ottaro::ShowRewardVideo("Summon");
    EXPECT_EQ(Count("ShowRewardedAd"), 1u);
    EXPECT_EQ(failed.size(), 3u);
}

TEST_F(AdsFacadeTest, ADisplayFailureFreesTheTypeAndAHideAfterItClosesNothing) {
    Start();
    Seconds(1.0);
    TakeEvents();
    // The client accepts the request and then reports that it couldn't display the ad.
    max_->Script().FailNext("ShowInterstitial");
    Ottaro::ShowInterstitialVideo("LevelEnd");
    Seconds(0.1);
    EXPECT_EQ(TakeEvents(), (Strings{"ShowFailed Interstitial"}));
    // The failed ad must not leave the facade thinking a video is on screen, or it would block
    // what comes after.
    EXPECT_FALSE(Ottaro::IsVideoAdsShowing());
    // The client reports a hide for the failed ad all the same: no full view, no close.
    max_->Interstitial.OnAdHiddenEvent.Raise(ottaro_test::kInterUnit, clients::MaxAdInfo{});
    EXPECT_TRUE(TakeEvents().empty());
    // One load from the start-up and one straight after the failure. A failed display doesn't wait
    // as a failed load does.
    EXPECT_EQ(Count("LoadInterstitial"), 2u);  // reloaded at once after the failure
    Seconds(1.0);
    EXPECT_EQ(TakeEvents(), (Strings{"Loaded Interstitial"}));
    Ottaro::ShowInterstitialVideo("LevelEnd");
    // The ad is hidden after 3 s, so 3.1 s covers the opening and the close.
    Seconds(3.1);
    EXPECT_EQ(TakeEvents(), (Strings{"Opened Interstitial", "Closed Interstitial"}));
}

TEST_F(AdsFacadeTest, AnInterstitialHiddenWithoutDisplayClosesAsAFullViewAndClicksAreReported) {
    Start();
    Seconds(1.0);
    TakeEvents();
    // The client leaves out its display report, so no opening is raised, but the hide still
    // arrives and has to end the show.
    max_->Script().FailNext("DisplayInterstitial");
    Ottaro::ShowInterstitialVideo("LevelEnd");
    Seconds(3.1);
    EXPECT_EQ(TakeEvents(), (Strings{"Closed Interstitial"}));
    // Lets the next interstitial load; its events are then dropped so that they don't mix with the
    // click below.
    Seconds(1.0);
    TakeEvents();
    Ottaro::ShowInterstitialVideo("LevelEnd");
    Seconds(1.0);
    EXPECT_TRUE(max_->Click(ottaro_test::kInterUnit));
    EXPECT_EQ(TakeEvents(), (Strings{"Opened Interstitial", "Clicked Interstitial"}));
}

TEST_F(AdsFacadeTest, HidingAFullScreenAdAnswersErrorAndChangesNothing) {
    Start();
    Seconds(1.0);
    // A video is on screen, so a hide that did work would show in IsVideoAdsShowing.
    Ottaro::ShowRewardVideo("Summon");
    std::vector<Module::Core::Data::Advertising::AdActionResultType> results;
    // The answer comes through the callback and not as an exception, and each of the two requests
    // gets exactly one.
    EXPECT_NO_THROW(
        Manager().TryHideAdByModule(AdType::RewardedVideo, [&](auto r) { results.push_back(r); }));
    EXPECT_NO_THROW(Manager().TryHideAdByModule(AdType::Interstitial, [&](auto r) { results.push_back(r); }));
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], Module::Core::Data::Advertising::AdActionResultType::Error);
    EXPECT_TRUE(Ottaro::IsVideoAdsShowing());
    EXPECT_EQ(LinesWith("HideRewardedVideo method for IRewardedVideo not implemented").size(), 1u);
}

TEST_F(AdsFacadeTest, AFailedStartLeavesEveryTypeUnavailableAndStartUpEnds) {
    // Has to be scripted before Start, because the client is initialized during start-up.
    max_->Script().FailNext("InitializeSdk");
    Start();
    // A failed ad service must not hold up the game: start-up still ends.
    EXPECT_TRUE(Ottaro::IsInitialized());
    Seconds(2.0);
    EXPECT_EQ(Count("LoadRewardedAd") + Count("LoadInterstitial"), 0u);
    EXPECT_FALSE(Ottaro::IsAdAvailable(AdType::RewardedVideo, "Summon"));
    // A banner normally counts as available without a load, but not when there is no working
    // service to show it.
    EXPECT_FALSE(Ottaro::IsAdAvailable(AdType::Banner, "Main"));
    Ottaro::ValidateIntegration();
    EXPECT_EQ(LinesWith("Empty list of available advertising services!").size(), 1u);
    EXPECT_EQ(LinesWith("AppLovinAdvertisingServiceImplementor initialized with status Failed").size(), 1u);
}

TEST_F(AdsFacadeTest, ValidateIntegrationOpensTheMediationDebugger) {
    Start();
    Ottaro::ValidateIntegration();
    EXPECT_EQ(LinesWith("Start validating integration for AppLovin").size(), 1u);
    EXPECT_EQ(Count("ShowMediationDebugger"), 1u);
}

TEST_F(AdsFacadeTest, DestroyingTheFacadeRemovesOnlyItsHandlers) {
    Start();
    // The count is taken while the facade is alive, so the test can tell its handler from those of
    // other listeners.
    const std::size_t before = Manager().OnAdRespond().ListenerCount();
    engine::Destroy(Ottaro::Instance()->gameObject());
    Frames(1);
    // Exactly one handler goes and the others stay. The full-watch event had no listener but the
    // facade's, so it drops to 0.
    EXPECT_EQ(Manager().OnAdRespond().ListenerCount(), before - 1);
    EXPECT_EQ(Manager().OnAdsFullyWatch().ListenerCount(), 0u);
}

TEST_F(AdsFacadeTest, WithoutAnAdServiceStartUpEndsAndNothingIsAvailable) {
    // These settings turn no ad service on, which is a valid set-up and not a failure.
    Start(ottaro_test::kInfoSettings);
    EXPECT_TRUE(Ottaro::IsInitialized());
    EXPECT_TRUE(Module::Core::ModuleSettings::AdvertisingSettings::ActiveAdvertisingService().empty());
    EXPECT_FALSE(Ottaro::IsAdAvailable(AdType::RewardedVideo, "Summon"));
    EXPECT_FALSE(Ottaro::IsAdAvailable(AdType::Banner, ""));
    // With no show requested, both placements give the text Unknown and not an empty string.
    EXPECT_EQ(Ottaro::RewardPlacement(), "Unknown");
    EXPECT_EQ(Ottaro::InterstitialPlacement(), "Unknown");
}

}  // namespace advertising_facade_test
