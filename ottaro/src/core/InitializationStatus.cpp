/*
 * Turns an initialization status into text, for log messages among others, with the number as a
 * fallback for a value outside the enumerators.
 */
#include "ottaro/core/InitializationStatus.h"

namespace OttaroSDK::Module::Core {

std::string ToString(InitializationStatus status) {
    switch (status) {
        case InitializationStatus::None:
            return "None";
        case InitializationStatus::Success:
            return "Success";
        case InitializationStatus::Failed:
            return "Failed";
        case InitializationStatus::Warning:
            return "Warning";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

}  // namespace OttaroSDK::Module::Core
