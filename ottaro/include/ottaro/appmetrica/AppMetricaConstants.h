/*
 * Gives the level writer its names as compile-time views over string literals, which live for the
 * whole program; a caller that must return std::string converts explicitly.
 */
#pragma once
// AppMetrica's level event and parameter names.

#include <string_view>

namespace OttaroSDK::Module::AppMetricaSDK {

struct AppMetricaConstants {
    struct EventName {
        static constexpr std::string_view LevelStart = "game_start_level";
        static constexpr std::string_view LevelFinish = "game_complete_level";
        static constexpr std::string_view LevelFail = "game_fail_level";
    };
    struct ParameterName {
        static constexpr std::string_view LevelNumber = "level_number";
    };
};

}  // namespace OttaroSDK::Module::AppMetricaSDK
