#pragma once
// The Facebook adapter: starts the Facebook client and reports from the client's completion callback: it sets
// the advertiser-tracking and advertiser-id-collection switches to the tracking permission, then activates
// the app and reports Success when the client is initialised, or reports Failed. It sends no events.

#include "clients/Facebook.h"
#include "ottaro/core/InitializableService.h"
#include "ottaro/core/data/IAnalytics.h"
#include "ottaro/core/settings/AnalyticsSettings.h"
#include "ottaro/core/settings/ServiceKeysSettings.h"

#include <climits>
#include <memory>

namespace OttaroSDK::Module::GameAnalyticsSDK {

class FacebookAnalytics : public Core::InitializableService<Core::Data::Analytics::IAnalytics> {
public:
    using EventProperties = Core::Data::Analytics::EventProperties;

    static constexpr std::int32_t kPriority = INT_MAX;

    FacebookAnalytics() : InitializableService(kPriority) {}

    void SetUpNecessaryParameters(Core::ModuleSettings::AnalyticsSettings analyticsSettings,
                                  Core::ModuleSettings::FacebookSDKSettings facebookSettings);

    void Initialize(bool isTrackingEnabled) override;
    // Not supported: logs an error.
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;
    // Sets both of the client's tracking switches.
    void SetFBAdvertiserTracking(bool value);

private:
    void CompleteInitialization(bool isTrackingEnabled);

    Core::ModuleSettings::FacebookSDKSettings _facebookAnalyticsSettings;
    Core::ModuleSettings::AnalyticsSettings _analyticsSettings;
    std::shared_ptr<clients::IFacebookClient> client_;
};

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
