#pragma once
// The AppLovin MAX ad action record: filled from the client's ad information (placement, network, format,
// the current configuration's country code, revenue clamped at 0) and its impression parameters.

#include "clients/AppLovinMax.h"
#include "ottaro/core/data/AdActionParams.h"

namespace OttaroSDK::Module::AppLovin {

class AppLovinAdActionParams final : public Core::Data::Advertising::AbstractAdActionParams {
public:
    void SetBaseParameters(const clients::MaxAdInfo& adInfo);
    // "adUnitId", "adFormat", "networkName", "placement", "revenue" (a real, at least 0), "countryCode",
    // "networkPlacement", in this order.
    void SetImpressionParameters(const clients::MaxAdInfo& adInfo);
};

}  // namespace OttaroSDK::Module::AppLovin
