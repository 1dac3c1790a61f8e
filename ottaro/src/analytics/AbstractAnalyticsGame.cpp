/*
 * Decides which level starts and completions are sent to analytics. Both pass a gate that lets
 * through every n-th level up to a maximum; completions are also checked against the failed-level
 * setting and the last level already notified. What passes goes to the analytics service if it
 * still exists.
 */
#include "ottaro/analytics/AbstractAnalyticsGame.h"

namespace OttaroSDK::Module::Analytics {

// With every 5 and maxValue 100, level 10 passes, 12 and 105 do not, and 0 passes as a multiple. A
// step of 0 turns notifications off and also avoids a division by zero.
bool AbstractAnalyticsGame::PassesGate(int value, int every, int maxValue) noexcept {
    if (value > maxValue)
        return false;
    if (every == 0)
        return false;
    // A step of 1 or -1 divides everything (and INT_MIN % -1 would overflow).
    if (every == 1 || every == -1)
        return true;
    return value % every == 0;
}

bool AbstractAnalyticsGame::IsShouldNotify(int value, int maxValue) const {
    return PassesGate(value, NotifyEveryNEvent(), maxValue);
}

void AbstractAnalyticsGame::NotifyLevelStart(int level, const EventProperties& data) {
    const int maxLevel = MaxNotifyLevel();
    const int every = NotifyEveryNEvent();
    if (!PassesGate(level, every, maxLevel))
        return;
    Send(GetLevelStartEventName(level), data);
}

void AbstractAnalyticsGame::NotifyLevelCompleted(int level, bool completed, const EventProperties& data) {
    const int maxLevel = MaxNotifyLevel();
    const int every = NotifyEveryNEvent();
    if (!PassesGate(level, every, maxLevel))
        return;
    if (!IsSendFailedLevelEventsEnabled() && !completed)
        return;
    // Drops levels at or below the last one notified: if that was 7, a replay of 7 is dropped and
    // 8 is sent. The legacy event system skips this check.
    if (!IgnoreLastNotifiedLevelCompleteValue() &&
        analyticsGameService_.LastNotifiedLevelCompleteValue() >= level)
        return;
    Send(GetLevelCompleteEventName(level, completed), data);
}

bool AbstractAnalyticsGame::IgnoreLastNotifiedLevelCompleteValue() const {
    return analyticsGameService_.IsLegacyEventSystemEnabled();
}

std::string AbstractAnalyticsGame::GetLevelStartEventName(int /*level*/) const {
    return LevelStartEventName();
}

std::string AbstractAnalyticsGame::GetLevelCompleteEventName(int /*level*/, bool completed) const {
    if (completed)
        return LevelCompleteEventName();
    // With failed-level events disabled, a failure gets the completion name; NotifyLevelCompleted
    // returns before that case can arise.
    return IsSendFailedLevelEventsEnabled() ? LevelFailEventName() : LevelCompleteEventName();
}

void AbstractAnalyticsGame::Send(const std::string& eventName, const EventProperties& data) const {
    if (const auto analytics = analytics_.lock())
        analytics->SendEvent(eventName, data);
}

}  // namespace OttaroSDK::Module::Analytics
