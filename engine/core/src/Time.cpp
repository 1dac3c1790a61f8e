/*
 * Reads times, rates and the frame count from the FrameClock of the current Runtime, looked up
 * anew on each call. Setters go through the Runtime instead of writing to the clock, which is only
 * exposed here as const.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine::Time {

namespace {
const FrameClock& Clock() {
    return Runtime::Current().clock();
}
}  // namespace

float deltaTime() {
    const FrameClock& c = Clock();
    // Inside a fixed step the caller gets the fixed interval, so the same movement code works in
    // both kinds of update.
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float unscaledDeltaTime() {
    return Clock().unscaledDeltaTime;
}
float time() {
    // Narrowing costs precision as time grows: from 131072 seconds on, neighbouring floats are
    // 1/64 second apart.
    return static_cast<float>(timeAsDouble());
}
double timeAsDouble() {
    const FrameClock& c = Clock();
    return c.inFixedStep ? c.fixedTime : c.time;
}
float unscaledTime() {
    return static_cast<float>(Clock().unscaledTime);
}
double unscaledTimeAsDouble() {
    return Clock().unscaledTime;
}
float realtimeSinceStartup() {
    return static_cast<float>(Clock().unscaledTime);
}

float fixedDeltaTime() {
    return Clock().fixedDeltaTime;
}
void fixedDeltaTime(float seconds) {
    Runtime::Current().SetFixedDeltaTime(seconds);
}
float fixedTime() {
    return static_cast<float>(Clock().fixedTime);
}
bool inFixedTimeStep() {
    return Clock().inFixedStep;
}

float timeScale() {
    return Clock().requestedTimeScale;
}
void timeScale(float scale) {
    Runtime::Current().SetTimeScale(scale);
}

int frameCount() {
    return Clock().frameCount;
}

int targetFrameRate() {
    return Clock().targetFrameRate;
}
void targetFrameRate(int framesPerSecond) {
    Runtime::Current().SetTargetFrameRate(framesPerSecond);
}

}  // namespace engine::Time
