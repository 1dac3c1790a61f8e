#pragma once
// The interstitial cooldown: counted down every frame by the game and restarted by the gameplay state when it
// asks for an interstitial.

namespace Vexmoor {

struct GameConfig;

class AdsHelper {
public:
    AdsHelper() = delete;

    static inline bool IsIntersititalCooldownOff = false;
    static inline float CurrentInterstitialCooldown = 0.0f;  // seconds

    // One frame of the countdown: unless the cooldown is already off, takes `deltaTime` off it and switches
    // it off once it reaches 0 or less.
    static void CountDown(float deltaTime);
    // Restarts the cooldown after an interstitial request: the configuration's cooldown once the first ad has
    // been watched, its first-ad cooldown before; marks the first ad as watched and the cooldown as running.
    static void RestartInterstitialCooldown(const GameConfig& config);
};

}  // namespace Vexmoor
