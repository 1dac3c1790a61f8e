#pragma once
// The one ad-analytics fan-out that the ad manager and the controllers report to: it is itself a writer of
// ad and mediation events and hands each to the writers the analytics services registered (ad writers by ad
// type), and it keeps the stored counts of full views.

#include "ottaro/analytics/IAnalyticsAdMediations.h"
#include "ottaro/analytics/IAnalyticsAds.h"
#include "ottaro/core/data/AdType.h"

#include <cstdint>
#include <memory>

namespace OttaroSDK::Module::Core::Data::Analytics {

class IAnalyticsAdsService : public IAnalyticsAds, public IAnalyticsAdMediations {
public:
    // Ignores a writer that is itself a fan-out service or is registered already.
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> writer) = 0;
    // Registers `writer` for the ad type `adType` (once); ignores a writer that is itself a fan-out service.
    virtual void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> writer, Advertising::AdType adType) = 0;
    // The stored number of full views of an interstitial or rewarded video; any other type throws
    // NotImplementedException after an error line.
    virtual std::int32_t GetFullViewsCount(Advertising::AdType adType) = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Analytics
