/*
 * Shows the interstitial ad at the end of a level and then restarts its cooldown, but does neither
 * while the cooldown runs or once ads are removed.
 */
#include "game/configs/GameConfig.h"
#include "game/core/AdsHelper.h"
#include "game/core/PrefsSaver.h"
#include "game/core/state_machines/game_states/GameplayState.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

void GameplayState::ShowInterstitial() {
    if (!AdsHelper::IsIntersititalCooldownOff || PrefsSaver::IsAdsRemoved())
        return;
    OttaroSDK::Ottaro::ShowInterstitialVideo("LevelEnd");
    AdsHelper::RestartInterstitialCooldown(*_gameConfig);
}

}  // namespace Vexmoor
