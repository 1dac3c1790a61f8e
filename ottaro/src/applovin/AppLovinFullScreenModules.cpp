/*
 * Keeps an interstitial or rewarded video loaded through the MAX client and turns client callbacks
 * into ad events. The shared template runs a cycle: load, wait for the result, show, and load
 * again once the ad is closed or fails to display. Failed loads are retried after a growing delay,
 * run as a routine on a separate engine component. The derived classes decide what hiding an ad
 * means: an interstitial then counts as watched, while a rewarded video waits for the reward
 * callback.
 */
#include "ottaro/applovin/AppLovinFullScreenModules.h"

#include <algorithm>

namespace OttaroSDK::Module::AppLovin {

using Core::Data::Advertising::AdType;

// The delay doubles with each attempt and stops growing at 6: attempt 1 gives 2 seconds, 3 gives
// 8, and 6 or more gives 64. Zero or less gives 1 second. The clamp also keeps the shift within
// the range of int.
float RetryDelaySeconds(int attempt) noexcept {
    const int exponent = std::clamp(attempt, 0, 6);
    return static_cast<float>(1 << exponent);
}

namespace {
std::string AndroidModuleId(const Core::ModuleSettings::AppLovinSdkSettings& settings, AdType type) {
    const Core::ModuleSettings::AdModuleSettings* entry = settings.GetAdModuleSettingsForAdType(type);
    return entry ? entry->AndroidModuleId() : std::string();
}
}  // namespace

template <class Base>
void AppLovinFullScreenModule<Base>::Initialize() {
    const auto client = clients::AppLovinMax::Current();
    clients::MaxFullScreenCallbacks& callbacks = Callbacks(*client);
    // The callbacks capture a bare this; the token registered with them expires along with the
    // module's lifetime object.
    const std::weak_ptr<const void> alive = callbackLifetime_;
    using Info = const clients::MaxAdInfo&;
    using Error = const clients::MaxErrorInfo&;
    callbacks.OnAdLoadedEvent.Add(alive, [this](const std::string&, Info info) { OnAdLoaded(info); });
    callbacks.OnAdLoadFailedEvent.Add(alive,
                                      [this](const std::string&, Error error) { OnAdLoadFailed(error); });
    callbacks.OnAdDisplayedEvent.Add(alive, [this](const std::string&, Info info) { OnAdDisplayed(info); });
    callbacks.OnAdClickedEvent.Add(alive, [this](const std::string&, Info info) { OnAdClicked(info); });
    callbacks.OnAdHiddenEvent.Add(alive, [this](const std::string&, Info info) { OnAdHidden(info); });
    callbacks.OnAdDisplayFailedEvent.Add(
        alive, [this](const std::string&, Error error, Info info) { OnAdDisplayFailed(error, info); });
    callbacks.OnAdRevenuePaidEvent.Add(alive,
                                       [this](const std::string&, Info info) { OnAdRevenuePaid(info); });
    // The first load comes after the subscriptions and the id, so its result finds the handlers in
    // place.
    _adUnitId = AndroidModuleId(*_appLovinSettings, this->AdType());
    Load();
}

// Starts every load: the first one, retries, and the reload after a close or a failed display. The
// ready flag drops at once, so an earlier ad cannot pass for the new one.
template <class Base>
void AppLovinFullScreenModule<Base>::Load() {
    isReady_ = false;
    ClientLoad(*clients::AppLovinMax::Current());
    this->Invoke_OnAdRequested(Record(AdActionResultType::Unknown, nullptr));
}

// Both answers are needed. The flag is false from Load until the loaded callback, but showing an
// ad does not clear it, so the client must confirm that an ad is still there.
template <class Base>
bool AppLovinFullScreenModule<Base>::IsReady() const {
    return isReady_ && ClientIsReady(*clients::AppLovinMax::Current());
}

template <class Base>
void AppLovinFullScreenModule<Base>::AdNeeded(std::string_view placement) {
    this->Invoke_OnAdNeeded(this->template CreateAdActionParameters<AppLovinAdActionParams>(
        placement, AdActionResultType::Unknown));
}

// Does not check IsReady; that is left to the caller. The try-show event is raised before the
// client call, so it precedes any display callback.
template <class Base>
void AppLovinFullScreenModule<Base>::Show(std::string_view placementName) {
    this->cachedPlacement = placementName;
    this->Invoke_OnAdTryShow(this->template CreateAdActionParameters<AppLovinAdActionParams>(
        placementName, AdActionResultType::Unknown));
    ClientShow(*clients::AppLovinMax::Current(), std::string(placementName));
}

template <class Base>
std::shared_ptr<AppLovinAdActionParams> AppLovinFullScreenModule<Base>::Record(
    AdActionResultType result, const clients::MaxAdInfo* adInfo) {
    auto params = this->template CreateAdActionParameters<AppLovinAdActionParams>(result);
    if (adInfo)
        params->SetBaseParameters(*adInfo);
    return params;
}

template <class Base>
void AppLovinFullScreenModule<Base>::OnAdLoaded(const clients::MaxAdInfo& adInfo) {
    isReady_ = true;
    // A success ends the series of failures, so the next failure starts again from the shortest
    // delay.
    _retryAttempt = 0;
    this->Invoke_OnAdRespond(Record(AdActionResultType::Success, &adInfo));
}

template <class Base>
void AppLovinFullScreenModule<Base>::OnAdLoadFailed(const clients::MaxErrorInfo& errorInfo) {
    isReady_ = false;
    // Stops a retry that is still waiting, so that two failures close together do not lead to two
    // loads.
    if (engine::Component* runner = routineRunner_.Get())
        runner->StopRoutine(pendingRetry_);
    // Raised before the delay is computed, so the first retry waits 2 seconds, not 1. Repeated
    // failures wait 2, 4, 8, 16, 32, 64 and then 64 again.
    ++_retryAttempt;
    pendingRetry_ = CallMethodWithDelay(RetryDelaySeconds(_retryAttempt), [this] { Load(); });
    auto params = Record(AdActionResultType::Error, nullptr);
    params->SetError(errorInfo.Code, errorInfo.Message);
    this->Invoke_OnAdRespond(params);
}

// Returns an empty handle when the runner is gone or its object is inactive; the method is then
// not scheduled at all.
template <class Base>
engine::RoutineHandle AppLovinFullScreenModule<Base>::CallMethodWithDelay(float delay,
                                                                          std::function<void()> method) {
    engine::Component* runner = routineRunner_.Get();
    if (runner == nullptr || !runner->gameObject().activeInHierarchy())
        return {};
    return runner->StartRoutine([delay, alive = std::weak_ptr<const void>(callbackLifetime_),
                                 method = std::move(method)]() -> engine::Routine {
        co_await engine::WaitForSeconds(delay);
        // Checked after the wait, because the module may be destroyed during it and the method
        // holds a bare pointer to the module.
        if (!alive.expired() && method)
            method();
    });
}

template <class Base>
void AppLovinFullScreenModule<Base>::OnAdDisplayed(const clients::MaxAdInfo& adInfo) {
    this->Invoke_OnAdShow(Record(AdActionResultType::Success, &adInfo));
}

// A failed display is raised through the same show event as a success; listeners tell them apart
// by the Error result. The reload follows at once, without the retry delay.
template <class Base>
void AppLovinFullScreenModule<Base>::OnAdDisplayFailed(const clients::MaxErrorInfo& errorInfo,
                                                       const clients::MaxAdInfo& adInfo) {
    auto params = Record(AdActionResultType::Error, &adInfo);
    params->SetError(errorInfo.Code, errorInfo.Message);
    this->Invoke_OnAdShow(params);
    Load();
}

template <class Base>
void AppLovinFullScreenModule<Base>::OnAdClicked(const clients::MaxAdInfo& adInfo) {
    this->Invoke_OnAdClick(Record(AdActionResultType::Unknown, &adInfo));
}

template <class Base>
void AppLovinFullScreenModule<Base>::OnAdRevenuePaid(const clients::MaxAdInfo& adInfo) {
    // The record holds the base values as well as the impression set, so listeners can read the
    // revenue from either.
    auto params = Record(AdActionResultType::Unknown, &adInfo);
    params->SetImpressionParameters(adInfo);
    this->Invoke_OnImpressionDataReceive(params);
}

// The member bodies are defined in this file, so the two bases in use are instantiated here for
// the derived classes to link against.
template class AppLovinFullScreenModule<Core::Data::Advertising::InterstitialModuleImplementor>;
template class AppLovinFullScreenModule<Core::Data::Advertising::RewardedVideoModuleImplementor>;

void AppLovinInterstitialModuleImplementor::OnAdHidden(const clients::MaxAdInfo& adInfo) {
    if (IsHideIgnored())
        return;  // a failed display has reloaded already; a close has been reported
    // An interstitial has no reward callback, so hiding it counts as a full watch. The watch event
    // comes before the hide event, both share one record, and the reload follows when listeners
    // have been told.
    const auto params = Record(AdActionResultType::Unknown, &adInfo);
    Invoke_OnAdFullyWatch(params);
    Invoke_OnAdHide(params);
    Load();
}

// The base call sets up the shared callbacks and the first load; this adds the reward and the
// reload on close.
void AppLovinRewardedVideoModuleImplementor::Initialize() {
    AppLovinFullScreenModule::Initialize();
    const auto client = clients::AppLovinMax::Current();
    client->Rewarded.OnAdReceivedRewardEvent.Add(
        CallbackLifetime(),
        [this](const std::string&, const clients::MaxReward&, const clients::MaxAdInfo& info) {
            // A full watch is raised only by the reward, so a video hidden without one raises just
            // the hide event.
            Invoke_OnAdFullyWatch(Record(AdActionResultType::Unknown, &info));
        });
    OnAdClosed().Add(CallbackLifetime(),
                     [this](const AdActionParamsPtr& params) { OnAdClosedEventHandler(params); });
}

// Does not load the next video itself; that is left to OnAdClosedEventHandler.
void AppLovinRewardedVideoModuleImplementor::OnAdHidden(const clients::MaxAdInfo& adInfo) {
    Invoke_OnAdHide(Record(AdActionResultType::Unknown, &adInfo));
}

void AppLovinRewardedVideoModuleImplementor::OnAdClosedEventHandler(const AdActionParamsPtr& params) {
    // A close of another ad type must not trigger a rewarded load.
    if (params->AdType() == AdType::RewardedVideo)
        Load();
}

}  // namespace OttaroSDK::Module::AppLovin
