/*
 * Parses Firebase module names and keeps the set of active modules as flags, raising an event when
 * the set changes. Whether a module counts as active also depends on the Firebase switch in the
 * analytics settings.
 */
#include "ottaro/core/settings/FirebaseSettings.h"

#include "ottaro/Ottaro.h"

namespace OttaroSDK::Module::Core::ModuleSettings {

std::optional<FirebaseModule> ParseFirebaseModule(std::string_view name) {
    if (name == "None")
        return FirebaseModule::None;
    if (name == "Analytics")
        return FirebaseModule::Analytics;
    if (name == "Crashlytics")
        return FirebaseModule::Crashlytics;
    if (name == "RemoteConfig")
        return FirebaseModule::RemoteConfig;
    return std::nullopt;
}

void FirebaseSettings::ActiveModules(FirebaseModule modules) {
    // Analytics is added before the comparison, so asking for a set that differs just by that flag
    // counts as no change.
    const FirebaseModule value = modules | FirebaseModule::Analytics;
    if (value == _activeModules)
        return;
    _activeModules = value;
    if (ActiveModulesUpdated.HasListeners())
        ActiveModulesUpdated.Raise();
}

bool FirebaseSettings::IsFirebaseEnabled() {
    return Ottaro::RequiredSettings().AnalyticsSettings().IsFirebaseEnabled();
}

bool FirebaseSettings::IsModuleActive(FirebaseModule module) const {
    return IsFirebaseEnabled() && (_activeModules & module) == module;
}

}  // namespace OttaroSDK::Module::Core::ModuleSettings
