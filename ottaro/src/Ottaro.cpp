/*
 * Runs the SDK's start-up and gives the game one static entry point to its settings, logging,
 * analytics and ads. Awake claims the single instance, Start runs the modules' registration
 * functions, and the Initialize routine then takes consent, tracking authorization, analytics and
 * advertising strictly in that order. Settings, logger and both managers are created on first use
 * and kept in one shared FacadeState, which outlives the component until ResetStaticState empties
 * it. Results reported by the ad manager pass through the AdvertisingManagerOn... handlers, which
 * filter them and raise the facade's own events.
 */
#include "ottaro/Ottaro.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "ottaro/ModuleConfigurations.h"
#include "ottaro/PackageTemplates.h"
#include "ottaro/advertising/AdvertisingManager.h"
#include "ottaro/analytics/AnalyticsManager.h"
#include "ottaro/analytics/AnalyticsManagerSettings.h"
#include "ottaro/apptrackingtransparency/IAttService.h"
#include "ottaro/core/MainThreadDispatcher.h"
#include "ottaro/core/TimeSpanText.h"
#include "ottaro/core/data/OttaroConstants.h"
#include "ottaro/core/logging/Logger.h"
#include "ottaro/core/settings/SettingsFile.h"
#include "ottaro/privacypolicy/IPrivacyPolicyService.h"

#include <exception>
#include <memory>
#include <type_traits>

namespace OttaroSDK {

namespace {
using Module::Core::Logging::LogLevel;

// Shared by the static functions and the component. Destroying the component clears only the ad
// tokens and the two handles in here, so settings, managers, services and start-up results remain
// readable afterwards.
struct FacadeState {
    // Null until a load succeeds; a missing asset leaves it null, so the next access tries again.
    std::shared_ptr<OttaroSDK::Settings> settings;
    std::unique_ptr<Module::Core::Logging::Logger> logger;
    std::unique_ptr<Module::Analytics::AnalyticsManager> analyticsManager;
    std::unique_ptr<Module::Advertising::AdvertisingManager> advertisingManager;
    std::string eventText;                            // the shared text builder of LogEvent
    std::vector<engine::EventToken> adHandlerTokens;  // the facade's handlers on the ad manager

    // start-up
    engine::Handle<Ottaro> instance;
    engine::Handle<Module::Core::MainThreadDispatcher> mainThreadDispatcher;
    std::shared_ptr<Module::PrivacyPolicy::IPrivacyPolicyService> privacyPolicyService;
    std::shared_ptr<Module::AppTrackingTransparency::IAttService> attService;
    // Records that registration was attempted, not that it succeeded.
    bool modulesConfigured = false;
    bool isStartupStarted = false;
    bool isInitialized = false;
    // While start-up is still running, both this flag and isInitialized are false, so "not failed"
    // does not mean "ready".
    bool isInitializationFailed = false;
    std::string initializationError;
};

// The state is built on the first call, so code that runs during static initialization in another
// source file can already use it.
FacadeState& State() {
    static FacadeState state;
    return state;
}

// Appends one bracketed group per pair, separated by spaces. Keys "mode" and "map" with the values
// hard and ice give " with parameters: [mode, hard] [map, ice]". An empty set adds nothing, not
// even the heading.
template <class Pairs>
void AppendPairs(std::string& text, const Pairs& pairs) {
    if (pairs.empty())
        return;
    text += " with parameters: ";
    bool first = true;
    for (const auto& [key, value] : pairs) {
        if (!first)
            text += ' ';
        first = false;
        text += '[';
        text += key;
        text += ", ";
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            text += value;
        } else {
            text += value.ToString();
        }
        text += ']';
    }
}

// A null `pairs` means the event has no parameters and gives the same line as an empty set.
template <class Pairs>
void WriteEventLine(std::string_view analyticsName, std::string_view message, const Pairs* pairs) {
    std::string& text = State().eventText;
    text.clear();
    text += "Send Event to ";
    text += analyticsName;
    text += ": ";
    text += message;
    if (pairs)
        AppendPairs(text, *pairs);
    // The text is copied out and the shared builder emptied before logging. If the log call leads
    // back into LogEvent, the nested call can then use the builder without changing this line.
    const std::string line = text;
    text.clear();
    Ottaro::LogInfo(line);
}

// Writes a line through the package's logger; when there is no logger to be had (the settings asset is
// missing or broken) the line is written in the same form, unfiltered.
void WriteAnyway(LogLevel level, const std::string& text) {
    try {
        // Settings() answers null for a missing asset but lets other load errors through as
        // exceptions. Both ways end at the fallback logger below.
        if (Ottaro::Settings() != nullptr) {
            Ottaro::Logger().Log(level, text);
            return;
        }
    } catch (const std::exception&) {
        // falls through to the unfiltered line
    }
    // This logger is a temporary and is not stored in the state, so a later successful load still
    // creates the shared logger with the configured level.
    Module::Core::Logging::Logger(LogLevel::Info).Log(level, text);
}

std::string ElapsedSince(const engine::DateTime& start) {
    return Module::Core::FormatTimeSpan(engine::WallClock::Now() - start);
}
}  // namespace

// --- the component and its start-up

Ottaro::Ottaro() = default;
Ottaro::~Ottaro() = default;

// Null before the first Awake and again after that facade's OnDestroy or ResetStaticState, so
// callers have to test it.
Ottaro* Ottaro::Instance() {
    return State().instance.Get();
}

// Becomes true only at the end of the Initialize routine, after the advertising step and the
// end-of-frame wait.
bool Ottaro::IsInitialized() {
    return State().isInitialized;
}

// Once set, it stays set until ResetStaticState, because start-up is not tried again on its own.
bool Ottaro::IsInitializationFailed() {
    return State().isInitializationFailed;
}

const std::string& Ottaro::InitializationError() {
    return State().initializationError;
}

std::shared_ptr<Module::PrivacyPolicy::IPrivacyPolicyService> Ottaro::PrivacyPolicyService() {
    return State().privacyPolicyService;
}

// Has to be set before the start-up routine reaches its consent step; with no service stored, that
// step finishes at once.
void Ottaro::PrivacyPolicyService(std::shared_ptr<Module::PrivacyPolicy::IPrivacyPolicyService> service) {
    State().privacyPolicyService = std::move(service);
}

std::shared_ptr<Module::AppTrackingTransparency::IAttService> Ottaro::AttService() {
    return State().attService;
}

void Ottaro::AttService(std::shared_ptr<Module::AppTrackingTransparency::IAttService> service) {
    State().attService = std::move(service);
}

// Gives an empty string when no consent service is stored.
std::string Ottaro::GetPrivatePolicyLink() {
    const auto service = PrivacyPolicyService();
    return service ? service->PrivacyPolicyLink() : std::string();
}

Module::Core::MainThreadDispatcher* Ottaro::MainThreadDispatcher() {
    return State().mainThreadDispatcher.Get();
}

// The aliasing constructor makes a pointer to this component that shares the reference count of
// the lifetime token. Only a weak pointer leaves the function, so the receiver does not keep the
// component alive and finds the pointer expired once the token is gone. An already expired token
// gives an empty pointer.
std::weak_ptr<clients::IAppsFlyerConversionData> Ottaro::ConversionDataReceiver() {
    const std::shared_ptr<const void> alive = Lifetime().lock();
    if (!alive)
        return {};
    return std::shared_ptr<clients::IAppsFlyerConversionData>(
        alive, static_cast<clients::IAppsFlyerConversionData*>(this));
}

void Ottaro::Awake() {
    FacadeState& state = State();
    if (Ottaro* existing = state.instance.Get(); existing != nullptr && existing != this) {
        // Start-up must never run twice: the first facade stays, this one goes.
        isDuplicate_ = true;
        WriteAnyway(LogLevel::Warning, "A second Ottaro facade on \"" + gameObject().name() +
                                           "\" destroyed itself; the first one stays in charge");
        // The call names the component, not its game object. Start and OnDestroy test
        // isDuplicate_, so this facade neither runs start-up nor removes the first facade's ad
        // handlers on its way out.
        engine::Destroy(*this);
        return;
    }
    state.instance = this;
    state.mainThreadDispatcher = &gameObject().AddComponent<Module::Core::MainThreadDispatcher>();
    // Start-up runs as a routine of this component and may wait on the player for a long time, so
    // the object has to survive scene loads in between.
    engine::DontDestroyOnLoad(gameObject());
}

// The started flag lives in the shared state, not in the component. A facade created after the
// first one was destroyed therefore does not run start-up again until ResetStaticState. When
// registration fails, the routine is not started and the failure is already recorded.
void Ottaro::Start() {
    FacadeState& state = State();
    if (isDuplicate_ || state.isStartupStarted)
        return;
    state.isStartupStarted = true;
    if (!ConfigureModules())
        return;
    StartRoutine(Initialize());
}

void Ottaro::OnDestroy() {
    if (isDuplicate_)
        return;
    DestroyAdvertising();
    FacadeState& state = State();
    // The handles are cleared only by the facade they point to, since after ResetStaticState
    // another one may have taken its place.
    if (state.instance.Get() == this) {
        state.instance = nullptr;
        state.mainThreadDispatcher = nullptr;
    }
}

bool Ottaro::ConfigureModules() {
    FacadeState& state = State();
    if (state.modulesConfigured)
        return true;
    // Set before the work, so the registration functions are not run a second time even when one
    // of them throws.
    state.modulesConfigured = true;
    try {
        // Every registration function reads the settings: without them, say so once, before any of them runs.
        RequiredSettings();
    } catch (const std::exception& e) {
        FailInitialization(e.what());
        return false;
    }
    // The first exception ends the loop, and modules registered before it stay registered. If the
    // third entry throws "no key", the recorded error reads "AppMetricaAnalyticsConfiguration: no
    // key".
    for (const ModuleConfiguration& module : ModuleConfigurations()) {
        try {
            module.configure();
        } catch (const std::exception& e) {
            FailInitialization(std::string(module.name) + ": " + e.what());
            return false;
        }
    }
    return true;
}

// The state is written before the log line, so code reacting to that line already sees the
// failure. WriteAnyway is used because the reason may be the very settings the normal logger
// needs.
void Ottaro::FailInitialization(const std::string& reason) {
    FacadeState& state = State();
    state.isInitializationFailed = true;
    state.initializationError = reason;
    WriteAnyway(LogLevel::Error, "Ottaro SDK initialization failed: " + reason);
}

// clang 14 cannot build these two small coroutines with -fsanitize=function and coverage instrumentation
// together (the fuzz build): it gives their resume and destroy clones sections of their own, while the
// function-type check data in front of each clone stays a 32-bit offset to the original function, which the
// assembler cannot express across sections ("Cannot represent a difference across sections").
#if defined(__clang__)
#define VEXMOOR_NO_SANITIZE_FUNCTION __attribute__((no_sanitize("function")))
#else
#define VEXMOOR_NO_SANITIZE_FUNCTION
#endif

// Each co_await holds the routine until that step has finished. t0 stays fixed for the total while
// t1 restarts for each step: steps of 2, 1, 3 and 4 seconds log those figures, then a total
// slightly above 10. The first figure includes the time the player spends on the consent dialog.
engine::Routine Ottaro::Initialize() {
    const engine::DateTime t0 = engine::WallClock::Now();
    engine::DateTime t1 = t0;
    bool failed = false;
    std::string failure;
    try {
        co_await InitializeGDPR();
        t1 = engine::WallClock::Now();
        LogInfo("GDPR initialization time " + ElapsedSince(t0));
        co_await RequestAttAuthorization();
        LogInfo("ATT initialization time " + ElapsedSince(t1));
        t1 = engine::WallClock::Now();
        // Comes after the authorization step because it reads the tracking answer, and before
        // advertising because that step asks the analytics manager for its ads service.
        co_await InitAnalytics();
        LogInfo("Analytics initialization time " + ElapsedSince(t1));
        t1 = engine::WallClock::Now();
        co_await InitAdvertising();
        LogInfo("Advertising initialization time " + ElapsedSince(t1));
        co_await engine::WaitForEndOfFrame();
        LogInfo("Ottaro SDK initialization time " + ElapsedSince(t0));
    } catch (const std::exception& e) {
        // The text is copied because e.what() belongs to the exception, which may be gone once the
        // handler ends; the failure is reported after the try block.
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = "unknown error";
    }
    if (failed) {
        FailInitialization(failure);
        co_return;
    }
    // Set before the event is raised, so listeners that query IsInitialized() get true. The raise
    // lies outside the try block, so an exception from a listener is not recorded as a failed
    // initialization.
    State().isInitialized = true;
    if (OnInitialized.HasListeners())
        OnInitialized.Raise();
}

// The local shared pointer lives in the routine's frame, so the service stays alive while its own
// routine is awaited, even if the facade's pointer is replaced or reset meanwhile.
VEXMOOR_NO_SANITIZE_FUNCTION engine::Routine Ottaro::InitializeGDPR() {
    if (const auto service = PrivacyPolicyService())
        co_await service->InitializeGDPR();
}

// Without a service the step ends at once, and IsTrackingEnabled() then answers false.
VEXMOOR_NO_SANITIZE_FUNCTION engine::Routine Ottaro::RequestAttAuthorization() {
    if (const auto service = AttService())
        co_await service->RequestAttAuthorization();
}

// Both manager set-ups read this after the authorization step; an earlier call would ask the
// service before its request has run.
bool Ottaro::IsTrackingEnabled() {
    const auto service = AttService();
    return service ? service->IsTrackingEnabled() : false;
}

engine::Routine Ottaro::InitAnalytics() {
    LogInfo("Analytics Initialization");
    const bool useLegacyEventSystem = RequiredSettings().AnalyticsSettings().UseLegacyEventSystem();
    LogInfo(std::string("Use Legacy Event System: ") + (useLegacyEventSystem ? "True" : "False"));
    // The list of active services is taken as it stands here, after all registration functions
    // have run.
    const Module::Analytics::AnalyticsManagerSettings settings(
        IsTrackingEnabled(), useLegacyEventSystem,
        Module::Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService());
    AnalyticsManager().Initialize(settings);
    // The routine stays here, with neither result flag set, until the manager reports ready. The
    // lambda captures nothing and looks the manager up again for each test.
    co_await engine::WaitUntil([] { return AnalyticsManager().IsInitialized(); });
}

engine::Routine Ottaro::InitAdvertising() {
    LogInfo("Advertising Initialization");
    Module::Advertising::AdvertisingManagerSettings settings;
    settings.IsTrackingEnabled = IsTrackingEnabled();
    settings.AdServices = Module::Core::ModuleSettings::AdvertisingSettings::ActiveAdvertisingService();
    // Available only from the analytics manager, which is why this step follows InitAnalytics.
    settings.AnalyticsAdsService = AnalyticsManager().AnalyticsAdsService();
    InitAdvertisingManager(settings);
    co_await engine::WaitUntil([] { return AdvertisingManager().IsInitialized(); });
}

void Ottaro::InitAdvertisingManager(const Module::Advertising::AdvertisingManagerSettings& settings) {
    // Creates the manager when there is none yet. The DestroyAdvertising call below removes the
    // facade's old handlers but keeps this object, so the reference stays valid.
    Module::Advertising::AdvertisingManager& manager = AdvertisingManager();
    DestroyAdvertising();  // the handlers are subscribed once
    std::vector<engine::EventToken>& tokens = State().adHandlerTokens;
    // The handlers are attached before Initialize, so events the manager raises while initializing
    // already reach the game.
    tokens.push_back(manager.OnAdRespond().Add(&AdvertisingManagerOnAdRespond));
    tokens.push_back(manager.OnAdOpened().Add(&AdvertisingManagerOnAdOpened));
    tokens.push_back(manager.OnAdClosed().Add(&AdvertisingManagerOnAdClosed));
    tokens.push_back(manager.OnAdClicked().Add(&AdvertisingManagerOnAdClicked));
    tokens.push_back(manager.OnAdsFullyWatch().Add(&AdvertisingManagerOnAdsFullyWatch));
    manager.Initialize(settings);
}

// Only unsubscribes the facade; the manager stays in the state and can be initialized again.
void Ottaro::DestroyAdvertising() {
    FacadeState& state = State();
    if (!state.advertisingManager) {
        state.adHandlerTokens.clear();
        return;
    }
    // Uses the stored pointer rather than AdvertisingManager(), which would create a manager just
    // to remove handlers from it.
    Module::Advertising::AdvertisingManager& manager = *state.advertisingManager;
    // The chain stops at the first event whose Remove answers true. A token from OnAdClosed is
    // offered to OnAdRespond, OnAdOpened and OnAdClosed, and the last two are not asked.
    for (const engine::EventToken token : state.adHandlerTokens) {
        // Each token belongs to one of the five events; the others do not know it.
        manager.OnAdRespond().Remove(token) || manager.OnAdOpened().Remove(token) ||
            manager.OnAdClosed().Remove(token) || manager.OnAdClicked().Remove(token) ||
            manager.OnAdsFullyWatch().Remove(token);
    }
    state.adHandlerTokens.clear();
}

namespace {
using Module::Core::Data::Advertising::AdActionResultType;

void RaiseAdEvent(engine::Event<Ottaro::AdType>& event, Ottaro::AdType type) {
    if (event.HasListeners())
        event.Raise(type);
}
}  // namespace

// A response with any other result raises no public event, so the game hears only of successful
// loads.
void Ottaro::AdvertisingManagerOnAdRespond(const Module::Core::Data::Advertising::IAdActionParams& params) {
    if (params.ActionResultType() == AdActionResultType::Success)
        RaiseAdEvent(OnAdLoaded, params.AdType());
}

// Any result other than Success, Skip included, counts as a failed show.
void Ottaro::AdvertisingManagerOnAdOpened(const Module::Core::Data::Advertising::IAdActionParams& params) {
    RaiseAdEvent(params.ActionResultType() == AdActionResultType::Success ? OnAdOpened : OnAdShowFailed,
                 params.AdType());
}

// Listeners receive just the ad type, so they cannot tell a skipped ad from a finished one here;
// the reward has its own event below.
void Ottaro::AdvertisingManagerOnAdClosed(const Module::Core::Data::Advertising::IAdActionParams& params) {
    if (params.ActionResultType() == AdActionResultType::Success ||
        params.ActionResultType() == AdActionResultType::Skip)
        RaiseAdEvent(OnAdClosed, params.AdType());
}

void Ottaro::AdvertisingManagerOnAdClicked(const Module::Core::Data::Advertising::IAdActionParams& params) {
    RaiseAdEvent(OnAdClicked, params.AdType());
}

// An ad of another type that was watched to the end raises nothing.
void Ottaro::AdvertisingManagerOnAdsFullyWatch(
    const Module::Core::Data::Advertising::IAdActionParams& params) {
    if (params.AdType() == AdType::RewardedVideo && OnRewardedVideoAdRewarded.HasListeners())
        OnRewardedVideoAdRewarded.Raise();
}

// Like the other ad calls here, this creates the manager on demand, so it can be called before
// start-up has finished.
bool Ottaro::IsAdAvailable(AdType adType, const std::string& placement) {
    return AdvertisingManager().IsAdTypeAvailable(adType, placement);
}

// Returns no result. When the manager reports the opening, AdvertisingManagerOnAdOpened turns it
// into OnAdOpened or OnAdShowFailed.
void Ottaro::ShowRewardVideo(const std::string& placement) {
    AdvertisingManager().TryShowAdByModule(AdType::RewardedVideo, placement);
}

void Ottaro::ShowInterstitialVideo(const std::string& placement) {
    AdvertisingManager().TryShowAdByModule(AdType::Interstitial, placement);
}

void Ottaro::DisplayBanner(const std::string& placement) {
    AdvertisingManager().TryShowAdByModule(AdType::Banner, placement);
}

void Ottaro::HideBanner() {
    AdvertisingManager().TryHideAdByModule(AdType::Banner);
}

void Ottaro::LockAd(AdType adType, const std::string& reason) {
    AdvertisingManager().LockAd(adType, reason);
}

void Ottaro::UnlockAd(AdType adType, const std::string& reason) {
    AdvertisingManager().UnlockAd(adType, reason);
}

void Ottaro::ValidateIntegration() {
    AdvertisingManager().ValidateIntegration();
}

bool Ottaro::IsVideoAdsShowing() {
    return AdvertisingManager().IsFullScreenAdShowing();
}

std::string Ottaro::RewardPlacement() {
    return AdvertisingManager().GetPlacementForAdType(AdType::RewardedVideo);
}

std::string Ottaro::InterstitialPlacement() {
    return AdvertisingManager().GetPlacementForAdType(AdType::Interstitial);
}

std::string Ottaro::BannerPlacement() {
    return AdvertisingManager().GetPlacementForAdType(AdType::Banner);
}

// The data is only logged here; nothing is stored or passed on.
void Ottaro::OnConversionDataSuccess(const std::string& conversionData) {
    LogInfo("AppsFlyer conversion data: " + conversionData);
}

void Ottaro::OnConversionDataFail(const std::string& error) {
    LogWarning("AppsFlyer conversion data failed: " + error);
}

// Reuses the existing facade's object only when it belongs to the current runtime. Templates are
// registered before that test, so asking for them takes effect even when a facade already exists.
engine::GameObject& CreateFacadeObject(bool registerPackageTemplates) {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (registerPackageTemplates)
        RegisterPackageTemplates(runtime);
    if (Ottaro* existing = Ottaro::Instance(); existing != nullptr && &existing->runtime() == &runtime)
        return existing->gameObject();
    engine::GameObject& object = engine::GameObject::Create(std::string(FacadeObjectName));
    object.AddComponent<Ottaro>();
    return object;
}

std::string Ottaro::SettingsPath() {
    return std::string(Module::Core::Data::OttaroConstants::ResourcesFolder) + "/" +
           std::string(SettingsAssetName);
}

// Null means the asset was not found; other load errors pass to the caller. The state owns the
// object, so the pointer must not be kept beyond ResetStaticState.
OttaroSDK::Settings* Ottaro::Settings() {
    FacadeState& state = State();
    if (!state.settings) {
        try {
            state.settings = SettingsFile::Load(SettingsPath());
        } catch (const SettingsNotFoundError&) {
            return nullptr;
        }
    }
    return state.settings.get();
}

// For callers that cannot go on without settings: turns the null answer into an exception naming
// the path and the resources root.
OttaroSDK::Settings& Ottaro::RequiredSettings() {
    if (OttaroSDK::Settings* settings = Settings())
        return *settings;
    throw SettingsNotFoundError(SettingsPath(), engine::Resources::Root().string());
}

bool Ottaro::IsDebug() {
    return RequiredSettings().IsDebug();
}

void Ottaro::SetPrivacyPolicyTexts(
    const std::optional<Module::Core::Data::PrivacyPolicy::PrivacyPolicyTexts>& texts) {
    RequiredSettings().PrivacyPolicySettings().SetPrivacyPolicyTexts(texts);
}

// The same level applies whatever IsDebug() answers.
LogLevel Ottaro::LogLevel() {
    return RequiredSettings().LoggingSettings().ReleaseBuildLogLevel();
}

// Relies on the numeric order of LogLevel: the answer is true only for levels numbered below
// Warning, so renumbering the enum changes it.
bool Ottaro::IsExternalSdkInfoLogEnabled() {
    return static_cast<int>(LogLevel()) < static_cast<int>(LogLevel::Warning);
}

// The level is read once, when the logger is created, and a later change in the settings has no
// effect until ResetStaticState. The first call throws when the settings are missing, and the next
// call then tries again.
Module::Core::Logging::ILogger& Ottaro::Logger() {
    FacadeState& state = State();
    if (!state.logger)
        state.logger = std::make_unique<Module::Core::Logging::Logger>(LogLevel());
    return *state.logger;
}

void Ottaro::LogInfo(std::string_view value, std::string_view colorHex) {
    Logger().LogInfo(value, colorHex);
}

void Ottaro::LogWarning(std::string_view value, std::string_view colorHex) {
    Logger().LogWarning(value, colorHex);
}

void Ottaro::LogError(std::string_view value, std::string_view colorHex) {
    Logger().LogError(value, colorHex);
}

void Ottaro::LogEvent(std::string_view analyticsName, std::string_view message) {
    // The template argument is spelled out because a null pointer gives the compiler nothing to
    // deduce it from.
    WriteEventLine<clients::EventParameters>(analyticsName, message, nullptr);
}

void Ottaro::LogEvent(std::string_view analyticsName, std::string_view message,
                      const EventProperties& properties) {
    // Turns the optional into a pointer without copying the parameters; an absent value becomes
    // null.
    WriteEventLine(analyticsName, message, properties ? &*properties : nullptr);
}

void Ottaro::LogEvent(std::string_view analyticsName, std::string_view message,
                      const std::optional<clients::TextParameters>& properties) {
    if (!properties) {
        LogEvent(analyticsName, message);
        return;
    }
    // Text parameters are converted so that both overloads share one formatting path. An absent
    // set was handled above and stays absent.
    clients::EventParameters converted;
    for (const auto& [key, value] : *properties)
        converted.Add(key, clients::EventValue(value));
    LogEvent(analyticsName, message, EventProperties(std::move(converted)));
}

// Created on first use, so the reference can be taken before start-up; it is valid until
// ResetStaticState.
Module::Analytics::IAnalyticsManager& Ottaro::AnalyticsManager() {
    FacadeState& state = State();
    if (!state.analyticsManager)
        state.analyticsManager = std::make_unique<Module::Analytics::AnalyticsManager>();
    return *state.analyticsManager;
}

void Ottaro::NotifyLevelStart(int level, const EventProperties& parameters) {
    AnalyticsManager().NotifyLevelStart(level, parameters);
}

void Ottaro::NotifyLevelCompleted(int level, bool completed, const EventProperties& parameters) {
    AnalyticsManager().NotifyLevelCompleted(level, completed, parameters);
}

Module::Advertising::AdvertisingManager& Ottaro::AdvertisingManager() {
    FacadeState& state = State();
    if (!state.advertisingManager)
        state.advertisingManager = std::make_unique<Module::Advertising::AdvertisingManager>();
    return *state.advertisingManager;
}

// Brings the facade back to its state before start-up so that it can run again. Existing
// components are not destroyed, only forgotten. References to the managers, logger or settings
// obtained earlier must not be used afterwards.
void Ottaro::ResetStaticState() {
    FacadeState& state = State();
    // The tokens are dropped without unsubscribing, since the manager that holds those events is
    // released just below.
    state.adHandlerTokens.clear();
    state.analyticsManager.reset();
    state.advertisingManager.reset();
    state.logger.reset();
    state.settings.reset();
    state.eventText.clear();
    state.instance = nullptr;
    state.mainThreadDispatcher = nullptr;
    state.privacyPolicyService.reset();
    state.attService.reset();
    state.modulesConfigured = false;
    state.isStartupStarted = false;
    state.isInitialized = false;
    state.isInitializationFailed = false;
    state.initializationError.clear();
    // Listeners are removed as well, so the game has to subscribe again before the next start-up.
    OnInitialized.Clear();
    CleanLog();
    OnLogMessage.Clear();
    OnAdLoaded.Clear();
    OnAdOpened.Clear();
    OnAdClosed.Clear();
    OnAdClicked.Clear();
    OnAdShowFailed.Clear();
    OnRewardedVideoAdRewarded.Clear();
    // Cleared together with modulesConfigured: the registration functions run again at the next
    // start-up, and entries left from the previous run would still be handed to the managers.
    Module::Core::ModuleSettings::AnalyticsSettings::ActiveAnalyticsService().clear();
    Module::Core::ModuleSettings::AdvertisingSettings::ActiveAdvertisingService().clear();
}

}  // namespace OttaroSDK
