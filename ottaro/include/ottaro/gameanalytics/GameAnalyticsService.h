#pragma once
// The GameAnalytics adapter: makes the GameAnalytics client from its template, starts it, and subscribes its
// impression-revenue tracking to the ad mediation services that are switched on. It sends no events.
//
// Without its template the adapter reports Failed.

#include "clients/GameAnalytics.h"
#include "ottaro/core/ClientFactory.h"
#include "ottaro/core/InitializableService.h"
#include "ottaro/core/data/IAnalytics.h"
#include "ottaro/core/settings/AdvertisingSettings.h"
#include "ottaro/core/settings/AnalyticsSettings.h"
#include "ottaro/core/settings/ServiceKeysSettings.h"

#include <climits>
#include <memory>

namespace OttaroSDK::Module::GameAnalyticsSDK {

class GameAnalyticsService : public Core::InitializableService<Core::Data::Analytics::IAnalytics> {
public:
    using EventProperties = Core::Data::Analytics::EventProperties;

    static constexpr std::int32_t kPriority = INT_MAX;
    // The template that holds the GameAnalytics client's object.
    static constexpr std::string_view ClientTemplateName = "GameAnalytics";

    GameAnalyticsService() : InitializableService(kPriority) {}

    // `clientFactory` makes the client's object (the template "GameAnalytics" under the facade's object).
    void SetUpNecessaryParameters(Core::ModuleSettings::AnalyticsSettings analyticsSettings,
                                  Core::ModuleSettings::GameAnalyticsSettings gameAnalyticsSettings,
                                  Core::ModuleSettings::AdvertisingSettings advertisingSettings,
                                  Core::ClientFactory<clients::IGameAnalyticsClient> clientFactory);

    // The tracking flag is not used.
    void Initialize(bool isTrackingEnabled) override;
    // Not supported: logs an error.
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;

    const std::shared_ptr<clients::IGameAnalyticsClient>& Client() const noexcept { return client_; }

private:
    Core::ModuleSettings::GameAnalyticsSettings _gameAnalyticsSettings;
    Core::ModuleSettings::AnalyticsSettings _analyticsSettings;
    Core::ModuleSettings::AdvertisingSettings _advertisingSettings;
    Core::ClientFactory<clients::IGameAnalyticsClient> clientFactory_;
    std::shared_ptr<clients::IGameAnalyticsClient> client_;
};

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
