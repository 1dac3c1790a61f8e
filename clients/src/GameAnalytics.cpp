/*
 * Plays an analytics client in memory: Initialize completes through the script's answer, and the
 * subscriptions only set flags that can be read back.
 */
#include "clients/GameAnalytics.h"

namespace clients {

void LocalGameAnalyticsClient::SetInfoLogBuild(bool enabled) {
    script_.Record("SetInfoLogBuild", {BoolText(enabled)});
    infoLog_ = enabled;
}

void LocalGameAnalyticsClient::Initialize() {
    script_.Record("Initialize");
    script_.ThrowIfFailing("Initialize");
    const bool fail = script_.ShouldFail("Initialized");
    // A pending answer may hold this, because the queue lives in script_, a member of the same
    // client.
    script_.Answer([this, fail] {
        script_.Record(fail ? "InitializationFailed" : "Initialized");
        initialized_ = !fail;
    });
}

bool LocalGameAnalyticsClient::IsInitialized() const {
    return initialized_;
}

void LocalGameAnalyticsClient::SubscribeIronSourceImpressions() {
    script_.Record("SubscribeIronSourceImpressions");
    ironSource_ = true;
}

void LocalGameAnalyticsClient::SubscribeMaxImpressions() {
    script_.Record("SubscribeMaxImpressions");
    max_ = true;
}

}  // namespace clients
