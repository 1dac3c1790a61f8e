#pragma once
// The consent service as the facade and the consent dialog see it.

#include "engine/core/Routine.h"

#include <string>

namespace OttaroSDK::Module::PrivacyPolicy {

class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;

    virtual std::string PrivacyPolicyLink() const = 0;
    // Shows the consent dialog until the player accepts it (nothing when consent was given before).
    virtual engine::Routine InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
};

}  // namespace OttaroSDK::Module::PrivacyPolicy
