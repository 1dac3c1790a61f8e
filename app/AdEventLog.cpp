/*
 * Ties one logging handler per ad event to lifetime_ in the constructor and does nothing more
 * itself; lifetime_ ends with the object, so the destructor has nothing to remove by hand.
 */
#include "AdEventLog.h"

#include <fmt/format.h>

#include <string>

#include "clients/AppLovinMax.h"
#include "engine/platform/Log.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

namespace {
using OttaroSDK::Ottaro;
using AdType = Ottaro::AdType;

// The handler keeps the pointer what, not a copy of the text, so callers must pass a string that
// outlives the subscription, as the literals below do.
void Subscribe(engine::Event<AdType>& event, const std::weak_ptr<const void>& lifetime, const char* what) {
    event.Add(lifetime,
              [what](AdType type) { engine::Log::Info(fmt::format("Ad {}: {}", what, ToString(type))); });
}
}  // namespace

AdEventLog::AdEventLog() {
    const std::weak_ptr<const void> lifetime = lifetime_;
    const auto client = clients::AppLovinMax::Current();
    // The version is read here, once, as the handler is built, not when the event fires.
    client->OnSdkInitializedEvent.Add(
        lifetime, [version = client->Version()](const clients::MaxSdkConfiguration& c) {
            if (c.IsSuccessfullyInitialized)
                engine::Log::Info(
                    fmt::format("AppLovin MAX {} started (country code {})", version, c.CountryCode));
            else
                engine::Log::Info(fmt::format("AppLovin MAX {} failed to start", version));
        });
    Subscribe(Ottaro::OnAdLoaded, lifetime, "loaded");
    Subscribe(Ottaro::OnAdOpened, lifetime, "opened");
    Subscribe(Ottaro::OnAdClosed, lifetime, "closed");
    Subscribe(Ottaro::OnAdShowFailed, lifetime, "failed to show");
    Ottaro::OnRewardedVideoAdRewarded.Add(lifetime, [] { engine::Log::Info("Ad rewarded: RewardedVideo"); });
}

AdEventLog::~AdEventLog() = default;

}  // namespace Vexmoor
