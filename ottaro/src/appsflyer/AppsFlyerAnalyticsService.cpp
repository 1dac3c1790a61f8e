/*
 * Runs the AppsFlyer SDK behind the analytics interface. Initialize uses what
 * SetUpNecessaryParameters stored: it configures and starts the main and ad revenue clients,
 * registers writers with the ads and game services that are present, and then reports Success.
 * SendEvent turns the property values into text before passing them to the client.
 */
#include "ottaro/appsflyer/AppsFlyerAnalyticsService.h"

#include "clients/AppsFlyerAdRevenue.h"
#include "ottaro/Ottaro.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsAds.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsGame.h"
#include "ottaro/core/TextUtility.h"

namespace OttaroSDK::Module::AppsFlyerSDK::Analytics {

void AppsFlyerAnalyticsService::SetUpNecessaryParameters(
    Core::ModuleSettings::AppsFlyerSettings appsFlyerSettings,
    std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> analyticsAdsService,
    std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> analyticsGameService,
    std::weak_ptr<clients::IAppsFlyerConversionData> callbackReceiver) {
    _appsFlyerSettings = std::move(appsFlyerSettings);
    _analyticsAdsService = std::move(analyticsAdsService);
    _analyticsGameService = std::move(analyticsGameService);
    callbackReceiver_ = std::move(callbackReceiver);
}

void AppsFlyerAnalyticsService::Initialize(bool /*isTrackingEnabled*/) {
    Ottaro::LogInfo("Initialize AppsFlyer");
    const bool verbose = Ottaro::IsExternalSdkInfoLogEnabled();
    client_ = clients::AppsFlyer::Current();
    const auto revenue = clients::AppsFlyerAdRevenue::Current();
    // Debug mode is set on both clients before either starts, so that startup is covered by it as
    // well.
    client_->SetIsDebug(verbose);
    revenue->SetIsDebug(verbose);
    // InitSDK supplies the key, the app id and the conversion receiver, and has to come before
    // StartSDK.
    client_->InitSDK(_appsFlyerSettings.AppsFlyerAndroidDevKey(), _appsFlyerSettings.IosAppId(),
                     callbackReceiver_);
    client_->StartSDK();
    revenue->Start();
    if (_analyticsAdsService) {
        using Core::Data::Advertising::AdType;
        // One writer is shared by the three ad types; its SendAdFullyWatched tells them apart by
        // the type in the parameters.
        const auto writer = std::make_shared<AppsFlyerAnalyticsAds>(_analyticsAdsService, weak_from_this());
        for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            _analyticsAdsService->AddAnalyticsAds(writer, type);
    }
    if (_analyticsGameService) {
        _analyticsGameService->AddAnalyticsGame(
            std::make_shared<AppsFlyerAnalyticsGame>(*_analyticsGameService, weak_from_this()));
    }
    ReportInitialized(Core::InitializationStatus::Success);
}

void AppsFlyerAnalyticsService::SendEvent(std::string_view eventName, const EventProperties& properties) {
    if (Core::IsNullOrWhiteSpace(eventName))
        return;
    // client_ is set in Initialize, so an event sent earlier is dropped with a warning, not
    // queued.
    if (!client_) {
        Ottaro::LogWarning("AppsFlyer is not started; event " + std::string(eventName) + " dropped");
        return;
    }
    const clients::TextParameters values = ConvertProperties(properties);
    client_->SendEvent(eventName, values);
    Ottaro::LogEvent("AppsFlyer", eventName, std::optional<clients::TextParameters>(values));
}

clients::TextParameters AppsFlyerAnalyticsService::ConvertProperties(const EventProperties& properties) {
    clients::TextParameters values;
    // Absent properties become an empty collection, so the client gets a parameter object in both
    // cases.
    if (!properties)
        return values;
    for (const auto& [key, value] : *properties)
        values.Add(key, value.ToString());
    return values;
}

}  // namespace OttaroSDK::Module::AppsFlyerSDK::Analytics
