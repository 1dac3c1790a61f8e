#pragma once
// The package's log levels; a logger drops the lines below its level.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OttaroSDK::Module::Core::Logging {

enum class LogLevel : std::int32_t {
    Info = 0,
    Warning = 1,
    Error = 2,
};

// "Info", "Warning", "Error"; another value as its number.
std::string ToString(LogLevel level);
// The level named `name` ("Info", "Warning", "Error"), or nothing.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

}  // namespace OttaroSDK::Module::Core::Logging
