#pragma once
// The base of a mediation-event writer: a mediation starting ("med_sdk_init" with "med" and "ver"), started
// ("med_sdk_init_success" with "med") and failed ("med_sdk_init_error" with "med"), sent through the one
// analytics service the writer belongs to.

#include "ottaro/analytics/IAnalyticsAdMediations.h"
#include "ottaro/core/data/IAnalytics.h"

#include <memory>
#include <string>

namespace OttaroSDK::Module::Analytics {

class AbstractAnalyticsAdMediations : public Core::Data::Analytics::IAnalyticsAdMediations {
public:
    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

protected:
    // `analytics` is the service the writer sends through; the writer never keeps it alive.
    explicit AbstractAnalyticsAdMediations(std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : analytics(std::move(analytics)) {}

    virtual std::string InitEventName() const;
    virtual std::string InitSuccessEventName() const;
    virtual std::string InitFailEventName() const;
    virtual std::string MediationParameter() const;
    virtual std::string VersionParameter() const;

    std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics;

private:
    void Send(const std::string& eventName, clients::EventParameters parameters) const;
    clients::EventParameters MediationParameters(std::string_view mediationName) const;
};

}  // namespace OttaroSDK::Module::Analytics
