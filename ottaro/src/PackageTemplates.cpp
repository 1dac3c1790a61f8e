/*
 * Registers object templates with the runtime under names that the SDK's own modules define: the
 * privacy policy dialog and the client objects for AppMetrica and GameAnalytics. Each name is
 * paired with a builder that creates the object, so registering is kept apart from building. Names
 * the runtime already knows are skipped, so a second call registers nothing new.
 */
#include "ottaro/PackageTemplates.h"

#include "clients/AppMetricaObject.h"
#include "clients/GameAnalyticsObject.h"
#include "engine/core/Runtime.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsService.h"
#include "ottaro/gameanalytics/GameAnalyticsService.h"
#include "ottaro/privacypolicy/PrivacyPolicyTemplate.h"

#include <string>

namespace OttaroSDK {

namespace {
void RegisterIfMissing(engine::Runtime& runtime, std::string_view name, engine::Template::Builder builder) {
    // A template registered earlier under the same name wins, so an application can supply its own
    // object by registering it before this runs.
    if (!runtime.FindTemplate(name))
        runtime.RegisterTemplate(std::string(name), std::move(builder));
}
}  // namespace

void RegisterPackageTemplates(engine::Runtime& runtime) {
    RegisterIfMissing(runtime, Module::PrivacyPolicy::PrivacyPolicyTemplateName, []() -> engine::GameObject& {
        return Module::PrivacyPolicy::BuildPrivacyPolicyDialog();
    });
    RegisterIfMissing(runtime, Module::AppMetricaSDK::AppMetricaAnalyticsService::ClientTemplateName,
                      []() -> engine::GameObject& {
                          // The root object is named with the same constant the template is
                          // registered under, so the two names cannot drift apart.
                          engine::GameObject& root = engine::GameObject::Create(std::string(
                              Module::AppMetricaSDK::AppMetricaAnalyticsService::ClientTemplateName));
                          root.AddComponent<clients::AppMetricaObject>();
                          return root;
                      });
    RegisterIfMissing(runtime, Module::GameAnalyticsSDK::GameAnalyticsService::ClientTemplateName,
                      []() -> engine::GameObject& {
                          engine::GameObject& root = engine::GameObject::Create(std::string(
                              Module::GameAnalyticsSDK::GameAnalyticsService::ClientTemplateName));
                          root.AddComponent<clients::GameAnalyticsObject>();
                          return root;
                      });
}

}  // namespace OttaroSDK
