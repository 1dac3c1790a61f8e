/*
 * Adds a FacebookAnalytics service, filled with the current settings, to the shared list of active
 * analytics services if Facebook is enabled. Each such call appends another service, so a second
 * call would register it twice.
 */
#include "ottaro/facebook/FacebookAnalyticsConfiguration.h"

#include "ottaro/Ottaro.h"
#include "ottaro/facebook/FacebookAnalytics.h"

namespace OttaroSDK::Module::GameAnalyticsSDK {

void FacebookAnalyticsConfiguration::Configure() {
    const Settings& settings = Ottaro::RequiredSettings();
    if (!settings.AnalyticsSettings().IsFacebookEnabled())
        return;
    auto service = std::make_shared<FacebookAnalytics>();
    service->SetUpNecessaryParameters(settings.AnalyticsSettings(), settings.FacebookSDKSettings());
    Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService().push_back(std::move(service));
}

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
