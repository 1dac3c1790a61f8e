/*
 * Shows one banner at a time through the first suitable service module and remembers which module
 * that was, so that the hide goes to the same one. The show callback is stored and answered when
 * the service reports the ad as opened, while requests that need no work or cannot be met are
 * answered at once.
 */
#include "ottaro/advertising/BannerController.h"

namespace OttaroSDK::Module::Advertising {

void BannerController::ShowBanner(const std::string& placement, const AdResultCallback& callback) {
    // An empty placement keeps the previous one, which is then used for the show.
    if (!placement.empty())
        _advertisingPlacement = placement;
    if (isShowing_) {
        Answer(callback, AdActionResultType::Success);
        return;
    }
    if (advertisingServiceInfos.empty()) {
        Answer(callback, AdActionResultType::NotAvailable);
        return;
    }
    const AdvertisingServiceInfo<FormatModule>* available = IsBannerAvailable();
    if (available == nullptr) {
        Answer(callback, AdActionResultType::NotAvailable);
        return;
    }
    advertisingHideCallback = callback;
    activeBannerServiceInfo = *available;
    // Set before the module is called, so a nested show request is answered as already showing. It
    // means a show was requested, not that the ad is visible yet.
    isShowing_ = true;
    activeBannerServiceInfo->controlledElement->ShowBanner(_advertisingPlacement);
}

void BannerController::HideBanner(const AdResultCallback& callback) {
    if (!isShowing_) {
        Answer(callback, AdActionResultType::Success);
        return;
    }
    if (!activeBannerServiceInfo) {
        Answer(callback, AdActionResultType::Error);
        Ottaro::LogInfo("No active banner showing");
        return;
    }
    isShowing_ = false;
    // This copy keeps the module alive past the reset. The state is cleared before the module is
    // called, so anything it triggers already sees no active banner.
    const std::shared_ptr<FormatModule> module = activeBannerServiceInfo->controlledElement;
    activeBannerServiceInfo.reset();
    module->HideBanner();
    Answer(callback, AdActionResultType::Success);
}

void BannerController::AdvertisingServiceOnAdOpened(const AdActionParamsPtr& params) {
    AdvertisingController::AdvertisingServiceOnAdOpened(params);
    InvokeHideCallback(params->ActionResultType());
}

}  // namespace OttaroSDK::Module::Advertising
