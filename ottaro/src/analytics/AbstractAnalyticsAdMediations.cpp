/*
 * Reports the start of ad mediations to analytics: one event when a mediation begins to
 * initialize, then one for success or failure. Event and parameter names come from small methods
 * over shared constants, and the sending methods combine them with the mediation's name. The
 * analytics service is held weakly, so these reports do not keep it alive.
 */
#include "ottaro/analytics/AbstractAnalyticsAdMediations.h"

#include "ottaro/analytics/AdAnalyticsEvents.h"

namespace OttaroSDK::Module::Analytics {

std::string AbstractAnalyticsAdMediations::InitEventName() const {
    return std::string(AdAnalyticsEvents::AdMediation::Init);
}
std::string AbstractAnalyticsAdMediations::InitSuccessEventName() const {
    return std::string(AdAnalyticsEvents::AdMediation::InitSuccess);
}
std::string AbstractAnalyticsAdMediations::InitFailEventName() const {
    return std::string(AdAnalyticsEvents::AdMediation::InitError);
}
std::string AbstractAnalyticsAdMediations::MediationParameter() const {
    return std::string(AdAnalyticsEvents::Parameters::Mediation);
}
std::string AbstractAnalyticsAdMediations::VersionParameter() const {
    return std::string(AdAnalyticsEvents::Parameters::Version);
}

clients::EventParameters AbstractAnalyticsAdMediations::MediationParameters(
    std::string_view mediationName) const {
    clients::EventParameters parameters;
    parameters.Add(MediationParameter(), clients::EventValue(mediationName));
    return parameters;
}

void AbstractAnalyticsAdMediations::SendMediationInit(std::string_view mediationName,
                                                      std::string_view version) {
    clients::EventParameters parameters = MediationParameters(mediationName);
    // Only the init event carries the version; success and failure events hold the mediation name
    // alone, so they have to be matched to the init event by that name.
    parameters.Set(VersionParameter(), clients::EventValue(version));
    Send(InitEventName(), std::move(parameters));
}

void AbstractAnalyticsAdMediations::SendMediationInitSuccess(std::string_view mediationName) {
    Send(InitSuccessEventName(), MediationParameters(mediationName));
}

void AbstractAnalyticsAdMediations::SendMediationInitFail(std::string_view mediationName) {
    Send(InitFailEventName(), MediationParameters(mediationName));
}

void AbstractAnalyticsAdMediations::Send(const std::string& eventName,
                                         clients::EventParameters parameters) const {
    // Locking keeps the service alive for the duration of the call. If it is already gone the
    // event is dropped without an error.
    if (const auto service = analytics.lock())
        service->SendEvent(eventName, std::move(parameters));
}

}  // namespace OttaroSDK::Module::Analytics
