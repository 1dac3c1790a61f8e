#pragma once
// The analytics side of the package as the facade sees it: start-up of the analytics services, the ad and
// level fan-outs they plug into, lookup of a started service by type, and the level reports.

#include "ottaro/analytics/IAnalyticsAdsService.h"
#include "ottaro/core/TypeName.h"
#include "ottaro/core/data/IAnalyticsGame.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace OttaroSDK::Module::Analytics {

class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;

    virtual bool IsTrackingEnabled() const = 0;
    virtual bool UseLegacyEventSystem() const = 0;
    virtual const std::vector<std::shared_ptr<Core::Data::Analytics::IAnalytics>>& AnalyticsServices()
        const = 0;
    virtual void AnalyticsServices(
        std::vector<std::shared_ptr<Core::Data::Analytics::IAnalytics>> services) = 0;
};

class IAnalyticsManager {
public:
    using EventProperties = Core::Data::Analytics::EventProperties;

    virtual ~IAnalyticsManager() = default;

    virtual bool IsInitialized() const = 0;
    virtual std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> AnalyticsAdsService() const = 0;
    virtual std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> AnalyticsGameService() const = 0;
    virtual void Initialize(const IAnalyticsManagerSettings& settings) = 0;

    // The started service of exactly type T; none (after an error line) when no service of that type started.
    template <class T>
    std::shared_ptr<T> GetService() const {
        return std::dynamic_pointer_cast<T>(GetServiceOfType(typeid(T), Core::FullTypeName<T>()));
    }

    virtual void NotifyLevelStart(int level, const EventProperties& data) = 0;
    virtual void NotifyLevelCompleted(int level, bool completed, const EventProperties& data) = 0;

protected:
    virtual std::shared_ptr<Core::Data::Analytics::IAnalytics> GetServiceOfType(
        std::type_index type, const std::string& typeName) const = 0;
};

}  // namespace OttaroSDK::Module::Analytics
