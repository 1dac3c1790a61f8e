/*
 * Plays an attribution client that takes its steps in a fixed order: InitSDK, then StartSDK, then
 * SendEvent. StartSDK also answers through the script with conversion data for the receiver given
 * at initialisation. The receiver is held weakly, so it may disappear before the answer comes.
 */
#include "clients/AppsFlyer.h"

namespace clients {

namespace {
std::string ValuesText(const TextParameters& values) {
    return ToJson(values).dump();
}
}  // namespace

void LocalAppsFlyerClient::SetIsDebug(bool enabled) {
    script_.Record("SetIsDebug", {BoolText(enabled)});
    debug_ = enabled;
}

void LocalAppsFlyerClient::InitSDK(std::string_view devKey, std::string_view appId,
                                   std::weak_ptr<IAppsFlyerConversionData> receiver) {
    script_.Record("InitSDK",
                   {Redacted(devKey), Redacted(appId), receiver.expired() ? "no receiver" : "receiver"});
    // A scripted failure throws before anything is stored, so the earlier keys, receiver and state
    // remain.
    script_.ThrowIfFailing("InitSDK");
    devKey_ = std::string(devKey);
    appId_ = std::string(appId);
    receiver_ = std::move(receiver);
    initialized_ = true;
}

void LocalAppsFlyerClient::StartSDK() {
    script_.Record("StartSDK");
    script_.ThrowIfFailing("StartSDK");
    if (!initialized_)
        throw ClientError("AppsFlyer: StartSDK before InitSDK");
    started_ = true;
    // Settled at the call, so later script changes do not alter an answer that is still pending.
    const bool fail = script_.ShouldFail("ConversionData");
    script_.Answer([this, fail] {
        // The lock keeps the receiver alive during its callback. The outcome is recorded even when
        // the receiver is gone.
        const auto receiver = receiver_.lock();
        script_.Record(fail ? "OnConversionDataFail" : "OnConversionDataSuccess");
        if (!receiver)
            return;
        if (fail) {
            receiver->OnConversionDataFail("conversion data unavailable");
        } else {
            receiver->OnConversionDataSuccess(std::string(kOrganicConversionData));
        }
    });
}

bool LocalAppsFlyerClient::IsStarted() const {
    return started_;
}

void LocalAppsFlyerClient::SendEvent(std::string_view eventName, const TextParameters& eventValues) {
    script_.Record("SendEvent", {std::string(eventName), ValuesText(eventValues)});
    script_.ThrowIfFailing("SendEvent");
    // An event sent before the start is recorded as a call but does not reach sent_.
    if (!started_)
        return;
    sent_.push_back(SentAppsFlyerEvent{std::string(eventName), eventValues});
}

}  // namespace clients
