#pragma once
// The AppsFlyer attribution client: debug switch, initialisation with the dev key, the app id and a callback
// receiver, start, and events with text parameters. After the start the client answers the receiver with the
// install's conversion data, or with the failure to get it.
//
// `LocalAppsFlyerClient` is the local stand-in: it records its calls (keys redacted), answers the conversion
// data at once, later or never by its answer mode, and fails on request: "InitSDK", "StartSDK" and
// "SendEvent" throw ClientError; "ConversionData" answers the receiver with a failure.

#include "clients/ClientScript.h"
#include "clients/ClientSlot.h"
#include "clients/EventParameters.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace clients {

// Receives the client's conversion-data answers.
class IAppsFlyerConversionData {
public:
    virtual ~IAppsFlyerConversionData() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
};

class IAppsFlyerClient {
public:
    virtual ~IAppsFlyerClient() = default;

    virtual void SetIsDebug(bool enabled) = 0;
    // `receiver` may be empty; an expired receiver gets no answer.
    virtual void InitSDK(std::string_view devKey, std::string_view appId,
                         std::weak_ptr<IAppsFlyerConversionData> receiver) = 0;
    virtual void StartSDK() = 0;
    virtual bool IsStarted() const = 0;
    virtual void SendEvent(std::string_view eventName, const TextParameters& eventValues) = 0;
};

struct SentAppsFlyerEvent {
    std::string name;
    TextParameters values;
    friend bool operator==(const SentAppsFlyerEvent&, const SentAppsFlyerEvent&) = default;
};

class LocalAppsFlyerClient : public IAppsFlyerClient {
public:
    // The conversion data the stand-in answers with: an organic install.
    static constexpr std::string_view kOrganicConversionData =
        R"({"af_status":"Organic","is_first_launch":true})";

    void SetIsDebug(bool enabled) override;
    void InitSDK(std::string_view devKey, std::string_view appId,
                 std::weak_ptr<IAppsFlyerConversionData> receiver) override;
    // Starting before InitSDK throws ClientError. The conversion data goes to the receiver by the answer
    // mode.
    void StartSDK() override;
    bool IsStarted() const override;
    // Events before the start are recorded but not sent.
    void SendEvent(std::string_view eventName, const TextParameters& eventValues) override;

    ClientScript& Script() noexcept { return script_; }
    const ClientScript& Script() const noexcept { return script_; }

    bool IsDebug() const noexcept { return debug_; }
    bool IsInitialized() const noexcept { return initialized_; }
    // The keys given to InitSDK (for checks; never recorded or printed).
    const std::string& DevKey() const noexcept { return devKey_; }
    const std::string& AppId() const noexcept { return appId_; }
    const std::vector<SentAppsFlyerEvent>& SentEvents() const noexcept { return sent_; }

private:
    ClientScript script_{"AppsFlyer"};
    bool debug_ = false;
    bool initialized_ = false;
    bool started_ = false;
    std::string devKey_;
    std::string appId_;
    std::weak_ptr<IAppsFlyerConversionData> receiver_;
    std::vector<SentAppsFlyerEvent> sent_;
};

// The client the AppsFlyer adapter talks to (a fresh local one unless a test sets its own).
using AppsFlyer = ClientSlot<IAppsFlyerClient, LocalAppsFlyerClient>;

}  // namespace clients
