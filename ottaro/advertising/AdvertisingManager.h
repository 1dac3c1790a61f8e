#pragma once
// Starts the ad-mediation services (through ServicesInitializer): the facade's start-up hands it the active ad
// services registered by the ad modules' registration functions and waits until it has started. With no ad
// service registered it reports None at once.
//
// Extension point: an ad module registers its service in AdvertisingSettings::ActiveAdvertisingService from its
// registration function (see ModuleConfigurations); the manager's ad operations and events join with the ad
// modules.

#include "ottaro/advertising/IAdvertisingService.h"
#include "ottaro/core/ServicesInitializer.h"

#include <memory>
#include <vector>

namespace OttaroSDK::Module::Advertising {

class AdvertisingManager : public Core::ServicesInitializer {
public:
    using AdvertisingServicePtr = std::shared_ptr<Core::Data::Advertising::IAdvertisingService>;

    AdvertisingManager() = default;

    // Starts the services in list order of equal priorities.
    void Initialize(const std::vector<AdvertisingServicePtr>& services, bool isTrackingEnabled);
};

}  // namespace OttaroSDK::Module::Advertising
