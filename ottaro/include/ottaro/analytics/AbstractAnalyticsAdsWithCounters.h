#pragma once
// The base of a counting ad-event writer (one per ad type and analytics service): every event carries "med"
// (the record's mediation) first, most carry the writer's counters "num" (Number: 1 at start, raised by the
// type's closes, for banners by its loads) and "retry" (Retry: load failures since then).
//
// The needed events are throttled: one for a mediation is dropped while the last one sent for that mediation
// had the same placement and was sent at most AdNeededEventDelaySeconds ago (wall clock). The log is this
// writer's own and is cleared after every level start or end report, so the next query is always sent.

#include "engine/platform/Platform.h"
#include "ottaro/analytics/IAnalyticsAds.h"
#include "ottaro/core/data/IAnalyticsGame.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace OttaroSDK::Module::Analytics {

class AbstractAnalyticsAdsWithCounters : public Core::Data::Analytics::IAnalyticsAds {
public:
    using IAdActionParams = Core::Data::Advertising::IAdActionParams;

    struct AdNeededEventLog {
        engine::DateTime TimeStamp;
        std::string Placement;
    };

    void SendAdLoadFailed(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;
    void SendAdClicked(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams& params) override;

    // Forgets the needed events sent so far.
    void ResetAdNeededLastEvents() { lastAdNeededLogByMediation.clear(); }

    // The counters at this moment.
    std::int32_t Retry = 0;
    std::int32_t Number = 1;

protected:
    // Subscribes ResetAdNeededLastEvents to the level fan-out's reports (for the writer's lifetime);
    // `analytics` is the service the writer sends through, never kept alive by it.
    AbstractAnalyticsAdsWithCounters(Core::Data::Analytics::IAnalyticsGameService& analyticsGameService,
                                     std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics);

    virtual std::string MediationParameter() const;
    virtual std::string RetryParameter() const;
    virtual std::string NumberParameter() const;
    virtual std::string ErrorCodeParameter() const;
    virtual std::string ErrorMessageParameter() const;
    virtual std::string IsAdCachedParameter() const;
    virtual std::string PlacementParameter() const;
    virtual std::string AdNetworkParameter() const;

    virtual std::string LoadedEventName() const = 0;
    virtual std::string LoadFailedEventName() const = 0;
    virtual std::string ImpressionEventName() const = 0;
    virtual std::string ClickedEventName() const = 0;
    virtual std::string NeededEventName() const = 0;
    virtual std::string TryShowEventName() const = 0;

    virtual double AdNeededEventDelaySeconds() const { return 60.0; }

    // "med" = the record's mediation; with impression data, then the record's impression map (overwriting).
    virtual clients::EventParameters CreateParameters(const IAdActionParams& params,
                                                      bool includeImpressionData) const;

    // The map of CreateParameters (no impression data) with "num", and "retry" when `withRetry`.
    clients::EventParameters CountedParameters(const IAdActionParams& params, bool withRetry) const;
    // The counted map (no "retry") with "placement" = the record's placement.
    clients::EventParameters PlacementParameters(const IAdActionParams& params) const;
    // Adds "errcode" and "errtext" of the record.
    void AddError(clients::EventParameters& parameters, const IAdActionParams& params) const;
    // The load event: "num", "retry", "ad_network".
    void SendLoadedEvent(const IAdActionParams& params) const;
    // The revenue event: the impression map, then "num" = `number`.
    void SendImpressionEvent(const IAdActionParams& params, std::int32_t number) const;
    // Number += 1 and Retry = 0.
    void CountClose() noexcept;
    void Send(const std::string& eventName, clients::EventParameters parameters) const;

    std::map<std::string, AdNeededEventLog> lastAdNeededLogByMediation;
    std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics;

private:
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace OttaroSDK::Module::Analytics
