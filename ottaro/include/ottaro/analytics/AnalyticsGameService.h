#pragma once
// The level-analytics fan-out: hands every level report to the registered writers in registration order,
// stores the last level reported as completed (preference "CurrentNotifiedLevelCompleteKey"), and raises
// OnAnyEventSent after each report.

#include "ottaro/core/data/IAnalyticsGame.h"

#include <memory>
#include <string_view>
#include <vector>

namespace OttaroSDK::Module::Analytics {

class AnalyticsGameService : public Core::Data::Analytics::IAnalyticsGameService {
public:
    using EventProperties = Core::Data::Analytics::EventProperties;

    static constexpr std::string_view CurrentNotifiedLevelCompleteKey = "CurrentNotifiedLevelCompleteKey";

    engine::Event<>& OnAnyEventSent() override { return onAnyEventSent_; }
    bool IsLegacyEventSystemEnabled() const override { return isLegacyEventSystemEnabled_; }
    // Read from the preference store on first use (default 0), then cached.
    int LastNotifiedLevelCompleteValue() override;
    // Stores a new value in the cache and the preference store at once; an equal value does nothing.
    void LastNotifiedLevelCompleteValue(int value);
    // Ignores a writer that is itself a fan-out service or is registered already.
    void AddAnalyticsGame(std::shared_ptr<Core::Data::Analytics::IAnalyticsGame> writer) override;
    void Initialize(bool isLegacyEventSystemEnabled) override {
        isLegacyEventSystemEnabled_ = isLegacyEventSystemEnabled;
    }

    void NotifyLevelStart(int level, const EventProperties& data) override;
    // After the writers: a completed level becomes the last notified one.
    void NotifyLevelCompleted(int level, bool completed, const EventProperties& data) override;

    const std::vector<std::shared_ptr<Core::Data::Analytics::IAnalyticsGame>>& Writers() const noexcept {
        return writers_;
    }

private:
    void RaiseAnyEventSent();

    engine::Event<> onAnyEventSent_;
    std::vector<std::shared_ptr<Core::Data::Analytics::IAnalyticsGame>> writers_;
    int lastNotifiedLevelComplete_ = -1;
    bool isLegacyEventSystemEnabled_ = false;
};

}  // namespace OttaroSDK::Module::Analytics
