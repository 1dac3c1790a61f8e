/*
 * Fixed strings that the ad writers send as event names and parameter keys, grouped by mediation
 * start-up, ad kind and parameter. The full-screen writer template takes a whole group as its type
 * argument and reads the names from it at compile time, while the banner and mediation events have
 * groups of their own shape. Changing a string changes what analytics receives, and changing a
 * member name breaks the code that reads it.
 */
#pragma once
// The names of the ad-analytics events and of their parameters.

#include <string_view>

namespace OttaroSDK::Module::Analytics {

struct AdAnalyticsEvents {
    struct AdMediation {
        static constexpr std::string_view Init = "med_sdk_init";
        static constexpr std::string_view InitSuccess = "med_sdk_init_success";
        static constexpr std::string_view InitError = "med_sdk_init_error";
    };
    // Passed as `Events` to the full-screen writer template, so its member names must match those
    // the template reads. Rewarded repeats the same ten for that reason.
    struct Inter {
        static constexpr std::string_view Requested = "ad_inter_request";
        static constexpr std::string_view ResponseSucceed = "ad_inter_response";
        static constexpr std::string_view ResponseFailed = "ad_inter_response_error";
        static constexpr std::string_view Needed = "ad_inter_needed";
        static constexpr std::string_view TryShow = "ad_inter_try_show";
        static constexpr std::string_view ShowRequested = "ad_inter_show";
        static constexpr std::string_view ShowFailed = "ad_inter_show_error";
        static constexpr std::string_view IlrdReceived = "ad_inter_ilrd";
        static constexpr std::string_view Closed = "ad_inter_close";
        static constexpr std::string_view Clicked = "ad_inter_click";
    };
    struct Rewarded {
        static constexpr std::string_view Requested = "ad_reward_request";
        static constexpr std::string_view ResponseSucceed = "ad_reward_response";
        static constexpr std::string_view ResponseFailed = "ad_reward_response_error";
        static constexpr std::string_view Needed = "ad_reward_needed";
        static constexpr std::string_view TryShow = "ad_reward_try_show";
        static constexpr std::string_view ShowRequested = "ad_reward_show";
        static constexpr std::string_view ShowFailed = "ad_reward_show_error";
        static constexpr std::string_view IlrdReceived = "ad_reward_ilrd";
        static constexpr std::string_view Closed = "ad_reward_close";
        static constexpr std::string_view Clicked = "ad_reward_click";
        // Has no counterpart in Inter, because the interstitial writer sends nothing on a full
        // view; the rewarded writer reads it directly, outside the shared template.
        static constexpr std::string_view FullyWatched = "ad_reward_full";
    };
    struct Banner {
        static constexpr std::string_view Requested = "ad_banner_request";
        static constexpr std::string_view ResponseSucceed = "ad_banner_response";
        static constexpr std::string_view ResponseFailed = "ad_banner_response_error";
        static constexpr std::string_view IlrdReceived = "ad_banner_ilrd";
        // One event covers both opening and closing a banner; the "visible" parameter, "on" or
        // "off", tells them apart.
        static constexpr std::string_view VisibilityChanged = "ad_banner_visible";
        static constexpr std::string_view Clicked = "ad_banner_click";
    };
    struct Parameters {
        static constexpr std::string_view Mediation = "med";
        static constexpr std::string_view Version = "ver";
        // For a banner's revenue event this is the counter minus one: the first load is sent with
        // 1 and raises the counter to 2, so its revenue also carries 1.
        static constexpr std::string_view Number = "num";
        static constexpr std::string_view Retry = "retry";
        static constexpr std::string_view ErrorCode = "errcode";
        static constexpr std::string_view ErrorMessage = "errtext";
        static constexpr std::string_view Visible = "visible";
        static constexpr std::string_view IsAdCached = "ad_in_cache";
        static constexpr std::string_view Placement = "placement";
        static constexpr std::string_view AdNetwork = "ad_network";
    };
};

}  // namespace OttaroSDK::Module::Analytics
