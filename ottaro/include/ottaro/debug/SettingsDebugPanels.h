#pragma once
// The settings view of the package's debug panel and its settings panels, one per settings block. Keys,
// secrets, tokens and ids are never shown in full: a value reads "not set", "set" (secrets and tokens) or
// "set (...abcd)" with its last four characters (keys and ids).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace OttaroSDK {
class Settings;
}

namespace OttaroSDK::Module::Debug {

// "not set" for an empty value; "set" for a secret; else "set (..." followed by the last four characters and
// ")"
// ("set" alone for a value of four characters or fewer).
std::string MaskedValue(std::string_view value, bool secret = false);

// A settings panel: fills itself from the package settings. The rows are plain name/value lines, on/off
// indicators (BoolData) and section headers, stacked in the panel's "Rows" list.
class AbstractDebugSettingsPanel : public engine::Component {
public:
    explicit AbstractDebugSettingsPanel(engine::Handle<engine::RectTransform> rows) : _rows(rows) {}
    virtual void Initialize() = 0;

    // The rows as "name: value" texts (indicators as "name: on" / "name: off", headers as their name), in
    // order.
    std::vector<std::string> RowTexts() const;

protected:
    // The package settings; throws SettingsNotFoundError without them.
    static const Settings& PackageSettings();
    void AddText(const std::string& name, const std::string& value);
    void AddFlag(const std::string& name, bool value);
    void AddHeader(const std::string& name);

private:
    engine::Handle<engine::RectTransform> _rows;
};

// Creates a fresh copy of every settings-panel template when it becomes active and destroys them when
// inactive.
class SettingsDebugInfo : public engine::Component {
public:
    SettingsDebugInfo(engine::Handle<engine::Transform> spawnTransform, std::vector<engine::Template> panels)
        : _spawnTransform(spawnTransform), _debugSettingsPanels(std::move(panels)) {}

    const std::vector<engine::Handle<engine::GameObject>>& CreatedPanels() const noexcept {
        return _createdSettingsPanel;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Transform> _spawnTransform;
    std::vector<engine::Template> _debugSettingsPanels;
    std::vector<engine::Handle<engine::GameObject>> _createdSettingsPanel;
};

}  // namespace OttaroSDK::Module::Debug

// The panels, in the namespaces of their modules.
#define OTTARO_SETTINGS_DEBUG_PANEL(NS, NAME)                         \
    namespace OttaroSDK::NS {                                         \
    class NAME : public Module::Debug::AbstractDebugSettingsPanel {   \
    public:                                                           \
        using AbstractDebugSettingsPanel::AbstractDebugSettingsPanel; \
        void Initialize() override;                                   \
    };                                                                \
    }
OTTARO_SETTINGS_DEBUG_PANEL(Module::Core::Logging, LoggingSettingsDebugPanel)
OTTARO_SETTINGS_DEBUG_PANEL(Module::PrivacyPolicy, PrivacyPolicyDebugPanel)
OTTARO_SETTINGS_DEBUG_PANEL(Module::Analytics, AnalyticsSettingsDebugPanel)
OTTARO_SETTINGS_DEBUG_PANEL(Module::Core::ModuleSettings, AppMetricaSettingsDebugPanel)
OTTARO_SETTINGS_DEBUG_PANEL(Module::AppsFlyerSDK, AppsFlyerSettingsDebugPanel)
OTTARO_SETTINGS_DEBUG_PANEL(Module::GameAnalyticsSDK, GameAnalyticsSettingsDebugPanel)
OTTARO_SETTINGS_DEBUG_PANEL(Module::FacebookSDK, FacebookSettingsDebugPanel)
OTTARO_SETTINGS_DEBUG_PANEL(Module::Advertising, AdvertisingSettingsDebugPanel)
OTTARO_SETTINGS_DEBUG_PANEL(Module::AppLovinSDK, AppLovinSettingsDebugPanel)
#undef OTTARO_SETTINGS_DEBUG_PANEL

namespace OttaroSDK::Module::Debug {
// The templates of every settings panel, in the order the view lists them.
std::vector<engine::Template> SettingsPanelTemplates();
}  // namespace OttaroSDK::Module::Debug
