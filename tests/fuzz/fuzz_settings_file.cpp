// libFuzzer target: the package's settings file, read with defaults for missing fields and in the strict
// mode. Any text either reads or throws SettingsFormatError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ottaro/core/settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto missing : {OttaroSDK::SettingsFile::MissingFields::UseDefaults,
                               OttaroSDK::SettingsFile::MissingFields::Fail}) {
        try {
            (void)OttaroSDK::SettingsFile::Parse(text, "fuzz input", missing);
        } catch (const OttaroSDK::SettingsFormatError&) {
        }
    }
    return 0;
}
