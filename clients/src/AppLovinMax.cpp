/*
 * Simulates interstitial, rewarded and banner ads in memory. Requests such as loads and shows are
 * noted in script_, and their outcomes are queued through Schedule instead of being answered
 * inside the call. Pump later runs the actions that are due, and these change the ad's state and
 * raise its events. Under a runtime, one frame hook shared by that runtime's clients calls Pump at
 * frame start; a client not owned by a shared_ptr has to be pumped by hand. A full-screen ad has
 * to be loaded before each show, because a show uses up the load.
 */
#include "clients/AppLovinMax.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace clients {

namespace {
constexpr std::string_view kInterstitialFormat = "INTER";
constexpr std::string_view kRewardedFormat = "REWARDED";
constexpr std::string_view kBannerFormat = "BANNER";

// Pumps the local clients of one runtime at the start of each of its frames.
struct MaxFrameDriver {
    // Weak pointers, so that being registered here does not keep a client alive.
    std::vector<std::weak_ptr<LocalAppLovinMaxClient>> clients;
    // The room of the frame's copy of `clients`, kept from frame to frame (a frame allocates nothing).
    std::vector<std::weak_ptr<LocalAppLovinMaxClient>> pumping;
    // Set once the frame hook is added, so that a second client of the same runtime does not add
    // another hook and get pumped twice per frame.
    bool hooked = false;
};

// Unscaled time, so ad delays keep running when the game's time scale is changed. Without a
// runtime the clock stands at 0: an action with no delay runs at the next Pump, while one with a
// positive delay does not fall due.
double Now() {
    return engine::Runtime::TryCurrent() ? engine::Time::unscaledTimeAsDouble() : 0.0;
}
}  // namespace

LocalAppLovinMaxClient::LocalAppLovinMaxClient() = default;
LocalAppLovinMaxClient::~LocalAppLovinMaxClient() = default;

void LocalAppLovinMaxClient::SetHasUserConsent(bool value) {
    script_.Record("SetHasUserConsent", {BoolText(value)});
    userConsent_ = value;
}

void LocalAppLovinMaxClient::SetIsAgeRestrictedUser(bool value) {
    script_.Record("SetIsAgeRestrictedUser", {BoolText(value)});
    ageRestricted_ = value;
}

void LocalAppLovinMaxClient::SetDoNotSell(bool value) {
    script_.Record("SetDoNotSell", {BoolText(value)});
    doNotSell_ = value;
}

// The key itself is neither kept nor recorded; the record only tells an empty key from one that
// was given.
void LocalAppLovinMaxClient::SetSdkKey(std::string_view sdkKey) {
    script_.Record("SetSdkKey", {Redacted(sdkKey)});
}

void LocalAppLovinMaxClient::SetVerboseLogging(bool enabled) {
    script_.Record("SetVerboseLogging", {BoolText(enabled)});
    verbose_ = enabled;
}

void LocalAppLovinMaxClient::SetCreativeDebuggerEnabled(bool enabled) {
    script_.Record("SetCreativeDebuggerEnabled", {BoolText(enabled)});
}

// Whether the start fails is settled here, at the call, so a script changed before the answer
// arrives has no effect on it. A failed start still raises the event, with
// IsSuccessfullyInitialized false and an empty country code.
void LocalAppLovinMaxClient::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    script_.Record("InitializeSdk", adUnitIds);
    startedAdUnitIds_ = adUnitIds;
    const bool fail = script_.ShouldFail("InitializeSdk");
    Schedule(timings_.Start, [this, fail] {
        configuration_.IsSuccessfullyInitialized = !fail;
        configuration_.CountryCode = fail ? std::string() : std::string(kCountryCode);
        const MaxSdkConfiguration configuration = configuration_;
        if (OnSdkInitializedEvent.HasListeners())
            OnSdkInitializedEvent.Raise(configuration);
    });
}

// Builds the info from the revenue_ in force at this moment, so a changed revenue shows up in
// infos made later. For format "INTER" and unit "u1" the network placement is "INTER-u1".
MaxAdInfo LocalAppLovinMaxClient::MakeInfo(const std::string& adUnitId, std::string_view format,
                                           const std::string& placement) const {
    MaxAdInfo info;
    info.AdUnitIdentifier = adUnitId;
    info.AdFormat = format;
    info.NetworkName = kNetworkName;
    info.NetworkPlacement = std::string(format) + "-" + adUnitId;
    info.Placement = placement;
    info.Revenue = revenue_;
    return info;
}

// Shared by interstitials and rewarded ads. The queued action holds references to callbacks and
// ad, so the ad's map entry must stay in place until the action has run. A call made while a load
// is running is recorded but starts nothing and uses up no scripted failure.
void LocalAppLovinMaxClient::Load(MaxFullScreenCallbacks& callbacks, FullScreenAd& ad,
                                  const std::string& adUnitId, std::string_view operation,
                                  std::string_view format) {
    script_.Record(std::string(operation), {adUnitId});
    if (ad.loading)
        return;  // one load at a time per unit
    ad.loading = true;
    const bool fail = script_.ShouldFail(operation);
    const std::uint64_t generation = ++ad.loadGeneration;
    Schedule(timings_.Load, [this, &callbacks, &ad, adUnitId, fail, generation, format] {
        if (ad.loadGeneration != generation)
            return;
        // Cleared before the events are raised, so a listener may start the next load from inside
        // its callback, for example to retry after a failure.
        ad.loading = false;
        if (fail) {
            const MaxErrorInfo error = loadError_;
            callbacks.OnAdLoadFailedEvent.Raise(adUnitId, error);
            return;
        }
        ad.loaded = true;
        ad.info = MakeInfo(adUnitId, format, {});
        // Listeners get a copy, because one that calls Show from this event overwrites ad.info.
        const MaxAdInfo info = ad.info;
        callbacks.OnAdLoadedEvent.Raise(adUnitId, info);
    });
}

// Shared by interstitials and rewarded ads. Outcomes are queued, so no event is raised before this
// call returns.
void LocalAppLovinMaxClient::Show(MaxFullScreenCallbacks& callbacks, FullScreenAd& ad,
                                  const std::string& adUnitId, const std::string& placement,
                                  std::string_view format, bool rewarded) {
    const std::string operation = rewarded ? "ShowRewardedAd" : "ShowInterstitial";
    script_.Record(operation, {adUnitId, placement});
    const std::uint64_t generation = ++ad.showGeneration;
    MaxAdInfo info = MakeInfo(adUnitId, format, placement);
    // The script is asked last, so a counted failure is used up only by a show that could
    // otherwise have gone ahead. A refused show also clears loaded, so the caller has to load
    // again before the next attempt.
    if (!ad.loaded || ad.showing || script_.ShouldFail(operation)) {
        ad.loaded = false;
        Schedule(0.0, [this, &callbacks, adUnitId, info] {
            const MaxErrorInfo error = displayError_;
            callbacks.OnAdDisplayFailedEvent.Raise(adUnitId, error, info);
        });
        return;
    }
    ad.loaded = false;
    ad.showing = true;
    ad.info = info;
    // A second scripted failure, apart from the one that refuses the show: the ad counts as
    // showing and its hide is still queued, but the displayed and revenue events are left out.
    const bool display = !script_.ShouldFail(rewarded ? "DisplayRewardedAd" : "DisplayInterstitial");
    if (display) {
        Schedule(0.0, [&callbacks, &ad, adUnitId, generation] {
            if (ad.showGeneration != generation)
                return;
            const MaxAdInfo shown = ad.info;
            callbacks.OnAdDisplayedEvent.Raise(adUnitId, shown);
            callbacks.OnAdRevenuePaidEvent.Raise(adUnitId, shown);
        });
    }
    // A negative RewardedReward means that no reward is given. The test is needed because Schedule
    // raises negative delays to 0, which would grant the reward at once. With equal reward and
    // hide delays the reward comes first, since it is queued first.
    if (rewarded && timings_.RewardedReward >= 0.0) {
        Schedule(timings_.RewardedReward, [&callbacks, &ad, adUnitId, generation] {
            if (ad.showGeneration != generation)
                return;
            const MaxAdInfo shown = ad.info;
            callbacks.OnAdReceivedRewardEvent.Raise(adUnitId, MaxReward{"reward", 1}, shown);
        });
    }
    Schedule(rewarded ? timings_.RewardedHide : timings_.InterstitialHide,
             [&callbacks, &ad, adUnitId, generation] {
                 if (ad.showGeneration != generation)
                     return;
                 // Cleared before the event, so a listener of the hidden event already finds the
                 // ad off screen and can show the next one if it is loaded.
                 ad.showing = false;
                 const MaxAdInfo shown = ad.info;
                 callbacks.OnAdHiddenEvent.Raise(adUnitId, shown);
             });
}

void LocalAppLovinMaxClient::LoadInterstitial(const std::string& adUnitId) {
    Load(Interstitial, interstitials_[adUnitId], adUnitId, "LoadInterstitial", kInterstitialFormat);
}

// Uses find instead of the index operator, so asking about an unknown unit adds no entry and gives
// false. A unit that is on screen is not ready, even if another load has finished meanwhile.
bool LocalAppLovinMaxClient::IsInterstitialReady(const std::string& adUnitId) const {
    const auto it = interstitials_.find(adUnitId);
    return it != interstitials_.end() && it->second.loaded && !it->second.showing;
}

void LocalAppLovinMaxClient::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                              const std::string& /*customData*/) {
    Show(Interstitial, interstitials_[adUnitId], adUnitId, placement, kInterstitialFormat, false);
}

void LocalAppLovinMaxClient::LoadRewardedAd(const std::string& adUnitId) {
    Load(Rewarded, rewardeds_[adUnitId], adUnitId, "LoadRewardedAd", kRewardedFormat);
}

bool LocalAppLovinMaxClient::IsRewardedAdReady(const std::string& adUnitId) const {
    const auto it = rewardeds_.find(adUnitId);
    return it != rewardeds_.end() && it->second.loaded && !it->second.showing;
}

void LocalAppLovinMaxClient::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                            const std::string& /*customData*/) {
    Show(Rewarded, rewardeds_[adUnitId], adUnitId, placement, kRewardedFormat, true);
}

// Starts a chain of loads that LoadBanner keeps going. Creating the same unit again raises its
// generation, which ends the older chain; otherwise two chains would refresh one banner.
void LocalAppLovinMaxClient::CreateBanner(const std::string& adUnitId, std::int32_t position) {
    script_.Record("CreateBanner", {adUnitId, std::to_string(position)});
    BannerAd& banner = banners_[adUnitId];
    banner.created = true;
    const std::uint64_t generation = ++banner.generation;
    Schedule(timings_.Load, [this, adUnitId, generation] { LoadBanner(adUnitId, generation); });
}

// Loads the banner once and queues its own next run, after a failure as well as after a success.
// With Load 1 and BannerRefresh 10, a banner created at time 5 loads at about 6, 16 and 26, each
// run falling on the first pump at or after its due time.
void LocalAppLovinMaxClient::LoadBanner(const std::string& adUnitId, std::uint64_t generation) {
    BannerAd& banner = banners_[adUnitId];
    if (banner.generation != generation || !banner.created)
        return;
    if (script_.ShouldFail("LoadBanner")) {
        const MaxErrorInfo error = loadError_;
        Banner.OnAdLoadFailedEvent.Raise(adUnitId, error);
    } else {
        banner.loaded = true;
        // MakeInfo builds a new info, so the placement set by SetBannerPlacement is carried over
        // by hand; otherwise each refresh would lose it.
        const std::string placement = banner.info.Placement;
        banner.info = MakeInfo(adUnitId, kBannerFormat, placement);
        const MaxAdInfo info = banner.info;
        Banner.OnAdLoadedEvent.Raise(adUnitId, info);
        // Visibility is looked up again after the loaded event, so a listener that hides the
        // banner there prevents this revenue event. A hidden banner goes on refreshing without
        // earning.
        if (banners_[adUnitId].visible)
            Banner.OnAdRevenuePaidEvent.Raise(adUnitId, info);
    }
    // BannerRefresh must be above 0: Pump also runs actions that become due during its pass, so a
    // zero delay would queue the next load within the same pass again and again.
    Schedule(timings_.BannerRefresh, [this, adUnitId, generation] { LoadBanner(adUnitId, generation); });
}

void LocalAppLovinMaxClient::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    script_.Record("SetBannerPlacement", {adUnitId, placement});
    // May come before CreateBanner: the entry made here keeps the placement, and the first load
    // picks it up.
    banners_[adUnitId].info.Placement = placement;
}

void LocalAppLovinMaxClient::SetBannerBackgroundColor(const std::string& adUnitId, const MaxColor& color) {
    script_.Record("SetBannerBackgroundColor",
                   {adUnitId, std::to_string(color.r) + " " + std::to_string(color.g) + " " +
                                  std::to_string(color.b) + " " + std::to_string(color.a)});
}

// Revenue is queued only when a loaded banner turns from hidden to visible, so repeated calls on a
// visible banner add none. If the banner is not loaded yet, LoadBanner raises the revenue once the
// load succeeds.
void LocalAppLovinMaxClient::ShowBanner(const std::string& adUnitId) {
    script_.Record("ShowBanner", {adUnitId});
    BannerAd& banner = banners_[adUnitId];
    const bool wasVisible = banner.visible;
    banner.visible = true;
    if (banner.loaded && !wasVisible) {
        Schedule(0.0, [this, adUnitId] {
            const MaxAdInfo info = banners_[adUnitId].info;
            Banner.OnAdRevenuePaidEvent.Raise(adUnitId, info);
        });
    }
}

void LocalAppLovinMaxClient::HideBanner(const std::string& adUnitId) {
    script_.Record("HideBanner", {adUnitId});
    banners_[adUnitId].visible = false;
}

bool LocalAppLovinMaxClient::IsBannerVisible(const std::string& adUnitId) const {
    const auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second.visible;
}

void LocalAppLovinMaxClient::ShowMediationDebugger() {
    script_.Record("ShowMediationDebugger");
}

// Plays a user's click on an ad that is on screen. Interstitials are tried first, then rewarded
// ads, then banners, and only the first match gets the event. Returns false when nothing under
// this id is showing; a banner must be both visible and loaded.
bool LocalAppLovinMaxClient::Click(const std::string& adUnitId) {
    if (const auto it = interstitials_.find(adUnitId); it != interstitials_.end() && it->second.showing) {
        const MaxAdInfo info = it->second.info;
        Interstitial.OnAdClickedEvent.Raise(adUnitId, info);
        return true;
    }
    if (const auto it = rewardeds_.find(adUnitId); it != rewardeds_.end() && it->second.showing) {
        const MaxAdInfo info = it->second.info;
        Rewarded.OnAdClickedEvent.Raise(adUnitId, info);
        return true;
    }
    if (const auto it = banners_.find(adUnitId);
        it != banners_.end() && it->second.visible && it->second.loaded) {
        const MaxAdInfo info = it->second.info;
        Banner.OnAdClickedEvent.Raise(adUnitId, info);
        return true;
    }
    return false;
}

// Queues an action for Pump, with negative delays taken as 0. The running order number keeps
// actions with the same due time in the order they were queued.
void LocalAppLovinMaxClient::Schedule(double delay, std::function<void()> action) {
    EnsureDriver();
    scheduled_.push_back(Scheduled{Now() + std::max(0.0, delay), nextOrder_++, std::move(action)});
}

// Registers this client with the current runtime's driver. It is called from Schedule and not from
// the constructor, because weak_from_this is still empty while the object is being constructed.
void LocalAppLovinMaxClient::EnsureDriver() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (runtime == nullptr)
        return;
    MaxFrameDriver& driver = runtime->Service<MaxFrameDriver>();
    const auto self = weak_from_this();
    if (self.expired())
        return;  // not owned by a shared pointer: pumped by hand
    // Weak pointers have no equality operator; two of them share an owner when neither is ordered
    // before the other. This also works for entries whose client is already gone.
    const bool known = std::any_of(driver.clients.begin(), driver.clients.end(), [&](const auto& client) {
        return !client.owner_before(self) && !self.owner_before(client);
    });
    if (!known)
        driver.clients.push_back(self);
    if (driver.hooked)
        return;
    // The hook refers to the driver by reference, so the driver must live as long as the hook can
    // run. Locking each weak pointer skips destroyed clients and keeps a live one alive through
    // its Pump, even if a listener drops the last other owner.
    driver.hooked = true;
    runtime->AddFrameHook(engine::FramePhase::FrameStart, "AppLovinMax callbacks", [&driver] {
        // A pump may add clients: it walks a copy, made in the kept room (taken out while in use).
        std::vector<std::weak_ptr<LocalAppLovinMaxClient>> clients = std::move(driver.pumping);
        clients.assign(driver.clients.begin(), driver.clients.end());
        for (const auto& weak : clients)
            if (const auto client = weak.lock())
                client->Pump();
        clients.clear();
        driver.pumping = std::move(clients);
    });
}

// Takes the time once, then repeatedly picks the earliest due action, with the lower order winning
// a tie. At time 1.0, actions due at 1.0 (order 2), 1.0 (order 3) and 0.5 (order 4) run as 4, 2,
// 3.
void LocalAppLovinMaxClient::Pump() {
    const double now = Now();
    // Answers due now run in due order; answers they schedule for now run in this pump too.
    for (;;) {
        auto next = scheduled_.end();
        for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it) {
            if (it->due > now)
                continue;
            if (next == scheduled_.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == scheduled_.end())
            return;
        // Moved out and erased before it runs, because the action may call Schedule, which changes
        // the list and could invalidate the iterator. The search then starts afresh.
        std::function<void()> action = std::move(next->action);
        scheduled_.erase(next);
        action();
    }
}

}  // namespace clients
