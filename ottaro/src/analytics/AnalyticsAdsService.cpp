/*
 * Distributes ad analytics events to registered writers and keeps the counts of fully watched ads.
 * Ad writers are grouped by ad type, and an event reaches those stored under the type named in its
 * own parameters; mediation writers form one separate list, because mediation events carry no ad
 * type. Both kinds of event are sent over a copy of the list, so registration may happen in the
 * middle of a send. The two view counts live in PlayerPrefs rather than in members, so each read
 * and each write goes straight to that store.
 */
#include "ottaro/analytics/AnalyticsAdsService.h"

#include "engine/platform/PlayerPrefs.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/Exceptions.h"

#include <algorithm>

namespace OttaroSDK::Module::Analytics {

using Core::Data::Analytics::IAnalyticsAdMediations;
using Core::Data::Analytics::IAnalyticsAds;
using Core::Data::Analytics::IAnalyticsAdsService;

// A count that was never stored reads as 0, so no first-run setup is needed.
std::int32_t AnalyticsAdsService::InterstitialWatchedCount() {
    return engine::PlayerPrefs::GetInt(InterstitialWatchedCountKey, 0);
}

void AnalyticsAdsService::InterstitialWatchedCount(std::int32_t value) {
    engine::PlayerPrefs::SetInt(InterstitialWatchedCountKey, value);
}

std::int32_t AnalyticsAdsService::RewardedVideoWatchedCount() {
    return engine::PlayerPrefs::GetInt(RewardedVideoWatchedCountKey, 0);
}

void AnalyticsAdsService::RewardedVideoWatchedCount(std::int32_t value) {
    engine::PlayerPrefs::SetInt(RewardedVideoWatchedCountKey, value);
}

// Null writers are ignored. So is another ads service: if this object were its own writer,
// SendMediationInit would call itself without end.
void AnalyticsAdsService::AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> writer) {
    if (!writer || dynamic_cast<IAnalyticsAdsService*>(writer.get()) != nullptr)
        return;
    // Duplicates are found by pointer, so two separate instances of one writer class are both
    // kept.
    if (std::find(_analyticsAdMediations.begin(), _analyticsAdMediations.end(), writer) !=
        _analyticsAdMediations.end())
        return;
    _analyticsAdMediations.push_back(std::move(writer));
}

// The same writer may be registered under several ad types; the duplicate check covers only the
// list of the given type.
void AnalyticsAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> writer, AdType adType) {
    if (!writer || dynamic_cast<IAnalyticsAdsService*>(writer.get()) != nullptr)
        return;
    // operator[] creates an empty list the first time a type is seen.
    auto& writers = _analyticsAdsByAdType[adType];
    if (std::find(writers.begin(), writers.end(), writer) != writers.end())
        return;
    writers.push_back(std::move(writer));
}

// Returns a copy, so later registrations do not show in it. The lookup uses find because
// operator[] would insert an entry and cannot be used in a const method.
std::vector<std::shared_ptr<IAnalyticsAds>> AnalyticsAdsService::AnalyticsAdsOf(AdType adType) const {
    const auto it = _analyticsAdsByAdType.find(adType);
    return it == _analyticsAdsByAdType.end() ? std::vector<std::shared_ptr<IAnalyticsAds>>{} : it->second;
}

// Rewarded videos and interstitials are the types with a stored count. Asking for another one,
// such as a banner, logs an error and throws, whereas IncreaseFullViewsCount ignores such a type
// silently.
std::int32_t AnalyticsAdsService::GetFullViewsCount(AdType adType) {
    switch (adType) {
        case AdType::RewardedVideo:
            return RewardedVideoWatchedCount();
        case AdType::Interstitial:
            return InterstitialWatchedCount();
        default: {
            const std::string message =
                "Counting full AdType(" + ToString(adType) + ") views not implemented";
            Ottaro::LogError(message);
            throw NotImplementedException(message);
        }
    }
}

void AnalyticsAdsService::IncreaseFullViewsCount(AdType adType) {
    // Computed unsigned so that a count at its limit wraps instead of overflowing.
    const auto next = [](std::int32_t count) {
        // For example 41 becomes 42, and 2147483647 becomes -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
    };
    if (adType == AdType::Interstitial)
        InterstitialWatchedCount(next(InterstitialWatchedCount()));
    else if (adType == AdType::RewardedVideo)
        RewardedVideoWatchedCount(next(RewardedVideoWatchedCount()));
}

// The send argument is a pointer to an IAnalyticsAds member function, so one loop serves all ad
// events. An event whose type has no writers is dropped.
void AnalyticsAdsService::FanOut(const IAdActionParams& params, Send send) const {
    const auto it = _analyticsAdsByAdType.find(params.AdType());
    if (it == _analyticsAdsByAdType.end())
        return;
    // A snapshot: a writer registered during the fan-out takes part from the next event.
    const auto writers = it->second;
    // Without the copy, a push_back during a call could reallocate the list and invalidate this
    // loop's iterators. The copied shared pointers also keep the writers alive until the loop
    // ends.
    for (const auto& writer : writers)
        ((*writer).*send)(params);
}

// This sender and the similar ones below only pick the writer method to call; which writers get it
// depends on the ad type inside the parameters.
void AnalyticsAdsService::SendAdRequested(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdRequested);
}
void AnalyticsAdsService::SendAdLoaded(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdLoaded);
}
void AnalyticsAdsService::SendAdLoadFailed(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdLoadFailed);
}
void AnalyticsAdsService::SendAdTryShow(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdTryShow);
}
void AnalyticsAdsService::SendAdShow(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdShow);
}
void AnalyticsAdsService::SendAdShowFailed(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdShowFailed);
}
void AnalyticsAdsService::SendAdNeeded(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdNeeded);
}
void AnalyticsAdsService::SendAdClosed(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdClosed);
}
void AnalyticsAdsService::SendAdClicked(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdClicked);
}

void AnalyticsAdsService::SendAdImpressionReceived(const IAdActionParams& p) {
    FanOut(p, &IAnalyticsAds::SendAdImpressionReceived);
}

// The count goes up before the fan-out, so a writer that reads it while handling the event sees
// the new total: with 4 stored, it reads 5. Types without a count are still sent.
void AnalyticsAdsService::SendAdFullyWatched(const IAdActionParams& p) {
    IncreaseFullViewsCount(p.AdType());
    FanOut(p, &IAnalyticsAds::SendAdFullyWatched);
}

void AnalyticsAdsService::SendMediationInit(std::string_view mediationName, std::string_view version) {
    // Copied for the same reason as in FanOut: a writer may register another one while it is being
    // called.
    const auto writers = _analyticsAdMediations;
    for (const auto& writer : writers)
        writer->SendMediationInit(mediationName, version);
}

void AnalyticsAdsService::SendMediationInitSuccess(std::string_view mediationName) {
    const auto writers = _analyticsAdMediations;
    for (const auto& writer : writers)
        writer->SendMediationInitSuccess(mediationName);
}

void AnalyticsAdsService::SendMediationInitFail(std::string_view mediationName) {
    const auto writers = _analyticsAdMediations;
    for (const auto& writer : writers)
        writer->SendMediationInitFail(mediationName);
}

}  // namespace OttaroSDK::Module::Analytics
