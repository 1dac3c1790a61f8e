#pragma once
// The consent dialog's four texts. Each must be a non-blank text.

#include <string>
#include <string_view>

namespace OttaroSDK::Module::Core::Data::PrivacyPolicy {

class PrivacyPolicyTexts {
public:
    // Checks the texts in order (header, description, link, acceptButton) and throws ArgumentException
    // "Invalid text!" naming the first blank one.
    PrivacyPolicyTexts(std::string header, std::string description, std::string link,
                       std::string acceptButton);

    const std::string& Header() const noexcept { return header_; }
    const std::string& Description() const noexcept { return description_; }
    const std::string& Link() const noexcept { return link_; }
    const std::string& AcceptButton() const noexcept { return acceptButton_; }

    // Whether `text` is neither empty nor only white space.
    static bool IsTextValid(std::string_view text) noexcept;

    friend bool operator==(const PrivacyPolicyTexts&, const PrivacyPolicyTexts&) = default;

private:
    std::string header_;
    std::string description_;
    std::string link_;
    std::string acceptButton_;
};

}  // namespace OttaroSDK::Module::Core::Data::PrivacyPolicy
