#pragma once
// AppsFlyer's level writer: only won levels, every 5th up to level 20, each as "af_level_achieved" followed
// by the level number, and (unless the legacy event system is on) only a level above the last one reported.

#include "ottaro/analytics/AbstractAnalyticsGame.h"

namespace OttaroSDK::Module::AppsFlyerSDK::Analytics {

class AppsFlyerAnalyticsGame : public Module::Analytics::AbstractAnalyticsGame {
public:
    AppsFlyerAnalyticsGame(Core::Data::Analytics::IAnalyticsGameService& analyticsGameService,
                           std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : AbstractAnalyticsGame(analyticsGameService, std::move(analytics)) {}

    // Level starts are not sent.
    void NotifyLevelStart(int level, const EventProperties& data) override;

protected:
    bool IsSendFailedLevelEventsEnabled() const override { return false; }
    std::string LevelStartEventName() const override { return {}; }
    std::string LevelCompleteEventName() const override;
    std::string LevelFailEventName() const override { return {}; }
    int NotifyEveryNEvent() const override { return 5; }
    int MaxNotifyLevel() const override;
    std::string GetLevelCompleteEventName(int level, bool completed) const override;
};

}  // namespace OttaroSDK::Module::AppsFlyerSDK::Analytics
