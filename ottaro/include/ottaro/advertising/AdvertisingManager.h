#pragma once
// The advertising core: starts the ad services (through ServicesInitializer), decides whether an ad of a type
// may be shown (reachability, a full-screen ad on screen, locks, then the type's controller) and routes show
// and hide requests to the three per-type controllers, whose events it passes on.
//
// A banner is shown while one is wanted (from a banner show request until a banner hide request), no lock
// holds and no full-screen ad is on screen; full-screen shows and locks take it down, closes, unlocks and
// banner loads put it back.
//
// A show request refused before any module is asked (no internet, nothing available, locked) answers its
// callback and raises OnAdOpened with the refusal for its type, so that a caller waiting for the ad hears of
// it. A request's callback is answered at most once.
//
// Main thread only.

#include "ottaro/advertising/BannerController.h"
#include "ottaro/advertising/FullScreenControllers.h"
#include "ottaro/advertising/IAdvertisingManager.h"
#include "ottaro/core/ServicesInitializer.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace OttaroSDK::Module::Advertising {

class AdvertisingManager : public Core::ServicesInitializer, public IAdvertisingManager {
public:
    AdvertisingManager();

    AdEvent& OnAdRespond() override { return onAdRespond_; }
    AdEvent& OnAdTryShow() { return onAdTryShow_; }
    AdEvent& OnAdOpened() override { return onAdOpened_; }
    AdEvent& OnAdClosed() override { return onAdClosed_; }
    AdEvent& OnAdClicked() override { return onAdClicked_; }
    AdEvent& OnAdsFullyWatch() override { return onAdsFullyWatch_; }
    engine::Event<Core::InitializationStatus>& OnInitialized() override {
        return Core::ServicesInitializer::OnInitialized();
    }

    // Hands the controllers the services that run on this platform, reports each mediation's start to the
    // analytics and starts the services (lowest priority first).
    void Initialize(const AdvertisingManagerSettings& settings) override;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    std::string GetPlacementForAdType(AdType adType) const override;
    void TryShowAdByModule(AdType type, const std::string& adShowingPlacement,
                           ResultCallback callback = nullptr) override;
    void TryHideAdByModule(AdType type, ResultCallback callback = nullptr) override;
    // Only the three single types; any other throws ArgumentOutOfRangeException and changes nothing.
    void LockAd(AdType adType, const std::string& reason) override;
    void UnlockAd(AdType adType, const std::string& reason) override;
    void ValidateIntegration() override;
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const { return _bannerController.IsShowing(); }
    bool IsInitialized() const override { return Core::ServicesInitializer::IsInitialized(); }

    // Whether a banner is wanted; whether the type has a lock.
    bool IsNeedShowBanner() const noexcept { return _isNeedShowBanner; }
    bool IsLocked(AdType adType) const;

    const InterstitialController& Interstitials() const noexcept { return _interstitialController; }
    const RewardedVideoController& RewardedVideos() const noexcept { return _rewardedVideoController; }
    const BannerController& Banners() const noexcept { return _bannerController; }

    using IAdvertisingManager::GetService;

protected:
    std::shared_ptr<Core::Data::Advertising::IAdvertisingService> GetServiceOfType(
        std::type_index type) const override;
    void AvailableServicesOnCollectionChanged(const Core::ObservableCollection<ServicePtr>& sender,
                                              const Core::CollectionChange<ServicePtr>& change) override;

private:
    bool IsRewardedVideoAvailable(const std::string& placement);
    bool IsInterstitialAvailable(const std::string& placement);
    bool IsBannerAvailable();
    void ShowAdByModule(AdType type, const std::string& placement, const ResultCallback& callback);
    void UpdateBannerVisibility(const std::string& placement, const ResultCallback& callback);
    void Refuse(AdType type, const std::string& placement, AdActionResultType result,
                const ResultCallback& callback);
    void OnAdServiceInitialized(Core::IInitializable& service, Core::InitializationStatus status);
    std::vector<std::string>& ReasonsOf(AdType adType);

    template <class Controller>
    void SubscribeController(Controller& controller);
    void ControllerOnAdRespond(const IAdActionParams& params);
    void ControllerOnAdClosed(const IAdActionParams& params);

    AdEvent onAdRespond_;
    AdEvent onAdTryShow_;
    AdEvent onAdOpened_;
    AdEvent onAdClosed_;
    AdEvent onAdClicked_;
    AdEvent onAdsFullyWatch_;
    BannerController _bannerController;
    InterstitialController _interstitialController;
    RewardedVideoController _rewardedVideoController;
    std::map<std::type_index, std::shared_ptr<Core::Data::Advertising::IAdvertisingService>>
        _availableAdvertisingServices;
    bool _isNeedShowBanner = false;
    std::map<AdType, std::vector<std::string>> _lockAdReasons;
    std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> _analyticsAdsService;
    std::map<const Core::IInitializable*, engine::EventToken> serviceTokens_;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace OttaroSDK::Module::Advertising
