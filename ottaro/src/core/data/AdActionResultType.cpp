/*
 * Turns an ad action result into its enumerator's name, for example "NoInternet".
 */
#include "ottaro/core/data/AdActionResultType.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

std::string ToString(AdActionResultType result) {
    switch (result) {
        case AdActionResultType::Error:
            return "Error";
        case AdActionResultType::Success:
            return "Success";
        case AdActionResultType::Skip:
            return "Skip";
        case AdActionResultType::NoInternet:
            return "NoInternet";
        case AdActionResultType::NotAvailable:
            return "NotAvailable";
        case AdActionResultType::Unknown:
            return "Unknown";
    }
    // The switch has no default, so a compiler can warn when a new enumerator lacks a case;
    // unlisted values come out as numbers.
    return std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
