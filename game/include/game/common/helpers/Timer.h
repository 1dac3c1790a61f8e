#pragma once
// A countdown driven by explicit ticks: started with a duration, it completes once the ticked time reaches
// it.

#include "engine/base/Event.h"

class Timer {
public:
    // The duration of the running (or last) countdown.
    float Time() const noexcept { return _time; }
    float ElapsedTime() const noexcept { return _elapsedTime; }
    bool IsStarted() const noexcept { return _isStarted; }

    // Raised once when a started countdown reaches its duration.
    engine::Event<> Completed;

    // Restarts the countdown from 0 with the duration `time`.
    void Start(float time);
    // Adds `tick` to the elapsed time of a started countdown; when the duration is then reached the timer
    // stops and raises Completed. Does nothing while stopped.
    void Tick(float tick);
    void Stop();

private:
    float _time = 0.0f;
    float _elapsedTime = 0.0f;
    bool _isStarted = false;
};
