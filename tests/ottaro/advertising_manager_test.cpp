// The ad manager and its controllers over scripted format modules: availability, the needed events up to the
// first ready module, show routing and its refusals, banner visibility, locks, placements and callbacks.

#include "FacadeTestSupport.h"

#include "ottaro/advertising/AdvertisingManager.h"
#include "ottaro/analytics/AnalyticsAdsService.h"
#include "ottaro/core/InitializableService.h"
#include "ottaro/core/data/AdActionParamsRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace advertising_manager_test {

using namespace OttaroSDK::Module;
using Core::InitializationStatus;
using Core::Data::Advertising::AdActionParams;
using Core::Data::Advertising::AdActionParamsPtr;
using Core::Data::Advertising::AdActionResultType;
using Core::Data::Advertising::AdType;
using Core::Data::Advertising::IAdActionParams;
using Core::Data::Advertising::IAdvertisingService;
using Core::Data::Advertising::IEventAds;
using Strings = std::vector<std::string>;

// Every analytics call, as "<operation> <type> <result> <placement>".
class RecordingWriter : public Core::Data::Analytics::IAnalyticsAds,
                        public Core::Data::Analytics::IAnalyticsAdMediations {
public:
    // Entries stand in call order. One writer serves the three ad types and the mediations, so a
    // test can compare the order across all of them.
    Strings calls;
// The method name is turned into text with #name, so the entry in an expected list is exactly the
// interface method's name. Each use also declares an override, so a name or signature that the
// interfaces lack fails to compile.
#define RECORD(name)                               \
    void name(const IAdActionParams& p) override { \
        Add(#name, p);                             \
    }
    RECORD(SendAdRequested)
    RECORD(SendAdLoaded)
    RECORD(SendAdLoadFailed)
    RECORD(SendAdTryShow)
    RECORD(SendAdShow)
    RECORD(SendAdShowFailed)
    RECORD(SendAdNeeded)
    RECORD(SendAdFullyWatched)
    RECORD(SendAdClosed)
    RECORD(SendAdClicked)
    RECORD(SendAdImpressionReceived)
#undef RECORD
    void SendMediationInit(std::string_view name, std::string_view version) override {
        calls.push_back("SendMediationInit " + std::string(name) + " " + std::string(version));
    }
    void SendMediationInitSuccess(std::string_view name) override {
        calls.push_back("SendMediationInitSuccess " + std::string(name));
    }
    void SendMediationInitFail(std::string_view name) override {
        calls.push_back("SendMediationInitFail " + std::string(name));
    }
    // Hands the entries over and leaves the list empty, so each expectation covers only the calls
    // made since the previous Take. Call it to discard earlier entries before a step that is
    // checked on its own.
    Strings Take() {
        return std::exchange(calls, {});
    }

private:
    // The placement is added only when there is one, so an event without it has no trailing space:
    // "SendAdLoaded Interstitial Success" against "SendAdNeeded Interstitial Unknown LevelEnd".
    void Add(const char* name, const IAdActionParams& p) {
        calls.push_back(std::string(name) + " " + ToString(p.AdType()) + " " +
                        ToString(p.ActionResultType()) + (p.Placement().empty() ? "" : " " + p.Placement()));
    }
};

// An interstitial module that raises no show, hide or load event by itself. ShowInterstitial only
// notes the placement; the test then plays the ad's life with Display, Hide and Respond, and can
// look at the manager between those steps.
class FakeInterstitial : public Core::Data::Advertising::InterstitialModuleImplementor {
public:
    explicit FakeInterstitial(IAdvertisingService& service) : InterstitialModuleImplementor(service) {}
    bool ready = false;
    Strings shows;
    bool IsInterstitialAvailable() const override { return ready; }
    void IsInterstitialAvailable(bool value) override { ready = value; }
    // The result handed over is Unknown whatever the state of the module. The tests still expect
    // NotAvailable for a module that is not ready, so that value is not decided in this fake.
    void AdNeeded(std::string_view placement) override {
        Invoke_OnAdNeeded(CreateAdActionParameters<AdActionParams>(placement, AdActionResultType::Unknown));
    }
    void ShowInterstitial(std::string_view placement) override {
        InterstitialModuleImplementor::ShowInterstitial(placement);
        shows.emplace_back(placement);
    }
    // Plays the answer to an earlier show. The code and message are attached only for Error, and
    // they come back in the log line "Error Code: -5; Error: boom;" that the display failure test
    // looks for.
    void Display(AdActionResultType result) {
        auto p = CreateAdActionParameters<AdActionParams>(result);
        if (result == AdActionResultType::Error)
            p->SetError(-5, "boom");
        Invoke_OnAdShow(p);
    }
    // Raised with Unknown, yet after a successful display the analytics are expected to get
    // "SendAdClosed Interstitial Success". The result of a close therefore does not come from the
    // module.
    void Hide() { Invoke_OnAdHide(CreateAdActionParameters<AdActionParams>(AdActionResultType::Unknown)); }
    // Stands for the end of a load: Success is expected to reach the analytics as SendAdLoaded and
    // Error as SendAdLoadFailed. It leaves `ready` alone, so a test that needs an available module
    // sets that as well.
    void Respond(AdActionResultType result) {
        Invoke_OnAdRespond(CreateAdActionParameters<AdActionParams>(result));
    }
};

// A banner module that answers at once: ShowBanner and HideBanner raise their events before they
// return, unlike the interstitial, which waits for the test.
class FakeBanner : public Core::Data::Advertising::BannerModuleImplementor {
public:
    explicit FakeBanner(IAdvertisingService& service) : BannerModuleImplementor(service, nullptr) {}
    bool available = true;
    bool loaded = true;
    bool IsBannerAvailable() const override { return available; }
    void IsBannerAvailable(bool value) override { available = value; }
    // The ready flag must be set before the event goes out, because the handlers run inside
    // Invoke_OnAdShow. With `loaded` false the event still says Success, but the manager is
    // expected to hold back its Opened event until Load.
    void ShowBanner(std::string_view placement) override {
        BannerModuleImplementor::ShowBanner(placement);
        isBannerReadyToShow = loaded;
        Invoke_OnAdShow(CreateAdActionParameters<AdActionParams>(placement, AdActionResultType::Success));
    }
    void HideBanner() override {
        BannerModuleImplementor::HideBanner();
        Invoke_OnAdHide(CreateAdActionParameters<AdActionParams>(AdActionResultType::Unknown));
    }
    // Both flags are set before the response is raised: isBannerReadyToShow for the handlers that
    // run inside the call, and `loaded` so that later ShowBanner calls count as loaded too.
    void Load() {
        loaded = true;
        isBannerReadyToShow = true;
        Invoke_OnAdRespond(CreateAdActionParameters<AdActionParams>(AdActionResultType::Success));
    }
};

// A mediation with at most one module of each format, whose start ends only when the test calls
// Report.
class FakeService : public Core::InitializableService<IAdvertisingService> {
public:
    // The interstitial goes in before the banner, and the Interstitial and Banner accessors rely
    // on that order. The body runs after the member initializers, so the name is already set when
    // the modules receive the service.
    FakeService(std::string name, bool interstitial, bool banner)
        : InitializableService(0), name_(std::move(name)) {
        if (interstitial)
            modules_.push_back(std::make_shared<FakeInterstitial>(*this));
        if (banner)
            modules_.push_back(std::make_shared<FakeBanner>(*this));
    }
    bool IsSupportedByCurrentPlatform() const override { return supported; }
    std::string ServiceName() const override { return name_; }
    std::string ServiceVersion() const override { return "1.0"; }
    const std::vector<std::shared_ptr<IEventAds>>& SupportedAdsModules() const override { return modules_; }
    void ValidateIntegration() override { ++validations; }
    // Does nothing on purpose of the tests' timing: the service stays without an outcome after the
    // manager starts it, so a test can check the state in between and then choose Success or
    // Failed through Report.
    void Initialize(bool) override {}
    void Report(InitializationStatus status) { ReportInitialized(status); }

    // Valid only for a service built with an interstitial, which is then the first module. For a
    // service with a banner alone the cast would give null, and dereferencing that is undefined.
    FakeInterstitial& Interstitial() const {
        return *std::dynamic_pointer_cast<FakeInterstitial>(modules_.at(0));
    }
    // Valid only for a service built with a banner, which is the last module whether or not an
    // interstitial precedes it.
    FakeBanner& Banner() const { return *std::dynamic_pointer_cast<FakeBanner>(modules_.back()); }

    // Set it to false before the manager's Initialize to have the service left out of the start.
    bool supported = true;
    int validations = 0;

private:
    std::string name_;
    std::vector<std::shared_ptr<IEventAds>> modules_;
};

// A second mediation of its own type (one service per concrete type).
class OtherFakeService : public FakeService {
public:
    using FakeService::FakeService;
};

// GoogleTest builds a new fixture for each test, so the manager, its locks and the recorded lists
// start fresh every time. There are three records to compare: writer_ for the analytics, events_
// for the manager's public events and results_ for the answers to show requests.
class AdManagerTest : public ottaro_test::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        UseSettings();
        // Subscribed before any test initializes the manager, so no event is missed. The handlers
        // take every ad type, which lets a test see a banner closing because of an interstitial.
        manager_.OnAdOpened().Add([this](const IAdActionParams& p) {
            events_.push_back("Opened " + ToString(p.AdType()) + " " + ToString(p.ActionResultType()));
        });
        manager_.OnAdClosed().Add([this](const IAdActionParams& p) {
            events_.push_back("Closed " + ToString(p.AdType()) + " " + ToString(p.ActionResultType()));
        });
    }

    // Starts the manager with `services` (all report Success unless told otherwise).
    void Start(std::vector<std::shared_ptr<FakeService>> services, bool report = true) {
        // The services are listed in the order given, and the availability test depends on it: the
        // first ready one wins.
        Advertising::AdvertisingManagerSettings settings;
        for (const auto& s : services)
            settings.AdServices.push_back(s);
        settings.AnalyticsAdsService = analytics_;
        // Outcomes are reported only after Initialize, since the fakes' own Initialize reports
        // nothing.
        manager_.Initialize(settings);
        if (report)
            for (const auto& s : services)
                s->Report(InitializationStatus::Success);
        // Drops the entries of the start itself, for instance "SendMediationInit A 1.0" and
        // "SendMediationInitSuccess A", so that a test's first Take begins with its own actions.
        writer_->Take();
    }

    // All callbacks made here append to the same list, so its length shows how many answers came
    // in total. A request that is still waiting adds nothing.
    Advertising::AdvertisingManager::ResultCallback Collect() {
        return [this](AdActionResultType r) { results_.push_back(ToString(r)); };
    }

    // The writer records every event of the ad-analytics fan-out, for each type and the mediations.
    std::shared_ptr<RecordingWriter> writer_ = std::make_shared<RecordingWriter>();
    // The lambda is called on the spot and uses writer_, which must stay declared above this
    // member: members are initialized in order of declaration, and a later writer_ would not exist
    // yet.
    std::shared_ptr<Analytics::AnalyticsAdsService> analytics_ = [this] {
        auto service = std::make_shared<Analytics::AnalyticsAdsService>();
        service->AddAnalyticsAdMediations(writer_);
        for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            service->AddAnalyticsAds(writer_, type);
        return service;
    }();
    Advertising::AdvertisingManager manager_;
    Strings events_;
    Strings results_;
};

// Three services cover the three fates: A starts, B fails and C is not supported on the platform.
// C must leave no trace in the analytics, not even a start entry.
TEST_F(AdManagerTest, ReportsEachMediationStartAndItsOutcome) {
    auto a = std::make_shared<FakeService>("A", true, false);
    auto b = std::make_shared<FakeService>("B", true, false);
    auto c = std::make_shared<FakeService>("C", true, false);
    c->supported = false;
    Advertising::AdvertisingManagerSettings settings;
    settings.AdServices = {a, b, c};
    settings.AnalyticsAdsService = analytics_;
    manager_.Initialize(settings);
    EXPECT_EQ(writer_->Take(), (Strings{"SendMediationInit A 1.0", "SendMediationInit B 1.0"}));
    // Neither A nor B has reported yet, so the manager is still starting.
    EXPECT_FALSE(manager_.IsInitialized());
    a->Report(InitializationStatus::Success);
    b->Report(InitializationStatus::Failed);
    EXPECT_EQ(writer_->Take(), (Strings{"SendMediationInitSuccess A", "SendMediationInitFail B"}));
    // One failed service does not keep the manager from being initialized; both started services
    // have reported by now.
    EXPECT_TRUE(manager_.IsInitialized());
    // Only the service that started takes part.
    a->Interstitial().ready = b->Interstitial().ready = true;
    EXPECT_TRUE(manager_.IsAdTypeAvailable(AdType::Interstitial, "p"));
    // Three services were handed in, but B failed and C was unsupported, which leaves A alone.
    EXPECT_EQ(manager_.Interstitials().ServiceInfos().size(), 1u);
    EXPECT_EQ(manager_.GetService<FakeService>(), a);
}

TEST_F(AdManagerTest, AvailabilityAsksForTheNeededEventUpToTheFirstReadyModule) {
    auto a = std::make_shared<FakeService>("A", true, false);
    auto b = std::make_shared<OtherFakeService>("B", true, false);
    Start({a, b});
    EXPECT_FALSE(manager_.IsAdTypeAvailable(AdType::Interstitial, "LevelEnd"));
    // Nothing is ready, so the search runs through both modules and each one raises its needed
    // event, with the same text.
    EXPECT_EQ(writer_->Take(), (Strings{"SendAdNeeded Interstitial NotAvailable LevelEnd",
                                        "SendAdNeeded Interstitial NotAvailable LevelEnd"}));
    a->Interstitial().ready = true;
    b->Interstitial().ready = true;
    EXPECT_TRUE(manager_.IsAdTypeAvailable(AdType::Interstitial, "LevelEnd"));
    EXPECT_EQ(writer_->Take(),
              (Strings{"SendAdNeeded Interstitial Unknown LevelEnd"}));  // the first is ready
    // Both modules are ready, and the show goes to A, the first in the list. B must not be shown
    // as well.
    manager_.TryShowAdByModule(AdType::Interstitial, "LevelEnd", Collect());
    EXPECT_EQ(a->Interstitial().shows, (Strings{"LevelEnd"}));
    EXPECT_TRUE(b->Interstitial().shows.empty());

    // No internet: false before any module is asked.
    a->Interstitial().Hide();
    // Clears what the show and the hide recorded, so that the empty list at the end speaks for the
    // offline query alone.
    writer_->Take();
    engine::Application::SetInternetReachable(false);
    EXPECT_FALSE(manager_.IsAdTypeAvailable(AdType::Interstitial, "LevelEnd"));
    // Reachability is not part of the fixture and has to be put back by hand, or later checks
    // would run offline.
    engine::Application::SetInternetReachable(true);
    EXPECT_TRUE(writer_->Take().empty());
}

TEST_F(AdManagerTest, AvailabilityCases) {
    auto a = std::make_shared<FakeService>("A", true, true);
    Start({a});
    a->Interstitial().ready = true;
    // Each case changes one condition and then gives the expected availability of the interstitial
    // and of the banner.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool interstitial;
        bool banner;
    };
    // The last case must stay last. The resets in the loop undo the network, the locks and the
    // module flags, but nothing takes the interstitial off the screen again, so a case after it
    // would find both types unavailable. Being offline stops the interstitial only, while an
    // interstitial on screen stops the banner too.
    const std::vector<Case> cases = {
        {"ready", [] {}, true, true},
        {"no internet", [] { engine::Application::SetInternetReachable(false); }, false, true},
        {"interstitial locked", [this] { manager_.LockAd(AdType::Interstitial, "r"); }, false, true},
        {"banner locked", [this] { manager_.LockAd(AdType::Banner, "r"); }, true, false},
        {"module not ready",
         [&] {
             a->Interstitial().ready = false;
             a->Banner().available = false;
         },
         false, false},
        {"interstitial on screen", [this] { manager_.TryShowAdByModule(AdType::Interstitial, "x"); }, false,
         false},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(manager_.IsAdTypeAvailable(AdType::Interstitial, "p"), c.interstitial) << c.name;
        EXPECT_EQ(manager_.IsAdTypeAvailable(AdType::Banner, "p"), c.banner) << c.name;
        // Everything is restored after each case, whichever one ran. Unlocking a reason that was
        // not locked is harmless, as the test of the locks shows with "absent".
        engine::Application::SetInternetReachable(true);
        manager_.UnlockAd(AdType::Interstitial, "r");
        manager_.UnlockAd(AdType::Banner, "r");
        a->Interstitial().ready = true;
        a->Banner().available = true;
    }
    // Not an ad type.
    EXPECT_FALSE(manager_.IsAdTypeAvailable(AdType::Interstitial | AdType::Banner, "p"));
    // The two flags combine to 6, which has no name of its own, so the log shows the number. None
    // does have a name and is logged by it below.
    EXPECT_EQ(LinesWith("6 is not implemented!").size(), 1u);
    EXPECT_EQ(manager_.GetPlacementForAdType(AdType::None), "");
    EXPECT_EQ(LinesWith("None is not implemented!").size(), 1u);
    // Locking is stricter than the queries above: an unknown type throws here, where they log a
    // line and return false or an empty placement.
    EXPECT_THROW(manager_.LockAd(AdType::None, "r"), std::out_of_range);
}

TEST_F(AdManagerTest, LocksCountTheirReasons) {
    auto a = std::make_shared<FakeService>("A", true, false);
    Start({a});
    a->Interstitial().ready = true;
    // The same reason counts twice: the locks go to 1 and 2, "absent" leaves them at 2, the first
    // matching unlock brings them to 1, so the type is still locked, and the second to 0, which
    // frees it.
    manager_.LockAd(AdType::Interstitial, "r");
    manager_.LockAd(AdType::Interstitial, "r");
    manager_.UnlockAd(AdType::Interstitial, "absent");
    manager_.UnlockAd(AdType::Interstitial, "r");
    EXPECT_FALSE(manager_.IsAdTypeAvailable(AdType::Interstitial, "p"));
    manager_.UnlockAd(AdType::Interstitial, "r");
    EXPECT_TRUE(manager_.IsAdTypeAvailable(AdType::Interstitial, "p"));
}

TEST_F(AdManagerTest, ASecondShowWhileOneIsOnScreenIsRefusedAndADisplayFailureFreesTheTypeOnce) {
    auto a = std::make_shared<FakeService>("A", true, false);
    Start({a});
    a->Interstitial().ready = true;
    // This caller gets no answer yet, because the fake displays nothing until told to. The single
    // NotAvailable below therefore belongs to the second request, and the placement must remain
    // "first".
    manager_.TryShowAdByModule(AdType::Interstitial, "first", Collect());
    manager_.TryShowAdByModule(AdType::Interstitial, "second", Collect());
    EXPECT_EQ(results_, (Strings{"NotAvailable"}));
    EXPECT_EQ(manager_.GetPlacementForAdType(AdType::Interstitial), "first");
    EXPECT_EQ(events_, (Strings{"Opened Interstitial NotAvailable"}));  // the refusal, for the waiting caller
    events_.clear();
    results_.clear();

    // The failure answers the first caller, raises Opened with Error and ends the full-screen
    // state without any hide.
    a->Interstitial().Display(AdActionResultType::Error);
    EXPECT_FALSE(manager_.IsFullScreenAdShowing());
    a->Interstitial().Hide();  // a hide after the failure closes nothing and answers nothing again
    EXPECT_EQ(results_, (Strings{"Error"}));
    EXPECT_EQ(events_, (Strings{"Opened Interstitial Error"}));
    // Display passes no placement, so "first" in this line is the one kept from the show request.
    EXPECT_EQ(LinesWith("On A AdOpened: AdType = Interstitial; Result = Error; Placement = first; "
                        "Error Code: -5; Error: boom; ")
                  .size(),
              1u);
}

TEST_F(AdManagerTest, TheBannerIsWantedUntilHiddenAndGivesWayToFullScreenAdsAndLocks) {
    auto a = std::make_shared<FakeService>("A", true, true);
    Start({a});
    a->Interstitial().ready = true;
    FakeBanner& banner = a->Banner();

    manager_.TryShowAdByModule(AdType::Banner, "Main", Collect());
    EXPECT_TRUE(manager_.IsBannerShowing());
    EXPECT_EQ(results_, (Strings{"Success"}));  // answered once, though the request runs twice
    EXPECT_EQ(events_, (Strings{"Opened Banner Success"}));
    events_.clear();

    // The banner goes as soon as the interstitial is requested, before any display event. It stays
    // wanted, which is what brings it back later. Closed carries Success although the fake's hide
    // event says Unknown.
    manager_.TryShowAdByModule(AdType::Interstitial, "LevelEnd");
    EXPECT_FALSE(manager_.IsBannerShowing());
    EXPECT_TRUE(manager_.IsNeedShowBanner());
    EXPECT_EQ(events_, (Strings{"Closed Banner Success"}));
    manager_.TryShowAdByModule(AdType::Banner, "Main");  // while the interstitial shows: wanted, not shown
    EXPECT_FALSE(manager_.IsBannerShowing());
    a->Interstitial().Display(AdActionResultType::Success);
    a->Interstitial().Hide();
    EXPECT_TRUE(manager_.IsBannerShowing());  // back with the close

    // A lock hides the banner but does not end the wish for it, so the unlock brings it back
    // without another show request.
    manager_.LockAd(AdType::Banner, "shop");
    EXPECT_FALSE(manager_.IsBannerShowing());
    manager_.UnlockAd(AdType::Banner, "shop");
    EXPECT_TRUE(manager_.IsBannerShowing());

    // An explicit hide does end the wish, so the same lock and unlock must now leave the banner
    // hidden.
    manager_.TryHideAdByModule(AdType::Banner);
    EXPECT_FALSE(manager_.IsNeedShowBanner());
    manager_.LockAd(AdType::Banner, "shop");
    manager_.UnlockAd(AdType::Banner, "shop");
    EXPECT_FALSE(manager_.IsBannerShowing());  // not wanted any more

    // A banner shown before it has loaded opens with its load, once.
    banner.loaded = false;
    events_.clear();
    // The module reports its show at once, but nothing is loaded, so no Opened event may come yet.
    // An empty placement is accepted and returned as it is.
    manager_.TryShowAdByModule(AdType::Banner, "");
    EXPECT_EQ(manager_.GetPlacementForAdType(AdType::Banner), "");
    EXPECT_TRUE(events_.empty());
    // The first load raises the delayed Opened event; the second finds the banner already open and
    // must not raise another.
    banner.Load();
    banner.Load();
    EXPECT_EQ(events_, (Strings{"Opened Banner Success"}));
}

TEST_F(AdManagerTest, ValidateIntegrationAsksEveryAvailableService) {
    auto a = std::make_shared<FakeService>("A", true, false);
    // No service has been handed to the manager yet, so this call only logs. That is why the count
    // of validations is 1 after the second call, not 2.
    manager_.ValidateIntegration();
    EXPECT_EQ(LinesWith("Empty list of available advertising services!").size(), 1u);
    Start({a});
    manager_.ValidateIntegration();
    EXPECT_EQ(a->validations, 1);
    EXPECT_EQ(LinesWith("Start validating integration for A").size(), 1u);
}

TEST_F(AdManagerTest, TheControllersReportEveryModuleEventToTheAnalytics) {
    auto a = std::make_shared<FakeService>("A", true, false);
    Start({a});
    FakeInterstitial& module = a->Interstitial();
    // Load responses are reported even though no show was requested and the module is not ready.
    module.Respond(AdActionResultType::Success);
    module.Respond(AdActionResultType::Error);
    module.ready = true;
    manager_.TryShowAdByModule(AdType::Interstitial, "LevelEnd");
    module.Display(AdActionResultType::Success);
    // The fake has no helper for clicks and full watches, so the test raises these events on the
    // module directly.
    module.Invoke_OnAdClick(module.CreateAdActionParameters<AdActionParams>(AdActionResultType::Unknown));
    module.Invoke_OnAdFullyWatch(
        module.CreateAdActionParameters<AdActionParams>(AdActionResultType::Unknown));
    module.Hide();
    // One show request yields two SendAdNeeded entries, both with Unknown because the module was
    // ready. Only those carry a placement, as the fake creates the other events without one.
    EXPECT_EQ(
        writer_->Take(),
        (Strings{"SendAdLoaded Interstitial Success", "SendAdLoadFailed Interstitial Error",
                 "SendAdNeeded Interstitial Unknown LevelEnd", "SendAdNeeded Interstitial Unknown LevelEnd",
                 "SendAdShow Interstitial Success", "SendAdClicked Interstitial Unknown",
                 "SendAdFullyWatched Interstitial Unknown", "SendAdClosed Interstitial Success"}));
}

TEST(AdActionParamsTest, RevenueIsNeverNegativeAndTypesHaveNames) {
    AdActionParams p;
    // A negative revenue is replaced by zero, not rejected: -0.01 reads back as 0.0, while 0.25 is
    // kept unchanged.
    p.SetRevenue(-0.01);
    EXPECT_EQ(p.Revenue(), 0.0);
    p.SetRevenue(0.25);
    EXPECT_EQ(p.Revenue(), 0.25);
    // These names differ from the ToString texts used elsewhere in the tests, where the same types
    // read "Interstitial" or "Banner".
    const std::vector<std::pair<AdType, std::string>> names = {{AdType::RewardedVideo, "video"},
                                                               {AdType::Interstitial, "interstitial"},
                                                               {AdType::Banner, "banner"},
                                                               {AdType::None, "None"}};
    for (const auto& [type, name] : names) {
        p.SetAdType(type);
        EXPECT_EQ(p.AdTypeName(), name);
    }
    // A combination of types has no single name, so asking for one throws. None, by contrast, has
    // a name and passes above.
    p.SetAdType(AdType::Banner | AdType::Interstitial);
    EXPECT_THROW(p.AdTypeName(), std::out_of_range);
    // Setting the same key again must not add a second entry, so the count stays at 1.
    p.SetImpressionParameter("revenue", 1.5);
    p.SetImpressionParameter("revenue", 2.5);
    EXPECT_EQ(p.GetImpressionParameters().size(), 1u);
}

}  // namespace advertising_manager_test
