#pragma once
// The ad-analytics fan-out: every ad event goes, by the record's ad type, to the writers registered for that
// type in registration order (an event of a type without writers goes nowhere); every mediation event goes to
// every mediation writer. A full view of an interstitial or rewarded video first raises its stored count
// (preferences "Ottaro.InterstitialVideoCount" and "Ottaro.RewardedVideoCount"), so that the writers see the
// count including this view.

#include "ottaro/analytics/IAnalyticsAdsService.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace OttaroSDK::Module::Analytics {

class AnalyticsAdsService : public Core::Data::Analytics::IAnalyticsAdsService {
public:
    using IAdActionParams = Core::Data::Advertising::IAdActionParams;
    using AdType = Core::Data::Advertising::AdType;

    static constexpr std::string_view InterstitialWatchedCountKey = "Ottaro.InterstitialVideoCount";
    static constexpr std::string_view RewardedVideoWatchedCountKey = "Ottaro.RewardedVideoCount";

    // The stored full-view counts (0 while never stored).
    static std::int32_t InterstitialWatchedCount();
    static void InterstitialWatchedCount(std::int32_t value);
    static std::int32_t RewardedVideoWatchedCount();
    static void RewardedVideoWatchedCount(std::int32_t value);

    void AddAnalyticsAdMediations(
        std::shared_ptr<Core::Data::Analytics::IAnalyticsAdMediations> writer) override;
    void AddAnalyticsAds(std::shared_ptr<Core::Data::Analytics::IAnalyticsAds> writer,
                         AdType adType) override;
    std::int32_t GetFullViewsCount(AdType adType) override;

    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdLoadFailed(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams& params) override;
    void SendAdShow(const IAdActionParams& params) override;
    void SendAdShowFailed(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams& params) override;
    void SendAdFullyWatched(const IAdActionParams& params) override;
    void SendAdClosed(const IAdActionParams& params) override;
    void SendAdClicked(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;

    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

    // The writers registered for `adType` (empty when none).
    std::vector<std::shared_ptr<Core::Data::Analytics::IAnalyticsAds>> AnalyticsAdsOf(AdType adType) const;
    const std::vector<std::shared_ptr<Core::Data::Analytics::IAnalyticsAdMediations>>& AnalyticsAdMediations()
        const noexcept {
        return _analyticsAdMediations;
    }

private:
    using Send = void (Core::Data::Analytics::IAnalyticsAds::*)(const IAdActionParams&);
    // Calls `send` on every writer of the record's type, over a snapshot of the set.
    void FanOut(const IAdActionParams& params, Send send) const;
    void IncreaseFullViewsCount(AdType adType);

    std::map<AdType, std::vector<std::shared_ptr<Core::Data::Analytics::IAnalyticsAds>>>
        _analyticsAdsByAdType;
    std::vector<std::shared_ptr<Core::Data::Analytics::IAnalyticsAdMediations>> _analyticsAdMediations;
};

}  // namespace OttaroSDK::Module::Analytics
