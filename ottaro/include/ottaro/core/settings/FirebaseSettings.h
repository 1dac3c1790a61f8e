#pragma once
// Which Firebase modules are active. There is no Firebase service in this build; the block is kept so the
// settings file carries it.

#include "engine/base/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core::ModuleSettings {

enum class FirebaseModule : std::int32_t {
    None = 0,
    Analytics = 1,
    Crashlytics = 2,
    RemoteConfig = 4,
};

constexpr FirebaseModule operator|(FirebaseModule a, FirebaseModule b) noexcept {
    return static_cast<FirebaseModule>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr FirebaseModule operator&(FirebaseModule a, FirebaseModule b) noexcept {
    return static_cast<FirebaseModule>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
std::optional<FirebaseModule> ParseFirebaseModule(std::string_view name);

class FirebaseSettings {
public:
    FirebaseModule ActiveModules() const noexcept { return _activeModules; }
    // Stores `modules` with Analytics always added; raises ActiveModulesUpdated when the stored set changes.
    void ActiveModules(FirebaseModule modules);

    // The Firebase switch of the package's analytics settings (throws SettingsNotFoundError without them).
    static bool IsFirebaseEnabled();
    // Firebase is enabled and every bit of `module` is active.
    bool IsModuleActive(FirebaseModule module) const;

    static inline engine::Event<> ActiveModulesUpdated;

private:
    friend class OttaroSDK::SettingsFile;
    FirebaseModule _activeModules = FirebaseModule::None;
};

}  // namespace OttaroSDK::Module::Core::ModuleSettings
