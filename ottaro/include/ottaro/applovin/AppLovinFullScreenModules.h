#pragma once
// The AppLovin MAX interstitial and rewarded-video modules. Both load at their start, keep a readiness flag
// that the client confirms, retry a failed load after 2^min(6, n) s of game time for the n-th failure in a
// row (frozen while the time scale is 0; a new failure replaces a pending retry, a successful load resets the
// count), reload at once after a display failure, and turn the client's callbacks into module events.
// An interstitial's hide counts as a full view and reloads at once; a rewarded video's hide closes with the
// reward grace and reloads when the close is reported.

#include "clients/AppLovinMax.h"
#include "engine/core/Routine.h"
#include "ottaro/advertising/InterstitialModuleImplementor.h"
#include "ottaro/advertising/RewardedVideoModuleImplementor.h"
#include "ottaro/applovin/AppLovinAdActionParams.h"
#include "ottaro/core/settings/AppLovinSdkSettings.h"

#include <functional>
#include <memory>
#include <string>

namespace OttaroSDK::Module::AppLovin {

using Core::Data::Advertising::AdActionParamsPtr;
using Core::Data::Advertising::AdActionResultType;
using Core::Data::Advertising::AdRoutineRunner;
using Core::Data::Advertising::IAdvertisingService;

// The wait before the retry that follows the `attempt`-th load failure in a row: 2^min(6, attempt) seconds.
float RetryDelaySeconds(int attempt) noexcept;

// What the two full-screen modules share; `Base` is the format kind.
template <class Base>
class AppLovinFullScreenModule : public Base, public Core::Data::Advertising::IAdsInitializer {
public:
    // Subscribes the format's callbacks, takes the ad-unit id and loads.
    void Initialize() override;
    void AdNeeded(std::string_view placement) override;

    const std::string& AdUnitId() const noexcept { return _adUnitId; }
    int RetryAttempt() const noexcept { return _retryAttempt; }
    bool IsRetryPending() const noexcept { return pendingRetry_.IsRunning(); }

    // Waits `delay` seconds of game time on the runner, then calls `method` when there is one.
    engine::RoutineHandle CallMethodWithDelay(float delay, std::function<void()> method);

protected:
    template <class... BaseArgs>
    AppLovinFullScreenModule(const Core::ModuleSettings::AppLovinSdkSettings& settings,
                             AdRoutineRunner runner, BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), _appLovinSettings(&settings), routineRunner_(runner) {}

    // The format's part of the client.
    virtual clients::MaxFullScreenCallbacks& Callbacks(clients::IAppLovinMaxClient& client) const = 0;
    virtual void ClientLoad(clients::IAppLovinMaxClient& client) = 0;
    virtual bool ClientIsReady(const clients::IAppLovinMaxClient& client) const = 0;
    virtual void ClientShow(clients::IAppLovinMaxClient& client, const std::string& placement) = 0;
    // The client's hide of the ad on screen.
    virtual void OnAdHidden(const clients::MaxAdInfo& adInfo) = 0;

    void Load();
    // The readiness: the flag, and then the client's answer.
    bool IsReady() const;
    // Hands the show to the client after the try-show event.
    void Show(std::string_view placementName);
    std::shared_ptr<AppLovinAdActionParams> Record(AdActionResultType result,
                                                   const clients::MaxAdInfo* adInfo);
    std::weak_ptr<const void> CallbackLifetime() const noexcept { return callbackLifetime_; }

    bool isReady_ = false;

private:
    void OnAdLoaded(const clients::MaxAdInfo& adInfo);
    void OnAdLoadFailed(const clients::MaxErrorInfo& errorInfo);
    void OnAdDisplayed(const clients::MaxAdInfo& adInfo);
    void OnAdDisplayFailed(const clients::MaxErrorInfo& errorInfo, const clients::MaxAdInfo& adInfo);
    void OnAdClicked(const clients::MaxAdInfo& adInfo);
    void OnAdRevenuePaid(const clients::MaxAdInfo& adInfo);

    const Core::ModuleSettings::AppLovinSdkSettings* _appLovinSettings;
    AdRoutineRunner routineRunner_;
    std::string _adUnitId;
    int _retryAttempt = 0;
    engine::RoutineHandle pendingRetry_;
    std::shared_ptr<const int> callbackLifetime_ = std::make_shared<const int>(0);
};

class AppLovinInterstitialModuleImplementor final
    : public AppLovinFullScreenModule<Core::Data::Advertising::InterstitialModuleImplementor> {
public:
    // `service` and `settings` belong to the owning service and outlive the module.
    AppLovinInterstitialModuleImplementor(IAdvertisingService& service,
                                          const Core::ModuleSettings::AppLovinSdkSettings& settings,
                                          AdRoutineRunner runner)
        : AppLovinFullScreenModule(settings, runner, service) {}

    bool IsInterstitialAvailable() const override { return IsReady(); }
    void IsInterstitialAvailable(bool value) override { isReady_ = value; }
    void ShowInterstitial(std::string_view placementName) override { Show(placementName); }

protected:
    clients::MaxFullScreenCallbacks& Callbacks(clients::IAppLovinMaxClient& client) const override {
        return client.Interstitial;
    }
    void ClientLoad(clients::IAppLovinMaxClient& client) override { client.LoadInterstitial(AdUnitId()); }
    bool ClientIsReady(const clients::IAppLovinMaxClient& client) const override {
        return client.IsInterstitialReady(AdUnitId());
    }
    void ClientShow(clients::IAppLovinMaxClient& client, const std::string& placement) override {
        client.ShowInterstitial(AdUnitId(), placement, {});
    }
    void OnAdHidden(const clients::MaxAdInfo& adInfo) override;
};

class AppLovinRewardedVideoModuleImplementor final
    : public AppLovinFullScreenModule<Core::Data::Advertising::RewardedVideoModuleImplementor> {
public:
    AppLovinRewardedVideoModuleImplementor(IAdvertisingService& service,
                                           const Core::ModuleSettings::AppLovinSdkSettings& settings,
                                           AdRoutineRunner runner)
        : AppLovinFullScreenModule(settings, runner, service, runner) {}

    // Also subscribes the reward callback and the reload after each reported close.
    void Initialize() override;
    bool IsVideoAvailable() const override { return IsReady(); }
    void IsVideoAvailable(bool value) override { isReady_ = value; }
    void ShowVideo(std::string_view placementName) override { Show(placementName); }

protected:
    clients::MaxFullScreenCallbacks& Callbacks(clients::IAppLovinMaxClient& client) const override {
        return client.Rewarded;
    }
    void ClientLoad(clients::IAppLovinMaxClient& client) override { client.LoadRewardedAd(AdUnitId()); }
    bool ClientIsReady(const clients::IAppLovinMaxClient& client) const override {
        return client.IsRewardedAdReady(AdUnitId());
    }
    void ClientShow(clients::IAppLovinMaxClient& client, const std::string& placement) override {
        client.ShowRewardedAd(AdUnitId(), placement, {});
    }
    void OnAdHidden(const clients::MaxAdInfo& adInfo) override;

private:
    void OnAdClosedEventHandler(const AdActionParamsPtr& params);
};

}  // namespace OttaroSDK::Module::AppLovin
