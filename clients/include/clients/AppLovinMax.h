#pragma once
// The AppLovin MAX ad-mediation client: consent flags, SDK key, verbose logging, creative-debugger switch,
// the start with a list of ad-unit ids and its start-up callback, the version text and the current
// configuration, per-format load, is-ready and show for interstitial and rewarded ads, banners at one of nine
// positions, the mediation debugger, and the callbacks carrying ad information or error information.
//
// `LocalAppLovinMaxClient` is the local stand-in. It records every call in order (the SDK key only as
// given or not), and answers on the engine's unscaled time, driven once per frame by a small component it
// hooks into the running runtime's frame start (or by Pump), so that a headless run is the same from run to
// run. By default the start succeeds (country "US"); every load succeeds after 1 s; a shown ad displays at
// once and sends its revenue information; a rewarded ad grants its reward after 5 s and hides after 6 s; an
// interstitial hides after 3 s; a banner loads 1 s after it is created and refreshes every 30 s. Tests script
// the rest: failures by operation name ("InitializeSdk": the start fails; "LoadInterstitial" /
// "LoadRewardedAd" / "LoadBanner": a load fails with the load error; "ShowInterstitial" / "ShowRewardedAd":
// the display fails; "DisplayInterstitial" / "DisplayRewardedAd": the ad hides without having displayed), the
// timings (a negative reward time: no reward) and clicks.

#include "clients/ClientScript.h"
#include "clients/ClientSlot.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace clients {

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    double Revenue = 0.0;
};

struct MaxErrorInfo {
    std::int32_t Code = 0;
    std::string Message;
};

struct MaxSdkConfiguration {
    bool IsSuccessfullyInitialized = false;
    std::string CountryCode;
};

struct MaxReward {
    std::string Label;
    std::int32_t Amount = 0;
};

struct MaxColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// The callbacks of one full-screen format (interstitial or rewarded), each with the ad-unit id.
struct MaxFullScreenCallbacks {
    engine::Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    engine::Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
    // Rewarded videos only.
    engine::Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
};

struct MaxBannerCallbacks {
    engine::Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
};

class IAppLovinMaxClient {
public:
    virtual ~IAppLovinMaxClient() = default;

    engine::Event<const MaxSdkConfiguration&> OnSdkInitializedEvent;
    MaxFullScreenCallbacks Interstitial;
    MaxFullScreenCallbacks Rewarded;
    MaxBannerCallbacks Banner;

    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetIsAgeRestrictedUser(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
    virtual void SetSdkKey(std::string_view sdkKey) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    // Starts the client; OnSdkInitializedEvent follows.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
    virtual std::string Version() const = 0;
    // The configuration of the last start (not started: not successful, no country).
    virtual MaxSdkConfiguration GetSdkConfiguration() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                  const std::string& customData) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

    // `position` is the position's number (top left 0 ... bottom right 8).
    virtual void CreateBanner(const std::string& adUnitId, std::int32_t position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const MaxColor& color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
};

// The stand-in's timings, in unscaled seconds from the call that starts them.
struct MaxTimings {
    double Start = 0.0;
    double Load = 1.0;
    double RewardedReward = 5.0;  // negative: the reward never comes
    double RewardedHide = 6.0;
    double InterstitialHide = 3.0;
    double BannerRefresh = 30.0;
};

class LocalAppLovinMaxClient : public IAppLovinMaxClient,
                               public std::enable_shared_from_this<LocalAppLovinMaxClient> {
public:
    static constexpr std::string_view kVersion = "12.6.1";
    static constexpr std::string_view kCountryCode = "US";
    static constexpr std::string_view kNetworkName = "LocalNetwork";

    LocalAppLovinMaxClient();
    ~LocalAppLovinMaxClient() override;

    void SetHasUserConsent(bool value) override;
    void SetIsAgeRestrictedUser(bool value) override;
    void SetDoNotSell(bool value) override;
    void SetSdkKey(std::string_view sdkKey) override;
    void SetVerboseLogging(bool enabled) override;
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    std::string Version() const override { return std::string(kVersion); }
    MaxSdkConfiguration GetSdkConfiguration() const override { return configuration_; }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;

    void CreateBanner(const std::string& adUnitId, std::int32_t position) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const MaxColor& color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void ShowMediationDebugger() override;

    // --- scripting
    ClientScript& Script() noexcept { return script_; }
    const ClientScript& Script() const noexcept { return script_; }
    MaxTimings& Timings() noexcept { return timings_; }
    // The error a failing load answers (default 204 "No Fill").
    void SetLoadError(std::int32_t code, std::string message) { loadError_ = {code, std::move(message)}; }
    // The error a failing display answers (default -23 "Display failed").
    void SetDisplayError(std::int32_t code, std::string message) {
        displayError_ = {code, std::move(message)};
    }
    // The revenue each display reports (a negative value: the network's "unknown").
    void SetRevenue(double revenue) noexcept { revenue_ = revenue; }
    // Clicks the full-screen ad on screen or the banner of `adUnitId`; false when nothing of it shows.
    bool Click(const std::string& adUnitId);

    bool HasUserConsent() const noexcept { return userConsent_; }
    bool IsAgeRestrictedUser() const noexcept { return ageRestricted_; }
    bool DoNotSell() const noexcept { return doNotSell_; }
    bool IsVerboseLogging() const noexcept { return verbose_; }
    bool IsBannerVisible(const std::string& adUnitId) const;
    const std::vector<std::string>& StartedAdUnitIds() const noexcept { return startedAdUnitIds_; }

    // Runs every answer that is due on the engine's unscaled clock (the frame component calls it).
    void Pump();
    std::size_t PendingAnswerCount() const noexcept { return scheduled_.size(); }

private:
    struct Scheduled {
        double due = 0.0;
        std::uint64_t order = 0;
        std::function<void()> action;
    };
    struct FullScreenAd {
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        std::uint64_t loadGeneration = 0;  // counts loads; stale answers are dropped
        std::uint64_t showGeneration = 0;  // counts shows
        MaxAdInfo info;
    };
    struct BannerAd {
        bool created = false;
        bool loaded = false;
        bool visible = false;
        std::uint64_t generation = 0;
        MaxAdInfo info;
    };

    void Schedule(double delay, std::function<void()> action);
    void EnsureDriver();
    MaxAdInfo MakeInfo(const std::string& adUnitId, std::string_view format,
                       const std::string& placement) const;
    void Load(MaxFullScreenCallbacks& callbacks, FullScreenAd& ad, const std::string& adUnitId,
              std::string_view operation, std::string_view format);
    void Show(MaxFullScreenCallbacks& callbacks, FullScreenAd& ad, const std::string& adUnitId,
              const std::string& placement, std::string_view format, bool rewarded);
    void LoadBanner(const std::string& adUnitId, std::uint64_t generation);

    ClientScript script_{"AppLovinMax"};
    MaxTimings timings_;
    MaxErrorInfo loadError_{204, "No Fill"};
    MaxErrorInfo displayError_{-23, "Display failed"};
    double revenue_ = 0.0015;
    bool userConsent_ = false;
    bool ageRestricted_ = false;
    bool doNotSell_ = false;
    bool verbose_ = false;
    MaxSdkConfiguration configuration_;
    std::vector<std::string> startedAdUnitIds_;
    std::map<std::string, FullScreenAd, std::less<>> interstitials_;
    std::map<std::string, FullScreenAd, std::less<>> rewardeds_;
    std::map<std::string, BannerAd, std::less<>> banners_;
    std::vector<Scheduled> scheduled_;
    std::uint64_t nextOrder_ = 0;
};

// The client the AppLovin MAX adapter talks to (a fresh local one unless a test sets its own).
using AppLovinMax = ClientSlot<IAppLovinMaxClient, LocalAppLovinMaxClient>;

}  // namespace clients
