/*
 * Builds and sends the analytics events of an ad format, numbered by two counters: Number moves on
 * with each counted close, and Retry counts failed loads since then. The parameter sets are built
 * in layers, from the mediation name to the counters to the placement, and each event adds its own
 * fields. Requests for an ad are throttled per mediation so that quick repeats at one placement
 * are reported once. Everything leaves through Send, which does nothing once the analytics service
 * is gone.
 */
#include "ottaro/analytics/AbstractAnalyticsAdsWithCounters.h"

#include "ottaro/analytics/AdAnalyticsEvents.h"
#include "ottaro/core/data/AdActionResultType.h"

#include <chrono>

namespace OttaroSDK::Module::Analytics {

namespace {
using Parameters = AdAnalyticsEvents::Parameters;

// Counters wrap at their limit instead of overflowing.
std::int32_t Increment(std::int32_t value) noexcept {
    // Unsigned addition is defined on overflow, signed is not: 2147483647 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u);
}
}  // namespace

AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters(
    Core::Data::Analytics::IAnalyticsGameService& analyticsGameService,
    std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
    : analytics(std::move(analytics)) {
    // Any event sent through the game service resets the throttle of SendAdNeeded, so a repeated
    // request is suppressed only while nothing else has been sent in between.
    analyticsGameService.OnAnyEventSent().Add(lifetime_, [this] { ResetAdNeededLastEvents(); });
}

std::string AbstractAnalyticsAdsWithCounters::MediationParameter() const {
    return std::string(Parameters::Mediation);
}
std::string AbstractAnalyticsAdsWithCounters::RetryParameter() const {
    return std::string(Parameters::Retry);
}
std::string AbstractAnalyticsAdsWithCounters::NumberParameter() const {
    return std::string(Parameters::Number);
}
std::string AbstractAnalyticsAdsWithCounters::ErrorCodeParameter() const {
    return std::string(Parameters::ErrorCode);
}
std::string AbstractAnalyticsAdsWithCounters::ErrorMessageParameter() const {
    return std::string(Parameters::ErrorMessage);
}
std::string AbstractAnalyticsAdsWithCounters::IsAdCachedParameter() const {
    return std::string(Parameters::IsAdCached);
}
std::string AbstractAnalyticsAdsWithCounters::PlacementParameter() const {
    return std::string(Parameters::Placement);
}
std::string AbstractAnalyticsAdsWithCounters::AdNetworkParameter() const {
    return std::string(Parameters::AdNetwork);
}

clients::EventParameters AbstractAnalyticsAdsWithCounters::CreateParameters(
    const IAdActionParams& params, bool includeImpressionData) const {
    clients::EventParameters parameters;
    parameters.Add(MediationParameter(), clients::EventValue(params.MediationName()));
    // Impression data is copied key by key and only on request; the counted events leave it out.
    if (includeImpressionData)
        for (const auto& [key, value] : params.GetImpressionParameters())
            parameters.Set(key, value);
    return parameters;
}

// Reads the counters as they stand now, so a sender that changes one must build its parameters
// first.
clients::EventParameters AbstractAnalyticsAdsWithCounters::CountedParameters(const IAdActionParams& params,
                                                                             bool withRetry) const {
    clients::EventParameters parameters = CreateParameters(params, false);
    parameters.Set(NumberParameter(), clients::EventValue(Number));
    if (withRetry)
        parameters.Set(RetryParameter(), clients::EventValue(Retry));
    return parameters;
}

clients::EventParameters AbstractAnalyticsAdsWithCounters::PlacementParameters(
    const IAdActionParams& params) const {
    clients::EventParameters parameters = CountedParameters(params, false);
    parameters.Set(PlacementParameter(), clients::EventValue(params.Placement()));
    return parameters;
}

void AbstractAnalyticsAdsWithCounters::AddError(clients::EventParameters& parameters,
                                                const IAdActionParams& params) const {
    parameters.Set(ErrorCodeParameter(), clients::EventValue(params.ErrorCode()));
    parameters.Set(ErrorMessageParameter(), clients::EventValue(params.ErrorMessage()));
}

void AbstractAnalyticsAdsWithCounters::SendLoadedEvent(const IAdActionParams& params) const {
    clients::EventParameters parameters = CountedParameters(params, true);
    parameters.Set(AdNetworkParameter(), clients::EventValue(params.AdNetworkName()));
    Send(LoadedEventName(), std::move(parameters));
}

// Takes the number as an argument instead of reading the counter, so an impression can be reported
// under a number other than the current one.
void AbstractAnalyticsAdsWithCounters::SendImpressionEvent(const IAdActionParams& params,
                                                           std::int32_t number) const {
    clients::EventParameters parameters = CreateParameters(params, true);
    parameters.Set(NumberParameter(), clients::EventValue(number));
    Send(ImpressionEventName(), std::move(parameters));
}

// Starts the next ad's count: with Number 4 and Retry 2, a close leaves Number 5 and Retry 0.
void AbstractAnalyticsAdsWithCounters::CountClose() noexcept {
    Number = Increment(Number);
    Retry = 0;
}

void AbstractAnalyticsAdsWithCounters::SendAdLoadFailed(const IAdActionParams& params) {
    clients::EventParameters parameters = CountedParameters(params, true);
    AddError(parameters, params);
    Send(LoadFailedEventName(), std::move(parameters));
    // Raised after sending, so the first failure after a close reports retry 0 and the second 1. A
    // load that then succeeds reports 2, the number of failures before it.
    Retry = Increment(Retry);
}

void AbstractAnalyticsAdsWithCounters::SendAdImpressionReceived(const IAdActionParams& params) {
    SendImpressionEvent(params, Number);
}

void AbstractAnalyticsAdsWithCounters::SendAdClicked(const IAdActionParams& params) {
    Send(ClickedEventName(), PlacementParameters(params));
}

void AbstractAnalyticsAdsWithCounters::SendAdNeeded(const IAdActionParams& params) {
    const engine::DateTime now = engine::WallClock::Now();
    // Only the last request of each mediation is remembered. Placements A, B, A in quick
    // succession are therefore all sent, while A, A is sent once.
    if (const auto it = lastAdNeededLogByMediation.find(params.MediationName());
        it != lastAdNeededLogByMediation.end() && it->second.Placement == params.Placement()) {
        const double seconds = std::chrono::duration<double>(now - it->second.TimeStamp).count();
        // The limit itself still counts as a repeat: with a delay of 10 seconds, a request after
        // exactly 10 is dropped and one after 10.5 is sent. A dropped request does not renew the
        // time stamp, so steady repeats still get through now and then.
        if (seconds <= AdNeededEventDelaySeconds())
            return;
    }
    clients::EventParameters parameters = CountedParameters(params, false);
    // Every result but NotAvailable counts as cached. RewardedVideoModuleImplementor sets that
    // result when no video is ready.
    const bool cached =
        params.ActionResultType() != Core::Data::Advertising::AdActionResultType::NotAvailable;
    parameters.Set(IsAdCachedParameter(), clients::EventValue(std::int32_t{cached ? 1 : 0}));
    parameters.Set(PlacementParameter(), clients::EventValue(params.Placement()));
    Send(NeededEventName(), std::move(parameters));
    // Written after Send, because an event going out can run the reset subscribed in the
    // constructor, which could discard an entry stored earlier.
    lastAdNeededLogByMediation[params.MediationName()] = AdNeededEventLog{now, params.Placement()};
}

void AbstractAnalyticsAdsWithCounters::Send(const std::string& eventName,
                                            clients::EventParameters parameters) const {
    // The service is held weakly; if it no longer exists, the event is dropped.
    if (const auto service = analytics.lock())
        service->SendEvent(eventName, std::move(parameters));
}

}  // namespace OttaroSDK::Module::Analytics
