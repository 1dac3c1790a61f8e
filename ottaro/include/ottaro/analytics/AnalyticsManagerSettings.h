/*
 * Holds the start-up choices as plain values: the constructor or the setters fill them in, and
 * readers get them through IAnalyticsManagerSettings, which offers a setter for the service list
 * only.
 */
#pragma once
// What the facade hands the analytics manager at start-up: the tracking permission, the legacy-event switch
// and the analytics services to start.

#include "ottaro/analytics/IAnalyticsManager.h"

namespace OttaroSDK::Module::Analytics {

class AnalyticsManagerSettings : public IAnalyticsManagerSettings {
public:
    AnalyticsManagerSettings() = default;
    // The list is taken by value and moved in, so passing an rvalue avoids copying the shared
    // pointers.
    AnalyticsManagerSettings(bool isTrackingEnabled, bool useLegacyEventSystem,
                             std::vector<std::shared_ptr<Core::Data::Analytics::IAnalytics>> services)
        : isTrackingEnabled_(isTrackingEnabled),
          useLegacyEventSystem_(useLegacyEventSystem),
          services_(std::move(services)) {}

    bool IsTrackingEnabled() const override { return isTrackingEnabled_; }
    void IsTrackingEnabled(bool value) noexcept { isTrackingEnabled_ = value; }
    bool UseLegacyEventSystem() const override { return useLegacyEventSystem_; }
    void UseLegacyEventSystem(bool value) noexcept { useLegacyEventSystem_ = value; }
    // Refers to the member itself: it is valid only while this object lives, and a later
    // replacement of the list shows through it.
    const std::vector<std::shared_ptr<Core::Data::Analytics::IAnalytics>>& AnalyticsServices()
        const override {
        return services_;
    }
    // Replaces the whole list; nothing is appended.
    void AnalyticsServices(
        std::vector<std::shared_ptr<Core::Data::Analytics::IAnalytics>> services) override {
        services_ = std::move(services);
    }

private:
    bool isTrackingEnabled_ = false;
    bool useLegacyEventSystem_ = false;
    std::vector<std::shared_ptr<Core::Data::Analytics::IAnalytics>> services_;
};

}  // namespace OttaroSDK::Module::Analytics
