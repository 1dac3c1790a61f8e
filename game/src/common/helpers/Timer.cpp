/*
 * Counts ticks up to a set time and raises Completed once per start.
 */
#include "game/common/helpers/Timer.h"

void Timer::Start(float time) {
    _elapsedTime = 0.0f;
    _time = time;
    _isStarted = true;
}

void Timer::Tick(float tick) {
    if (!_isStarted)
        return;
    _elapsedTime = _elapsedTime + tick;
    if (_time <= _elapsedTime) {
        // Cleared before the event, so a listener can call Start again.
        _isStarted = false;
        if (Completed.HasListeners())
            Completed.Raise();
    }
}

void Timer::Stop() {
    _isStarted = false;
}
