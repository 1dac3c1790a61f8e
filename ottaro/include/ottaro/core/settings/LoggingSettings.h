#pragma once
// The package's log levels per build kind; the target reads the release level.

#include "ottaro/core/logging/LogLevel.h"

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core::ModuleSettings {

class LoggingSettings {
public:
    Logging::LogLevel EditorLogLevel() const noexcept { return _editorLogLevel; }
    Logging::LogLevel DebugBuildLogLevel() const noexcept { return _debugBuildLogLevel; }
    Logging::LogLevel ReleaseBuildLogLevel() const noexcept { return _releaseBuildLogLevel; }

private:
    friend class OttaroSDK::SettingsFile;

    Logging::LogLevel _editorLogLevel = Logging::LogLevel::Info;
    Logging::LogLevel _debugBuildLogLevel = Logging::LogLevel::Info;
    Logging::LogLevel _releaseBuildLogLevel = Logging::LogLevel::Warning;
};

}  // namespace OttaroSDK::Module::Core::ModuleSettings
