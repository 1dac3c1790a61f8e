#pragma once
// The counting writers of the three ad types, with their event names:
//
// - interstitial and rewarded video: request ("num", "retry"), load ("num", "retry", "ad_network"), load
//   failure ("num", "retry", "errcode", "errtext"; then Retry += 1), needed ("num", "ad_in_cache",
//   "placement"; throttled 15 s for interstitials, 60 s for rewarded videos), try-show, show, click ("num",
//   "placement"), show failure ("num", "placement", "errcode", "errtext"), revenue (the impression map, then
//   "num"), close ("num", "placement"; then Number += 1, Retry = 0); the rewarded video also sends its
//   reward ("num", "placement");
// - banner: request ("med" only), load ("num", "retry", "ad_network"; then Number += 1, Retry = 0), load
//   failure, click, visibility ("visible" "on" when opened, "off" when closed, then "placement") and revenue
//   (the impression map, then "num" = Number - 1, the load it belongs to).

#include "ottaro/analytics/AbstractAnalyticsAdsWithCounters.h"
#include "ottaro/analytics/AdAnalyticsEvents.h"

namespace OttaroSDK::Module::Analytics {

// The shared part of the two full-screen kinds, named by `Events` (AdAnalyticsEvents::Inter or ::Rewarded).
template <class Events>
class AbstractAnalyticsFullScreenAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams& params) override;
    void SendAdShow(const IAdActionParams& params) override;
    void SendAdShowFailed(const IAdActionParams& params) override;
    void SendAdClosed(const IAdActionParams& params) override;

protected:
    using AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters;

    std::string LoadedEventName() const override { return std::string(Events::ResponseSucceed); }
    std::string LoadFailedEventName() const override { return std::string(Events::ResponseFailed); }
    std::string ImpressionEventName() const override { return std::string(Events::IlrdReceived); }
    std::string ClickedEventName() const override { return std::string(Events::Clicked); }
    std::string NeededEventName() const override { return std::string(Events::Needed); }
    std::string TryShowEventName() const override { return std::string(Events::TryShow); }
    virtual std::string RequestedEventName() const { return std::string(Events::Requested); }
    virtual std::string ShowRequestedEventName() const { return std::string(Events::ShowRequested); }
    virtual std::string ShowFailedEventName() const { return std::string(Events::ShowFailed); }
    virtual std::string ClosedEventName() const { return std::string(Events::Closed); }
};

extern template class AbstractAnalyticsFullScreenAdsWithCounters<AdAnalyticsEvents::Inter>;
extern template class AbstractAnalyticsFullScreenAdsWithCounters<AdAnalyticsEvents::Rewarded>;

class AbstractAnalyticsInterAdsWithCounters
    : public AbstractAnalyticsFullScreenAdsWithCounters<AdAnalyticsEvents::Inter> {
public:
    // An interstitial's full view is not sent.
    void SendAdFullyWatched(const IAdActionParams&) override {}

protected:
    using AbstractAnalyticsFullScreenAdsWithCounters::AbstractAnalyticsFullScreenAdsWithCounters;

    double AdNeededEventDelaySeconds() const override { return 15.0; }
};

class AbstractAnalyticsRewardedAdsWithCounters
    : public AbstractAnalyticsFullScreenAdsWithCounters<AdAnalyticsEvents::Rewarded> {
public:
    void SendAdFullyWatched(const IAdActionParams& params) override;

protected:
    using AbstractAnalyticsFullScreenAdsWithCounters::AbstractAnalyticsFullScreenAdsWithCounters;

    virtual std::string FullyWatchedEventName() const {
        return std::string(AdAnalyticsEvents::Rewarded::FullyWatched);
    }
};

class AbstractAnalyticsBannerAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdShow(const IAdActionParams& params) override;
    void SendAdClosed(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;
    // A banner has no try-show, show failure, full view or needed event.
    void SendAdTryShow(const IAdActionParams&) override {}
    void SendAdShowFailed(const IAdActionParams&) override {}
    void SendAdFullyWatched(const IAdActionParams&) override {}
    void SendAdNeeded(const IAdActionParams&) override {}

    static constexpr std::string_view VisibleOn = "on";
    static constexpr std::string_view VisibleOff = "off";

protected:
    using AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters;

    virtual std::string VisibilityParameter() const {
        return std::string(AdAnalyticsEvents::Parameters::Visible);
    }
    std::string LoadedEventName() const override {
        return std::string(AdAnalyticsEvents::Banner::ResponseSucceed);
    }
    std::string LoadFailedEventName() const override {
        return std::string(AdAnalyticsEvents::Banner::ResponseFailed);
    }
    std::string ImpressionEventName() const override {
        return std::string(AdAnalyticsEvents::Banner::IlrdReceived);
    }
    std::string ClickedEventName() const override { return std::string(AdAnalyticsEvents::Banner::Clicked); }
    std::string NeededEventName() const override { return {}; }
    std::string TryShowEventName() const override { return {}; }
    virtual std::string RequestedEventName() const {
        return std::string(AdAnalyticsEvents::Banner::Requested);
    }
    virtual std::string VisibilityEventName() const {
        return std::string(AdAnalyticsEvents::Banner::VisibilityChanged);
    }

private:
    void SendVisibility(const IAdActionParams& params, std::string_view visible) const;
};

}  // namespace OttaroSDK::Module::Analytics
