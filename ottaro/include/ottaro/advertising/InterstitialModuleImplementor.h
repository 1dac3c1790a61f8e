#pragma once
// The interstitial kind of format module: its readiness flag and show, and the needed rule (a needed record
// of a module that is not ready says NotAvailable).

#include "ottaro/advertising/EventAdsImplementor.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

class InterstitialModuleImplementor : public EventAdsImplementor, public IInterstitial {
public:
    Advertising::AdType AdType() const final { return Advertising::AdType::Interstitial; }

    bool IsInterstitialAvailable() const override = 0;
    virtual void IsInterstitialAvailable(bool value) = 0;
    // Stores the placement; services show the ad after doing the same.
    void ShowInterstitial(std::string_view placementName) override { cachedPlacement = placementName; }

    void Invoke_OnAdNeeded(const AdActionParamsPtr& params) override {
        if (!IsInterstitialAvailable())
            params->SetActionResultType(AdActionResultType::NotAvailable);
        EventAdsImplementor::Invoke_OnAdNeeded(params);
    }

protected:
    explicit InterstitialModuleImplementor(IAdvertisingService& service) : EventAdsImplementor(service) {}
};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
