#pragma once
// A writer of the ad-mediation start-up events: a mediation starting (with its version), started, failed.

#include <string_view>

namespace OttaroSDK::Module::Core::Data::Analytics {

class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;

    virtual void SendMediationInit(std::string_view mediationName, std::string_view version) = 0;
    virtual void SendMediationInitSuccess(std::string_view mediationName) = 0;
    virtual void SendMediationInitFail(std::string_view mediationName) = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Analytics
