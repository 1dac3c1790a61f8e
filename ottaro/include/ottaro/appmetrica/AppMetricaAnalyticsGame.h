#pragma once
// AppMetrica's level writer: every level start, win and loss, as "game_start_level", "game_complete_level"
// and "game_fail_level", each with "level_number" first and then the report's own parameters.

#include "ottaro/analytics/AbstractAnalyticsGame.h"

#include <climits>

namespace OttaroSDK::Module::AppMetricaSDK {

class AppMetricaAnalyticsGame : public Analytics::AbstractAnalyticsGame {
public:
    AppMetricaAnalyticsGame(Core::Data::Analytics::IAnalyticsGameService& analyticsGameService,
                            std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : AbstractAnalyticsGame(analyticsGameService, std::move(analytics)) {}

    void NotifyLevelStart(int level, const EventProperties& data) override;
    void NotifyLevelCompleted(int level, bool completed, const EventProperties& data) override;

    // "level_number" = level, then the pairs of `data` in order; a pair whose key is already present is
    // logged as an error and left out.
    static clients::EventParameters CreateProperties(int level, const EventProperties& data);

protected:
    bool IgnoreLastNotifiedLevelCompleteValue() const override { return true; }
    bool IsSendFailedLevelEventsEnabled() const override { return true; }
    std::string LevelStartEventName() const override;
    std::string LevelCompleteEventName() const override;
    std::string LevelFailEventName() const override;
    int NotifyEveryNEvent() const override { return 1; }
    int MaxNotifyLevel() const override { return INT_MAX; }
};

}  // namespace OttaroSDK::Module::AppMetricaSDK
