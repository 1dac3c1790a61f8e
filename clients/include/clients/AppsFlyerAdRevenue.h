#pragma once
// The AppsFlyer ad-revenue connector: a debug switch, a start, and one revenue report per ad impression with
// the monetisation network, the mediation network's code, the revenue, its currency and optional extra
// parameters.
//
// `LocalAppsFlyerAdRevenueClient` is the local stand-in: it records every call, keeps the reports it
// accepted, and fails on request ("Start", "LogAdRevenue" throw ClientError). Reports before the start are
// recorded but not kept.

#include "clients/ClientScript.h"
#include "clients/ClientSlot.h"
#include "clients/EventParameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clients {

// The connector's mediation-network codes.
enum class AppsFlyerAdRevenueMediationNetworkType {
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3,
    Custom = 12,
};

std::string ToString(AppsFlyerAdRevenueMediationNetworkType type);

struct AdRevenueReport {
    std::string monetizationNetwork;
    AppsFlyerAdRevenueMediationNetworkType mediationNetwork = AppsFlyerAdRevenueMediationNetworkType::Custom;
    double eventRevenue = 0.0;
    std::string revenueCurrency;
    std::optional<TextParameters> additionalParameters;
    friend bool operator==(const AdRevenueReport&, const AdRevenueReport&) = default;
};

class IAppsFlyerAdRevenueClient {
public:
    virtual ~IAppsFlyerAdRevenueClient() = default;

    virtual void SetIsDebug(bool enabled) = 0;
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    virtual void LogAdRevenue(std::string_view monetizationNetwork,
                              AppsFlyerAdRevenueMediationNetworkType mediationNetwork, double eventRevenue,
                              std::string_view revenueCurrency,
                              const std::optional<TextParameters>& additionalParameters) = 0;
};

class LocalAppsFlyerAdRevenueClient : public IAppsFlyerAdRevenueClient {
public:
    void SetIsDebug(bool enabled) override;
    void Start() override;
    bool IsStarted() const override;
    void LogAdRevenue(std::string_view monetizationNetwork,
                      AppsFlyerAdRevenueMediationNetworkType mediationNetwork, double eventRevenue,
                      std::string_view revenueCurrency,
                      const std::optional<TextParameters>& additionalParameters) override;

    ClientScript& Script() noexcept { return script_; }
    const ClientScript& Script() const noexcept { return script_; }
    bool IsDebug() const noexcept { return debug_; }
    const std::vector<AdRevenueReport>& Reports() const noexcept { return reports_; }

private:
    ClientScript script_{"AppsFlyerAdRevenue"};
    bool debug_ = false;
    bool started_ = false;
    std::vector<AdRevenueReport> reports_;
};

// The connector the AppsFlyer adapter talks to (a fresh local one unless a test sets its own).
using AppsFlyerAdRevenue = ClientSlot<IAppsFlyerAdRevenueClient, LocalAppsFlyerAdRevenueClient>;

}  // namespace clients
