/*
 * Adds a GameAnalytics service to the shared list of active services if the settings enable it. No
 * client is created here: the service receives a factory that instantiates the client prefab when
 * it is called.
 */
#include "ottaro/gameanalytics/GameAnalyticsConfiguration.h"

#include "clients/GameAnalyticsObject.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/ResourcesUtility.h"
#include "ottaro/gameanalytics/GameAnalyticsService.h"

namespace OttaroSDK::Module::GameAnalyticsSDK {

void GameAnalyticsConfiguration::Configure() {
    const Settings& settings = Ottaro::RequiredSettings();
    if (!settings.AnalyticsSettings().IsGameAnalyticsEnabled())
        return;
    // The factory runs later, so it keeps a handle instead of a pointer. If the facade is gone by
    // then, the prefab is created without a parent.
    const engine::Handle<Ottaro> facade = Ottaro::Instance();
    auto service = std::make_shared<GameAnalyticsService>();
    service->SetUpNecessaryParameters(
        settings.AnalyticsSettings(), settings.GameAnalyticsSettings(), settings.AdvertisingSettings(),
        [facade]() -> std::shared_ptr<clients::IGameAnalyticsClient> {
            Ottaro* parent = facade.Get();
            auto* object = Core::ResourcesUtility::LoadAndInstantiatePrefab<clients::GameAnalyticsObject>(
                GameAnalyticsService::ClientTemplateName, parent ? &parent->transform() : nullptr);
            return object ? object->Client() : nullptr;
        });
    Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService().push_back(std::move(service));
}

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
