#pragma once
// The base of an ad-event writer without counters: every send does nothing unless a writer overrides it. It
// knows the ad-analytics fan-out (for the stored full-view counts) and the analytics service it sends
// through, and keeps neither alive.

#include "ottaro/analytics/IAnalyticsAdsService.h"
#include "ottaro/core/data/IAnalytics.h"

#include <memory>

namespace OttaroSDK::Module::Analytics {

class AbstractAnalyticsAds : public Core::Data::Analytics::IAnalyticsAds {
public:
    using IAdActionParams = Core::Data::Advertising::IAdActionParams;

    void SendAdRequested(const IAdActionParams&) override {}
    void SendAdLoaded(const IAdActionParams&) override {}
    void SendAdLoadFailed(const IAdActionParams&) override {}
    void SendAdTryShow(const IAdActionParams&) override {}
    void SendAdShow(const IAdActionParams&) override {}
    void SendAdShowFailed(const IAdActionParams&) override {}
    void SendAdNeeded(const IAdActionParams&) override {}
    void SendAdFullyWatched(const IAdActionParams&) override {}
    void SendAdClosed(const IAdActionParams&) override {}
    void SendAdClicked(const IAdActionParams&) override {}
    void SendAdImpressionReceived(const IAdActionParams&) override {}

protected:
    AbstractAnalyticsAds(std::weak_ptr<Core::Data::Analytics::IAnalyticsAdsService> analyticsAdsService,
                         std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : analyticsAdsService(std::move(analyticsAdsService)), analytics(std::move(analytics)) {}

    std::weak_ptr<Core::Data::Analytics::IAnalyticsAdsService> analyticsAdsService;
    std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics;
};

}  // namespace OttaroSDK::Module::Analytics
