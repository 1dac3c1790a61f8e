/*
 * Sets up the AppLovin MAX client and the ad modules that run on it. Configure builds the service,
 * gives it its settings and modules, and adds it to the list of active services. Initialize then
 * passes consent and options to the client and starts it, and the modules are initialized only
 * once the client reports success. The order matters, because module initialization already uses
 * the client.
 */
#include "ottaro/applovin/AppLovinAdvertisingServiceImplementor.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "ottaro/Ottaro.h"
#include "ottaro/applovin/AppLovinBannerModuleImplementor.h"
#include "ottaro/applovin/AppLovinFullScreenModules.h"
#include "ottaro/core/data/OttaroConstants.h"
#include "ottaro/privacypolicy/PrivacyPolicyConstants.h"

namespace OttaroSDK::Module::AppLovin {

using Core::InitializationStatus;
using Core::Data::Advertising::AdType;

std::string AppLovinAdvertisingServiceImplementor::ServiceName() const {
    return std::string(Core::Data::OttaroConstants::AppLovinServiceName);
}

std::string AppLovinAdvertisingServiceImplementor::ServiceVersion() const {
    return clients::AppLovinMax::Current()->Version();
}

void AppLovinAdvertisingServiceImplementor::SetUpNecessaryParameters(
    const Core::ModuleSettings::AdvertisingSettings& advertisingSettings,
    const Core::ModuleSettings::AppLovinSdkSettings& settings,
    std::shared_ptr<Core::Data::Advertising::IFacebookAdsAdapter> facebookAdsAdapter) {
    // The modules below are built from these members, not from the arguments, so the members must
    // be filled first.
    _advertisingSettings = advertisingSettings;
    _appLovinSdkSettings = settings;
    _facebookAdsAdapter = std::move(facebookAdsAdapter);
    // Emptied first, so a second call replaces the modules instead of doubling them.
    supportedAdsModules_.clear();
    if (_advertisingSettings.IsAdTypeEnabled(AdType::RewardedVideo))
        supportedAdsModules_.push_back(
            std::make_shared<AppLovinRewardedVideoModuleImplementor>(*this, _appLovinSdkSettings, runner_));
    if (_advertisingSettings.IsAdTypeEnabled(AdType::Interstitial))
        supportedAdsModules_.push_back(
            std::make_shared<AppLovinInterstitialModuleImplementor>(*this, _appLovinSdkSettings, runner_));
    if (_advertisingSettings.IsAdTypeEnabled(AdType::Banner))
        supportedAdsModules_.push_back(
            std::make_shared<AppLovinBannerModuleImplementor>(*this, _appLovinSdkSettings, runner_));
}

// Gives an empty string when the settings have no entry for the type.
std::string AppLovinAdvertisingServiceImplementor::GetKeyForCurrentAdType(AdType adType) const {
    const Core::ModuleSettings::AdModuleSettings* entry =
        _appLovinSdkSettings.GetAdModuleSettingsForAdType(adType);
    return entry ? entry->AndroidModuleId() : std::string();
}

void AppLovinAdvertisingServiceImplementor::Initialize(bool isTrackingEnabled) {
    Ottaro::LogInfo("Initialize AppLovin");
    const auto client = clients::AppLovinMax::Current();
    // Subscribed before InitializeSdk, so the result cannot arrive unheard. The token is kept so
    // that OnSdkInitialized can unsubscribe.
    startToken_ = client->OnSdkInitializedEvent.Add(
        callbackLifetime_,
        [this](const clients::MaxSdkConfiguration& configuration) { OnSdkInitialized(configuration); });
    // A missing key reads as 0 and so counts as no consent. Do-not-sell is the inverse of the same
    // flag: a stored 1 gives consent true and do-not-sell false, a stored 0 the opposite.
    const bool hasConsent =
        engine::PlayerPrefs::GetInt(PrivacyPolicy::PrivacyPolicyConstants::GdprKey, 0) != 0;
    client->SetHasUserConsent(hasConsent);
    client->SetIsAgeRestrictedUser(false);
    client->SetDoNotSell(!hasConsent);
    client->SetSdkKey(_appLovinSdkSettings.SdkKey());
    client->SetVerboseLogging(Ottaro::IsExternalSdkInfoLogEnabled());
    client->SetCreativeDebuggerEnabled(false);
    std::vector<std::string> adUnitIds;
    // Only enabled types contribute an id. With banners disabled, the list holds the rewarded id
    // followed by the interstitial id.
    for (const AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner})
        if (_advertisingSettings.IsAdTypeEnabled(type))
            adUnitIds.push_back(GetKeyForCurrentAdType(type));
    // The adapter is optional. When present, it receives the tracking choice before its own
    // Initialize, and all of that happens before MAX starts.
    if (_facebookAdsAdapter) {
        _facebookAdsAdapter->SetFBAdsTracking(isTrackingEnabled);
        _facebookAdsAdapter->SetDataProcessingOptions();
        _facebookAdsAdapter->Initialize();
    }
    // Must come last: everything above configures the client for this start. The result comes back
    // through OnSdkInitialized.
    client->InitializeSdk(adUnitIds);
}

void AppLovinAdvertisingServiceImplementor::OnSdkInitialized(
    const clients::MaxSdkConfiguration& configuration) {
    // The client starts once: a later start-up callback is not this service's.
    clients::AppLovinMax::Current()->OnSdkInitializedEvent.Remove(startToken_);
    _isInitialized = configuration.IsSuccessfullyInitialized;
    if (_isInitialized)
        Ottaro::LogInfo("AppLovin MAX " + ServiceVersion() + " started, country code " +
                        configuration.CountryCode);
    else
        Ottaro::LogWarning("AppLovin MAX failed to start");
    // The outcome is reported before any module starts, because the full-screen modules request an
    // ad and raise events as soon as they are initialized.
    ReportInitialized(_isInitialized ? InitializationStatus::Success : InitializationStatus::Failed);
    if (!_isInitialized)
        return;
    // A module that does not implement IAdsInitializer is skipped.
    for (const auto& module : supportedAdsModules_)
        if (auto* initializer = dynamic_cast<Core::Data::Advertising::IAdsInitializer*>(module.get()))
            initializer->Initialize();
}

// The mediation debugger opens only after a successful start. Both before the callback and after a
// failed start, the call just logs a warning.
void AppLovinAdvertisingServiceImplementor::ValidateIntegration() {
    if (_isInitialized) {
        clients::AppLovinMax::Current()->ShowMediationDebugger();
        return;
    }
    Ottaro::LogWarning(ServiceName() + " is not initialized yet.");
}

// Does nothing when AppLovin is disabled, so no runner object is created and no service is listed.
void AppLovinAdvertisingConfiguration::Configure() {
    Settings& settings = Ottaro::RequiredSettings();
    if (!settings.AdvertisingSettings().IsAppLovinEnabled())
        return;
    // The facade may be missing; the runner object is then created with a null parent.
    Ottaro* facade = Ottaro::Instance();
    engine::GameObject& object =
        engine::GameObject::Create("AppLovinAdvertising", facade ? &facade->transform() : nullptr);
    // This component exists to run the modules' delayed work, such as load retries. The service
    // gets it through a handle, so its users can notice when it has been destroyed.
    AppLovinAdvertising& runner = object.AddComponent<AppLovinAdvertising>();
    auto service =
        std::make_shared<AppLovinAdvertisingServiceImplementor>(engine::Handle<engine::Component>(&runner));
    // Done before the service is listed, so code that takes it from the list finds its modules in
    // place.
    service->SetUpNecessaryParameters(settings.AdvertisingSettings(), settings.AppLovinSdkSettings(),
                                      settings.AdvertisingSettings().FacebookAdsAdapter());
    Core::ModuleSettings::AdvertisingSettings::ActiveAdvertisingService().push_back(std::move(service));
}

}  // namespace OttaroSDK::Module::AppLovin
