#pragma once
// The tracking-permission service as the facade sees it.

#include "engine/core/Routine.h"

namespace OttaroSDK::Module::AppTrackingTransparency {

class IAttService {
public:
    virtual ~IAttService() = default;

    virtual bool IsTrackingEnabled() const = 0;
    // Asks the operating system for the permission to track, where it has to be asked.
    virtual engine::Routine RequestAttAuthorization() = 0;
};

}  // namespace OttaroSDK::Module::AppTrackingTransparency
