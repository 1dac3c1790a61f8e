#pragma once
// The modules' registration functions in the fixed order in which the facade runs them, once, after the first
// scene has loaded and before its start routine: consent, tracking, then the analytics services AppMetrica,
// AppsFlyer, GameAnalytics and Facebook. Their order is the order of the active analytics services, and so
// the start order of the services that share a priority (GameAnalytics before Facebook).
//
// Then the ad modules: the Audience Network adapter, then the AppLovin MAX service, which takes the adapter
// registered before it.

#include <span>
#include <string_view>

namespace OttaroSDK {

struct ModuleConfiguration {
    std::string_view name;
    void (*configure)();
};

std::span<const ModuleConfiguration> ModuleConfigurations();

}  // namespace OttaroSDK
