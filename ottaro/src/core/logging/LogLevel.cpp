/*
 * Converts log levels to names and back, leaving it to the caller to handle an unknown name.
 */
#include "ottaro/core/logging/LogLevel.h"

namespace OttaroSDK::Module::Core::Logging {

std::string ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return std::to_string(static_cast<std::int32_t>(level));
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    if (name == "Info")
        return LogLevel::Info;
    if (name == "Warning")
        return LogLevel::Warning;
    if (name == "Error")
        return LogLevel::Error;
    // Names are case-sensitive: "error" gives no value, and neither does a number produced by
    // ToString.
    return std::nullopt;
}

}  // namespace OttaroSDK::Module::Core::Logging
