/*
 * Sets the engine's global time scale at once, or eases it down and back up for slow motion.
 */
#include "game/core/services/TimeService.h"

#include "engine/core/Time.h"
#include "engine/world/Tween.h"

namespace Vexmoor {

namespace {
// SetUpdate(true) makes the tween run on unscaled time; otherwise it would slow down along with
// the scale it is changing.
engine::Tween TweenTimeScale(float endValue, float duration) {
    return engine::DOTween::To<float>([] { return engine::Time::timeScale(); },
                                      [](float value) { engine::Time::timeScale(value); }, endValue, duration)
        .SetUpdate(true);
}
}  // namespace

void TimeService::StopTime() {
    engine::Time::timeScale(0.0f);
}

void TimeService::StartTime() {
    engine::Time::timeScale(1.0f);
}

void TimeService::SetTimeScale(float scale) {
    engine::Time::timeScale(scale);
}

void TimeService::StartSlowMotion(float duration, float timeScale) {
    // The return to normal speed is created when the slow-down completes, so duration counts from
    // that moment. It is captured by value because this method has returned by then.
    TweenTimeScale(timeScale, SlowDownSeconds).OnComplete([duration] {
        TweenTimeScale(1.0f, SpeedUpSeconds).SetDelay(duration);
    });
}

}  // namespace Vexmoor
