#pragma once
// How a service's start ended.

#include <cstdint>
#include <string>

namespace OttaroSDK::Module::Core {

enum class InitializationStatus : std::int32_t {
    None = 0,
    Success = 1,
    Failed = 2,
    Warning = 3,
};

// "None", "Success", "Failed", "Warning"; another value as its number.
std::string ToString(InitializationStatus status);

}  // namespace OttaroSDK::Module::Core
