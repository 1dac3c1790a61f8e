/*
 * Turns ad callbacks into AppsFlyer data along two paths. A fully watched interstitial or rewarded
 * video leads to SendMilestone, which reads the view count from the ads service and sends an event
 * at certain counts. An impression goes straight to the ad revenue client and is then written to
 * the log, without passing through the analytics target.
 */
#include "ottaro/appsflyer/AppsFlyerAnalyticsAds.h"

#include "ottaro/Ottaro.h"
#include "ottaro/appsflyer/AppsFlyerConstants.h"

#include <string>

namespace OttaroSDK::Module::AppsFlyerSDK::Analytics {

using Core::Data::Advertising::AdType;
using MediationType = clients::AppsFlyerAdRevenueMediationNetworkType;

void AppsFlyerAnalyticsAds::SendAdFullyWatched(const IAdActionParams& params) {
    switch (params.AdType()) {
        case AdType::RewardedVideo:
            SendRewardedWatched();
            return;
        case AdType::Interstitial:
            SendInterWatched();
            return;
        // Banners land here too: they have no watched event, so they only produce a warning.
        default:
            Ottaro::LogWarning("AppsFlyerAnalyticsAds: Not supported AdType (" + ToString(params.AdType()) +
                               ")");
    }
}

void AppsFlyerAnalyticsAds::SendInterWatched() {
    SendMilestone(AdType::Interstitial, AppsFlyerConstants::MaxInterstitialsCount,
                  AppsFlyerConstants::EventNames::InterWatched);
}

void AppsFlyerAnalyticsAds::SendRewardedWatched() {
    SendMilestone(AdType::RewardedVideo, AppsFlyerConstants::MaxRewardedVideosCount,
                  AppsFlyerConstants::EventNames::RewardedWatched);
}

void AppsFlyerAnalyticsAds::SendMilestone(AdType adType, std::int32_t maxValue, std::string_view eventName) {
    // Both services are held weakly; if either is gone, the milestone is dropped without a log
    // entry.
    const auto service = analyticsAdsService.lock();
    if (!service)
        return;
    const std::int32_t count = service->GetFullViewsCount(adType);
    if (!IsShouldNotify(count, maxValue))
        return;
    // The count becomes part of the event name, not a property: a milestone at 10 views has a name
    // ending in "10".
    if (const auto target = analytics.lock())
        target->SendEvent(std::string(eventName) + std::to_string(count), std::nullopt);
}

// Accepts multiples of five up to and including maxValue: with a maxValue of 20, 15 and 20 pass,
// while 17 and 25 do not.
bool AppsFlyerAnalyticsAds::IsShouldNotify(std::int32_t value, std::int32_t maxValue) noexcept {
    return value <= maxValue && value % 5 == 0;
}

void AppsFlyerAnalyticsAds::SendAdImpressionReceived(const IAdActionParams& params) {
    clients::AppsFlyerAdRevenue::Current()->LogAdRevenue(
        params.AdNetworkName(), ConvertMediationNameToMediationType(params.MediationName()), params.Revenue(),
        RevenueCurrency, std::nullopt);
    Ottaro::LogEvent(RevenueLogName, "Mediation: " + params.MediationName() +
                                         ", AdNetwork: " + params.AdNetworkName() +
                                         ", Revenue: " + clients::EventValue(params.Revenue()).ToString());
}

MediationType AppsFlyerAnalyticsAds::ConvertMediationNameToMediationType(std::string_view mediationName) {
    if (mediationName == "IronSource")
        return MediationType::IronSource;
    if (mediationName == "AppLovin")
        return MediationType::ApplovinMax;
    if (mediationName == "Editor")
        return MediationType::Custom;
    // An unknown name still yields Custom, so the revenue is reported after the error is logged.
    // Matching is case-sensitive.
    Ottaro::LogError("Not supported mediation: " + std::string(mediationName) + ".");
    return MediationType::Custom;
}

}  // namespace OttaroSDK::Module::AppsFlyerSDK::Analytics
