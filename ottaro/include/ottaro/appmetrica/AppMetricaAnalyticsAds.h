#pragma once
// AppMetrica's ad writers: the mediation writer and the counting writers of banners, interstitials and
// rewarded videos, each sending through the AppMetrica adapter (so each event also becomes a line of the
// data folder's event journal).

#include "ottaro/analytics/AbstractAnalyticsAdMediations.h"
#include "ottaro/analytics/AnalyticsAdsWithCounters.h"

namespace OttaroSDK::Module::AppMetricaSDK {

class AppMetricaAnalyticsAdMediations : public Analytics::AbstractAnalyticsAdMediations {
public:
    explicit AppMetricaAnalyticsAdMediations(std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : AbstractAnalyticsAdMediations(std::move(analytics)) {}
};

class AppMetricaAnalyticsBannerAds : public Analytics::AbstractAnalyticsBannerAdsWithCounters {
public:
    AppMetricaAnalyticsBannerAds(Core::Data::Analytics::IAnalyticsGameService& analyticsGameService,
                                 std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : AbstractAnalyticsBannerAdsWithCounters(analyticsGameService, std::move(analytics)) {}
};

class AppMetricaAnalyticsInterAds : public Analytics::AbstractAnalyticsInterAdsWithCounters {
public:
    AppMetricaAnalyticsInterAds(Core::Data::Analytics::IAnalyticsGameService& analyticsGameService,
                                std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : AbstractAnalyticsInterAdsWithCounters(analyticsGameService, std::move(analytics)) {}
};

class AppMetricaAnalyticsRewardedAds : public Analytics::AbstractAnalyticsRewardedAdsWithCounters {
public:
    AppMetricaAnalyticsRewardedAds(Core::Data::Analytics::IAnalyticsGameService& analyticsGameService,
                                   std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : AbstractAnalyticsRewardedAdsWithCounters(analyticsGameService, std::move(analytics)) {}
};

}  // namespace OttaroSDK::Module::AppMetricaSDK
