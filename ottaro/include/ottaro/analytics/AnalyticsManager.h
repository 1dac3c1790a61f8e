#pragma once
// Starts the analytics services (through ServicesInitializer), indexes the started ones by their concrete
// type, and owns the ad-analytics and level fan-out services that the adapters plug their writers into.

#include "ottaro/analytics/AnalyticsAdsService.h"
#include "ottaro/analytics/AnalyticsGameService.h"
#include "ottaro/analytics/IAnalyticsManager.h"
#include "ottaro/core/ServicesInitializer.h"

#include <map>
#include <memory>
#include <typeindex>

namespace OttaroSDK::Module::Analytics {

class AnalyticsManager : public Core::ServicesInitializer, public IAnalyticsManager {
public:
    AnalyticsManager();

    bool IsInitialized() const override { return Core::ServicesInitializer::IsInitialized(); }
    std::shared_ptr<Core::Data::Analytics::IAnalyticsAdsService> AnalyticsAdsService() const override {
        return analyticsAdsService_;
    }
    std::shared_ptr<Core::Data::Analytics::IAnalyticsGameService> AnalyticsGameService() const override {
        return analyticsGameService_;
    }
    // Sets the fan-out's legacy switch, then starts the settings' services in list order of equal priorities.
    void Initialize(const IAnalyticsManagerSettings& settings) override;

    void NotifyLevelStart(int level, const EventProperties& data) override;
    void NotifyLevelCompleted(int level, bool completed, const EventProperties& data) override;

    using IAnalyticsManager::GetService;

protected:
    std::shared_ptr<Core::Data::Analytics::IAnalytics> GetServiceOfType(
        std::type_index type, const std::string& typeName) const override;
    void AvailableServicesOnCollectionChanged(const Core::ObservableCollection<ServicePtr>& sender,
                                              const Core::CollectionChange<ServicePtr>& change) override;

private:
    std::map<std::type_index, std::shared_ptr<Core::Data::Analytics::IAnalytics>> availableAnalyticServices_;
    std::shared_ptr<Analytics::AnalyticsAdsService> analyticsAdsService_;
    std::shared_ptr<Analytics::AnalyticsGameService> analyticsGameService_;
};

}  // namespace OttaroSDK::Module::Analytics
