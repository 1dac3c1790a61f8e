/*
 * Holds the fixed table of registration functions that Ottaro::ConfigureModules walks from front
 * to back at start-up, stopping at the first one that throws. An entry's position therefore
 * decides which modules have already registered when its function runs, and its name becomes the
 * prefix of the recorded error.
 */
#include "ottaro/ModuleConfigurations.h"

#include "ottaro/applovin/AppLovinAdvertisingServiceImplementor.h"
#include "ottaro/appmetrica/AppMetricaAnalyticsConfiguration.h"
#include "ottaro/appsflyer/AppsFlyerAnalyticsConfiguration.h"
#include "ottaro/apptrackingtransparency/AttServiceConfiguration.h"
#include "ottaro/facebook/FacebookAdsAdapter.h"
#include "ottaro/facebook/FacebookAnalyticsConfiguration.h"
#include "ottaro/gameanalytics/GameAnalyticsConfiguration.h"
#include "ottaro/privacypolicy/PrivacyPolicyServiceConfiguration.h"

#include <array>

namespace OttaroSDK {

std::span<const ModuleConfiguration> ModuleConfigurations() {
    // The array is static, so the span returned below stays valid after the call. Keep the size
    // equal to the number of entries: one too many does not compile, while one too few leaves an
    // empty element that the caller's loop would still visit.
    static constexpr std::array<ModuleConfiguration, 8> kConfigurations{{
        {"PrivacyPolicyServiceConfiguration",
         &Module::PrivacyPolicy::PrivacyPolicyServiceConfiguration::Configure},
        {"AttServiceConfiguration", &Module::AppTrackingTransparency::AttServiceConfiguration::Configure},
        {"AppMetricaAnalyticsConfiguration",
         &Module::AppMetricaSDK::AppMetricaAnalyticsConfiguration::Configure},
        {"AppsFlyerAnalyticsConfiguration",
         &Module::AppsFlyerSDK::Analytics::AppsFlyerAnalyticsConfiguration::Configure},
        {"GameAnalyticsConfiguration", &Module::GameAnalyticsSDK::GameAnalyticsConfiguration::Configure},
        {"FacebookAnalyticsConfiguration",
         &Module::GameAnalyticsSDK::FacebookAnalyticsConfiguration::Configure},
        {"FacebookAdsAdapterConfiguration", &Module::FacebookAds::FacebookAdsAdapterConfiguration::Configure},
        {"AppLovinAdvertisingConfiguration", &Module::AppLovin::AppLovinAdvertisingConfiguration::Configure},
    }};
    return kConfigurations;
}

}  // namespace OttaroSDK
