#pragma once
// The package's one entry point: the facade component and its start-up, the settings, the log functions, the
// consent and tracking services, the analytics and ad managers and the level reports.
//
// The settings asset is loaded on first use from "Ottaro/OttaroSDKSettings" and kept for the process (a copy
// the package may change, e.g. the dialog texts); while it is missing, Settings() answers none and every
// later call looks again. The logger is made on first use with the settings' release log level and kept. The
// analytics manager is made on first use of the facade's analytics members.

#include "clients/AppsFlyer.h"
#include "clients/EventParameters.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "ottaro/analytics/IAnalyticsManager.h"
#include "ottaro/core/data/AdType.h"
#include "ottaro/core/data/PrivacyPolicyTexts.h"
#include "ottaro/core/logging/ILogger.h"
#include "ottaro/core/settings/Settings.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace OttaroSDK {

namespace Module::Advertising {
class AdvertisingManager;
struct AdvertisingManagerSettings;
}  // namespace Module::Advertising
namespace Module::Core::Data::Advertising {
class IAdActionParams;
}
namespace Module::AppTrackingTransparency {
class IAttService;
}
namespace Module::Core {
class MainThreadDispatcher;
}
namespace Module::PrivacyPolicy {
class IPrivacyPolicyService;
}

// The package's facade: a scene component on the facade's game object (see CreateFacadeObject) that runs the
// package's start-up, and the static members that are the package's entry points.
//
// Start-up: when the component wakes it becomes the instance, adds the main-thread queue to its object and
// marks the object to survive scene loads (a second instance destroys itself). When its first frame begins
// (the first scene has loaded by then) it runs the modules' registration functions once, in their fixed order
// (see ModuleConfigurations), and then starts the start routine: consent dialog, tracking permission,
// analytics services, ad services, a wait for the end of the frame, IsInitialized and OnInitialized. A
// start-up that cannot go on (no settings asset, a consent dialog without its template, any error inside a
// step) writes one error line naming the cause and ends failed: OnInitialized is not raised.
class Ottaro : public engine::Component, private clients::IAppsFlyerConversionData {
public:
    using EventProperties = Module::Core::Data::Analytics::EventProperties;

    Ottaro();
    ~Ottaro() override;

    // --- start-up
    // The living facade component, or none before it has woken or once it is destroyed.
    static Ottaro* Instance();
    // True from the end of start-up on (set before OnInitialized is raised).
    static bool IsInitialized();
    // Raised once, without arguments, at the end of start-up; a handler added later is never called.
    static inline engine::Event<> OnInitialized;
    // True once start-up has ended in failure; InitializationError() names the cause.
    static bool IsInitializationFailed();
    static const std::string& InitializationError();

    // The consent and tracking services (set by their registration functions; none while switched off).
    static std::shared_ptr<Module::PrivacyPolicy::IPrivacyPolicyService> PrivacyPolicyService();
    static void PrivacyPolicyService(std::shared_ptr<Module::PrivacyPolicy::IPrivacyPolicyService> service);
    static std::shared_ptr<Module::AppTrackingTransparency::IAttService> AttService();
    static void AttService(std::shared_ptr<Module::AppTrackingTransparency::IAttService> service);
    // The consent service's privacy-policy link; the empty text without a consent service.
    static std::string GetPrivatePolicyLink();

    // The main-thread action queue on the facade's object (none before the facade has woken).
    static Module::Core::MainThreadDispatcher* MainThreadDispatcher();

    // The receiver of the AppsFlyer client's conversion-data answers (expires with the component).
    std::weak_ptr<clients::IAppsFlyerConversionData> ConversionDataReceiver();

    static constexpr std::string_view SDK_VERSION = "1.12.19";
    static constexpr std::string_view SettingsAssetName = "OttaroSDKSettings";

    // --- settings
    // "Ottaro/OttaroSDKSettings".
    static std::string SettingsPath();
    // The settings, or none while the asset is missing. A settings file that is not valid throws
    // engine::ResourceLoadError naming the file and the field.
    static OttaroSDK::Settings* Settings();
    // The settings; throws SettingsNotFoundError (naming the missing resource) when there are none.
    static OttaroSDK::Settings& RequiredSettings();
    // Reads the settings (throws without them) and answers false.
    static bool IsDebug();
    // Replaces the dialog texts in the settings; none throws NullReferenceException "Texts overrides object
    // is null!".
    static void SetPrivacyPolicyTexts(
        const std::optional<Module::Core::Data::PrivacyPolicy::PrivacyPolicyTexts>& texts);

    // --- logging
    // The settings' release log level (throws SettingsNotFoundError without settings).
    static Module::Core::Logging::LogLevel LogLevel();
    // True when LogLevel is Info: the outside clients then start with their own verbose logging.
    static bool IsExternalSdkInfoLogEnabled();
    static Module::Core::Logging::ILogger& Logger();
    static void LogInfo(std::string_view value, std::string_view colorHex = {});
    static void LogWarning(std::string_view value, std::string_view colorHex = {});
    static void LogError(std::string_view value, std::string_view colorHex = {});
    // "Send Event to <analyticsName>: <message>", then " with parameters: " and the pairs as "[key, value]"
    // joined by blanks when there are any; an Info line.
    static void LogEvent(std::string_view analyticsName, std::string_view message);
    static void LogEvent(std::string_view analyticsName, std::string_view message,
                         const EventProperties& properties);
    static void LogEvent(std::string_view analyticsName, std::string_view message,
                         const std::optional<clients::TextParameters>& properties);

    // --- console (the package's debug console shows LOG)
    // The console text: the messages given to LogMessage, each followed by a line break, of which the last
    // ConsoleLengthLimit bytes are kept (whole UTF-8 characters).
    static const std::string& LOG();
    // Empties the console text.
    static void CleanLog();
    // Appends a message to the console text and raises OnLogMessage with it. Nothing in the package feeds it.
    static void LogMessage(std::string_view message);
    static inline engine::Event<const std::string&> OnLogMessage;
    static constexpr std::size_t ConsoleLengthLimit = 5000;

    // --- analytics
    static Module::Analytics::IAnalyticsManager& AnalyticsManager();
    // The manager of the ad services (created on first use).
    static Module::Advertising::AdvertisingManager& AdvertisingManager();
    static void NotifyLevelStart(int level, const EventProperties& parameters = std::nullopt);
    static void NotifyLevelCompleted(int level, bool completed,
                                     const EventProperties& parameters = std::nullopt);

    // --- advertising
    using AdType = Module::Core::Data::Advertising::AdType;

    // Whether an ad of the type may be shown now at the placement (a rewarded video or interstitial also
    // needs internet reachability).
    static bool IsAdAvailable(AdType adType, const std::string& placement);
    static void ShowRewardVideo(const std::string& placement);
    static void ShowInterstitialVideo(const std::string& placement);
    // Asks for a banner: it is shown whenever it can be until HideBanner.
    static void DisplayBanner(const std::string& placement);
    static void HideBanner();
    // Locks the type for `reason` until unlocked with the same reason (as often as locked).
    static void LockAd(AdType adType, const std::string& reason);
    static void UnlockAd(AdType adType, const std::string& reason);
    static void ValidateIntegration();
    // Whether an interstitial or a rewarded video is on screen.
    static bool IsVideoAdsShowing();
    // The placements of the last show requests ("Unknown" before the first).
    static std::string RewardPlacement();
    static std::string InterstitialPlacement();
    static std::string BannerPlacement();

    // The results of the requests, by ad type: loaded, opened, closed (after a full view or skipped),
    // clicked, failed to show (refused requests included); and the reward of a rewarded video.
    static inline engine::Event<AdType> OnAdLoaded;
    static inline engine::Event<AdType> OnAdOpened;
    static inline engine::Event<AdType> OnAdClosed;
    static inline engine::Event<AdType> OnAdClicked;
    static inline engine::Event<AdType> OnAdShowFailed;
    static inline engine::Event<> OnRewardedVideoAdRewarded;

    // Subscribes the facade's ad handlers to the ad manager and starts it with `settings`.
    static void InitAdvertisingManager(const Module::Advertising::AdvertisingManagerSettings& settings);
    // Removes the facade's ad handlers from the ad manager (the manager and its services stay).
    static void DestroyAdvertising();

    // Forgets the cached settings, the logger, the managers, the services and the start-up state, removes
    // every OnInitialized handler and every ad event handler, empties the settings' service lists, so that
    // the next use starts from scratch (tests and tools; never called by the package).
    static void ResetStaticState();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Runs the modules' registration functions, once per process; false (after the error line) on failure.
    static bool ConfigureModules();
    // The start routine: consent, tracking, analytics, ads, end-of-frame wait, IsInitialized, OnInitialized.
    engine::Routine Initialize();
    static engine::Routine InitializeGDPR();
    static engine::Routine RequestAttAuthorization();
    engine::Routine InitAnalytics();
    engine::Routine InitAdvertising();
    static void AdvertisingManagerOnAdRespond(const Module::Core::Data::Advertising::IAdActionParams& params);
    static void AdvertisingManagerOnAdOpened(const Module::Core::Data::Advertising::IAdActionParams& params);
    static void AdvertisingManagerOnAdClosed(const Module::Core::Data::Advertising::IAdActionParams& params);
    static void AdvertisingManagerOnAdClicked(const Module::Core::Data::Advertising::IAdActionParams& params);
    static void AdvertisingManagerOnAdsFullyWatch(
        const Module::Core::Data::Advertising::IAdActionParams& params);
    // The tracking service's permission; false without a tracking service.
    static bool IsTrackingEnabled();
    // Ends start-up failed, with one error line naming the cause.
    static void FailInitialization(const std::string& reason);

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;

    bool isDuplicate_ = false;
};

// The name of the facade's game object.
inline constexpr std::string_view FacadeObjectName = "Ottaro";

// Creates the facade's game object "Ottaro" with its component in the current runtime (call it while building
// the first scene; the object survives scene loads), after registering the package's templates (the consent
// dialog "OttaroPrivacyPolicy" and the client objects "AppMetrica" and "GameAnalytics") that the runtime does
// not hold yet, unless told not to. While a facade lives, answers its object instead of making a second one.
engine::GameObject& CreateFacadeObject(bool registerPackageTemplates = true);

}  // namespace OttaroSDK
