#pragma once
// The banner controller: a banner is available when a module says so (no needed event); a show puts the first
// available module's banner on screen and remembers it, a hide takes it down. The show request's callback is
// answered by the banner's opened event (or at once when nothing can show).

#include "ottaro/advertising/AdvertisingController.h"
#include "ottaro/advertising/BannerModuleImplementor.h"

#include <optional>

namespace OttaroSDK::Module::Advertising {

class BannerController : public AdvertisingController<Core::Data::Advertising::BannerModuleImplementor> {
public:
    using FormatModule = Core::Data::Advertising::BannerModuleImplementor;

    const AdvertisingServiceInfo<FormatModule>* IsBannerAvailable() const {
        return FindReady([](FormatModule& module) { return module.IsBannerAvailable(); });
    }
    void ShowBanner(const std::string& placement, const AdResultCallback& callback);
    void HideBanner(const AdResultCallback& callback);

protected:
    void AdvertisingServiceOnAdOpened(const AdActionParamsPtr& params) override;

private:
    std::optional<AdvertisingServiceInfo<FormatModule>> activeBannerServiceInfo;
};

}  // namespace OttaroSDK::Module::Advertising
