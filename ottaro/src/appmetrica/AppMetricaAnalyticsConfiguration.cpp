/*
 * Creates the AppMetrica analytics service when the settings enable it, connects it to the shared
 * ads and game analytics services, and adds it to the active list. The client itself comes from a
 * factory that the service receives.
 */
#include "ottaro/appmetrica/AppMetricaAnalyticsConfiguration.h"

#include "clients/AppMetricaObject.h"
#include "ottaro/Ottaro.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsService.h"
#include "ottaro/core/ResourcesUtility.h"

namespace OttaroSDK::Module::AppMetricaSDK {

void AppMetricaAnalyticsConfiguration::Configure() {
    const Settings& settings = Ottaro::RequiredSettings();
    if (!settings.AnalyticsSettings().IsAppMetricaEnabled())
        return;
    // The factory keeps a handle rather than a raw pointer, so if the facade is gone by the time
    // it runs, the parent is simply null.
    const engine::Handle<Ottaro> facade = Ottaro::Instance();
    auto service = std::make_shared<AppMetricaAnalyticsService>();
    service->SetUpNecessaryParameters(
        settings.AppMetricaSettings(), Ottaro::AnalyticsManager().AnalyticsAdsService(),
        Ottaro::AnalyticsManager().AnalyticsGameService(),
        [facade]() -> std::shared_ptr<clients::IAppMetricaClient> {
            Ottaro* parent = facade.Get();
            auto* object = Core::ResourcesUtility::LoadAndInstantiatePrefab<clients::AppMetricaObject>(
                AppMetricaAnalyticsService::ClientTemplateName, parent ? &parent->transform() : nullptr);
            // When the prefab cannot be instantiated, the factory returns a null client.
            return object ? object->Client() : nullptr;
        });
    // Listed last, once the service has everything it needs.
    Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService().push_back(std::move(service));
}

}  // namespace OttaroSDK::Module::AppMetricaSDK
