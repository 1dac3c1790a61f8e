#pragma once
// The package's one entry point: its settings, its log functions, the analytics manager and the level
// reports.
//
// The settings asset is loaded on first use from "Ottaro/OttaroSDKSettings" and kept for the process (a copy
// the package may change, e.g. the dialog texts); while it is missing, Settings() answers none and every
// later call looks again. The logger is made on first use with the settings' release log level and kept. The
// analytics manager is made on first use of the facade's analytics members.

#include "clients/EventParameters.h"
#include "ottaro/analytics/IAnalyticsManager.h"
#include "ottaro/core/data/PrivacyPolicyTexts.h"
#include "ottaro/core/logging/ILogger.h"
#include "ottaro/core/settings/Settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace OttaroSDK {

class Ottaro {
public:
    using EventProperties = Module::Core::Data::Analytics::EventProperties;

    Ottaro() = delete;

    static constexpr std::string_view SDK_VERSION = "1.12.19";
    static constexpr std::string_view SettingsAssetName = "OttaroSDKSettings";

    // --- settings
    // "Ottaro/OttaroSDKSettings".
    static std::string SettingsPath();
    // The settings, or none while the asset is missing. A settings file that is not valid throws
    // engine::ResourceLoadError naming the file and the field.
    static OttaroSDK::Settings* Settings();
    // The settings; throws SettingsNotFoundError (naming the missing resource) when there are none.
    static OttaroSDK::Settings& RequiredSettings();
    // Reads the settings (throws without them) and answers false.
    static bool IsDebug();
    // Replaces the dialog texts in the settings; none throws NullReferenceException "Texts overrides object
    // is null!".
    static void SetPrivacyPolicyTexts(
        const std::optional<Module::Core::Data::PrivacyPolicy::PrivacyPolicyTexts>& texts);

    // --- logging
    // The settings' release log level (throws SettingsNotFoundError without settings).
    static Module::Core::Logging::LogLevel LogLevel();
    // True when LogLevel is Info: the outside clients then start with their own verbose logging.
    static bool IsExternalSdkInfoLogEnabled();
    static Module::Core::Logging::ILogger& Logger();
    static void LogInfo(std::string_view value, std::string_view colorHex = {});
    static void LogWarning(std::string_view value, std::string_view colorHex = {});
    static void LogError(std::string_view value, std::string_view colorHex = {});
    // "Send Event to <analyticsName>: <message>", then " with parameters: " and the pairs as "[key, value]"
    // joined by blanks when there are any; an Info line.
    static void LogEvent(std::string_view analyticsName, std::string_view message);
    static void LogEvent(std::string_view analyticsName, std::string_view message,
                         const EventProperties& properties);
    static void LogEvent(std::string_view analyticsName, std::string_view message,
                         const std::optional<clients::TextParameters>& properties);

    // --- analytics
    static Module::Analytics::IAnalyticsManager& AnalyticsManager();
    static void NotifyLevelStart(int level, const EventProperties& parameters = std::nullopt);
    static void NotifyLevelCompleted(int level, bool completed,
                                     const EventProperties& parameters = std::nullopt);

    // Forgets the cached settings, the logger and the analytics manager, and empties the settings' service
    // lists, so that the next use starts from scratch (tests and tools; never called by the package).
    static void ResetStaticState();
};

}  // namespace OttaroSDK
