#pragma once
// The per-type ad controller: it collects, from every ad service that started successfully, that service's
// format module of its kind T; answers whether one is ready; hands a show request to the first ready module;
// keeps the showing state and the caller's callback; and turns every module event into a log line, an ad
// analytics call and an event of its own, which the ad manager passes on.
//
// The caller's callback of a show request is answered once: the stored callback is cleared when it is
// invoked (a display failure followed by a close, or a banner's opened event, answer it only the first time).
//
// Main thread only.

#include "engine/base/Event.h"
#include "ottaro/Ottaro.h"
#include "ottaro/advertising/EventAdsImplementor.h"
#include "ottaro/analytics/IAnalyticsAds.h"
#include "ottaro/core/data/AdActionResultType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OttaroSDK::Module::Advertising {

using Core::Data::Advertising::AdActionParamsPtr;
using Core::Data::Advertising::AdActionResultType;
using Core::Data::Advertising::IAdActionParams;
using Core::Data::Advertising::IAdvertisingService;
using AdResultCallback = std::function<void(AdActionResultType)>;
using AdvertisingServicePtr = std::shared_ptr<IAdvertisingService>;

// Invokes `callback` with `result` when one was given.
inline void Answer(const AdResultCallback& callback, AdActionResultType result) {
    if (callback)
        callback(result);
}

// A service that started successfully and its module of kind T.
template <class T>
struct AdvertisingServiceInfo {
    AdvertisingServicePtr advertisingService;
    std::shared_ptr<T> controlledElement;
};

// The text added to a log line for a record with an error message: "Error Code: <code>; Error: <message>; ".
std::string AdErrorPart(const IAdActionParams& params);

template <class T>
class AdvertisingController {
public:
    using ControllerEvent = engine::Event<const IAdActionParams&>;

    AdvertisingController() = default;
    virtual ~AdvertisingController() = default;
    AdvertisingController(const AdvertisingController&) = delete;
    AdvertisingController& operator=(const AdvertisingController&) = delete;

    ControllerEvent OnAdRespond;
    ControllerEvent OnAdRequested;
    ControllerEvent OnAdTryShow;
    ControllerEvent OnAdOpened;
    ControllerEvent OnAdClosed;
    ControllerEvent OnAdClick;
    ControllerEvent OnAdsFullyWatch;

    // Subscribes to the services that offer a module of kind T (the first one each); a module becomes
    // selectable when its service reports Success. `analytics` may be none.
    void Initialize(const std::vector<AdvertisingServicePtr>& services,
                    std::shared_ptr<Core::Data::Analytics::IAnalyticsAds> analytics) {
        analyticsAdsService = std::move(analytics);
        for (const AdvertisingServicePtr& service : services) {
            std::shared_ptr<T> module;
            for (const auto& candidate : service->SupportedAdsModules()) {
                if (auto typed = std::dynamic_pointer_cast<T>(candidate)) {
                    module = std::move(typed);
                    break;
                }
            }
            if (!module)
                continue;
            pending_[service.get()] = Pending{service, module, {}};
            pending_[service.get()].token = service->OnServiceInitialized().Add(
                lifetime_, [this](Core::IInitializable& reporter, Core::InitializationStatus status) {
                    ServiceOnServiceInitialized(reporter, status);
                });
            SubscribeOnServiceEvents(*module);
        }
    }

    const std::string& AdvertisingPlacement() const noexcept { return _advertisingPlacement; }
    void AdvertisingPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }
    bool IsShowing() const noexcept { return isShowing_; }
    // The selectable entries, in the order their services reported Success.
    const std::vector<AdvertisingServiceInfo<T>>& ServiceInfos() const noexcept {
        return advertisingServiceInfos;
    }

protected:
    virtual void AdvertisingServiceOnAdOpened(const AdActionParamsPtr& params) {
        const IAdActionParams& p = *params;
        Ottaro::LogInfo("On " + p.MediationName() + " AdOpened: AdType = " + ToString(p.AdType()) + "; " +
                        "Result = " + ToString(p.ActionResultType()) + "; " +
                        "Placement = " + _advertisingPlacement + "; " + AdErrorPart(p));
        const AdActionResultType result = p.ActionResultType();
        if (result == AdActionResultType::Error) {
            isShowing_ = false;
            InvokeHideCallback(AdActionResultType::Error);
        }
        if (analyticsAdsService) {
            if (result == AdActionResultType::Success)
                analyticsAdsService->SendAdShow(p);
            else if (result == AdActionResultType::Error || result == AdActionResultType::NoInternet ||
                     result == AdActionResultType::NotAvailable)
                analyticsAdsService->SendAdShowFailed(p);
        }
        RaiseIfSubscribed(OnAdOpened, p);
    }

    // The first entry whose module `isReady` accepts; none when there is none.
    template <class IsReady>
    const AdvertisingServiceInfo<T>* FindReady(IsReady isReady) const {
        for (const auto& info : advertisingServiceInfos)
            if (isReady(*info.controlledElement))
                return &info;
        return nullptr;
    }

    // The show of a full-screen kind: the availability test (`find`), the refusals, then `show` on the
    // winning module.
    template <class Find, class Show>
    void ShowFullScreen(const std::string& placement, const AdResultCallback& callback, Find find,
                        Show show) {
        const AdvertisingServiceInfo<T>* available = find(placement);
        if (isShowing_ || advertisingServiceInfos.empty()) {
            Answer(callback, AdActionResultType::NotAvailable);
            return;
        }
        advertisingHideCallback = callback;
        _advertisingPlacement = placement;
        if (available == nullptr) {
            InvokeHideCallback(AdActionResultType::NotAvailable);
            return;
        }
        isShowing_ = true;
        show(*available->controlledElement, placement);
    }

    // The hide of a full-screen kind, which the formats do not support: answers Error and logs it; the ad on
    // screen, if any, and its state are left alone.
    static void RefuseHide(const AdResultCallback& callback, const std::string& message) {
        Ottaro::LogError(message);
        Answer(callback, AdActionResultType::Error);
    }

    // Invokes the stored callback with `result` and forgets it.
    void InvokeHideCallback(AdActionResultType result) {
        AdResultCallback callback = std::move(advertisingHideCallback);
        advertisingHideCallback = nullptr;
        Answer(callback, result);
    }

    static void RaiseIfSubscribed(ControllerEvent& event, const IAdActionParams& params) {
        if (event.HasListeners())
            event.Raise(params);
    }

    std::vector<AdvertisingServiceInfo<T>> advertisingServiceInfos;
    std::shared_ptr<Core::Data::Analytics::IAnalyticsAds> analyticsAdsService;
    std::string _advertisingPlacement = "Unknown";
    AdResultCallback advertisingHideCallback;
    bool isShowing_ = false;

private:
    struct Pending {
        AdvertisingServicePtr service;
        std::shared_ptr<T> module;
        engine::EventToken token;
    };

    void ServiceOnServiceInitialized(Core::IInitializable& reporter, Core::InitializationStatus status) {
        if (status != Core::InitializationStatus::Success)
            return;
        const auto it = pending_.find(dynamic_cast<IAdvertisingService*>(&reporter));
        if (it == pending_.end())
            return;
        Pending entry = std::move(it->second);
        pending_.erase(it);
        entry.service->OnServiceInitialized().Remove(entry.token);
        advertisingServiceInfos.push_back({std::move(entry.service), std::move(entry.module)});
    }

    void SubscribeOnServiceEvents(T& module) {
        using Self = AdvertisingController<T>;
        const auto on = [this](auto& event, void (Self::*handler)(const AdActionParamsPtr&)) {
            event.Add(lifetime_,
                      [this, handler](const AdActionParamsPtr& params) { (this->*handler)(params); });
        };
        on(module.OnAdClick(), &Self::AdvertisingServiceOnAdClick);
        on(module.OnAdTryShow(), &Self::AdvertisingServiceOnAdTryShow);
        on(module.OnAdOpened(), &Self::CallAdOpened);
        on(module.OnAdClosed(), &Self::AdvertisingServiceOnAdClosed);
        on(module.OnAdRequested(), &Self::AdvertisingServiceOnAdRequested);
        on(module.OnAdRespond(), &Self::AdvertisingServiceOnAdRespond);
        on(module.OnAdFullyWatch(), &Self::AdvertisingServiceOnAdFullyWatch);
        on(module.OnAdNeeded(), &Self::AdvertisingServiceOnAdNeeded);
        on(module.OnImpressionDataReceive(), &Self::AdvertisingServiceOnImpressionDataReceive);
    }

    void CallAdOpened(const AdActionParamsPtr& params) { AdvertisingServiceOnAdOpened(params); }

    void AdvertisingServiceOnAdRequested(const AdActionParamsPtr& params) {
        const IAdActionParams& p = *params;
        Ottaro::LogInfo("On " + p.MediationName() + " AdRequested: " + "AdType = " + ToString(p.AdType()));
        if (analyticsAdsService)
            analyticsAdsService->SendAdRequested(p);
        RaiseIfSubscribed(OnAdRequested, p);
    }

    void AdvertisingServiceOnAdRespond(const AdActionParamsPtr& params) {
        const IAdActionParams& p = *params;
        Ottaro::LogInfo("On " + p.MediationName() + " AdRespond: AdType = " + ToString(p.AdType()) + "; " +
                        "AdNetworkName = " + p.AdNetworkName() + "; " +
                        "Result = " + ToString(p.ActionResultType()) + "; " + AdErrorPart(p));
        if (analyticsAdsService) {
            if (p.ActionResultType() == AdActionResultType::Success)
                analyticsAdsService->SendAdLoaded(p);
            else if (p.ActionResultType() == AdActionResultType::Error)
                analyticsAdsService->SendAdLoadFailed(p);
        }
        RaiseIfSubscribed(OnAdRespond, p);
    }

    void AdvertisingServiceOnAdTryShow(const AdActionParamsPtr& params) {
        if (analyticsAdsService)
            analyticsAdsService->SendAdTryShow(*params);
        RaiseIfSubscribed(OnAdTryShow, *params);
    }

    void AdvertisingServiceOnImpressionDataReceive(const AdActionParamsPtr& params) {
        const IAdActionParams& p = *params;
        Ottaro::LogInfo(
            "On " + p.MediationName() + " ImpressionDataReceive: " + "AdType = " + ToString(p.AdType()) +
            "; AdNetworkName = " + p.AdNetworkName() + "; " + "AdFormatName = " + p.AdFormatName());
        if (analyticsAdsService)
            analyticsAdsService->SendAdImpressionReceived(p);
    }

    void AdvertisingServiceOnAdClick(const AdActionParamsPtr& params) {
        const IAdActionParams& p = *params;
        Ottaro::LogInfo("On " + p.MediationName() + " AdClick: AdType = " + ToString(p.AdType()) + "; " +
                        "AdNetworkName = " + p.AdNetworkName() + "; Placement = " + _advertisingPlacement);
        if (analyticsAdsService)
            analyticsAdsService->SendAdClicked(p);
        RaiseIfSubscribed(OnAdClick, p);
    }

    void AdvertisingServiceOnAdFullyWatch(const AdActionParamsPtr& params) {
        const IAdActionParams& p = *params;
        Ottaro::LogInfo("On " + p.MediationName() + " Ads Fully Watched: AdType = " + ToString(p.AdType()) +
                        "; " + "AdNetworkName = " + p.AdNetworkName() +
                        "; Placement = " + _advertisingPlacement);
        if (analyticsAdsService)
            analyticsAdsService->SendAdFullyWatched(p);
        RaiseIfSubscribed(OnAdsFullyWatch, p);
    }

    void AdvertisingServiceOnAdNeeded(const AdActionParamsPtr& params) {
        if (analyticsAdsService)
            analyticsAdsService->SendAdNeeded(*params);
    }

    void AdvertisingServiceOnAdClosed(const AdActionParamsPtr& params) {
        const IAdActionParams& p = *params;
        Ottaro::LogInfo("On " + p.MediationName() + " AdClosed: AdType = " + ToString(p.AdType()) + "; " +
                        "AdNetworkName = " + p.AdNetworkName() +
                        "; Result = " + ToString(p.ActionResultType()) + "; " +
                        "Placement = " + _advertisingPlacement + "; " + AdErrorPart(p));
        isShowing_ = false;
        if (analyticsAdsService)
            analyticsAdsService->SendAdClosed(p);
        RaiseIfSubscribed(OnAdClosed, p);
        InvokeHideCallback(p.ActionResultType());
    }

    std::map<const IAdvertisingService*, Pending> pending_;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace OttaroSDK::Module::Advertising
