/*
 * Passes level start and level completion reports to the registered game writers, then signals
 * that an event was sent. The last completed level is held in a member backed by PlayerPrefs.
 */
#include "ottaro/analytics/AnalyticsGameService.h"

#include "engine/platform/PlayerPrefs.h"

#include <algorithm>

namespace OttaroSDK::Module::Analytics {

// A negative member means the stored value has not been read yet; after the first read the member
// answers.
int AnalyticsGameService::LastNotifiedLevelCompleteValue() {
    if (lastNotifiedLevelComplete_ < 0)
        lastNotifiedLevelComplete_ = engine::PlayerPrefs::GetInt(CurrentNotifiedLevelCompleteKey, 0);
    return lastNotifiedLevelComplete_;
}

void AnalyticsGameService::LastNotifiedLevelCompleteValue(int value) {
    // An unchanged value skips the write to PlayerPrefs.
    if (value == lastNotifiedLevelComplete_)
        return;
    lastNotifiedLevelComplete_ = value;
    engine::PlayerPrefs::SetInt(CurrentNotifiedLevelCompleteKey, value);
}

void AnalyticsGameService::AddAnalyticsGame(std::shared_ptr<Core::Data::Analytics::IAnalyticsGame> writer) {
    if (!writer)
        return;
    // A game service is refused as a writer, since one registered with itself would report to
    // itself endlessly.
    if (dynamic_cast<Core::Data::Analytics::IAnalyticsGameService*>(writer.get()) != nullptr)
        return;
    if (std::find(writers_.begin(), writers_.end(), writer) != writers_.end())
        return;
    writers_.push_back(std::move(writer));
}

void AnalyticsGameService::NotifyLevelStart(int level, const EventProperties& data) {
    // A snapshot: a writer registered during the fan-out takes part from the next report.
    const auto writers = writers_;
    for (const auto& writer : writers)
        writer->NotifyLevelStart(level, data);
    RaiseAnyEventSent();
}

void AnalyticsGameService::NotifyLevelCompleted(int level, bool completed, const EventProperties& data) {
    const auto writers = writers_;
    for (const auto& writer : writers)
        writer->NotifyLevelCompleted(level, completed, data);
    // Failed attempts leave the value alone. It changes after the fan-out, so when level 5 follows
    // level 4, writers that read it during the call still get 4.
    if (completed)
        LastNotifiedLevelCompleteValue(level);
    RaiseAnyEventSent();
}

void AnalyticsGameService::RaiseAnyEventSent() {
    if (onAnyEventSent_.HasListeners())
        onAnyEventSent_.Raise();
}

}  // namespace OttaroSDK::Module::Analytics
