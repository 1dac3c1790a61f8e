/*
 * Starts the Facebook SDK and reports the outcome to the SDK's start-up. Initialize gives the
 * client a callback that runs CompleteInitialization, which applies the tracking choice, activates
 * the app and reports Success or Failed. Events are not forwarded: SendEvent just logs an error.
 */
#include "ottaro/facebook/FacebookAnalytics.h"

#include "ottaro/Ottaro.h"

#include <exception>

namespace OttaroSDK::Module::GameAnalyticsSDK {

void FacebookAnalytics::SetUpNecessaryParameters(Core::ModuleSettings::AnalyticsSettings analyticsSettings,
                                                 Core::ModuleSettings::FacebookSDKSettings facebookSettings) {
    _analyticsSettings = std::move(analyticsSettings);
    _facebookAnalyticsSettings = std::move(facebookSettings);
}

void FacebookAnalytics::Initialize(bool isTrackingEnabled) {
    Ottaro::LogInfo("Initialize Facebook");
    client_ = clients::Facebook::Current();
    // The client may call back after this service is gone. The weak pointer lets the callback
    // notice that without keeping the service alive.
    const std::weak_ptr<const void> alive = Lifetime();
    client_->Init([this, alive, isTrackingEnabled] {
        if (alive.expired())
            return;
        CompleteInitialization(isTrackingEnabled);
    });
}

void FacebookAnalytics::CompleteInitialization(bool isTrackingEnabled) {
    bool initialized = false;
    std::string clientError;
    try {
        // Both settings come before ActivateApp, so the activation already runs under the given
        // tracking choice.
        client_->SetAdvertiserTrackingEnabled(isTrackingEnabled);
        client_->SetAdvertiserIDCollectionEnabled(isTrackingEnabled);
        initialized = client_->IsInitialized();
        if (initialized)
            client_->ActivateApp();
    } catch (const std::exception& e) {
        // The callback comes from the client, outside the start-up pass: a client error must still end in a
        // report, or the start-up would wait for ever.
        clientError = e.what();
    }
    if (!clientError.empty()) {
        Ottaro::LogError("Facebook SDK start failed: " + clientError);
        ReportInitialized(Core::InitializationStatus::Failed);
    } else if (!initialized) {
        Ottaro::LogError("Facebook SDK is not initialized");
        ReportInitialized(Core::InitializationStatus::Failed);
    } else {
        ReportInitialized(Core::InitializationStatus::Success);
    }
}

void FacebookAnalytics::SendEvent(std::string_view /*eventName*/, const EventProperties& /*properties*/) {
    Ottaro::LogError("Facebook Analytics event sending not supported");
}

void FacebookAnalytics::SetFBAdvertiserTracking(bool value) {
    // Before Initialize there is no stored client, so the choice goes to the current one and this
    // can be called at any time.
    const auto client = client_ ? client_ : clients::Facebook::Current();
    client->SetAdvertiserTrackingEnabled(value);
    client->SetAdvertiserIDCollectionEnabled(value);
}

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
