/*
 * Holds the inclusive limits and the name stems to which the AppsFlyer writers append a count or
 * level number.
 */
#pragma once
// AppsFlyer's milestone limits and event names.

#include <string_view>

namespace OttaroSDK::Module::AppsFlyerSDK {

struct AppsFlyerConstants {
    static constexpr int MaxNotifyLevel = 20;
    // With milestones at multiples of 5, 15 still counts and 20 does not.
    static constexpr int MaxInterstitialsCount = 15;
    static constexpr int MaxRewardedVideosCount = 10;
    struct EventNames {
        static constexpr std::string_view InterWatched = "af_ad_interstitial";
        static constexpr std::string_view RewardedWatched = "af_ad_reward";
        static constexpr std::string_view LevelAchieved = "af_level_achieved";
    };
};

}  // namespace OttaroSDK::Module::AppsFlyerSDK
