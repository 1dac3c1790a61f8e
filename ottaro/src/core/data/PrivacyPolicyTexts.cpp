/*
 * Holds the texts of a privacy policy and checks them during construction, which succeeds only if
 * all four contain more than white space.
 */
#include "ottaro/core/data/PrivacyPolicyTexts.h"

#include "ottaro/core/Exceptions.h"
#include "ottaro/core/TextUtility.h"

namespace OttaroSDK::Module::Core::Data::PrivacyPolicy {

namespace {
// Runs inside the initializer list, so a blank text throws before the object exists; paramName
// tells the caller which one was wrong.
std::string Checked(std::string text, const char* paramName) {
    if (!PrivacyPolicyTexts::IsTextValid(text))
        throw ArgumentException("Invalid text!", paramName);
    return text;
}
}  // namespace

PrivacyPolicyTexts::PrivacyPolicyTexts(std::string header, std::string description, std::string link,
                                       std::string acceptButton)
    : header_(Checked(std::move(header), "header")),
      description_(Checked(std::move(description), "description")),
      link_(Checked(std::move(link), "link")),
      acceptButton_(Checked(std::move(acceptButton), "acceptButton")) {}

bool PrivacyPolicyTexts::IsTextValid(std::string_view text) noexcept {
    return !IsNullOrWhiteSpace(text);
}

}  // namespace OttaroSDK::Module::Core::Data::PrivacyPolicy
