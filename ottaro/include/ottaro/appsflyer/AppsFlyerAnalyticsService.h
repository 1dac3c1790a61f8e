#pragma once
// The AppsFlyer adapter: starts the AppsFlyer client (with the settings' Android dev key and iOS app id) and
// its ad-revenue connector, plugs its ad writer (for banners, interstitials and rewarded videos) into the
// ad-analytics fan-out and its level writer into the level fan-out, and sends events with text parameters.

#include "clients/AppsFlyer.h"
#include "ottaro/analytics/IAnalyticsAdsService.h"
#include "ottaro/core/InitializableService.h"
#include "ottaro/core/data/IAnalyticsGame.h"
#include "ottaro/core/settings/ServiceKeysSettings.h"

#include <memory>

namespace OttaroSDK::Module::AppsFlyerSDK::Analytics {

class AppsFlyerAnalyticsService : public Core::InitializableService<Core::Data::Analytics::IAnalytics>,
                                  public std::enable_shared_from_this<AppsFlyerAnalyticsService> {
public:
    using EventProperties = Core::Data::Analytics::EventProperties;

    static constexpr std::int32_t kPriority = -1;

    AppsFlyerAnalyticsService() : InitializableService(kPriority) {}

    // `callbackReceiver` gets the client's conversion-data answers (may be empty).
    void SetUpNecessaryParameters(
        Core::ModuleSettings::AppsFlyerSettings appsFlyerSettings,
        std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> analyticsAdsService,
        std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> analyticsGameService,
        std::weak_ptr<clients::IAppsFlyerConversionData> callbackReceiver);

    // The tracking flag is not used.
    void Initialize(bool isTrackingEnabled) override;
    // Drops blank names; otherwise sends the event with its values as texts and writes the event line.
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;

    // The values' text forms under the same keys; none gives an empty map.
    static clients::TextParameters ConvertProperties(const EventProperties& properties);

private:
    Core::ModuleSettings::AppsFlyerSettings _appsFlyerSettings;
    std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> _analyticsAdsService;
    std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> _analyticsGameService;
    std::weak_ptr<clients::IAppsFlyerConversionData> callbackReceiver_;
    std::shared_ptr<clients::IAppsFlyerClient> client_;
};

}  // namespace OttaroSDK::Module::AppsFlyerSDK::Analytics
