/*
 * Creates the AppsFlyer service when the settings enable it, gives it its dependencies and appends
 * it to the shared list of active analytics services; Initialize is not called here.
 */
#include "ottaro/appsflyer/AppsFlyerAnalyticsConfiguration.h"

#include "ottaro/Ottaro.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsService.h"

namespace OttaroSDK::Module::AppsFlyerSDK::Analytics {

void AppsFlyerAnalyticsConfiguration::Configure() {
    const Settings& settings = Ottaro::RequiredSettings();
    if (!settings.AnalyticsSettings().IsAppsFlyerEnabled())
        return;
    Ottaro* facade = Ottaro::Instance();
    auto service = std::make_shared<AppsFlyerAnalyticsService>();
    // Without a facade instance the service gets an empty weak pointer as its conversion data
    // receiver.
    service->SetUpNecessaryParameters(
        settings.AppsFlyerSettings(), Ottaro::AnalyticsManager().AnalyticsAdsService(),
        Ottaro::AnalyticsManager().AnalyticsGameService(),
        facade ? facade->ConversionDataReceiver() : std::weak_ptr<clients::IAppsFlyerConversionData>());
    Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService().push_back(std::move(service));
}

}  // namespace OttaroSDK::Module::AppsFlyerSDK::Analytics
