#pragma once
// Level reports: a level-event writer (IAnalyticsGame) and the fan-out service that the writers plug into
// (IAnalyticsGameService).

#include "engine/base/Event.h"
#include "ottaro/core/data/IAnalytics.h"

#include <memory>

namespace OttaroSDK::Module::Core::Data::Analytics {

class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;

    virtual void NotifyLevelStart(int level, const EventProperties& data) = 0;
    virtual void NotifyLevelCompleted(int level, bool completed, const EventProperties& data) = 0;
};

class IAnalyticsGameService : public IAnalyticsGame {
public:
    // Raised after every level report has gone to the writers.
    virtual engine::Event<>& OnAnyEventSent() = 0;
    virtual bool IsLegacyEventSystemEnabled() const = 0;
    // The last level reported as completed (stored across runs).
    virtual int LastNotifiedLevelCompleteValue() = 0;
    virtual void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> writer) = 0;
    virtual void Initialize(bool isLegacyEventSystemEnabled) = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Analytics
