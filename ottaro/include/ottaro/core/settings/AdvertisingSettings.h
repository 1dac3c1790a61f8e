#pragma once
// The ad service switches, the supported ad types, the Audience Network adapter handed to the AppLovin MAX
// service, and the list of ad services that the registration functions fill. The ad service and adapter
// interfaces belong to the advertising modules.

#include "engine/base/Event.h"
#include "ottaro/core/data/AdType.h"

#include <memory>
#include <vector>

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core::Data::Advertising {
class IAdvertisingService;
class IFacebookAdsAdapter;
}  // namespace OttaroSDK::Module::Core::Data::Advertising

namespace OttaroSDK::Module::Core::ModuleSettings {

class AdvertisingSettings {
public:
    using AdType = Data::Advertising::AdType;

    bool IsEditorAdsEnabled() const noexcept { return _isEditorAdsEnabled; }
    void IsEditorAdsEnabled(bool value);
    bool IsIronSourceEnabled() const noexcept { return _isIronSourceEnabled; }
    void IsIronSourceEnabled(bool value);
    bool IsAppLovinEnabled() const noexcept { return _isAppLovinEnabled; }
    void IsAppLovinEnabled(bool value);

    AdType SupportedAdModules() const noexcept { return _supportedAdModules; }
    // AppLovin, IronSource or editor ads switched on.
    bool IsAnyAdsEnabled() const noexcept;
    // Every bit of `adType` is a supported type.
    bool IsAdTypeEnabled(AdType adType) const noexcept;

    const std::shared_ptr<Data::Advertising::IFacebookAdsAdapter>& FacebookAdsAdapter() const noexcept {
        return facebookAdsAdapter_;
    }
    void FacebookAdsAdapter(std::shared_ptr<Data::Advertising::IFacebookAdsAdapter> adapter) noexcept {
        facebookAdsAdapter_ = std::move(adapter);
    }

    static inline engine::Event<bool> OnEditorAdsAvailabilityStatusChanged;
    static inline engine::Event<bool> OnIronSourceAdsAvailabilityStatusChanged;
    static inline engine::Event<bool> OnAppLovinAdsAvailabilityStatusChanged;

    // The active ad services, in registration order (process-wide).
    static std::vector<std::shared_ptr<Data::Advertising::IAdvertisingService>>& ActiveAdvertisingService();

private:
    friend class OttaroSDK::SettingsFile;

    bool _isEditorAdsEnabled = false;
    bool _isIronSourceEnabled = false;
    bool _isAppLovinEnabled = false;
    AdType _supportedAdModules = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;
    std::shared_ptr<Data::Advertising::IFacebookAdsAdapter> facebookAdsAdapter_;
};

}  // namespace OttaroSDK::Module::Core::ModuleSettings
