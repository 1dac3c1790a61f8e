#pragma once
// The package's logger contract. `colorHex` is a rich-text colour ("#FF0000"); empty means a plain line.

#include "ottaro/core/logging/LogLevel.h"

#include <string_view>

namespace OttaroSDK::Module::Core::Logging {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual Logging::LogLevel LogLevel() const = 0;
    virtual void SetLogLevel(Logging::LogLevel level) = 0;
    virtual void Log(Logging::LogLevel level, std::string_view value, std::string_view colorHex = {}) = 0;
    virtual void LogInfo(std::string_view value, std::string_view colorHex = {}) = 0;
    virtual void LogWarning(std::string_view value, std::string_view colorHex = {}) = 0;
    virtual void LogError(std::string_view value, std::string_view colorHex = {}) = 0;
};

}  // namespace OttaroSDK::Module::Core::Logging
