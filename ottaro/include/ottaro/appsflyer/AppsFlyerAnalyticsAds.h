#pragma once
// AppsFlyer's ad writer: the milestones of full views ("af_ad_interstitial" with 5, 10 and 15 appended,
// "af_ad_reward" with 5 and 10 appended, each once per installation since the counts are stored) and one
// revenue report per ad impression to the ad-revenue connector, in "USD".

#include "clients/AppsFlyerAdRevenue.h"
#include "ottaro/analytics/AbstractAnalyticsAds.h"

#include <string_view>

namespace OttaroSDK::Module::AppsFlyerSDK::Analytics {

class AppsFlyerAnalyticsAds : public Module::Analytics::AbstractAnalyticsAds {
public:
    static constexpr std::string_view RevenueCurrency = "USD";
    static constexpr std::string_view RevenueLogName = "AppsFlyer (Revenue SDK Connector)";

    AppsFlyerAnalyticsAds(std::weak_ptr<Core::Data::Analytics::IAnalyticsAdsService> analyticsAdsService,
                          std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : AbstractAnalyticsAds(std::move(analyticsAdsService), std::move(analytics)) {}

    // A rewarded video's or an interstitial's milestone; other types are logged as not supported.
    void SendAdFullyWatched(const IAdActionParams& params) override;
    // Reports the impression's revenue to the connector and writes the event line.
    void SendAdImpressionReceived(const IAdActionParams& params) override;

    // "IronSource", "AppLovin" and "Editor" have their codes; any other name is logged as an error and
    // reported as custom mediation.
    static clients::AppsFlyerAdRevenueMediationNetworkType ConvertMediationNameToMediationType(
        std::string_view mediationName);
    // Whether `value` is a milestone: not above `maxValue` and a multiple of 5.
    static bool IsShouldNotify(std::int32_t value, std::int32_t maxValue) noexcept;

private:
    void SendInterWatched();
    void SendRewardedWatched();
    void SendMilestone(Core::Data::Advertising::AdType adType, std::int32_t maxValue,
                       std::string_view eventName);
};

}  // namespace OttaroSDK::Module::AppsFlyerSDK::Analytics
