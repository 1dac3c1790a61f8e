#pragma once
// The format-module contracts: the nine uniform ad events of a module (IEventAds) and the per-format
// operations (IBanner, IInterstitial, IRewardedVideo), plus the start step a service calls on each of its
// modules once its mediation client has started (IAdsInitializer).
//
// Invoke_OnAdShow raises OnAdOpened and Invoke_OnAdHide raises OnAdClosed.

#include "engine/base/Event.h"
#include "ottaro/core/data/AdActionParams.h"

#include <string_view>

namespace OttaroSDK::Module::Core::Data::Advertising {

class IEventAds {
public:
    using AdEvent = engine::Event<const AdActionParamsPtr&>;

    virtual ~IEventAds() = default;

    virtual AdEvent& OnImpressionDataReceive() = 0;
    virtual AdEvent& OnAdRequested() = 0;
    virtual AdEvent& OnAdRespond() = 0;
    virtual AdEvent& OnAdTryShow() = 0;
    virtual AdEvent& OnAdOpened() = 0;
    virtual AdEvent& OnAdClosed() = 0;
    virtual AdEvent& OnAdClick() = 0;
    virtual AdEvent& OnAdFullyWatch() = 0;
    virtual AdEvent& OnAdNeeded() = 0;

    virtual void Invoke_OnImpressionDataReceive(const AdActionParamsPtr& params) = 0;
    virtual void Invoke_OnAdRequested(const AdActionParamsPtr& params) = 0;
    virtual void Invoke_OnAdRespond(const AdActionParamsPtr& params) = 0;
    virtual void Invoke_OnAdTryShow(const AdActionParamsPtr& params) = 0;
    virtual void Invoke_OnAdShow(const AdActionParamsPtr& params) = 0;
    virtual void Invoke_OnAdHide(const AdActionParamsPtr& params) = 0;
    virtual void Invoke_OnAdClick(const AdActionParamsPtr& params) = 0;
    virtual void Invoke_OnAdFullyWatch(const AdActionParamsPtr& params) = 0;
    virtual void Invoke_OnAdNeeded(const AdActionParamsPtr& params) = 0;
};

class IBanner : public virtual IEventAds {
public:
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(std::string_view placementName) = 0;
    virtual void HideBanner() = 0;
};

class IInterstitial : public virtual IEventAds {
public:
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(std::string_view placementName) = 0;
};

class IRewardedVideo : public virtual IEventAds {
public:
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(std::string_view placementName) = 0;
};

class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
