#include "ottaro/apptrackingtransparency/AttService.h"

namespace OttaroSDK::Module::AppTrackingTransparency {

engine::Routine AttService::RequestAttAuthorization() {
    // Nothing to ask on this platform: the permission is granted.
    co_return;
}

}  // namespace OttaroSDK::Module::AppTrackingTransparency
