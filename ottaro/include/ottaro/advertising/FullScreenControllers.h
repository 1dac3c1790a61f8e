#pragma once
// The interstitial and rewarded-video controllers: availability asks each module in report order for its
// needed event and then its readiness, up to the first ready one; a show hands the request to that module.
// Hiding a full-screen ad is not supported: it answers Error (logged) and changes nothing.

#include "ottaro/advertising/AdvertisingController.h"
#include "ottaro/advertising/InterstitialModuleImplementor.h"
#include "ottaro/advertising/RewardedVideoModuleImplementor.h"

namespace OttaroSDK::Module::Advertising {

class InterstitialController
    : public AdvertisingController<Core::Data::Advertising::InterstitialModuleImplementor> {
public:
    using FormatModule = Core::Data::Advertising::InterstitialModuleImplementor;

    // The first ready module (after its needed event and those of the modules before it), or none.
    const AdvertisingServiceInfo<FormatModule>* IsInterstitialAvailable(const std::string& placement) const {
        return FindReady([&placement](FormatModule& module) {
            module.AdNeeded(placement);
            return module.IsInterstitialAvailable();
        });
    }
    void ShowInterstitial(const std::string& placement, const AdResultCallback& callback) {
        ShowFullScreen(
            placement, callback, [this](const std::string& p) { return IsInterstitialAvailable(p); },
            [](FormatModule& module, const std::string& p) { module.ShowInterstitial(p); });
    }
    void HideInterstitial(const AdResultCallback& callback) {
        RefuseHide(callback, "HideInterstitial method for IInterstitial not implemented");
    }
};

class RewardedVideoController
    : public AdvertisingController<Core::Data::Advertising::RewardedVideoModuleImplementor> {
public:
    using FormatModule = Core::Data::Advertising::RewardedVideoModuleImplementor;

    const AdvertisingServiceInfo<FormatModule>* IsRewardedVideoAvailable(const std::string& placement) const {
        return FindReady([&placement](FormatModule& module) {
            module.AdNeeded(placement);
            return module.IsVideoAvailable();
        });
    }
    void ShowVideo(const std::string& placement, const AdResultCallback& callback) {
        ShowFullScreen(
            placement, callback, [this](const std::string& p) { return IsRewardedVideoAvailable(p); },
            [](FormatModule& module, const std::string& p) { module.ShowVideo(p); });
    }
    void HideRewardedVideo(const AdResultCallback& callback) {
        RefuseHide(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
    }
};

}  // namespace OttaroSDK::Module::Advertising
