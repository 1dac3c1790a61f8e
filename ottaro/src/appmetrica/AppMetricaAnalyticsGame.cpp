/*
 * Adds the level number to the level reports sent to AppMetrica. Both notify methods build one
 * property set through CreateProperties and hand it to AbstractAnalyticsGame with the level
 * unchanged. The event name methods supply the names for a started, finished and failed level from
 * AppMetricaConstants.
 */
#include "ottaro/appmetrica/AppMetricaAnalyticsGame.h"

#include "ottaro/Ottaro.h"
#include "ottaro/appmetrica/AppMetricaConstants.h"

namespace OttaroSDK::Module::AppMetricaSDK {

void AppMetricaAnalyticsGame::NotifyLevelStart(int level, const EventProperties& data) {
    AbstractAnalyticsGame::NotifyLevelStart(level, CreateProperties(level, data));
}

void AppMetricaAnalyticsGame::NotifyLevelCompleted(int level, bool completed, const EventProperties& data) {
    AbstractAnalyticsGame::NotifyLevelCompleted(level, completed, CreateProperties(level, data));
}

clients::EventParameters AppMetricaAnalyticsGame::CreateProperties(int level, const EventProperties& data) {
    clients::EventParameters properties;
    // The level goes in first, so it wins over a caller's entry with the same key: that entry is
    // logged as an error and skipped, and the rest are still added.
    properties.Add(std::string(AppMetricaConstants::ParameterName::LevelNumber), clients::EventValue(level));
    if (!data)
        return properties;
    for (const auto& [key, value] : *data) {
        if (properties.ContainsKey(key)) {
            Ottaro::LogError("AppMetricaAnalyticsGame already contain key " + key);
            continue;
        }
        properties.Add(key, value);
    }
    return properties;
}

std::string AppMetricaAnalyticsGame::LevelStartEventName() const {
    return std::string(AppMetricaConstants::EventName::LevelStart);
}
std::string AppMetricaAnalyticsGame::LevelCompleteEventName() const {
    return std::string(AppMetricaConstants::EventName::LevelFinish);
}
std::string AppMetricaAnalyticsGame::LevelFailEventName() const {
    return std::string(AppMetricaConstants::EventName::LevelFail);
}

}  // namespace OttaroSDK::Module::AppMetricaSDK
