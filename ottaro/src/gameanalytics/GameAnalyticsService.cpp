/*
 * Runs the GameAnalytics client. SetUpNecessaryParameters has to come before Initialize because it
 * supplies the factory that creates the client; without a factory or a client, Initialize reports
 * Failed. Events are not forwarded: SendEvent just logs an error.
 */
#include "ottaro/gameanalytics/GameAnalyticsService.h"

#include "ottaro/Ottaro.h"

namespace OttaroSDK::Module::GameAnalyticsSDK {

void GameAnalyticsService::SetUpNecessaryParameters(
    Core::ModuleSettings::AnalyticsSettings analyticsSettings,
    Core::ModuleSettings::GameAnalyticsSettings gameAnalyticsSettings,
    Core::ModuleSettings::AdvertisingSettings advertisingSettings,
    Core::ClientFactory<clients::IGameAnalyticsClient> clientFactory) {
    _analyticsSettings = std::move(analyticsSettings);
    _gameAnalyticsSettings = std::move(gameAnalyticsSettings);
    _advertisingSettings = std::move(advertisingSettings);
    clientFactory_ = std::move(clientFactory);
}

void GameAnalyticsService::Initialize(bool /*isTrackingEnabled*/) {
    Ottaro::LogInfo("Initialize GameAnalytics");
    client_ = clientFactory_ ? clientFactory_() : nullptr;
    if (!client_) {
        // Without its client object the service has not started: a failure, not a success.
        Ottaro::LogError("GameAnalytics doesn't exist");
        ReportInitialized(Core::InitializationStatus::Failed);
        return;
    }
    // Set ahead of Initialize so that the log setting already holds while the client starts.
    client_->SetInfoLogBuild(Ottaro::IsExternalSdkInfoLogEnabled());
    client_->Initialize();
    // Impression subscriptions follow the client's start. The two checks are independent, so with
    // both ad networks enabled both subscriptions are made.
    if (_advertisingSettings.IsIronSourceEnabled())
        client_->SubscribeIronSourceImpressions();
    if (_advertisingSettings.IsAppLovinEnabled())
        client_->SubscribeMaxImpressions();
    ReportInitialized(Core::InitializationStatus::Success);
}

void GameAnalyticsService::SendEvent(std::string_view /*eventName*/, const EventProperties& /*properties*/) {
    Ottaro::LogError("GameAnalytics event sending not supported");
}

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
