#pragma once
// The analytics service switches, and the list of analytics services that the registration functions fill and
// the facade's analytics start-up hands to the analytics manager.

#include "engine/base/Event.h"

#include <memory>
#include <vector>

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core::Data::Analytics {
class IAnalytics;
}

namespace OttaroSDK::Module::Core::ModuleSettings {

class AnalyticsSettings {
public:
    bool UseLegacyEventSystem() const noexcept { return _useLegacyEventSystem; }
    void UseLegacyEventSystem(bool value) noexcept { _useLegacyEventSystem = value; }

    bool IsFacebookEnabled() const noexcept { return _isFacebookEnabled; }
    void IsFacebookEnabled(bool value);
    bool IsGameAnalyticsEnabled() const noexcept { return _isGameAnalyticsEnabled; }
    void IsGameAnalyticsEnabled(bool value);
    bool IsAppMetricaEnabled() const noexcept { return _isAppMetricaEnabled; }
    void IsAppMetricaEnabled(bool value);
    bool IsAppsFlyerEnabled() const noexcept { return _isAppsFlyerEnabled; }
    void IsAppsFlyerEnabled(bool value);
    bool IsFirebaseEnabled() const noexcept { return _isFirebaseEnabled; }
    void IsFirebaseEnabled(bool value);
    bool IsQuorvanEnabled() const noexcept { return _isQuorvanEnabled; }
    void IsQuorvanEnabled(bool value);

    // True when any of the six service switches is on.
    bool IsAnyAnalyticsEnabled() const noexcept;

    static inline engine::Event<bool> OnFacebookAnalyticsAvailabilityValueChange;
    static inline engine::Event<bool> OnGameAnalyticsAvailabilityValueChange;
    static inline engine::Event<bool> OnAppMetricaAvailabilityValueChange;
    static inline engine::Event<bool> OnAppsFlyerAvailabilityValueChange;
    static inline engine::Event<bool> OnFirebaseAvailabilityValueChange;
    static inline engine::Event<bool> OnQuorvanAvailabilityValueChange;

    // The active analytics services, in registration order (process-wide).
    static std::vector<std::shared_ptr<Data::Analytics::IAnalytics>>& ActiveAnalyticsService();

private:
    friend class OttaroSDK::SettingsFile;

    bool _useLegacyEventSystem = false;
    bool _isFacebookEnabled = false;
    bool _isGameAnalyticsEnabled = false;
    bool _isAppMetricaEnabled = false;
    bool _isAppsFlyerEnabled = false;
    bool _isFirebaseEnabled = false;
    bool _isQuorvanEnabled = false;
};

}  // namespace OttaroSDK::Module::Core::ModuleSettings
