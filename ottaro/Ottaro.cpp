/*
 * Serves the package's static entry points from one lazily filled FacadeState. Calls depend on
 * each other in a chain: a log call needs the logger, making the logger needs the log level, and
 * the level needs the settings. The first log line therefore throws SettingsNotFoundError while
 * the settings asset is missing. The LogEvent overloads build one text line and send it down that
 * same path, while the level reports go straight to the analytics manager.
 */
#include "ottaro/Ottaro.h"

#include "engine/Resources.h"
#include "ottaro/analytics/AnalyticsManager.h"
#include "ottaro/core/data/OttaroConstants.h"
#include "ottaro/core/logging/Logger.h"
#include "ottaro/core/settings/SettingsFile.h"

#include <memory>
#include <type_traits>

namespace OttaroSDK {

namespace {
using Module::Core::Logging::LogLevel;

// Each pointer stays null until its accessor first needs it, and ResetStaticState returns it to
// null. Access is not locked, so calls must not overlap across threads.
struct FacadeState {
    std::shared_ptr<OttaroSDK::Settings> settings;
    std::unique_ptr<Module::Core::Logging::Logger> logger;
    std::unique_ptr<Module::Analytics::AnalyticsManager> analyticsManager;
    std::string eventText;  // the shared text builder of LogEvent
};

// The function-local static is built on the first call, so code running during static
// initialisation elsewhere can already reach it.
FacadeState& State() {
    static FacadeState state;
    return state;
}

// Appends the pairs in their container's order, with a blank before each one but the first. The
// text pairs (mode, hard) and (map, 2) give " with parameters: [mode, hard] [map, 2]"; an empty
// set adds nothing, not even the heading.
template <class Pairs>
void AppendPairs(std::string& text, const Pairs& pairs) {
    if (pairs.empty())
        return;
    text += " with parameters: ";
    bool first = true;
    for (const auto& [key, value] : pairs) {
        if (!first)
            text += ' ';
        first = false;
        text += '[';
        text += key;
        text += ", ";
        // The choice must be made at compile time: std::string has no ToString(), so an ordinary
        // if would not compile for text values.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            text += value;
        } else {
            text += value.ToString();
        }
        text += ']';
    }
}

template <class Pairs>
void WriteEventLine(std::string_view analyticsName, std::string_view message, const Pairs* pairs) {
    std::string& text = State().eventText;
    text.clear();
    text += "Send Event to ";
    text += analyticsName;
    text += ": ";
    text += message;
    if (pairs)
        AppendPairs(text, *pairs);
    // The line is copied out before logging, so a LogEvent call made from within the logger can
    // refill the shared buffer without changing the text being written.
    const std::string line = text;
    text.clear();
    Ottaro::LogInfo(line);
}
}  // namespace

std::string Ottaro::SettingsPath() {
    return std::string(Module::Core::Data::OttaroConstants::ResourcesFolder) + "/" +
           std::string(SettingsAssetName);
}

// Only a missing asset is turned into null. Other load errors pass through to the caller, and in
// both cases the cache stays empty, so the next call loads again.
OttaroSDK::Settings* Ottaro::Settings() {
    FacadeState& state = State();
    if (!state.settings) {
        try {
            state.settings = SettingsFile::Load(SettingsPath());
        } catch (const SettingsNotFoundError&) {
            return nullptr;
        }
    }
    return state.settings.get();
}

OttaroSDK::Settings& Ottaro::RequiredSettings() {
    if (OttaroSDK::Settings* settings = Settings())
        return *settings;
    throw SettingsNotFoundError(SettingsPath(), engine::Resources::Root().string());
}

bool Ottaro::IsDebug() {
    return RequiredSettings().IsDebug();
}

void Ottaro::SetPrivacyPolicyTexts(
    const std::optional<Module::Core::Data::PrivacyPolicy::PrivacyPolicyTexts>& texts) {
    RequiredSettings().PrivacyPolicySettings().SetPrivacyPolicyTexts(texts);
}

LogLevel Ottaro::LogLevel() {
    return RequiredSettings().LoggingSettings().ReleaseBuildLogLevel();
}

bool Ottaro::IsExternalSdkInfoLogEnabled() {
    // The levels are compared by their numeric values, so the enumerators' order decides the
    // answer.
    return static_cast<int>(LogLevel()) < static_cast<int>(LogLevel::Warning);
}

// The level is read once, when the logger is made. A later change of the level in the settings
// does not reach an existing logger until ResetStaticState drops it.
Module::Core::Logging::ILogger& Ottaro::Logger() {
    FacadeState& state = State();
    if (!state.logger)
        state.logger = std::make_unique<Module::Core::Logging::Logger>(LogLevel());
    return *state.logger;
}

void Ottaro::LogInfo(std::string_view value, std::string_view colorHex) {
    Logger().LogInfo(value, colorHex);
}

void Ottaro::LogWarning(std::string_view value, std::string_view colorHex) {
    Logger().LogWarning(value, colorHex);
}

void Ottaro::LogError(std::string_view value, std::string_view colorHex) {
    Logger().LogError(value, colorHex);
}

void Ottaro::LogEvent(std::string_view analyticsName, std::string_view message) {
    // The type argument is spelled out because it cannot be deduced from nullptr.
    WriteEventLine<clients::EventParameters>(analyticsName, message, nullptr);
}

void Ottaro::LogEvent(std::string_view analyticsName, std::string_view message,
                      const EventProperties& properties) {
    // The pointer refers into the caller's optional, which outlives this call, so the pairs are
    // not copied.
    WriteEventLine(analyticsName, message, properties ? &*properties : nullptr);
}

void Ottaro::LogEvent(std::string_view analyticsName, std::string_view message,
                      const std::optional<clients::TextParameters>& properties) {
    if (!properties) {
        LogEvent(analyticsName, message);
        return;
    }
    // Text values are wrapped as EventValue so that both kinds of parameters share one formatting
    // path; the EventProperties argument selects the overload above.
    clients::EventParameters converted;
    for (const auto& [key, value] : *properties)
        converted.Add(key, clients::EventValue(value));
    LogEvent(analyticsName, message, EventProperties(std::move(converted)));
}

Module::Analytics::IAnalyticsManager& Ottaro::AnalyticsManager() {
    FacadeState& state = State();
    if (!state.analyticsManager)
        state.analyticsManager = std::make_unique<Module::Analytics::AnalyticsManager>();
    return *state.analyticsManager;
}

void Ottaro::NotifyLevelStart(int level, const EventProperties& parameters) {
    AnalyticsManager().NotifyLevelStart(level, parameters);
}

void Ottaro::NotifyLevelCompleted(int level, bool completed, const EventProperties& parameters) {
    AnalyticsManager().NotifyLevelCompleted(level, completed, parameters);
}

// Pointers and references handed out earlier by Settings(), Logger() or AnalyticsManager() must
// not be used after this. The logger has to go together with the settings, since it keeps the
// level read from them.
void Ottaro::ResetStaticState() {
    FacadeState& state = State();
    state.analyticsManager.reset();
    state.logger.reset();
    state.settings.reset();
    state.eventText.clear();
    Module::Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService().clear();
    Module::Core::ModuleSettings::AdvertisingSettings::ActiveAdvertisingService().clear();
}

}  // namespace OttaroSDK
