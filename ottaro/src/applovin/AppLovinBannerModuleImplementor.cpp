/*
 * Runs the banner through the MAX client and turns client callbacks into the module's ad events.
 * Initialize only subscribes and reads the ad unit id; the banner itself is created by the first
 * ShowBanner. Load callbacks then set the flags and the network name that later shows rely on.
 */
#include "ottaro/applovin/AppLovinBannerModuleImplementor.h"

namespace OttaroSDK::Module::AppLovin {

using Core::Data::Advertising::AdActionResultType;
using Core::Data::Advertising::AdType;

void AppLovinBannerModuleImplementor::Initialize() {
    const auto client = clients::AppLovinMax::Current();
    // The lambdas below hold a bare this, so each is registered together with this token, which
    // tells whether the module still exists.
    const std::weak_ptr<const void> alive = callbackLifetime_;
    client->Banner.OnAdLoadedEvent.Add(alive, [this](const std::string&, const clients::MaxAdInfo& info) {
        // Kept because ShowBanner has no ad info of its own to take the network name from.
        _bannerAdNetworkName = info.NetworkName;
        _isBannerLoaded = true;
        isBannerReadyToShow = true;
        isBannerAvailable_ = true;
        auto params = Record(AdActionResultType::Success, &info);
        params->SetAdNetworkName(info.NetworkName);
        Invoke_OnAdRespond(params);
    });
    client->Banner.OnAdLoadFailedEvent.Add(alive,
                                           [this](const std::string&, const clients::MaxErrorInfo& error) {
                                               // There is no ad info on failure, so the record
                                               // carries only the error. The loaded flag is left
                                               // alone: a failure after an earlier success still
                                               // leaves the banner counted as loaded.
                                               auto params = Record(AdActionResultType::Error, nullptr);
                                               params->SetError(error.Code, error.Message);
                                               Invoke_OnAdRespond(params);
                                           });
    client->Banner.OnAdClickedEvent.Add(alive, [this](const std::string&, const clients::MaxAdInfo& info) {
        Invoke_OnAdClick(Record(AdActionResultType::Success, &info));
    });
    client->Banner.OnAdRevenuePaidEvent.Add(alive,
                                            [this](const std::string&, const clients::MaxAdInfo& info) {
                                                auto params = Record(AdActionResultType::Unknown, &info);
                                                params->SetImpressionParameters(info);
                                                Invoke_OnImpressionDataReceive(params);
                                            });
    const Core::ModuleSettings::AdModuleSettings* entry =
        _appLovinSettings->GetAdModuleSettingsForAdType(AdType::Banner);
    // Every later client call for this banner uses this id. It is empty when the settings have no
    // banner entry.
    _adUnitId = entry ? entry->AndroidModuleId() : std::string();
    // Available does not mean loaded: loading waits for the first ShowBanner.
    isBannerAvailable_ = true;
}

// With null ad info, the placement, network and revenue are not filled in from the client.
std::shared_ptr<AppLovinAdActionParams> AppLovinBannerModuleImplementor::Record(
    AdActionResultType result, const clients::MaxAdInfo* adInfo) const {
    auto params = CreateAdActionParameters<AppLovinAdActionParams>(result);
    if (adInfo)
        params->SetBaseParameters(*adInfo);
    return params;
}

void AppLovinBannerModuleImplementor::ShowBanner(std::string_view placementName) {
    BannerModuleImplementor::ShowBanner(placementName);
    // Set after the base call, so that whatever the base leaves in the flag gives way to the real
    // load state.
    isBannerReadyToShow = _isBannerLoaded;
    if (!_isBannerLoaded)
        LoadBanner(cachedPlacement);
    Invoke_OnAdTryShow(
        CreateAdActionParameters<AppLovinAdActionParams>(placementName, AdActionResultType::Unknown));
    const auto client = clients::AppLovinMax::Current();
    // Called even when the load has only just been started; the show does not wait for the loaded
    // callback.
    client->ShowBanner(_adUnitId);
    client->SetBannerPlacement(_adUnitId, std::string(placementName));
    // The show is reported right after the client call, not from a client callback. The network
    // name comes from the last successful load, so the first show can go out before one is known.
    auto opened =
        CreateAdActionParameters<AppLovinAdActionParams>(placementName, AdActionResultType::Success);
    opened->SetAdNetworkName(_bannerAdNetworkName);
    Invoke_OnAdShow(opened);
}

void AppLovinBannerModuleImplementor::LoadBanner(const std::string& placement) {
    const auto client = clients::AppLovinMax::Current();
    const auto& color = _appLovinSettings->BannerBackgroundColor();
    client->CreateBanner(_adUnitId, static_cast<std::int32_t>(_appLovinSettings->AppLovinBannerPosition()));
    client->SetBannerPlacement(_adUnitId, placement);
    client->SetBannerBackgroundColor(_adUnitId, clients::MaxColor{color.r, color.g, color.b, color.a});
    // ShowBanner comes through here on every call until a load succeeds. The flag limits the
    // requested event to the first pass.
    if (!_isBannerSetted) {
        _isBannerSetted = true;
        Invoke_OnAdRequested(CreateAdActionParameters<AppLovinAdActionParams>(AdActionResultType::Unknown));
    }
}

// The loaded flag stays set, so the next ShowBanner shows the existing banner without creating it
// again.
void AppLovinBannerModuleImplementor::HideBanner() {
    BannerModuleImplementor::HideBanner();
    clients::AppLovinMax::Current()->HideBanner(_adUnitId);
    Invoke_OnAdHide(
        CreateAdActionParameters<AppLovinAdActionParams>(cachedPlacement, AdActionResultType::Unknown));
}

}  // namespace OttaroSDK::Module::AppLovin
