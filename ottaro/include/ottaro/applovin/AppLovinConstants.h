#pragma once
// The AppLovin MAX adapter's constants: the keys of the impression parameters of its ad records.

#include <string_view>

namespace OttaroSDK::Module::AppLovin {

struct AppLovinConstants {
    struct ImpressionParameters {
        static constexpr std::string_view AdUnitId = "adUnitId";
        static constexpr std::string_view AdFormat = "adFormat";
        static constexpr std::string_view NetworkName = "networkName";
        static constexpr std::string_view Placement = "placement";
        static constexpr std::string_view Revenue = "revenue";
        static constexpr std::string_view CountryCode = "countryCode";
        static constexpr std::string_view NetworkPlacement = "networkPlacement";
    };
};

}  // namespace OttaroSDK::Module::AppLovin
