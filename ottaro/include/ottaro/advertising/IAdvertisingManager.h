#pragma once
// The ad side of the package as the facade sees it: start-up of the ad services, availability, show and hide
// requests by ad type, locks, placements, the integration check and the ad events.

#include "engine/base/Event.h"
#include "ottaro/advertising/IAdvertisingService.h"
#include "ottaro/analytics/IAnalyticsAdsService.h"
#include "ottaro/core/IInitializable.h"
#include "ottaro/core/data/AdActionParams.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace OttaroSDK::Module::Advertising {

// What the ad manager starts with: the tracking flag, the ad services and the ad-analytics fan-out that the
// ad and mediation events go to (may be none: the events then go nowhere).
struct AdvertisingManagerSettings {
    bool IsTrackingEnabled = false;
    std::vector<std::shared_ptr<Core::Data::Advertising::IAdvertisingService>> AdServices;
    std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> AnalyticsAdsService;
};

class IAdvertisingManager : public Core::IInitializationResultNotifier {
public:
    using AdType = Core::Data::Advertising::AdType;
    using AdActionResultType = Core::Data::Advertising::AdActionResultType;
    using ResultCallback = std::function<void(AdActionResultType)>;
    using AdEvent = engine::Event<const Core::Data::Advertising::IAdActionParams&>;

    virtual AdEvent& OnAdRespond() = 0;
    virtual AdEvent& OnAdOpened() = 0;
    virtual AdEvent& OnAdClosed() = 0;
    virtual AdEvent& OnAdClicked() = 0;
    virtual AdEvent& OnAdsFullyWatch() = 0;

    virtual void Initialize(const AdvertisingManagerSettings& settings) = 0;
    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) = 0;
    virtual std::string GetPlacementForAdType(AdType adType) const = 0;
    virtual void TryShowAdByModule(AdType type, const std::string& adShowingPlacement,
                                   ResultCallback callback = nullptr) = 0;
    virtual void TryHideAdByModule(AdType type, ResultCallback callback = nullptr) = 0;
    virtual void LockAd(AdType adType, const std::string& reason) = 0;
    virtual void UnlockAd(AdType adType, const std::string& reason) = 0;
    virtual void ValidateIntegration() = 0;
    // The available service of exactly type T, or none.
    template <class T>
    std::shared_ptr<T> GetService() const {
        return std::dynamic_pointer_cast<T>(GetServiceOfType(typeid(T)));
    }
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual bool IsInitialized() const = 0;

protected:
    virtual std::shared_ptr<Core::Data::Advertising::IAdvertisingService> GetServiceOfType(
        std::type_index type) const = 0;
};

}  // namespace OttaroSDK::Module::Advertising
