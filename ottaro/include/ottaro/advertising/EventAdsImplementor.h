#pragma once
// The base of every format module: the nine ad events, the close rule (interstitials and banners close with
// Success, rewarded videos with Success only after the reward, otherwise Skip) and the record builders.
//
// Each show is followed through once: a display failure (an opened record with Error) makes the hide that a
// client may still report afterwards no full view and no close, and once a close has been reported no reward
// of that show is granted any more; the next show starts afresh.
//
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ottaro/advertising/IAdvertisingService.h"
#include "ottaro/advertising/IEventAds.h"
#include "ottaro/core/TextUtility.h"

#include <memory>
#include <string>
#include <string_view>

namespace OttaroSDK::Module::Core::Data::Advertising {

class EventAdsImplementor : public virtual IEventAds {
public:
    AdEvent& OnImpressionDataReceive() override { return onImpressionDataReceive_; }
    AdEvent& OnAdRequested() override { return onAdRequested_; }
    AdEvent& OnAdRespond() override { return onAdRespond_; }
    AdEvent& OnAdTryShow() override { return onAdTryShow_; }
    AdEvent& OnAdOpened() override { return onAdOpened_; }
    AdEvent& OnAdClosed() override { return onAdClosed_; }
    AdEvent& OnAdClick() override { return onAdClick_; }
    AdEvent& OnAdFullyWatch() override { return onAdFullyWatch_; }
    AdEvent& OnAdNeeded() override { return onAdNeeded_; }

    void Invoke_OnImpressionDataReceive(const AdActionParamsPtr& params) override;
    void Invoke_OnAdRequested(const AdActionParamsPtr& params) final;
    void Invoke_OnAdRespond(const AdActionParamsPtr& params) override;
    void Invoke_OnAdTryShow(const AdActionParamsPtr& params) final;
    void Invoke_OnAdShow(const AdActionParamsPtr& params) override;
    void Invoke_OnAdHide(const AdActionParamsPtr& params) override;
    void Invoke_OnAdClick(const AdActionParamsPtr& params) final;
    void Invoke_OnAdFullyWatch(const AdActionParamsPtr& params) override;
    void Invoke_OnAdNeeded(const AdActionParamsPtr& params) override;

    // The module's ad type (fixed by each format kind).
    virtual Advertising::AdType AdType() const = 0;
    // Builds a needed record for `placement` and hands it to Invoke_OnAdNeeded.
    virtual void AdNeeded(std::string_view placement) = 0;

    IAdvertisingService& AdvertisingService() const noexcept { return *advertisingService_; }
    bool IsFullyWatched() const noexcept { return isFullyWatched; }
    const std::string& CachedPlacement() const noexcept { return cachedPlacement; }

    // A fresh record of type R: mediation name, the module's type and `result`.
    template <class R>
    std::shared_ptr<R> CreateAdActionParameters(AdActionResultType result) const {
        auto params = std::make_shared<R>();
        params->SetMediationName(advertisingService_->ServiceName());
        params->SetAdType(AdType());
        params->SetActionResultType(result);
        return params;
    }
    // The same, with `placement` unless it is empty or blank.
    template <class R>
    std::shared_ptr<R> CreateAdActionParameters(std::string_view placement, AdActionResultType result) const {
        auto params = CreateAdActionParameters<R>(result);
        if (!Core::IsNullOrWhiteSpace(placement))
            params->SetPlacement(placement);
        return params;
    }

protected:
    // `service` owns the module and outlives it.
    explicit EventAdsImplementor(IAdvertisingService& service) : advertisingService_(&service) {}

    // Raises `event` with `params` when it has a subscriber.
    static void Raise(AdEvent& event, const AdActionParamsPtr& params);
    // The close of the base rule: the result from the full-view flag, the closed event, the flag cleared.
    void CloseWithResult(const AdActionParamsPtr& params);
    // Whether a hide now closes nothing: the show failed to display, or its close has been reported.
    bool IsHideIgnored() const noexcept {
        return showState_ == ShowState::DisplayFailed || showState_ == ShowState::Closed;
    }
    // Expires with the module: routines started for it check it after their waits.
    std::weak_ptr<const void> Lifetime() const noexcept { return lifetime_; }

    bool isFullyWatched = false;
    std::string cachedPlacement;

private:
    enum class ShowState { Idle, Shown, DisplayFailed, Closed };

    AdEvent onImpressionDataReceive_;
    AdEvent onAdRequested_;
    AdEvent onAdRespond_;
    AdEvent onAdTryShow_;
    AdEvent onAdOpened_;
    AdEvent onAdClosed_;
    AdEvent onAdClick_;
    AdEvent onAdFullyWatch_;
    AdEvent onAdNeeded_;
    IAdvertisingService* advertisingService_;
    ShowState showState_ = ShowState::Idle;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

// The scene component that runs a module's routines (its service's object); none: the module's waits are
// skipped and it reports at once.
using AdRoutineRunner = engine::Handle<engine::Component>;

}  // namespace OttaroSDK::Module::Core::Data::Advertising
