/*
 * Runs the interstitial ad cooldown as shared static state: a restart arms it, and CountDown
 * lowers it until it sets the flag.
 */
#include "game/core/AdsHelper.h"

#include "game/configs/GameConfig.h"
#include "game/core/PrefsSaver.h"

namespace Vexmoor {

void AdsHelper::CountDown(float deltaTime) {
    if (IsIntersititalCooldownOff)
        return;
    CurrentInterstitialCooldown -= deltaTime;
    if (CurrentInterstitialCooldown <= 0.0f)
        IsIntersititalCooldownOff = true;
}

void AdsHelper::RestartInterstitialCooldown(const GameConfig& config) {
    // The flag is read before it is set below, so the first restart takes
    // FirstInterstitialAdsCooldown and later ones, with the flag saved, take
    // InterstitialAdsCooldown.
    CurrentInterstitialCooldown =
        PrefsSaver::IsFirstAdWatched() ? config.InterstitialAdsCooldown : config.FirstInterstitialAdsCooldown;
    PrefsSaver::IsFirstAdWatched(true);
    IsIntersititalCooldownOff = false;
}

}  // namespace Vexmoor
