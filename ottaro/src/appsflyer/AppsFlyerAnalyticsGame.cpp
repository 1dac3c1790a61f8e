/*
 * Drops level starts and names completion events by appending the level number to a constant.
 */
#include "ottaro/appsflyer/AppsFlyerAnalyticsGame.h"

#include "ottaro/appsflyer/AppsFlyerConstants.h"

namespace OttaroSDK::Module::AppsFlyerSDK::Analytics {

void AppsFlyerAnalyticsGame::NotifyLevelStart(int /*level*/, const EventProperties& /*data*/) {}

std::string AppsFlyerAnalyticsGame::LevelCompleteEventName() const {
    return std::string(AppsFlyerConstants::EventNames::LevelAchieved);
}

int AppsFlyerAnalyticsGame::MaxNotifyLevel() const {
    return AppsFlyerConstants::MaxNotifyLevel;
}

// The completed flag has no effect on the name: level 7 gives the constant followed by "7" either
// way.
std::string AppsFlyerAnalyticsGame::GetLevelCompleteEventName(int level, bool /*completed*/) const {
    return LevelCompleteEventName() + std::to_string(level);
}

}  // namespace OttaroSDK::Module::AppsFlyerSDK::Analytics
