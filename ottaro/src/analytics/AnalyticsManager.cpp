/*
 * Owns the ads and game analytics services, starts the configured analytics services and finds
 * them by type. Level reports go straight to the game service.
 */
#include "ottaro/analytics/AnalyticsManager.h"

#include "ottaro/Ottaro.h"
#include "ottaro/core/Exceptions.h"

namespace OttaroSDK::Module::Analytics {

using Core::Data::Analytics::IAnalytics;

AnalyticsManager::AnalyticsManager()
    : analyticsAdsService_(std::make_shared<Analytics::AnalyticsAdsService>()),
      analyticsGameService_(std::make_shared<Analytics::AnalyticsGameService>()) {}

void AnalyticsManager::Initialize(const IAnalyticsManagerSettings& settings) {
    // The game service gets its setting before the other services start.
    analyticsGameService_->Initialize(settings.UseLegacyEventSystem());
    const auto& list = settings.AnalyticsServices();
    // Initialization works on its own copy of the list, so a change to the settings' list
    // meanwhile does not disturb it.
    const std::vector<ServicePtr> services(list.begin(), list.end());
    Core::ServicesInitializer::Initialize(services, settings.IsTrackingEnabled());
}

void AnalyticsManager::NotifyLevelStart(int level, const EventProperties& data) {
    analyticsGameService_->NotifyLevelStart(level, data);
}

void AnalyticsManager::NotifyLevelCompleted(int level, bool completed, const EventProperties& data) {
    analyticsGameService_->NotifyLevelCompleted(level, completed, data);
}

// The key must match exactly: asking for a base class does not find a service stored under its
// derived type. Callers must handle the null result; typeName serves only the log message.
std::shared_ptr<IAnalytics> AnalyticsManager::GetServiceOfType(std::type_index type,
                                                               const std::string& typeName) const {
    const auto it = availableAnalyticServices_.find(type);
    if (it == availableAnalyticServices_.end()) {
        Ottaro::LogError("Service with type " + typeName + " is empty");
        return nullptr;
    }
    return it->second;
}

void AnalyticsManager::AvailableServicesOnCollectionChanged(
    const Core::ObservableCollection<ServicePtr>&, const Core::CollectionChange<ServicePtr>& change) {
    IndexByConcreteType(availableAnalyticServices_, change);
}

}  // namespace OttaroSDK::Module::Analytics
