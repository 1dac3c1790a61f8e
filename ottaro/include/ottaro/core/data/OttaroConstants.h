#pragma once
// Fixed names of the package: its resource folder and the mediation services' names.

#include <string_view>

namespace OttaroSDK::Module::Core::Data {

struct OttaroConstants {
    static constexpr std::string_view ResourcesFolder = "Ottaro";
    static constexpr std::string_view ResourcesPath = "Resources/Ottaro";
    static constexpr std::string_view IronSourceServiceName = "IronSource";
    static constexpr std::string_view AppLovinServiceName = "AppLovin";
    static constexpr std::string_view EditorServiceName = "Editor";
};

}  // namespace OttaroSDK::Module::Core::Data
