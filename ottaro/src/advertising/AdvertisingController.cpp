/*
 * Formats an ad failure as a text fragment: code 3 with message "timeout" gives "Error Code: 3;
 * Error: timeout; ", ready for more text to follow.
 */
#include "ottaro/advertising/AdvertisingController.h"

namespace OttaroSDK::Module::Advertising {

std::string AdErrorPart(const IAdActionParams& params) {
    // The message decides: a code without a message yields an empty fragment.
    if (params.ErrorMessage().empty())
        return {};
    return "Error Code: " + std::to_string(params.ErrorCode()) + "; Error: " + params.ErrorMessage() + "; ";
}

}  // namespace OttaroSDK::Module::Advertising
