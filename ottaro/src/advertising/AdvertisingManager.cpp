/*
 * Decides when banners, interstitials and rewarded videos may appear, and joins their controllers
 * behind one set of events. A show request passes connectivity, lock and availability checks
 * before it reaches the controller of its format; a refusal is answered through the callback and
 * can also be raised as an opened event. The banner follows a standing wish, _isNeedShowBanner:
 * locks and full-screen ads hide it, while unlocks, closes and new loads try it again. Initialize
 * subscribes to the services before it starts them, so their results reach analytics.
 */
#include "ottaro/advertising/AdvertisingManager.h"

#include "engine/platform/Platform.h"
#include "ottaro/Ottaro.h"
#include "ottaro/core/Exceptions.h"
#include "ottaro/core/data/AdActionParamsRecord.h"

#include <algorithm>

namespace OttaroSDK::Module::Advertising {

namespace {
using Core::Data::Advertising::AdType;

bool IsInternetReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void LogNotImplemented(AdType type) {
    Ottaro::LogError(ToString(type) + " is not implemented!");
}

// A callback that runs at most once, whichever path answers first.
IAdvertisingManager::ResultCallback Once(IAdvertisingManager::ResultCallback callback) {
    // An empty callback stays empty instead of being wrapped, because the wrapper would look
    // callable and then call nothing.
    if (!callback)
        return nullptr;
    // The flag is shared because the callback gets copied: a controller may store one copy while
    // TryShowAdByModule answers through another, and both must see that an answer was given. It is
    // set before the call, so an answer triggered from inside the callback is dropped too.
    auto answered = std::make_shared<bool>(false);
    return [answered, callback = std::move(callback)](AdActionResultType result) {
        if (*answered)
            return;
        *answered = true;
        callback(result);
    };
}
}  // namespace

AdvertisingManager::AdvertisingManager() {
    // Indexing creates an empty reason list. The keys double as the set of lockable types, since
    // ReasonsOf throws for a type that has no entry.
    _lockAdReasons[AdType::Banner];
    _lockAdReasons[AdType::Interstitial];
    _lockAdReasons[AdType::RewardedVideo];
    SubscribeController(_interstitialController);
    SubscribeController(_rewardedVideoController);
    SubscribeController(_bannerController);
}

template <class Controller>
void AdvertisingManager::SubscribeController(Controller& controller) {
    // The handler refers to the manager's event itself, not to the local parameter, so it outlives
    // this function but not the manager. Binding it to lifetime_ ties the subscription to the
    // manager.
    const auto pass = [](AdEvent& target) {
        return [&target](const IAdActionParams& params) {
            if (target.HasListeners())
                target.Raise(params);
        };
    };
    // Responses and closes take a detour through the manager's own methods, which bring the banner
    // up to date before listeners hear of the event. The other events are forwarded unchanged.
    controller.OnAdRespond.Add(lifetime_, [this](const IAdActionParams& p) { ControllerOnAdRespond(p); });
    controller.OnAdTryShow.Add(lifetime_, pass(onAdTryShow_));
    controller.OnAdOpened.Add(lifetime_, pass(onAdOpened_));
    controller.OnAdClosed.Add(lifetime_, [this](const IAdActionParams& p) { ControllerOnAdClosed(p); });
    controller.OnAdClick.Add(lifetime_, pass(onAdClicked_));
    controller.OnAdsFullyWatch.Add(lifetime_, pass(onAdsFullyWatch_));
}

void AdvertisingManager::Initialize(const AdvertisingManagerSettings& settings) {
    _analyticsAdsService = settings.AnalyticsAdsService;
    std::vector<AdvertisingServicePtr> services;
    // Null entries and services that do not support this platform are dropped here, so the
    // controllers, analytics and the initializer all work on the same filtered list.
    for (const AdvertisingServicePtr& service : settings.AdServices)
        if (service && service->IsSupportedByCurrentPlatform())
            services.push_back(service);
    _interstitialController.Initialize(services, _analyticsAdsService);
    _bannerController.Initialize(services, _analyticsAdsService);
    _rewardedVideoController.Initialize(services, _analyticsAdsService);
    for (const AdvertisingServicePtr& service : services) {
        if (_analyticsAdsService)
            _analyticsAdsService->SendMediationInit(service->ServiceName(), service->ServiceVersion());
        // Subscribing must come before ServicesInitializer runs, or a service that reports its
        // status at once would not be heard. The token is kept so that the handler can be removed
        // after a success.
        serviceTokens_[service.get()] = service->OnServiceInitialized().Add(
            lifetime_, [this](Core::IInitializable& reporter, Core::InitializationStatus status) {
                OnAdServiceInitialized(reporter, status);
            });
    }
    const std::vector<ServicePtr> startable(services.begin(), services.end());
    Core::ServicesInitializer::Initialize(startable, settings.IsTrackingEnabled);
}

// Passes a service's start result to analytics. A success ends the subscription, so repeated
// success reports are not counted again; a failure keeps it, so a later success of the same
// service still gets through. Other statuses are ignored.
void AdvertisingManager::OnAdServiceInitialized(Core::IInitializable& service,
                                                Core::InitializationStatus status) {
    // The event hands over the general interface, so the ad service is recovered by a cast; a
    // reporter of another kind gives null and is skipped.
    auto* adService = dynamic_cast<IAdvertisingService*>(&service);
    if (adService == nullptr)
        return;
    if (status == Core::InitializationStatus::Success) {
        if (const auto it = serviceTokens_.find(&service); it != serviceTokens_.end()) {
            service.OnServiceInitialized().Remove(it->second);
            serviceTokens_.erase(it);
        }
        if (_analyticsAdsService)
            _analyticsAdsService->SendMediationInitSuccess(adService->ServiceName());
    } else if (status == Core::InitializationStatus::Failed) {
        if (_analyticsAdsService)
            _analyticsAdsService->SendMediationInitFail(adService->ServiceName());
    }
}

void AdvertisingManager::AvailableServicesOnCollectionChanged(
    const Core::ObservableCollection<ServicePtr>&, const Core::CollectionChange<ServicePtr>& change) {
    IndexByConcreteType(_availableAdvertisingServices, change);
}

// Looks for exactly the given type: asking with a base type does not find a service stored under
// its derived type. Returns null when there is no entry.
std::shared_ptr<IAdvertisingService> AdvertisingManager::GetServiceOfType(std::type_index type) const {
    const auto it = _availableAdvertisingServices.find(type);
    return it == _availableAdvertisingServices.end() ? nullptr : it->second;
}

// While this is true no ad format counts as available, banners included.
bool AdvertisingManager::IsFullScreenAdShowing() const {
    return _interstitialController.IsShowing() || _rewardedVideoController.IsShowing();
}

// Uses find rather than operator[], which would quietly create an entry and so make the type
// lockable.
std::vector<std::string>& AdvertisingManager::ReasonsOf(AdType adType) {
    const auto it = _lockAdReasons.find(adType);
    if (it == _lockAdReasons.end())
        throw ArgumentOutOfRangeException("adType",
                                          ToString(adType) + " is not an ad type that can be locked");
    return it->second;
}

// A type without an entry counts as unlocked here, whereas ReasonsOf throws for it.
bool AdvertisingManager::IsLocked(AdType adType) const {
    const auto it = _lockAdReasons.find(adType);
    return it != _lockAdReasons.end() && !it->second.empty();
}

// Connectivity is part of the answer for the full-screen formats only. A banner is judged by
// locks, full-screen ads and its controller, so UpdateBannerVisibility can keep one on screen
// while offline.
bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement) {
    switch (adType) {
        case AdType::RewardedVideo:
            return IsInternetReachable() && IsRewardedVideoAvailable(placement);
        case AdType::Interstitial:
            return IsInternetReachable() && IsInterstitialAvailable(placement);
        case AdType::Banner:
            return IsBannerAvailable();
        default:
            LogNotImplemented(adType);
            return false;
    }
}

bool AdvertisingManager::IsRewardedVideoAvailable(const std::string& placement) {
    if (IsFullScreenAdShowing() || IsLocked(AdType::RewardedVideo))
        return false;
    return _rewardedVideoController.IsRewardedVideoAvailable(placement) != nullptr;
}

bool AdvertisingManager::IsInterstitialAvailable(const std::string& placement) {
    if (IsFullScreenAdShowing() || IsLocked(AdType::Interstitial))
        return false;
    return _interstitialController.IsInterstitialAvailable(placement) != nullptr;
}

bool AdvertisingManager::IsBannerAvailable() {
    if (IsFullScreenAdShowing() || IsLocked(AdType::Banner))
        return false;
    return _bannerController.IsBannerAvailable() != nullptr;
}

void AdvertisingManager::TryShowAdByModule(AdType type, const std::string& adShowingPlacement,
                                           ResultCallback callback) {
    const ResultCallback once = Once(std::move(callback));
    // A banner request is passed on before the checks, so the wish and the placement are recorded
    // even if it is refused below, and a later load or unlock can still bring the banner up. When
    // the checks pass, the second ShowAdByModule finds the banner showing and answers Success;
    // Once limits the caller to a single answer.
    if (type == AdType::Banner)
        ShowAdByModule(AdType::Banner, adShowingPlacement, once);
    // IsAdTypeAvailable tests connectivity as well, but returns just false; testing it here first
    // lets the caller tell NoInternet from NotAvailable.
    if (!IsInternetReachable()) {
        Refuse(type, adShowingPlacement, AdActionResultType::NoInternet, once);
        return;
    }
    if (!IsAdTypeAvailable(type, adShowingPlacement)) {
        Refuse(type, adShowingPlacement, AdActionResultType::NotAvailable, once);
        return;
    }
    ShowAdByModule(type, adShowingPlacement, once);
}

// Answers the caller first, then raises the opened event with the refusing result, so listeners of
// onAdOpened_ must check the result type before treating the ad as shown.
void AdvertisingManager::Refuse(AdType type, const std::string& placement, AdActionResultType result,
                                const ResultCallback& callback) {
    Advertising::Answer(callback, result);
    const bool isAdType =
        type == AdType::RewardedVideo || type == AdType::Interstitial || type == AdType::Banner;
    // A banner that is on screen after all has not failed.
    if (!isAdType || (type == AdType::Banner && _bannerController.IsShowing()))
        return;
    Core::Data::Advertising::AdActionParams refusal;
    refusal.SetAdType(type);
    refusal.SetActionResultType(result);
    refusal.SetPlacement(placement);
    if (onAdOpened_.HasListeners())
        onAdOpened_.Raise(refusal);
}

void AdvertisingManager::ShowAdByModule(AdType type, const std::string& placement,
                                        const ResultCallback& callback) {
    switch (type) {
        case AdType::Interstitial:
            // Clears the screen for the full-screen ad but leaves _isNeedShowBanner set, so
            // ControllerOnAdClosed can bring the banner back.
            _bannerController.HideBanner(nullptr);
            _interstitialController.ShowInterstitial(placement, callback);
            return;
        case AdType::RewardedVideo:
            _bannerController.HideBanner(nullptr);
            _rewardedVideoController.ShowVideo(placement, callback);
            return;
        case AdType::Banner:
            _isNeedShowBanner = true;
            _bannerController.AdvertisingPlacement(placement);
            UpdateBannerVisibility(placement, callback);
            return;
        default:
            LogNotImplemented(type);
            return;
    }
}

// Brings the banner in line with the wish and the current locks, and can be called at any time.
// The callback is used only when the banner is shown; when it is hidden instead, the caller has to
// answer, as TryShowAdByModule does through Refuse.
void AdvertisingManager::UpdateBannerVisibility(const std::string& placement,
                                                const ResultCallback& callback) {
    if (_isNeedShowBanner && IsAdTypeAvailable(AdType::Banner, placement)) {
        _bannerController.ShowBanner(placement, callback);
        return;
    }
    _bannerController.HideBanner(nullptr);
}

void AdvertisingManager::TryHideAdByModule(AdType type, ResultCallback callback) {
    switch (type) {
        case AdType::Banner:
            // Dropping the wish makes the hide last; otherwise the next load, unlock or
            // full-screen close would show the banner again.
            _isNeedShowBanner = false;
            _bannerController.HideBanner(callback);
            return;
        case AdType::RewardedVideo:
            _rewardedVideoController.HideRewardedVideo(callback);
            return;
        case AdType::Interstitial:
            _interstitialController.HideInterstitial(callback);
            return;
        default:
            LogNotImplemented(type);
            return;
    }
}

// Adds one reason; the type stays locked while any reason is left. Equal reasons are not merged:
// locking twice with "shop" and unlocking once leaves one entry, so the ad is still locked. A
// banner on screen is hidden at once, but a full-screen ad already showing is not closed.
void AdvertisingManager::LockAd(AdType adType, const std::string& reason) {
    ReasonsOf(adType).push_back(reason);
    if (adType == AdType::Banner)
        UpdateBannerVisibility(_bannerController.AdvertisingPlacement(), nullptr);
}

// Removes one matching entry at most, and an unknown reason changes nothing. The banner is then
// tried again with its last placement, which succeeds only if no other reason remains and it is
// still wanted.
void AdvertisingManager::UnlockAd(AdType adType, const std::string& reason) {
    std::vector<std::string>& reasons = ReasonsOf(adType);
    if (const auto it = std::find(reasons.begin(), reasons.end(), reason); it != reasons.end())
        reasons.erase(it);
    if (adType == AdType::Banner)
        UpdateBannerVisibility(_bannerController.AdvertisingPlacement(), nullptr);
}

std::string AdvertisingManager::GetPlacementForAdType(AdType adType) const {
    switch (adType) {
        case AdType::RewardedVideo:
            return _rewardedVideoController.AdvertisingPlacement();
        case AdType::Interstitial:
            return _interstitialController.AdvertisingPlacement();
        case AdType::Banner:
            return _bannerController.AdvertisingPlacement();
        default:
            LogNotImplemented(adType);
            return {};
    }
}

void AdvertisingManager::ValidateIntegration() {
    if (_availableAdvertisingServices.empty()) {
        Ottaro::LogError("Empty list of available advertising services!");
        return;
    }
    for (const auto& [type, service] : _availableAdvertisingServices) {
        Ottaro::LogInfo("Start validating integration for " + service->ServiceName());
        service->ValidateIntegration();
    }
}

void AdvertisingManager::ControllerOnAdRespond(const IAdActionParams& params) {
    // A freshly loaded banner may be the one an earlier request was waiting for, so visibility is
    // checked again before listeners are told.
    if (params.AdType() == AdType::Banner && params.ActionResultType() == AdActionResultType::Success)
        UpdateBannerVisibility(_bannerController.AdvertisingPlacement(), nullptr);
    if (onAdRespond_.HasListeners())
        onAdRespond_.Raise(params);
}

void AdvertisingManager::ControllerOnAdClosed(const IAdActionParams& params) {
    // Restores the banner that ShowAdByModule hid. This works only if the closing controller no
    // longer reports itself as showing, because IsFullScreenAdShowing blocks banners.
    if (params.AdType() == AdType::RewardedVideo || params.AdType() == AdType::Interstitial)
        UpdateBannerVisibility(_bannerController.AdvertisingPlacement(), nullptr);
    if (onAdClosed_.HasListeners())
        onAdClosed_.Raise(params);
}

}  // namespace OttaroSDK::Module::Advertising
