/*
 * Shows an interstitial when the cooldown is over and ads are not removed, then restarts the
 * cooldown whatever the outcome of the request.
 */
#include "configs/GameConfig.h"
#include "core/AdsHelper.h"
#include "core/PrefsSaver.h"
#include "core/state_machines/game_states/GameplayState.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

void GameplayState::ShowInterstitial() {
    if (!AdsHelper::IsIntersititalCooldownOff || PrefsSaver::IsAdsRemoved()) return;
    OttaroSDK::Ottaro::ShowInterstitialVideo("LevelEnd");
    AdsHelper::RestartInterstitialCooldown(*_gameConfig);
}

}  // namespace Vexmoor
