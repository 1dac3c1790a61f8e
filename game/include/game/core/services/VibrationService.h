#pragma once
// The haptics switch: plays haptic impacts on the platform unless the player has turned haptics off. The
// switch is kept in the preference "IsVibrationDisabled".

#include "engine/platform/Haptics.h"
#include "game/core/services/IService.h"

namespace Vexmoor {

class VibrationService : public IService {
public:
    // Takes the switch from the preference.
    VibrationService();

    bool IsVibrationDisabled() const noexcept { return _isVibrationDisabled; }

    // Plays a haptic impact of `type` unless haptics are off.
    void PlayVibration(engine::HapticImpact type);

    // Turns haptics on (and stores it).
    void EnableVibrations();
    // Turns haptics off (and stores it).
    void DisableVibrations();

private:
    bool _isVibrationDisabled = false;
};

}  // namespace Vexmoor
