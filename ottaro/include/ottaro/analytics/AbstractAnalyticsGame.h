#pragma once
// The base of a level-event writer: decides, for the one analytics service it sends to, which level reports
// become events and under which names.
//
// A report passes the gate when its level is not above MaxNotifyLevel and is a multiple of NotifyEveryNEvent
// (0 and negative multiples included; a step of 0 lets nothing pass). A level end passes further only when it
// is a win or failed-level events are on, and, unless IgnoreLastNotifiedLevelCompleteValue, only when the
// level is above the last level reported as completed (the value before this report).

#include "ottaro/core/data/IAnalyticsGame.h"

#include <memory>
#include <string>

namespace OttaroSDK::Module::Analytics {

class AbstractAnalyticsGame : public Core::Data::Analytics::IAnalyticsGame {
public:
    using EventProperties = Core::Data::Analytics::EventProperties;

    void NotifyLevelStart(int level, const EventProperties& data) override;
    void NotifyLevelCompleted(int level, bool completed, const EventProperties& data) override;

    // Whether `value` is a multiple of NotifyEveryNEvent and not above `maxValue`.
    bool IsShouldNotify(int value, int maxValue) const;

protected:
    // `analytics` is the service the writer sends through; the writer never keeps it alive.
    AbstractAnalyticsGame(Core::Data::Analytics::IAnalyticsGameService& analyticsGameService,
                          std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics)
        : analyticsGameService_(analyticsGameService), analytics_(std::move(analytics)) {}

    virtual bool IgnoreLastNotifiedLevelCompleteValue() const;
    virtual bool IsSendFailedLevelEventsEnabled() const = 0;
    virtual std::string LevelStartEventName() const = 0;
    virtual std::string LevelCompleteEventName() const = 0;
    virtual std::string LevelFailEventName() const = 0;
    virtual int NotifyEveryNEvent() const = 0;
    virtual int MaxNotifyLevel() const = 0;
    virtual std::string GetLevelStartEventName(int level) const;
    virtual std::string GetLevelCompleteEventName(int level, bool completed) const;

    Core::Data::Analytics::IAnalyticsGameService& AnalyticsGameService() const noexcept {
        return analyticsGameService_;
    }
    // Sends through the writer's service (nothing once the service is gone).
    void Send(const std::string& eventName, const EventProperties& data) const;

private:
    static bool PassesGate(int value, int every, int maxValue) noexcept;

    Core::Data::Analytics::IAnalyticsGameService& analyticsGameService_;
    std::weak_ptr<Core::Data::Analytics::IAnalytics> analytics_;
};

}  // namespace OttaroSDK::Module::Analytics
