#pragma once
// The consent's preference key: absent or 0 means not given, any other value given; accepting writes 1.

#include <string_view>

namespace OttaroSDK::Module::PrivacyPolicy {

struct PrivacyPolicyConstants {
    static constexpr std::string_view GdprKey = "OttaroGDPR";
};

}  // namespace OttaroSDK::Module::PrivacyPolicy
