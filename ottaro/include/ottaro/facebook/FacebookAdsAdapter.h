#pragma once
// The Audience Network adapter: sets the client's data-processing options to ["LDU"] with country 0 and state
// 0, and initialises the client. The tracking switch is not passed on.

#include "ottaro/facebook/IFacebookAdsAdapter.h"

namespace OttaroSDK::Module::FacebookAds {

class FacebookAdsAdapter final : public Core::Data::Advertising::IFacebookAdsAdapter {
public:
    void Initialize() override;
    void SetFBAdsTracking(bool value) override;
    void SetDataProcessingOptions() override;
};

// The Audience Network module's registration function: always sets the advertising settings' adapter to a new
// FacebookAdsAdapter (it runs before the AppLovin MAX registration, which takes the adapter).
class FacebookAdsAdapterConfiguration {
public:
    FacebookAdsAdapterConfiguration() = delete;
    // Throws SettingsNotFoundError without the settings asset.
    static void Configure();
};

}  // namespace OttaroSDK::Module::FacebookAds
