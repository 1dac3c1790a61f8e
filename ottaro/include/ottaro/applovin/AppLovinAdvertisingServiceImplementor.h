#pragma once
// The AppLovin MAX ad service: offers one format module per supported ad type (rewarded, interstitial,
// banner, in this order), starts the MAX client with their ad-unit ids (the Audience Network adapter beneath
// it first, when one is set), reports its start, and then starts its modules.
//
// The client's consent flags follow the consent stored by the consent dialog ("OttaroGDPR"): user consent
// when given, do-not-sell when not; the user is never age-restricted.
//
// The service's routines (load retries, the reward grace, the banner impression delay) run on the scene
// object "AppLovinAdvertising" under the facade's object (AppLovinAdvertisingConfiguration makes it).

#include "clients/AppLovinMax.h"
#include "engine/core/Component.h"
#include "ottaro/advertising/EventAdsImplementor.h"
#include "ottaro/advertising/IAdvertisingService.h"
#include "ottaro/core/InitializableService.h"
#include "ottaro/core/settings/AdvertisingSettings.h"
#include "ottaro/core/settings/AppLovinSdkSettings.h"
#include "ottaro/facebook/IFacebookAdsAdapter.h"

#include <memory>
#include <string>
#include <vector>

namespace OttaroSDK::Module::AppLovin {

// The scene component on "AppLovinAdvertising" that hosts the service's routines.
class AppLovinAdvertising : public engine::Component {};

class AppLovinAdvertisingServiceImplementor final
    : public Core::InitializableService<Core::Data::Advertising::IAdvertisingService> {
public:
    static constexpr std::int32_t kPriority = 0;

    explicit AppLovinAdvertisingServiceImplementor(Core::Data::Advertising::AdRoutineRunner runner)
        : InitializableService(kPriority), runner_(runner) {}

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override;
    std::string ServiceVersion() const override;
    const std::vector<std::shared_ptr<Core::Data::Advertising::IEventAds>>& SupportedAdsModules()
        const override {
        return supportedAdsModules_;
    }

    // Stores the settings and the adapter and makes the modules of the supported types.
    void SetUpNecessaryParameters(
        const Core::ModuleSettings::AdvertisingSettings& advertisingSettings,
        const Core::ModuleSettings::AppLovinSdkSettings& settings,
        std::shared_ptr<Core::Data::Advertising::IFacebookAdsAdapter> facebookAdsAdapter);
    void Initialize(bool isTrackingEnabled) override;
    // The ad-unit id of the type's first settings entry (empty without one).
    std::string GetKeyForCurrentAdType(Core::Data::Advertising::AdType adType) const;
    // Opens the mediation debugger once the client has started; a warning before.
    void ValidateIntegration() override;

    bool IsInitialized() const noexcept { return _isInitialized; }

private:
    void OnSdkInitialized(const clients::MaxSdkConfiguration& configuration);

    Core::Data::Advertising::AdRoutineRunner runner_;
    Core::ModuleSettings::AdvertisingSettings _advertisingSettings;
    Core::ModuleSettings::AppLovinSdkSettings _appLovinSdkSettings;
    std::shared_ptr<Core::Data::Advertising::IFacebookAdsAdapter> _facebookAdsAdapter;
    bool _isInitialized = false;
    std::vector<std::shared_ptr<Core::Data::Advertising::IEventAds>> supportedAdsModules_;
    engine::EventToken startToken_;
    std::shared_ptr<const int> callbackLifetime_ = std::make_shared<const int>(0);
};

// The AppLovin MAX module's registration function: with AppLovin switched on, makes the scene object
// "AppLovinAdvertising" under the facade's object, the service on it with the advertising and MAX settings
// and the Audience Network adapter the settings hold now, and appends it to the active ad services.
class AppLovinAdvertisingConfiguration {
public:
    AppLovinAdvertisingConfiguration() = delete;
    // Throws SettingsNotFoundError without the settings asset.
    static void Configure();
};

}  // namespace OttaroSDK::Module::AppLovin
