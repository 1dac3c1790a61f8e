/*
 * Counts the interstitial cooldown down by elapsed time and sets the off flag at zero, after which
 * calls do nothing.
 */
#include "core/AdsHelper.h"

namespace Vexmoor {

void AdsHelper::CountDown(float deltaTime) {
    if (IsIntersititalCooldownOff) return;
    CurrentInterstitialCooldown -= deltaTime;
    if (CurrentInterstitialCooldown <= 0.0f) IsIntersititalCooldownOff = true;
}

}  // namespace Vexmoor
