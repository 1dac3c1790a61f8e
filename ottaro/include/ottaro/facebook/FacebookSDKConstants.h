#pragma once
// Labels of the Facebook settings.

#include <string_view>

namespace OttaroSDK::Module::GameAnalyticsSDK {

struct FacebookSDKConstants {
    static constexpr std::string_view FacebookIDInfo = "Facebook App ID";
    static constexpr std::string_view FacebookClientToken = "Facebook Client Token";
};

}  // namespace OttaroSDK::Module::GameAnalyticsSDK
