#pragma once
// The contract of an ad-mediation service: a startable service (started by the ad manager with the others in
// priority order) that names itself and offers one format module per ad type it serves.

#include "ottaro/core/IInitializable.h"

#include <memory>
#include <string>
#include <vector>

namespace OttaroSDK::Module::Core::Data::Advertising {

class IEventAds;

class IAdvertisingService : public Core::IInitializable {
public:
    // Services for which this is false are ignored by the ad manager.
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    // The mediation's name, written into every ad action record and sent to analytics.
    virtual std::string ServiceName() const = 0;
    // The mediation client's version text.
    virtual std::string ServiceVersion() const = 0;
    // The format modules the service offers (at most one of each kind is used).
    virtual const std::vector<std::shared_ptr<IEventAds>>& SupportedAdsModules() const = 0;
    virtual void ValidateIntegration() = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
