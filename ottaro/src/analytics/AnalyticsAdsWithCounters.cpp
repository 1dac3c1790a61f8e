/*
 * Turns ad callbacks into named analytics events with their parameters. The full-screen template
 * takes its event names from the Events type it is built with, while banners report being shown
 * and being hidden as one visibility event. The two also advance their count at different moments:
 * full-screen ads call CountClose after a close, banners after a load.
 */
#include "ottaro/analytics/AnalyticsAdsWithCounters.h"

namespace OttaroSDK::Module::Analytics {

template <class Events>
void AbstractAnalyticsFullScreenAdsWithCounters<Events>::SendAdRequested(const IAdActionParams& params) {
    Send(RequestedEventName(), CountedParameters(params, true));
}

template <class Events>
void AbstractAnalyticsFullScreenAdsWithCounters<Events>::SendAdLoaded(const IAdActionParams& params) {
    SendLoadedEvent(params);
}

template <class Events>
void AbstractAnalyticsFullScreenAdsWithCounters<Events>::SendAdTryShow(const IAdActionParams& params) {
    Send(TryShowEventName(), PlacementParameters(params));
}

template <class Events>
void AbstractAnalyticsFullScreenAdsWithCounters<Events>::SendAdShow(const IAdActionParams& params) {
    Send(ShowRequestedEventName(), PlacementParameters(params));
}

// The error is added to the placement parameters, so one event tells both where the display failed
// and why.
template <class Events>
void AbstractAnalyticsFullScreenAdsWithCounters<Events>::SendAdShowFailed(const IAdActionParams& params) {
    clients::EventParameters parameters = PlacementParameters(params);
    AddError(parameters, params);
    Send(ShowFailedEventName(), std::move(parameters));
}

// CountClose has to stay last: the close event is then built and sent with the count that applied
// while the ad was on screen.
template <class Events>
void AbstractAnalyticsFullScreenAdsWithCounters<Events>::SendAdClosed(const IAdActionParams& params) {
    Send(ClosedEventName(), PlacementParameters(params));
    CountClose();
}

// The template bodies are in this source file, so other files can link only to the instantiations
// listed here. A new Events type needs its own line.
template class AbstractAnalyticsFullScreenAdsWithCounters<AdAnalyticsEvents::Inter>;
template class AbstractAnalyticsFullScreenAdsWithCounters<AdAnalyticsEvents::Rewarded>;

void AbstractAnalyticsRewardedAdsWithCounters::SendAdFullyWatched(const IAdActionParams& params) {
    Send(FullyWatchedEventName(), PlacementParameters(params));
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdRequested(const IAdActionParams& params) {
    Send(RequestedEventName(), CreateParameters(params, false));
}

// The loaded event goes out first, and only then does the count move on.
void AbstractAnalyticsBannerAdsWithCounters::SendAdLoaded(const IAdActionParams& params) {
    SendLoadedEvent(params);
    CountClose();
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdShow(const IAdActionParams& params) {
    SendVisibility(params, VisibleOn);
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdClosed(const IAdActionParams& params) {
    SendVisibility(params, VisibleOff);
}

// With Number at 8, the impression is sent under 7. The subtraction is unsigned so that the lowest
// value wraps instead of overflowing.
void AbstractAnalyticsBannerAdsWithCounters::SendAdImpressionReceived(const IAdActionParams& params) {
    // The revenue belongs to the load that raised Number last.
    SendImpressionEvent(params, static_cast<std::int32_t>(static_cast<std::uint32_t>(Number) - 1u));
}

// Shared by show and close; the visible argument is what tells the two apart in the sent event.
void AbstractAnalyticsBannerAdsWithCounters::SendVisibility(const IAdActionParams& params,
                                                            std::string_view visible) const {
    clients::EventParameters parameters = CreateParameters(params, false);
    parameters.Set(VisibilityParameter(), clients::EventValue(visible));
    parameters.Set(PlacementParameter(), clients::EventValue(params.Placement()));
    Send(VisibilityEventName(), std::move(parameters));
}

}  // namespace OttaroSDK::Module::Analytics
