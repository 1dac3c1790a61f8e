/*
 * Turns an ad network's banner callbacks into opened, closed and impression events. ShowBanner and
 * HideBanner only record whether a banner is wanted; a successful load that arrives while it is
 * wanted raises the opened event, once until the next hide. Impression data goes through the main
 * thread dispatcher when there is one, and may be held back until the next load has been reported.
 */
#include "ottaro/advertising/BannerModuleImplementor.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/MainThreadDispatcher.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

namespace {
// Unscaled seconds of the running runtime (0 outside one).
double UnscaledNow() {
    return engine::Runtime::TryCurrent() ? engine::Time::unscaledTimeAsDouble() : 0.0;
}
}  // namespace

void BannerModuleImplementor::ShowBanner(std::string_view placementName) {
    cachedPlacement = placementName;
    _isBannerShowInvoked = true;
}

void BannerModuleImplementor::HideBanner() {
    _isBannerShowInvoked = false;
}

void BannerModuleImplementor::Invoke_OnAdShow(const AdActionParamsPtr& params) {
    // Banners can load again while on screen, and those later loads must not count as new
    // openings.
    if (_isBannerShown || !isBannerReadyToShow)
        return;
    params->SetPlacement(cachedPlacement);
    isFullyWatched = false;
    Raise(OnAdOpened(), params);
    _isBannerShown = true;
}

void BannerModuleImplementor::Invoke_OnAdHide(const AdActionParamsPtr& params) {
    if (_isBannerShown)
        CloseWithResult(params);
    _isBannerShown = false;
}

void BannerModuleImplementor::Invoke_OnAdRespond(const AdActionParamsPtr& params) {
    EventAdsImplementor::Invoke_OnAdRespond(params);
    if (params->ActionResultType() != AdActionResultType::Success)
        return;
    _lastSuccessfulResponseTime = UnscaledNow();
    // Releases an impression that ReportImpression is holding back, after the respond event above
    // has gone out.
    _impressionEventWaiter.End();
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
    // The object may be destroyed before the queue runs, so the lifetime is checked before this is
    // used.
    dispatcher->Enqueue([this, alive = Lifetime(), params] {
        if (!alive.expired())
            ReportImpression(params);
    });
}

void BannerModuleImplementor::ReportImpression(const AdActionParamsPtr& params) {
    // Data that comes within the threshold of the last successful load is reported at once. Later
    // data waits for the next load, for the threshold time at most. If no wait can be started it
    // is reported right away rather than lost.
    const double sinceResponse = UnscaledNow() - _lastSuccessfulResponseTime;
    const auto report = [this, params] { EventAdsImplementor::Invoke_OnImpressionDataReceive(params); };
    if (sinceResponse <= ImpressionMaxWaitingThreshold ||
        !_impressionEventWaiter.Start(runner_, static_cast<float>(ImpressionMaxWaitingThreshold), Lifetime(),
                                      report))
        report();
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
