/*
 * Replaces the privacy policy texts, throwing on an empty optional before the assignment so that
 * the stored texts stay unchanged.
 */
#include "ottaro/core/settings/PrivacyPolicySettings.h"

#include "ottaro/core/Exceptions.h"

namespace OttaroSDK::Module::Core::ModuleSettings {

void PrivacyPolicySettings::SetPrivacyPolicyTexts(
    const std::optional<Data::PrivacyPolicy::PrivacyPolicyTexts>& texts) {
    if (!texts)
        throw NullReferenceException("Texts overrides object is null!");
    PrivacyPolicyTexts = texts;
}

}  // namespace OttaroSDK::Module::Core::ModuleSettings
