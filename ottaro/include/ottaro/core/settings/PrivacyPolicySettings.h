#pragma once
// The consent dialog's settings: its template (an engine template name; empty for none), the privacy-policy
// links and the dialog texts (none: the template keeps its own).

#include "ottaro/core/data/PrivacyPolicyTexts.h"

#include <optional>
#include <string>

namespace OttaroSDK {
class SettingsFile;
}

namespace OttaroSDK::Module::Core::ModuleSettings {

class PrivacyPolicySettings {
public:
    const std::string& PrivacyPolicyPrefab() const noexcept { return _privacyPolicyPrefab; }
    const std::string& IosPrivacyPolicyLink() const noexcept { return _iosPrivacyPolicyLink; }
    const std::string& AndroidPrivacyPolicyLink() const noexcept { return _androidPrivacyPolicyLink; }

    // Replaces the texts; none throws NullReferenceException "Texts overrides object is null!" and keeps
    // them.
    void SetPrivacyPolicyTexts(const std::optional<Data::PrivacyPolicy::PrivacyPolicyTexts>& texts);

    std::optional<Data::PrivacyPolicy::PrivacyPolicyTexts> PrivacyPolicyTexts;

private:
    friend class OttaroSDK::SettingsFile;

    std::string _privacyPolicyPrefab;
    std::string _iosPrivacyPolicyLink;
    std::string _androidPrivacyPolicyLink;
};

}  // namespace OttaroSDK::Module::Core::ModuleSettings
