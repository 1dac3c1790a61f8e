/*
 * Connects the AppMetrica client to the package's analytics. SetUpNecessaryParameters must run
 * before Initialize, which makes the client, activates it, adds its analytics game and reports the
 * result. SendEvent then forwards events to that client.
 */
#include "ottaro/appmetrica/AppMetricaAnalyticsService.h"

#include "ottaro/Ottaro.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsGame.h"
#include "ottaro/core/TextUtility.h"

namespace OttaroSDK::Module::AppMetricaSDK {

void AppMetricaAnalyticsService::SetUpNecessaryParameters(
    Core::ModuleSettings::AppMetricaSettings appMetricaSettings,
    std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> analyticsGameService,
    Core::ClientFactory<clients::IAppMetricaClient> clientFactory) {
    _appMetricaSettings = std::move(appMetricaSettings);
    _analyticsGameService = std::move(analyticsGameService);
    clientFactory_ = std::move(clientFactory);
}

// The tracking permission is not used: the client is activated either way. An empty factory and
// one that returns null both end in Failed, and later events are then dropped with a warning.
void AppMetricaAnalyticsService::Initialize(bool /*isTrackingEnabled*/) {
    Ottaro::LogInfo("Initialize AppMetrica");
    client_ = clientFactory_ ? clientFactory_() : nullptr;
    if (!client_) {
        Ottaro::LogError("AppMetrica doesn't exist");
        ReportInitialized(Core::InitializationStatus::Failed);
        return;
    }
    client_->SetLogs(Ottaro::IsExternalSdkInfoLogEnabled());
    client_->Activate(_appMetricaSettings.AppMetricaApiKey());
    AddAppMetricaAnalytics();
    ReportInitialized(Core::InitializationStatus::Success);
}

void AppMetricaAnalyticsService::AddAppMetricaAnalytics() {
    if (!_analyticsGameService)
        return;
    // The game gets only a weak pointer, so it does not own this service. The service must itself
    // be held by a shared_ptr, or that pointer is empty.
    _analyticsGameService->AddAnalyticsGame(
        std::make_shared<AppMetricaAnalyticsGame>(*_analyticsGameService, weak_from_this()));
}

void AppMetricaAnalyticsService::SendEvent(std::string_view eventName, const EventProperties& properties) {
    if (Core::IsNullOrWhiteSpace(eventName))
        return;
    if (!client_) {
        Ottaro::LogWarning("AppMetrica is not started; event " + std::string(eventName) + " dropped");
        return;
    }
    client_->ReportEvent(eventName, properties);
    // The buffer is sent after each event. The log line comes last, so dropped events never appear
    // as sent.
    client_->SendEventsBuffer();
    Ottaro::LogEvent("AppMetrica", eventName, properties);
}

}  // namespace OttaroSDK::Module::AppMetricaSDK
