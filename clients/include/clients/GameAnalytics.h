#pragma once
// The GameAnalytics client: informational build logging, initialisation, and the subscriptions of its
// impression-revenue tracking to the IronSource and AppLovin MAX mediation clients.
//
// `LocalGameAnalyticsClient` is the local stand-in: it records every call, becomes initialised by its answer
// mode (at once, later, never), and fails on request ("Initialize" throws ClientError; "Initialized" answers
// with a client that stays uninitialised).

#include "clients/ClientScript.h"

namespace clients {

class IGameAnalyticsClient {
public:
    virtual ~IGameAnalyticsClient() = default;

    virtual void SetInfoLogBuild(bool enabled) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SubscribeIronSourceImpressions() = 0;
    virtual void SubscribeMaxImpressions() = 0;
};

class LocalGameAnalyticsClient : public IGameAnalyticsClient {
public:
    void SetInfoLogBuild(bool enabled) override;
    void Initialize() override;
    bool IsInitialized() const override;
    void SubscribeIronSourceImpressions() override;
    void SubscribeMaxImpressions() override;

    ClientScript& Script() noexcept { return script_; }
    const ClientScript& Script() const noexcept { return script_; }
    bool InfoLogBuild() const noexcept { return infoLog_; }
    bool IsSubscribedToIronSource() const noexcept { return ironSource_; }
    bool IsSubscribedToMax() const noexcept { return max_; }

private:
    ClientScript script_{"GameAnalytics"};
    bool infoLog_ = false;
    bool initialized_ = false;
    bool ironSource_ = false;
    bool max_ = false;
};

}  // namespace clients
