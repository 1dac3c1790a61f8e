#pragma once
// The package's logger: drops lines below its level, stamps each line with the local wall-clock time and the
// package label, optionally wraps it in a rich-text colour tag, and writes it to the engine's log at the
// matching severity.
//
// Line form: "MM/dd/yyyy HH:mm:ss.ffffff Ottaro:<letter>: <text>", the letter "I", "W" or "E".

#include "engine/platform/Platform.h"
#include "ottaro/core/logging/ILogger.h"

#include <string>
#include <string_view>

namespace OttaroSDK::Module::Core::Logging {

class Logger : public ILogger {
public:
    static constexpr std::string_view TimestampFormat = "MM/dd/yyyy HH:mm:ss.ffffff";
    static constexpr std::string_view ColorizedLogFormat = "<color={0}>{1}</color>";
    static constexpr std::string_view Label = "Ottaro";

    Logger() = default;
    explicit Logger(Logging::LogLevel level) : level_(level) {}

    Logging::LogLevel LogLevel() const override { return level_; }
    void SetLogLevel(Logging::LogLevel level) override { level_ = level; }

    // Throws ArgumentOutOfRangeException (parameter "logLevel") for a level that is none of the three, unless
    // the line is dropped by the filter first.
    void Log(Logging::LogLevel level, std::string_view value, std::string_view colorHex = {}) override;
    void LogInfo(std::string_view value, std::string_view colorHex = {}) override;
    void LogWarning(std::string_view value, std::string_view colorHex = {}) override;
    void LogError(std::string_view value, std::string_view colorHex = {}) override;

    // The local time in TimestampFormat, the date parts separated by the current culture's date separator.
    static std::string FormatTimestamp(const engine::DateTime& time);
    // The line Log writes for `level` at `time` (no filter).
    static std::string FormatLine(Logging::LogLevel level, std::string_view value, std::string_view colorHex,
                                  const engine::DateTime& time);

private:
    Logging::LogLevel level_ = Logging::LogLevel::Info;
};

}  // namespace OttaroSDK::Module::Core::Logging
