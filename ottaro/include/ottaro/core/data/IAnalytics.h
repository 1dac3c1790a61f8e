#pragma once
// An analytics service: a startable service that sends named events with optional parameters.

#include "clients/EventParameters.h"
#include "ottaro/core/IInitializable.h"

#include <optional>
#include <string_view>

namespace OttaroSDK::Module::Core::Data::Analytics {

// Event parameters, or none.
using EventProperties = std::optional<clients::EventParameters>;

class IAnalytics : public IInitializable {
public:
    virtual void SendEvent(std::string_view eventName, const EventProperties& properties) = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Analytics
