/*
 * Connects the advertising settings to Audience Network: Configure stores a shared adapter there,
 * and the adapter passes initialization and data processing options on to the current client.
 */
#include "ottaro/facebook/FacebookAdsAdapter.h"

#include "clients/AudienceNetwork.h"
#include "ottaro/Ottaro.h"

#include <memory>

namespace OttaroSDK::Module::FacebookAds {

void FacebookAdsAdapter::Initialize() {
    clients::AudienceNetwork::Current()->Initialize();
}

void FacebookAdsAdapter::SetFBAdsTracking(bool /*value*/) {}

void FacebookAdsAdapter::SetDataProcessingOptions() {
    // Requests Limited Data Use (LDU) on each call, without a condition.
    clients::AudienceNetwork::Current()->SetDataProcessingOptions({"LDU"}, 0, 0);
}

void FacebookAdsAdapterConfiguration::Configure() {
    Ottaro::RequiredSettings().AdvertisingSettings().FacebookAdsAdapter(
        std::make_shared<FacebookAdsAdapter>());
}

}  // namespace OttaroSDK::Module::FacebookAds
