/*
 * Plays a social SDK client whose Init completes through the script's answer mode, while its other
 * calls take effect at once.
 */
#include "clients/Facebook.h"

#include <utility>

namespace clients {

void LocalFacebookClient::Init(std::function<void()> onInitComplete) {
    script_.Record("Init");
    const bool fail = script_.ShouldFail("Init");
    script_.Answer([this, fail, callback = std::move(onInitComplete)] {
        // Set before the callback, which runs after a failure too and has no argument to tell the
        // outcome; the caller has to check IsInitialized.
        initialized_ = !fail;
        script_.Record(fail ? "InitFailed" : "InitComplete");
        if (callback)
            callback();
    });
}

bool LocalFacebookClient::IsInitialized() const {
    return initialized_;
}

void LocalFacebookClient::ActivateApp() {
    script_.Record("ActivateApp");
    script_.ThrowIfFailing("ActivateApp");
    // Counts only activations that did not throw.
    ++activations_;
}

void LocalFacebookClient::SetAdvertiserTrackingEnabled(bool enabled) {
    script_.Record("SetAdvertiserTrackingEnabled", {BoolText(enabled)});
    tracking_ = enabled;
}

void LocalFacebookClient::SetAdvertiserIDCollectionEnabled(bool enabled) {
    script_.Record("SetAdvertiserIDCollectionEnabled", {BoolText(enabled)});
    idCollection_ = enabled;
}

}  // namespace clients
