#pragma once
// The global time scale of the game (1 is normal speed). Changes take effect from the next frame.

#include "game/core/services/IService.h"

namespace Vexmoor {

class TimeService : public IService {
public:
    // Time scale 0.
    void StopTime();
    // Time scale 1.
    void StartTime();
    // Time scale `scale` (0 or more).
    void SetTimeScale(float scale);
    // Runs the time scale from its current value to `timeScale` over 0.85 s; once there, waits `duration`
    // seconds and runs it back to 1 over 0.45 s. The seconds are real time: on game time the run would slow
    // itself down as the scale falls, and a slow motion to 0 would never come back.
    void StartSlowMotion(float duration, float timeScale);

    static constexpr float SlowDownSeconds = 0.85f;
    static constexpr float SpeedUpSeconds = 0.45f;
};

}  // namespace Vexmoor
