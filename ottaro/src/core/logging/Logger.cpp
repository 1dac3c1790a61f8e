/*
 * Filters log messages by level, formats them and passes them to the engine log. The three level
 * methods go through Log, which compares the level with level_, builds the text with FormatLine
 * and picks the matching engine call. FormatLine puts a timestamp, the label and a level letter in
 * front of the message, and applies ColorizedLogFormat if a colour is given.
 */
#include "ottaro/core/logging/Logger.h"

#include "engine/platform/Log.h"
#include "ottaro/core/Exceptions.h"
#include "ottaro/core/TypeName.h"

#include "text/Composite.h"
#include "text/Culture.h"

#include <fmt/format.h>

namespace OttaroSDK::Module::Core::Logging {

namespace {
[[noreturn]] void ThrowUnsupported() {
    throw ArgumentOutOfRangeException("logLevel", "Unsupported " + FullTypeName<Logging::LogLevel>());
}

std::string_view LevelLetter(Logging::LogLevel level) {
    switch (level) {
        case Logging::LogLevel::Info:
            return "I";
        case Logging::LogLevel::Warning:
            return "W";
        case Logging::LogLevel::Error:
            return "E";
    }
    ThrowUnsupported();
}
}  // namespace

std::string Logger::FormatTimestamp(const engine::DateTime& time) {
    // The date separators are the current culture's.
    const std::string& separator = text::Culture::Current().DateSeparator();
    // Month comes before day whatever the culture; only the separator varies. With "/", month 3
    // and day 7 start the text as "03/07/".
    return fmt::format("{:02}{}{:02}{}{:04} {:02}:{:02}:{:02}.{:06}", time.month, separator, time.day,
                       separator, time.year, time.hour, time.minute, time.second, time.microsecond);
}

std::string Logger::FormatLine(Logging::LogLevel level, std::string_view value, std::string_view colorHex,
                               const engine::DateTime& time) {
    // The letter is looked up first, so an unknown level throws before any text is built.
    const std::string_view letter = LevelLetter(level);
    std::string line = FormatTimestamp(time);
    line += ' ';
    line += Label;
    line += ':';
    line += letter;
    line += ": ";
    line += value;
    // Colour is applied last, so the format receives the timestamp and label along with the
    // message.
    if (!colorHex.empty())
        line = text::Format(ColorizedLogFormat, colorHex, line);
    return line;
}

void Logger::Log(Logging::LogLevel level, std::string_view value, std::string_view colorHex) {
    // Messages whose level is numbered below level_ are dropped before the clock is read or any
    // text is built.
    if (static_cast<std::int32_t>(level_) > static_cast<std::int32_t>(level))
        return;
    const std::string line = FormatLine(level, value, colorHex, engine::WallClock::Now());
    switch (level) {
        case Logging::LogLevel::Info:
            engine::Log::Info(line);
            return;
        case Logging::LogLevel::Warning:
            engine::Log::Warning(line);
            return;
        case Logging::LogLevel::Error:
            engine::Log::Error(line);
            return;
    }
    ThrowUnsupported();
}

void Logger::LogInfo(std::string_view value, std::string_view colorHex) {
    Log(Logging::LogLevel::Info, value, colorHex);
}

void Logger::LogWarning(std::string_view value, std::string_view colorHex) {
    Log(Logging::LogLevel::Warning, value, colorHex);
}

void Logger::LogError(std::string_view value, std::string_view colorHex) {
    Log(Logging::LogLevel::Error, value, colorHex);
}

}  // namespace OttaroSDK::Module::Core::Logging
