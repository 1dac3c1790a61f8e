/*
 * Builds the debug screen that lists the SDK settings. SettingsDebugInfo instantiates the panel
 * templates when enabled, calls Initialize on the copies that carry a settings panel, and destroys
 * the copies when disabled. Each panel fills its list through AddText, AddHeader and AddFlag,
 * which append rows downwards, so the order of the calls is the order on screen. Keys and ids go
 * through MaskedValue before they reach a label, while the log level and the policy link are shown
 * in full. RowTexts reads the finished rows back as text.
 */
#include "ottaro/debug/SettingsDebugPanels.h"

#include <utility>

#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/data/AdType.h"
#include "ottaro/core/logging/LogLevel.h"
#include "ottaro/core/settings/Settings.h"
#include "ottaro/debug/AdaptersData.h"
#include "ottaro/debug/DebugControls.h"

namespace OttaroSDK::Module::Debug {

namespace {

constexpr float kRowHeight = 48.0f;
constexpr float kPanelWidth = 960.0f;
constexpr float kTitleHeight = 64.0f;

// A row of the list: pinned under the previous one.
engine::RectTransform& NewRow(engine::RectTransform& rows, const std::string& name) {
    engine::RectTransform& row = engine::ui::CreateNode(name, rows);
    // The new node is already among the children, hence the - 1: the first row lands at 0, the
    // third at -96. Any other child of the list would take up a slot as well.
    const float y = -kRowHeight * static_cast<float>(rows.transform().childCount() - 1);
    engine::ui::Place(row, {0.0f, 1.0f}, {0.0f, y}, {kPanelWidth, kRowHeight}, {0.0f, 1.0f});
    // Sets the list's height to the lower edge of the new row; after the third row that is 96 + 48
    // = 144.
    rows.sizeDelta({kPanelWidth, -y + kRowHeight});
    return row;
}

engine::Label& RowLabel(engine::RectTransform& row, std::string text) {
    engine::Label& label = engine::ui::CreateLabel("Text", row, std::move(text));
    engine::ui::Stretch(label.rectTransform());
    label.fontSize(28.0f);
    label.alignment(engine::TextAnchor::MiddleLeft);
    return label;
}

}  // namespace

// Tells whether a key is set without showing all of it. With secret false, "abcdefgh" becomes "set
// (...efgh)"; with secret true it is just "set". Lengths are counted in bytes, not characters.
std::string MaskedValue(std::string_view value, bool secret) {
    if (value.empty())
        return "not set";
    // With four bytes or fewer the tail would be the entire value, so none of it is shown.
    if (secret || value.size() <= 4)
        return "set";
    // Whole characters only: step back over UTF-8 continuation bytes.
    std::size_t start = value.size() - 4;
    // In a value of "ab" plus two 3-byte characters, 8 bytes in all, the cut at 4 falls inside the
    // first of them. It steps back to 2, and the tail holds both characters whole. For valid UTF-8
    // the tail therefore has 4 to 7 bytes.
    while (start > 0 && (static_cast<unsigned char>(value[start]) & 0xC0u) == 0x80u)
        --start;
    return "set (..." + std::string(value.substr(start)) + ")";
}

const Settings& AbstractDebugSettingsPanel::PackageSettings() {
    return Ottaro::RequiredSettings();
}

void AbstractDebugSettingsPanel::AddText(const std::string& name, const std::string& value) {
    RowLabel(NewRow(*_rows, name), name + ": " + value);
}

// A header is an ordinary row with larger text: it takes the same height and RowTexts returns it
// as its bare name.
void AbstractDebugSettingsPanel::AddHeader(const std::string& name) {
    engine::Label& label = RowLabel(NewRow(*_rows, name), name);
    label.fontSize(32.0f);
}

// Adds a labelled row with a green and a red square in the same place at the right edge. The value
// goes to BoolData, which gets both squares. RowTexts depends on this layout: it finds the green
// square by its name "On", so renaming that node would make each flag read as off.
void AbstractDebugSettingsPanel::AddFlag(const std::string& name, bool value) {
    engine::RectTransform& row = NewRow(*_rows, name);
    RowLabel(row, name);
    engine::Image& on = engine::ui::CreateImage("On", row, nullptr, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    engine::ui::Place(on.rectTransform(), {1.0f, 0.5f}, {-8.0f, 0.0f}, {36.0f, 36.0f}, {1.0f, 0.5f});
    engine::Image& off = engine::ui::CreateImage("Off", row, nullptr, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    engine::ui::Place(off.rectTransform(), {1.0f, 0.5f}, {-8.0f, 0.0f}, {36.0f, 36.0f}, {1.0f, 0.5f});
    BoolData& data = row.gameObject().AddComponent<BoolData>();
    // Wire comes first, so that BoolData already holds both squares when it receives the value.
    data.Wire(on.gameObject(), off.gameObject());
    data.Initialize(value);
}

// Returns one string per active row, top to bottom, for example "Firebase: off" for a flag. The
// result is empty once the list object is gone.
std::vector<std::string> AbstractDebugSettingsPanel::RowTexts() const {
    std::vector<std::string> out;
    const engine::RectTransform* rows = _rows.Get();
    if (rows == nullptr)
        return out;
    for (int i = 0; i < rows->transform().childCount(); ++i) {
        engine::Transform* child = &rows->transform().GetChild(i);
        engine::GameObject& row = child->gameObject();
        if (!row.activeSelf())
            continue;
        std::string text;
        if (auto* label = row.GetComponentInChildren<engine::Label>(true))
            text = label->text();
        // The BoolData component is what marks a row as a flag. The state is read from the green
        // square, and a row without one counts as off.
        if (row.GetComponent<BoolData>() != nullptr) {
            engine::Transform* on = child->Find("On");
            text += (on != nullptr && on->gameObject().activeSelf()) ? ": on" : ": off";
        }
        out.push_back(std::move(text));
    }
    return out;
}

void SettingsDebugInfo::OnEnable() {
    _createdSettingsPanel.clear();
    for (const engine::Template& panelTemplate : _debugSettingsPanels) {
        if (!panelTemplate)
            continue;
        engine::GameObject& copy = engine::Instantiate(panelTemplate, _spawnTransform.Get());
        // Recorded before looking for the panel component, so OnDisable also destroys a copy that
        // has none.
        _createdSettingsPanel.emplace_back(copy);
        if (auto* panel = copy.GetComponent<AbstractDebugSettingsPanel>())
            panel->Initialize();
    }
}

void SettingsDebugInfo::OnDisable() {
    for (const engine::Handle<engine::GameObject>& created : _createdSettingsPanel) {
        // A copy may have been destroyed in the meantime, in which case its handle resolves to
        // null and there is nothing left to do.
        if (engine::GameObject* object = created.Get())
            engine::Destroy(*object);
    }
    _createdSettingsPanel.clear();
}

namespace {

// A settings panel's template: the titled panel node with its "Title" and the "Rows" list.
template <class T>
engine::Template PanelTemplate(std::string title) {
    // Copied beforehand because the call below moves title into the lambda, and the order in which
    // arguments are evaluated is not specified.
    std::string name = title;
    return engine::Template(std::move(name), [title = std::move(title)]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(title);
        engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
        rect.sizeDelta({kPanelWidth, kTitleHeight});
        engine::Label& label = engine::ui::CreateLabel("Title", rect, title);
        engine::ui::Place(label.rectTransform(), {0.0f, 1.0f}, {0.0f, 0.0f}, {kPanelWidth, kTitleHeight},
                          {0.0f, 1.0f});
        engine::RectTransform& rows = engine::ui::CreateNode("Rows", rect);
        // Starts right under the title with no height; NewRow enlarges it with each row.
        engine::ui::Place(rows, {0.0f, 1.0f}, {0.0f, -kTitleHeight}, {kPanelWidth, 0.0f}, {0.0f, 1.0f});
        // The panel gets its list on construction, so Initialize can add rows as soon as the copy
        // exists.
        root.AddComponent<T>(engine::Handle<engine::RectTransform>(rows));
        return root;
    });
}

}  // namespace

std::vector<engine::Template> SettingsPanelTemplates() {
    // Each entry ties a panel class to its title, which also names the template and the root
    // object of each copy.
    return {
        PanelTemplate<Core::Logging::LoggingSettingsDebugPanel>("Logging"),
        PanelTemplate<PrivacyPolicy::PrivacyPolicyDebugPanel>("Privacy Policy"),
        PanelTemplate<Analytics::AnalyticsSettingsDebugPanel>("Analytics"),
        PanelTemplate<Core::ModuleSettings::AppMetricaSettingsDebugPanel>("AppMetrica"),
        PanelTemplate<AppsFlyerSDK::AppsFlyerSettingsDebugPanel>("AppsFlyer"),
        PanelTemplate<GameAnalyticsSDK::GameAnalyticsSettingsDebugPanel>("GameAnalytics"),
        PanelTemplate<FacebookSDK::FacebookSettingsDebugPanel>("Facebook"),
        PanelTemplate<Advertising::AdvertisingSettingsDebugPanel>("Advertising"),
        PanelTemplate<AppLovinSDK::AppLovinSettingsDebugPanel>("AppLovin"),
    };
}

}  // namespace OttaroSDK::Module::Debug

namespace OttaroSDK::Module {

using Core::Data::Advertising::AdType;

void Core::Logging::LoggingSettingsDebugPanel::Initialize() {
    AddText("Log Level", ToString(Ottaro::LogLevel()));
}

void PrivacyPolicy::PrivacyPolicyDebugPanel::Initialize() {
    const Settings& settings = PackageSettings();
    const bool enabled = settings.CoreSettings().IsPrivacyPolicyEnabled();
    AddFlag("Privacy Policy", enabled);
    // With the policy off, the flag is the panel's single row and the link is left out.
    if (!enabled)
        return;
    AddHeader("Android");
    AddText("Privacy Policy Link", settings.PrivacyPolicySettings().AndroidPrivacyPolicyLink());
}

void Analytics::AnalyticsSettingsDebugPanel::Initialize() {
    const auto& analytics = PackageSettings().AnalyticsSettings();
    AddFlag("Use Legacy Event System", analytics.UseLegacyEventSystem());
    AddFlag("Facebook", analytics.IsFacebookEnabled());
    AddFlag("GameAnalytics", analytics.IsGameAnalyticsEnabled());
    AddFlag("AppMetrica", analytics.IsAppMetricaEnabled());
    AddFlag("AppsFlyer", analytics.IsAppsFlyerEnabled());
    AddFlag("Firebase", analytics.IsFirebaseEnabled());
    AddFlag("Quorvan", analytics.IsQuorvanEnabled());
}

void Core::ModuleSettings::AppMetricaSettingsDebugPanel::Initialize() {
    AddText("API Key", Debug::MaskedValue(PackageSettings().AppMetricaSettings().AppMetricaApiKey()));
}

void AppsFlyerSDK::AppsFlyerSettingsDebugPanel::Initialize() {
    AddHeader("Android");
    AddText("Dev Key", Debug::MaskedValue(PackageSettings().AppsFlyerSettings().AppsFlyerAndroidDevKey()));
}

void GameAnalyticsSDK::GameAnalyticsSettingsDebugPanel::Initialize() {
    const auto& gameAnalytics = PackageSettings().GameAnalyticsSettings();
    AddHeader("Android");
    AddText("Game Key", Debug::MaskedValue(gameAnalytics.AndroidGameAnalyticsGameKey()));
    // Passing true hides even the last characters, whereas the game key above shows its tail when
    // longer than four bytes.
    AddText("Secret Key", Debug::MaskedValue(gameAnalytics.AndroidGameAnalyticsSecretKey(), true));
}

void FacebookSDK::FacebookSettingsDebugPanel::Initialize() {
    const auto& facebook = PackageSettings().FacebookSDKSettings();
    AddText("App Id", Debug::MaskedValue(facebook.AppId()));
    AddText("Client Token", Debug::MaskedValue(facebook.ClientToken(), true));
}

void Advertising::AdvertisingSettingsDebugPanel::Initialize() {
    const auto& advertising = PackageSettings().AdvertisingSettings();
    AddFlag("Editor", advertising.IsEditorAdsEnabled());
    AddFlag("IronSource", advertising.IsIronSourceEnabled());
    AddFlag("AppLovin", advertising.IsAppLovinEnabled());
    // The provider flags are listed in any case; the module rows appear only when some ads are
    // enabled.
    if (!advertising.IsAnyAdsEnabled())
        return;
    const AdType modules = advertising.SupportedAdModules();
    AddHeader("Modules");
    // The supported modules are combined in one AdType value, so each type is tested separately.
    AddFlag("Banner", Core::Data::Advertising::HasAll(modules, AdType::Banner));
    AddFlag("Interstitial", Core::Data::Advertising::HasAll(modules, AdType::Interstitial));
    AddFlag("Rewarded Video", Core::Data::Advertising::HasAll(modules, AdType::RewardedVideo));
}

void AppLovinSDK::AppLovinSettingsDebugPanel::Initialize() {
    const auto& appLovin = PackageSettings().AppLovinSdkSettings();
    AddText("SDK Key", Debug::MaskedValue(appLovin.SdkKey()));
    for (const AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner}) {
        // A type without module settings gets no row. A "not set" row thus means that the module
        // exists but its id is empty.
        if (const auto* module = appLovin.GetAdModuleSettingsForAdType(type)) {
            AddText(ToString(type), Debug::MaskedValue(module->AndroidModuleId()));
        }
    }
    // The AdMob part of the block is optional.
    const auto& adMob = appLovin.AdMobAppLovinSettings();
    // A missing AdMob block is passed on as an empty id, so the row stays and reads "not set".
    AddText("AdMob Android App Id", Debug::MaskedValue(adMob ? adMob->ADMobAndroidAppId() : std::string()));
    AddHeader("Adapters");
    for (const AdapterInfo& adapter : AdaptersData::Load()->Data)
        AddText(adapter.Name, adapter.Version);
}

}  // namespace OttaroSDK::Module
