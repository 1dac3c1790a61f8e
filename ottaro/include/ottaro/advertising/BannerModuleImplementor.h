#pragma once
// The banner kind of format module: one opened event per show and only while a banner is loaded (a banner
// requested before it has loaded opens with its first successful load), a close only for a banner that was
// reported open, and the impression delay: revenue information is handed to the main-thread queue and
// reported at once when a banner load succeeded at most 0.5 s before, otherwise after 0.5 s of real time (or
// earlier, when a load succeeds meanwhile).
//
// Times are taken on the engine's unscaled clock, so a run is the same from run to run.

#include "ottaro/advertising/EventAdsImplementor.h"
#include "ottaro/advertising/RealtimeWaiter.h"

#include <limits>

namespace OttaroSDK::Module::Core::Data::Advertising {

class BannerModuleImplementor : public EventAdsImplementor, public IBanner {
public:
    static constexpr double ImpressionMaxWaitingThreshold = 0.5;  // real seconds

    Advertising::AdType AdType() const final { return Advertising::AdType::Banner; }

    bool IsBannerAvailable() const override = 0;
    virtual void IsBannerAvailable(bool value) = 0;
    // Stores the placement and notes the show request; services do the same first.
    void ShowBanner(std::string_view placementName) override;
    // Notes that no banner is wanted; services do the same first.
    void HideBanner() override;

    // Banners have no needed event.
    void AdNeeded(std::string_view /*placement*/) override {}
    void Invoke_OnAdNeeded(const AdActionParamsPtr& /*params*/) override {}
    void Invoke_OnAdShow(const AdActionParamsPtr& params) override;
    void Invoke_OnAdHide(const AdActionParamsPtr& params) override;
    void Invoke_OnAdRespond(const AdActionParamsPtr& params) override;
    void Invoke_OnImpressionDataReceive(const AdActionParamsPtr& params) override;

    bool IsBannerShown() const noexcept { return _isBannerShown; }
    bool IsBannerShowInvoked() const noexcept { return _isBannerShowInvoked; }

protected:
    BannerModuleImplementor(IAdvertisingService& service, AdRoutineRunner runner)
        : EventAdsImplementor(service), runner_(runner) {}

    AdRoutineRunner runner_;
    bool isBannerReadyToShow = false;

private:
    void ReportImpression(const AdActionParamsPtr& params);

    // Unscaled engine seconds of the last successful load; none yet: minus infinity.
    double _lastSuccessfulResponseTime = -std::numeric_limits<double>::infinity();
    bool _isBannerShown = false;
    bool _isBannerShowInvoked = false;
    RealtimeWaiter _impressionEventWaiter;
};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
