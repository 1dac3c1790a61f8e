#pragma once
// The AppMetrica adapter: makes the AppMetrica client from its template, activates it with the settings' API
// key, plugs its ad writers (mediation, banner, interstitial, rewarded video) into the ad-analytics fan-out
// and its level writer into the level fan-out, and sends events to the client (flushing each at once).
//
// A missing template reports Failed and registers no writer.

#include "clients/AppMetrica.h"
#include "ottaro/analytics/IAnalyticsAdsService.h"
#include "ottaro/core/ClientFactory.h"
#include "ottaro/core/InitializableService.h"
#include "ottaro/core/data/IAnalyticsGame.h"
#include "ottaro/core/settings/ServiceKeysSettings.h"

#include <climits>
#include <memory>

namespace OttaroSDK::Module::AppMetricaSDK {

class AppMetricaAnalyticsService : public Core::InitializableService<Core::Data::Analytics::IAnalytics>,
                                   public std::enable_shared_from_this<AppMetricaAnalyticsService> {
public:
    using EventProperties = Core::Data::Analytics::EventProperties;

    static constexpr std::int32_t kPriority = INT_MIN;
    // The template that holds the AppMetrica client's object.
    static constexpr std::string_view ClientTemplateName = "AppMetrica";

    AppMetricaAnalyticsService() : InitializableService(kPriority) {}

    // `clientFactory` makes the client's object (the template "AppMetrica" under the facade's object).
    void SetUpNecessaryParameters(
        Core::ModuleSettings::AppMetricaSettings appMetricaSettings,
        std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> analyticsAdsService,
        std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> analyticsGameService,
        Core::ClientFactory<clients::IAppMetricaClient> clientFactory);

    // The tracking flag is not used.
    void Initialize(bool isTrackingEnabled) override;
    // Drops blank names; otherwise reports the event unchanged, flushes, and writes the event line.
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;

    const std::shared_ptr<clients::IAppMetricaClient>& Client() const noexcept { return client_; }

private:
    void AddAppMetricaAnalytics();

    Core::ModuleSettings::AppMetricaSettings _appMetricaSettings;
    std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> _analyticsAdsService;
    std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> _analyticsGameService;
    Core::ClientFactory<clients::IAppMetricaClient> clientFactory_;
    std::shared_ptr<clients::IAppMetricaClient> client_;
};

}  // namespace OttaroSDK::Module::AppMetricaSDK
