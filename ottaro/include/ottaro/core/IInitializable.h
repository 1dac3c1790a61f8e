#pragma once
// The contracts of a startable service and of anything that reports one final start-up status.

#include "engine/base/Event.h"
#include "ottaro/core/InitializationStatus.h"

#include <cstdint>

namespace OttaroSDK::Module::Core {

class IInitializable {
public:
    virtual ~IInitializable() = default;

    // Raised by the service with itself and its status once it has started or failed, during Initialize or
    // later.
    virtual engine::Event<IInitializable&, InitializationStatus>& OnServiceInitialized() = 0;
    // Start order: lower first.
    virtual std::int32_t Priority() const = 0;
    virtual void Initialize(bool isTrackingEnabled) = 0;
};

class IInitializationResultNotifier {
public:
    virtual ~IInitializationResultNotifier() = default;

    virtual engine::Event<InitializationStatus>& OnInitialized() = 0;
};

}  // namespace OttaroSDK::Module::Core
