/*
 * Copies what the MAX client reports about an ad into the parameters of an ad event: the base
 * values, and the more detailed set for impressions.
 */
#include "ottaro/applovin/AppLovinAdActionParams.h"

#include "ottaro/applovin/AppLovinConstants.h"

namespace OttaroSDK::Module::AppLovin {

namespace {
// Read from the client at each call, so a record carries the country code known at that moment.
std::string CurrentCountryCode() {
    return clients::AppLovinMax::Current()->GetSdkConfiguration().CountryCode;
}
}  // namespace

void AppLovinAdActionParams::SetBaseParameters(const clients::MaxAdInfo& adInfo) {
    SetPlacement(adInfo.Placement);
    SetAdNetworkName(adInfo.NetworkName);
    SetAdFormatName(adInfo.AdFormat);
    SetCountryCode(CurrentCountryCode());
    SetRevenue(adInfo.Revenue);
}

void AppLovinAdActionParams::SetImpressionParameters(const clients::MaxAdInfo& adInfo) {
    using Keys = AppLovinConstants::ImpressionParameters;
    SetImpressionParameter(Keys::AdUnitId, adInfo.AdUnitIdentifier);
    SetImpressionParameter(Keys::AdFormat, adInfo.AdFormat);
    SetImpressionParameter(Keys::NetworkName, adInfo.NetworkName);
    SetImpressionParameter(Keys::Placement, adInfo.Placement);
    // Negative revenue is sent as 0, so -1.0 becomes 0.0. SetBaseParameters passes the same figure
    // on unchanged.
    SetImpressionParameter(Keys::Revenue, adInfo.Revenue > 0.0 ? adInfo.Revenue : 0.0);
    SetImpressionParameter(Keys::CountryCode, CurrentCountryCode());
    SetImpressionParameter(Keys::NetworkPlacement, adInfo.NetworkPlacement);
}

}  // namespace OttaroSDK::Module::AppLovin
