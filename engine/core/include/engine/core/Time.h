#pragma once
// engine::Time: the clocks of the current runtime (see Runtime::Step).
//
// Every frame step takes one real (unscaled) delta; the scaled delta is that times the time scale in force
// for the frame. A change of the time scale applies from the next frame step on (timeScale() reads the value
// last set). Inside FixedUpdate, deltaTime() is fixedDeltaTime() and time() is the fixed-step clock. Times
// are kept in double precision internally and read as float (the AsDouble forms give the full value).

namespace engine::Time {

float deltaTime();
float unscaledDeltaTime();
float time();
double timeAsDouble();
float unscaledTime();
double unscaledTimeAsDouble();
// Unscaled seconds since the runtime started (the sum of the real frame deltas).
float realtimeSinceStartup();

float fixedDeltaTime();
// Throws std::invalid_argument unless seconds > 0.
void fixedDeltaTime(float seconds);
float fixedTime();
bool inFixedTimeStep();

float timeScale();
// Throws std::invalid_argument for a negative or non-finite scale.
void timeScale(float scale);

// The number of the current frame step: 1 in the first step, 0 before any.
int frameCount();

// Stored for the executable's frame pacing; -1 (the default) means the platform default.
int targetFrameRate();
void targetFrameRate(int framesPerSecond);

}  // namespace engine::Time
