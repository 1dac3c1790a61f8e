#pragma once
// The Facebook client: initialisation with a completion callback, the initialised state, app activation and
// the advertiser-tracking and advertiser-id-collection switches.
//
// `LocalFacebookClient` is the local stand-in: it records every call, runs the completion callback at once,
// later or never by its answer mode, and fails on request: "Init" completes with the client left
// uninitialised (as the real client reports a failed start), "ActivateApp" throws ClientError.

#include "clients/ClientScript.h"
#include "clients/ClientSlot.h"

#include <functional>

namespace clients {

class IFacebookClient {
public:
    virtual ~IFacebookClient() = default;

    // Starts the client; `onInitComplete` runs once the start has ended, whether or not it succeeded.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
};

class LocalFacebookClient : public IFacebookClient {
public:
    void Init(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void SetAdvertiserIDCollectionEnabled(bool enabled) override;

    ClientScript& Script() noexcept { return script_; }
    const ClientScript& Script() const noexcept { return script_; }
    bool AdvertiserTrackingEnabled() const noexcept { return tracking_; }
    bool AdvertiserIDCollectionEnabled() const noexcept { return idCollection_; }
    int ActivationCount() const noexcept { return activations_; }

private:
    ClientScript script_{"Facebook"};
    bool initialized_ = false;
    bool tracking_ = false;
    bool idCollection_ = false;
    int activations_ = 0;
};

// The client the Facebook adapter talks to (a fresh local one unless a test sets its own).
using Facebook = ClientSlot<IFacebookClient, LocalFacebookClient>;

}  // namespace clients
