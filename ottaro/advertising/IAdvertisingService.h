#pragma once
// The contract of an ad-mediation service: a startable service that the ad manager starts with the others in
// priority order. The ad operations (load, availability, show, the ad events) join this contract with the ad
// modules.

#include "ottaro/core/IInitializable.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

class IAdvertisingService : public Core::IInitializable {};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
