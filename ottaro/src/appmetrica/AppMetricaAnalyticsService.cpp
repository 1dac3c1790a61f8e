/*
 * Connects the analytics layer to the AppMetrica client. SetUpNecessaryParameters stores the
 * settings, the two analytics services and the client factory, so it has to run before Initialize,
 * which creates and activates the client and registers the writers. Those writers are given a weak
 * reference to this service, and SendEvent passes events on to the client.
 */
#include "ottaro/appmetrica/AppMetricaAnalyticsService.h"

#include "ottaro/Ottaro.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsAds.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsGame.h"
#include "ottaro/core/TextUtility.h"

namespace OttaroSDK::Module::AppMetricaSDK {

void AppMetricaAnalyticsService::SetUpNecessaryParameters(
    Core::ModuleSettings::AppMetricaSettings appMetricaSettings,
    std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> analyticsAdsService,
    std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> analyticsGameService,
    Core::ClientFactory<clients::IAppMetricaClient> clientFactory) {
    _appMetricaSettings = std::move(appMetricaSettings);
    _analyticsAdsService = std::move(analyticsAdsService);
    _analyticsGameService = std::move(analyticsGameService);
    clientFactory_ = std::move(clientFactory);
}

void AppMetricaAnalyticsService::Initialize(bool /*isTrackingEnabled*/) {
    Ottaro::LogInfo("Initialize AppMetrica");
    // An empty factory and a factory that returns null end the same way: Failed is reported, no
    // writer is registered, and SendEvent finds no client.
    client_ = clientFactory_ ? clientFactory_() : nullptr;
    if (!client_) {
        Ottaro::LogError("AppMetrica doesn't exist");
        ReportInitialized(Core::InitializationStatus::Failed);
        return;
    }
    client_->SetLogs(Ottaro::IsExternalSdkInfoLogEnabled());
    client_->Activate(_appMetricaSettings.AppMetricaApiKey());
    // Writers are registered before Success is reported, so a listener reacting to the report
    // finds them in place.
    AddAppMetricaAnalytics();
    ReportInitialized(Core::InitializationStatus::Success);
}

void AppMetricaAnalyticsService::AddAppMetricaAnalytics() {
    using Core::Data::Advertising::AdType;
    // A weak pointer avoids an ownership cycle, since this service holds the ads and game services
    // that receive the writers. weak_from_this gives an empty pointer unless a shared_ptr owns
    // this object.
    const std::weak_ptr<Core::Data::Analytics::IAnalytics> self = weak_from_this();
    if (_analyticsAdsService) {
        _analyticsAdsService->AddAnalyticsAdMediations(
            std::make_shared<AppMetricaAnalyticsAdMediations>(self));
        // The counting writers clear their throttle on the level reports.
        if (_analyticsGameService) {
            Core::Data::Analytics::IAnalyticsGameService& game = *_analyticsGameService;
            _analyticsAdsService->AddAnalyticsAds(std::make_shared<AppMetricaAnalyticsBannerAds>(game, self),
                                                  AdType::Banner);
            _analyticsAdsService->AddAnalyticsAds(std::make_shared<AppMetricaAnalyticsInterAds>(game, self),
                                                  AdType::Interstitial);
            _analyticsAdsService->AddAnalyticsAds(
                std::make_shared<AppMetricaAnalyticsRewardedAds>(game, self), AdType::RewardedVideo);
        }
    }
    if (_analyticsGameService)
        _analyticsGameService->AddAnalyticsGame(
            std::make_shared<AppMetricaAnalyticsGame>(*_analyticsGameService, self));
}

void AppMetricaAnalyticsService::SendEvent(std::string_view eventName, const EventProperties& properties) {
    if (Core::IsNullOrWhiteSpace(eventName))
        return;
    if (!client_) {
        Ottaro::LogWarning("AppMetrica is not started; event " + std::string(eventName) + " dropped");
        return;
    }
    client_->ReportEvent(eventName, properties);
    // Flushes the buffer after each event instead of leaving it to wait for a larger batch.
    client_->SendEventsBuffer();
    Ottaro::LogEvent("AppMetrica", eventName, properties);
}

}  // namespace OttaroSDK::Module::AppMetricaSDK
