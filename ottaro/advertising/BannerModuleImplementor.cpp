/*
 * Tracks the wish for a banner apart from whether one is on screen. ShowBanner and HideBanner only
 * record the wish; a successful ad response then opens the banner if it is wanted, and the hide
 * event closes it. Impression data moves to the main thread when a dispatcher exists, and may be
 * held back for a while if the last successful response is too old.
 */
#include "ottaro/advertising/BannerModuleImplementor.h"

#include "engine/Time.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/MainThreadDispatcher.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

void BannerModuleImplementor::ShowBanner(std::string_view placementName) {
    cachedPlacement = placementName;
    _isBannerShowInvoked = true;
}

void BannerModuleImplementor::HideBanner() {
    _isBannerShowInvoked = false;
}

void BannerModuleImplementor::Invoke_OnAdShow(const AdActionParamsPtr& params) {
    if (_isBannerShown || !isBannerReadyToShow)
        return;
    params->SetPlacement(cachedPlacement);
    isFullyWatched = false;
    Raise(OnAdOpened(), params);
    _isBannerShown = true;
}

// Only a shown banner reports a close, so a second hide event in a row raises nothing more.
void BannerModuleImplementor::Invoke_OnAdHide(const AdActionParamsPtr& params) {
    if (_isBannerShown)
        CloseWithResult(params);
    _isBannerShown = false;
}

void BannerModuleImplementor::Invoke_OnAdRespond(const AdActionParamsPtr& params) {
    EventAdsImplementor::Invoke_OnAdRespond(params);
    if (params->ActionResultType() != AdActionResultType::Success)
        return;
    _lastSuccessfulResponseTime = engine::Time::unscaledTimeAsDouble();
    // A fresh successful response ends the wait of an impression held back by ReportImpression.
    if (_impressionEventWaiter)
        _impressionEventWaiter->End();
    if (_isBannerShowInvoked)
        Invoke_OnAdShow(params);
}

void BannerModuleImplementor::Invoke_OnImpressionDataReceive(const AdActionParamsPtr& params) {
    Ottaro* facade = Ottaro::Instance();
    MainThreadDispatcher* dispatcher = facade ? Ottaro::MainThreadDispatcher() : nullptr;
    if (dispatcher == nullptr) {
        ReportImpression(params);
        return;
    }
    // The queued action may run after this object is gone, so it checks the lifetime token before
    // touching any member.
    dispatcher->Enqueue([this, alive = Lifetime(), params] {
        if (!alive.expired())
            ReportImpression(params);
    });
}

void BannerModuleImplementor::ReportImpression(const AdActionParamsPtr& params) {
    const double sinceResponse = engine::Time::unscaledTimeAsDouble() - _lastSuccessfulResponseTime;
    engine::Component* runner = runner_.Get();
    // An impression exactly at the threshold still counts as recent. Without an active runner no
    // wait can be started, so the impression is passed on at once rather than lost.
    if (sinceResponse <= ImpressionMaxWaitingThreshold || runner == nullptr ||
        !runner->gameObject().activeInHierarchy()) {
        EventAdsImplementor::Invoke_OnImpressionDataReceive(params);
        return;
    }
    engine::WaitForSecondsRealtime wait(static_cast<float>(ImpressionMaxWaitingThreshold));
    _impressionEventWaiter = wait;
    const std::uint64_t waitNumber = ++waitCount_;
    runner->StartRoutine([this, alive = Lifetime(), wait, params, waitNumber]() -> engine::Routine {
        co_await wait;
        if (alive.expired())
            co_return;
        // Waits can overlap: if wait 2 starts before wait 1 ends, wait 1 finds 1 != 2 and leaves
        // the newer waiter in place, so a later response can still end it.
        if (waitNumber == waitCount_)
            _impressionEventWaiter.reset();
        EventAdsImplementor::Invoke_OnImpressionDataReceive(params);
    });
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
