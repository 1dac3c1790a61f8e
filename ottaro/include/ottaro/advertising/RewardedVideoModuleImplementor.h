#pragma once
// The rewarded-video kind of format module: readiness and show, the needed rule, and the close grace: a close
// without the reward waits 0.5 s of real time (whatever the game's time scale) for a late reward, which cuts
// the wait short and makes the close a Success; without it the close is a Skip.

#include "ottaro/advertising/EventAdsImplementor.h"
#include "ottaro/advertising/RealtimeWaiter.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

class RewardedVideoModuleImplementor : public EventAdsImplementor, public IRewardedVideo {
public:
    static constexpr float FullyWatchEventDelay = 0.5f;  // real seconds

    Advertising::AdType AdType() const final { return Advertising::AdType::RewardedVideo; }

    bool IsVideoAvailable() const override = 0;
    virtual void IsVideoAvailable(bool value) = 0;
    // Stores the placement; services show the ad after doing the same.
    void ShowVideo(std::string_view placementName) override { cachedPlacement = placementName; }

    void Invoke_OnAdNeeded(const AdActionParamsPtr& params) override;
    void Invoke_OnAdFullyWatch(const AdActionParamsPtr& params) override;
    void Invoke_OnAdHide(const AdActionParamsPtr& params) override;

    // Whether a close is waiting for a late reward.
    bool IsWaitingForReward() const noexcept { return _fullyWatchEventWaiter.IsPending(); }

protected:
    RewardedVideoModuleImplementor(IAdvertisingService& service, AdRoutineRunner runner)
        : EventAdsImplementor(service), runner_(runner) {}

    AdRoutineRunner runner_;

private:
    RealtimeWaiter _fullyWatchEventWaiter;
};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
