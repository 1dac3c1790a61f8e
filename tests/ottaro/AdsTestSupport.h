#pragma once
// Runs of the package with AppLovin MAX switched on behind the facade, on the scripted MAX and Audience
// Network stand-ins; consent given in an earlier run. Time goes by in frames of 1/60 s of real time.

#include "FacadeTestSupport.h"

#include "clients/AppLovinMax.h"
#include "clients/AudienceNetwork.h"
#include "ottaro/advertising/AdvertisingManager.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ottaro_test {

inline constexpr std::string_view kAdsOn = R"({
    "_loggingSettings": {"_releaseBuildLogLevel": "Info"},
    "_coreSettings": {"_isPrivacyPolicyEnabled": false, "_isAttEnabled": true},
    "_advertisingSettings": {"_isAppLovinEnabled": true},
    "appLovinSdkSettings": {"_sdkKey": "max-secret-key", "_adModulesSettings": [
        {"_adType": "Banner", "_androidModuleId": "banner-unit"},
        {"_adType": "Interstitial", "_androidModuleId": "inter-unit"},
        {"_adType": "RewardedVideo", "_androidModuleId": "reward-unit"}]}})";

inline constexpr const char* kRewardUnit = "reward-unit";
inline constexpr const char* kInterUnit = "inter-unit";
inline constexpr const char* kBannerUnit = "banner-unit";

using AdType = OttaroSDK::Module::Core::Data::Advertising::AdType;

class AdsTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        engine::PlayerPrefs::SetInt("OttaroGDPR", 1);
        clients::AppLovinMax::SetCurrent(max_);
        clients::AudienceNetwork::SetCurrent(audience_);
    }
    void TearDown() override {
        FacadeTest::TearDown();
        clients::AppLovinMax::ResetCurrent();
        clients::AudienceNetwork::ResetCurrent();
    }

    // Boots with `settings`, records the facade's ad events and runs until start-up has ended.
    void Start(std::string_view settings = kAdsOn) {
        UseSettings(settings);
        Boot();
        RecordFacadeEvents();
        Frames(3);
    }
    // Runs `seconds` of real time (at least one frame).
    void Seconds(double seconds) { Frames(std::max(1, static_cast<int>(std::lround(seconds * 60.0)))); }

    void RecordFacadeEvents() {
        using OttaroSDK::Ottaro;
        const auto record = [this](std::string name) {
            return [this, name](AdType type) { events_.push_back(name + " " + ToString(type)); };
        };
        Ottaro::OnAdLoaded.Add(record("Loaded"));
        Ottaro::OnAdOpened.Add(record("Opened"));
        Ottaro::OnAdClosed.Add(record("Closed"));
        Ottaro::OnAdClicked.Add(record("Clicked"));
        Ottaro::OnAdShowFailed.Add(record("ShowFailed"));
        Ottaro::OnRewardedVideoAdRewarded.Add([this] { events_.push_back("Rewarded"); });
    }

    // The facade events recorded since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

    static OttaroSDK::Module::Advertising::AdvertisingManager& Manager() {
        return OttaroSDK::Ottaro::AdvertisingManager();
    }
    std::size_t Count(std::string_view operation) const { return max_->Script().CountOf(operation); }

    std::shared_ptr<clients::LocalAppLovinMaxClient> max_ =
        std::make_shared<clients::LocalAppLovinMaxClient>();
    std::shared_ptr<clients::LocalAudienceNetworkClient> audience_ =
        std::make_shared<clients::LocalAudienceNetworkClient>();
    std::vector<std::string> events_;
};

}  // namespace ottaro_test
