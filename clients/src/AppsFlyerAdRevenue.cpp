/*
 * Collects ad revenue reports in memory once Start has succeeded. LogAdRevenue writes a text form
 * of its arguments to the script and keeps the typed values in reports_, so the revenue stays an
 * unrounded double there.
 */
#include "clients/AppsFlyerAdRevenue.h"

#include <charconv>
#include <system_error>

namespace clients {

std::string ToString(AppsFlyerAdRevenueMediationNetworkType type) {
    switch (type) {
        case AppsFlyerAdRevenueMediationNetworkType::GoogleAdMob:
            return "GoogleAdMob";
        case AppsFlyerAdRevenueMediationNetworkType::IronSource:
            return "IronSource";
        case AppsFlyerAdRevenueMediationNetworkType::ApplovinMax:
            return "ApplovinMax";
        case AppsFlyerAdRevenueMediationNetworkType::Custom:
            return "Custom";
    }
    // Reached only by a value outside the named ones, such as a number cast to the enum; it is
    // shown as that number.
    return std::to_string(static_cast<int>(type));
}

namespace {
// Gives the shortest digits that read back as the same double, with a point as decimal mark
// whatever the locale: 0.015 becomes "0.015". to_chars writes no terminating zero, so the string
// is built from the end pointer it returns.
std::string RevenueText(double revenue) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), revenue);
    if (result.ec != std::errc{})
        return "?";
    return std::string(buffer, result.ptr);
}
}  // namespace

void LocalAppsFlyerAdRevenueClient::SetIsDebug(bool enabled) {
    script_.Record("SetIsDebug", {BoolText(enabled)});
    debug_ = enabled;
}

void LocalAppsFlyerAdRevenueClient::Start() {
    script_.Record("Start");
    script_.ThrowIfFailing("Start");
    started_ = true;
}

bool LocalAppsFlyerAdRevenueClient::IsStarted() const {
    return started_;
}

void LocalAppsFlyerAdRevenueClient::LogAdRevenue(std::string_view monetizationNetwork,
                                                 AppsFlyerAdRevenueMediationNetworkType mediationNetwork,
                                                 double eventRevenue, std::string_view revenueCurrency,
                                                 const std::optional<TextParameters>& additionalParameters) {
    script_.Record("LogAdRevenue", {std::string(monetizationNetwork), ToString(mediationNetwork),
                                    RevenueText(eventRevenue), std::string(revenueCurrency),
                                    additionalParameters ? ToJson(*additionalParameters).dump() : "null"});
    script_.ThrowIfFailing("LogAdRevenue");
    // Before Start the call is only recorded and no report is kept. The scripted failure is
    // checked first, so it throws whether the client is started or not.
    if (!started_)
        return;
    reports_.push_back(AdRevenueReport{std::string(monetizationNetwork), mediationNetwork, eventRevenue,
                                       std::string(revenueCurrency), additionalParameters});
}

}  // namespace clients
