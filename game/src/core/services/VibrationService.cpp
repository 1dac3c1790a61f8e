/*
 * Passes haptic impacts to the engine unless vibration is disabled, a switch read from PrefsSaver
 * at construction and afterwards changed in memory and in the preference together.
 */
#include "game/core/services/VibrationService.h"

#include "game/core/PrefsSaver.h"

namespace Vexmoor {

VibrationService::VibrationService() : _isVibrationDisabled(PrefsSaver::IsVibrationDisabled()) {}

void VibrationService::PlayVibration(engine::HapticImpact type) {
    if (_isVibrationDisabled)
        return;
    engine::Haptics::Play(type);
}

void VibrationService::EnableVibrations() {
    _isVibrationDisabled = false;
    PrefsSaver::IsVibrationDisabled(false);
}

void VibrationService::DisableVibrations() {
    _isVibrationDisabled = true;
    PrefsSaver::IsVibrationDisabled(true);
}

}  // namespace Vexmoor
