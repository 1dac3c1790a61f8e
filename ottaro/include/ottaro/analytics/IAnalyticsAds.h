/*
 * Defines a stateless, purely abstract interface, so a concrete writer must implement every
 * operation; IAnalyticsAdsService derives from it, which lets a fan-out take the same calls as a
 * single writer.
 */
#pragma once
// A writer of ad events: one operation per ad event of the controllers, each taking the event's record.

#include "ottaro/core/data/AdActionParams.h"

namespace OttaroSDK::Module::Core::Data::Analytics {

class IAnalyticsAds {
public:
    using IAdActionParams = Advertising::IAdActionParams;

    virtual ~IAnalyticsAds() = default;

    // The record is lent by const reference, as in the operations below: a writer that sends later
    // must keep its own copy of what it needs.
    virtual void SendAdRequested(const IAdActionParams& params) = 0;
    virtual void SendAdLoaded(const IAdActionParams& params) = 0;
    virtual void SendAdLoadFailed(const IAdActionParams& params) = 0;
    virtual void SendAdTryShow(const IAdActionParams& params) = 0;
    virtual void SendAdShow(const IAdActionParams& params) = 0;
    virtual void SendAdShowFailed(const IAdActionParams& params) = 0;
    virtual void SendAdNeeded(const IAdActionParams& params) = 0;
    virtual void SendAdFullyWatched(const IAdActionParams& params) = 0;
    virtual void SendAdClosed(const IAdActionParams& params) = 0;
    virtual void SendAdClicked(const IAdActionParams& params) = 0;
    virtual void SendAdImpressionReceived(const IAdActionParams& params) = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Analytics
