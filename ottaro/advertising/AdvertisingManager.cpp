/*
 * Copies the ad services, in order, into a list of base pointers, because a span of ServicePtr
 * cannot view the derived pointers.
 */
#include "ottaro/advertising/AdvertisingManager.h"

namespace OttaroSDK::Module::Advertising {

void AdvertisingManager::Initialize(const std::vector<AdvertisingServicePtr>& services, bool isTrackingEnabled) {
    const std::vector<ServicePtr> startable(services.begin(), services.end());
    Core::ServicesInitializer::Initialize(startable, isTrackingEnabled);
}

}  // namespace OttaroSDK::Module::Advertising
