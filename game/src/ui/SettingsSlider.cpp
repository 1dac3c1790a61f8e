/*
 * Drives a fold-out settings box with one toggle for vibration and one for audio. Init fetches the
 * services and must run before the handlers, which use those pointers unchecked.
 */
#include "game/ui/SettingsSlider.h"

#include "engine/world/TweenTransform.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/VibrationService.h"

namespace Vexmoor {

void SettingsSlider::Init() {
    ServiceContainer& services = ServiceContainer::Instance();
    _vibrationService = &services.Get<VibrationService>();
    _audioService = &services.Get<AudioService>();
    _settingsButton->onClick.Add(this, &SettingsSlider::SwitchSettings);
    // Both toggles are inverted: on means disabled. Setting the stored state without notification
    // keeps Init from calling back into the services.
    _vibrationToggle->SetIsOnWithoutNotify(_vibrationService->IsVibrationDisabled());
    _vibrationToggle->onValueChanged.Add(this, &SettingsSlider::SwitchVibrations);
    _audioToggle->SetIsOnWithoutNotify(_audioService->IsAudioDisabled());
    _audioToggle->onValueChanged.Add(this, &SettingsSlider::SwitchAudio);
}

void SettingsSlider::SwitchSettings() {
    _sliderTween.Kill();
    _sliderTween =
        engine::DOScaleY(_sliderContainer->transform(), _isSettingsOpen ? 0.0f : 1.0f, SlideSeconds)
            .SetEase(engine::Ease::InOutCubic);
    // The flag flips when the slide starts, not when it ends, so a press halfway through sends the
    // box back from its current height.
    _isSettingsOpen = !_isSettingsOpen;
}

void SettingsSlider::SwitchVibrations(bool value) {
    if (value) {
        _vibrationService->DisableVibrations();
    } else {
        _vibrationService->EnableVibrations();
    }
}

void SettingsSlider::SwitchAudio(bool value) {
    if (value) {
        _audioService->DisableAudio();
    } else {
        _audioService->EnableAudio();
    }
}

}  // namespace Vexmoor
