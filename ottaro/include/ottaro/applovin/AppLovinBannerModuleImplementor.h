#pragma once
// The AppLovin MAX banner module: available from its start on; the first show request creates and requests
// the banner (a show request while none is loaded creates it again, without a second request report); a
// banner opens with its first successful load; hides report a close only for a banner that opened; the
// client's refreshes arrive as further loads.

#include "clients/AppLovinMax.h"
#include "ottaro/advertising/BannerModuleImplementor.h"
#include "ottaro/applovin/AppLovinAdActionParams.h"
#include "ottaro/core/settings/AppLovinSdkSettings.h"

#include <memory>
#include <string>

namespace OttaroSDK::Module::AppLovin {

class AppLovinBannerModuleImplementor final : public Core::Data::Advertising::BannerModuleImplementor,
                                              public Core::Data::Advertising::IAdsInitializer {
public:
    AppLovinBannerModuleImplementor(Core::Data::Advertising::IAdvertisingService& service,
                                    const Core::ModuleSettings::AppLovinSdkSettings& settings,
                                    Core::Data::Advertising::AdRoutineRunner runner)
        : BannerModuleImplementor(service, runner), _appLovinSettings(&settings) {}

    void Initialize() override;
    bool IsBannerAvailable() const override { return isBannerAvailable_; }
    void IsBannerAvailable(bool value) override { isBannerAvailable_ = value; }
    void ShowBanner(std::string_view placementName) override;
    void HideBanner() override;

    const std::string& AdUnitId() const noexcept { return _adUnitId; }
    bool IsBannerLoaded() const noexcept { return _isBannerLoaded; }

private:
    void LoadBanner(const std::string& placement);
    std::shared_ptr<AppLovinAdActionParams> Record(Core::Data::Advertising::AdActionResultType result,
                                                   const clients::MaxAdInfo* adInfo) const;

    const Core::ModuleSettings::AppLovinSdkSettings* _appLovinSettings;
    std::string _adUnitId;
    std::string _bannerAdNetworkName;
    bool _isBannerLoaded = false;
    bool _isBannerSetted = false;
    bool isBannerAvailable_ = false;
    std::shared_ptr<const int> callbackLifetime_ = std::make_shared<const int>(0);
};

}  // namespace OttaroSDK::Module::AppLovin
