#pragma once
// The settings asset's file: reading it from JSON and loading it through the engine's resources.
//
// The file is one JSON object whose keys are the asset's field names ("_coreSettings", ...,
// "appLovinSdkSettings"), each an object of the block's field names. Switches are booleans, texts strings,
// enumeration values their names ("Warning", "BottomCenter"), flag sets arrays of names (["RewardedVideo",
// "Interstitial", "Banner"]), the colour {"r", "g", "b", "a"}, optional records an object or null, the
// ad-module list an array of {"_adType", "_iosModuleID", "_androidModuleId"} and the dialog texts {"Header",
// "Description", "Link", "AcceptButton"} or null.
//
// A field left out keeps the default of a fresh block (or is an error in the strict mode used to check
// shipped files); an unknown field or a value of the wrong type is an error that names the file and the
// field.

#include "ottaro/core/settings/Settings.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace OttaroSDK {

// The settings asset is not among the application resources.
class SettingsNotFoundError : public std::runtime_error {
public:
    SettingsNotFoundError(const std::string& resourcePath, const std::string& contentFolder);
    const std::string& ResourcePath() const noexcept { return resourcePath_; }

private:
    std::string resourcePath_;
};

// The settings file is not valid; names the file and the field.
class SettingsFormatError : public std::runtime_error {
public:
    SettingsFormatError(const std::string& source, const std::string& field, const std::string& problem);
    const std::string& Field() const noexcept { return field_; }

private:
    std::string field_;
};

class SettingsFile {
public:
    enum class MissingFields { UseDefaults, Fail };

    SettingsFile() = delete;

    // Reads the settings from JSON text; `source` names the file in error messages. Throws
    // SettingsFormatError.
    static Settings Parse(std::string_view text, std::string_view source,
                          MissingFields missing = MissingFields::UseDefaults);

    // Registers the loader that builds a Settings asset from its file (done by Load; idempotent).
    static void RegisterLoader();

    // A fresh, mutable copy of the settings asset at `resourcePath` ("Ottaro/OttaroSDKSettings"). Throws
    // SettingsNotFoundError when there is none there and engine::ResourceLoadError when its file is invalid.
    static std::shared_ptr<Settings> Load(std::string_view resourcePath);
};

}  // namespace OttaroSDK
