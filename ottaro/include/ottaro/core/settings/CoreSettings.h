/*
 * Stores four on/off switches, each with a getter, a setter overload of the same name and a
 * matching change event that carries a bool.
 */
#pragma once
// The package's module switches.

#include "engine/base/Event.h"

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core {

class CoreSettings {
public:
    bool IsPrivacyPolicyEnabled() const noexcept { return _isPrivacyPolicyEnabled; }
    void IsPrivacyPolicyEnabled(bool value);
    bool IsAttEnabled() const noexcept { return _isAttEnabled; }
    void IsAttEnabled(bool value);
    bool IsAnalyticsEnabled() const noexcept { return _isAnalyticsEnabled; }
    void IsAnalyticsEnabled(bool value);
    bool IsAdvertisingEnabled() const noexcept { return _isAdvertisingEnabled; }
    void IsAdvertisingEnabled(bool value);

    // The events are static, so listeners are shared by all CoreSettings objects and the bool does
    // not tell which object changed.
    static inline engine::Event<bool> OnPrivacyPolicyAvailabilityStatusChanged;
    static inline engine::Event<bool> OnAttAvailabilityStatusChanged;
    static inline engine::Event<bool> OnAnalyticsModuleAvailabilityStatusChanged;
    static inline engine::Event<bool> OnAdvertisingModuleAvailabilityStatusChanged;

private:
    friend class OttaroSDK::SettingsFile;

    // Modules start switched on, whereas the single services in AnalyticsSettings and
    // AdvertisingSettings start off.
    bool _isPrivacyPolicyEnabled = true;
    bool _isAttEnabled = true;
    bool _isAnalyticsEnabled = true;
    bool _isAdvertisingEnabled = true;
};

}  // namespace OttaroSDK::Module::Core
