/*
 * Connects the settings toggles to the audio and vibration services and the close button to
 * DisablePanel. InitPanel fetches both services, which the handlers use later through the stored
 * pointers, and then sets the toggles from the services' present state.
 */
#include "game/ui/panels/SettingsPanel.h"

#include <utility>

#include "game/core/services/AudioService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/VibrationService.h"

namespace Vexmoor {

void SettingsPanel::InitPanel(GameStateMachine& stateMachine,
                              std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                              std::shared_ptr<GameConfig> config) {
    UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
    ServiceContainer& services = ServiceContainer::Instance();
    _vibrationService = &services.Get<VibrationService>();
    _audioService = &services.Get<AudioService>();

    engine::Toggle& sound = *_soundToggle;
    // Old handlers are cleared so that calling InitPanel again does not run each change twice.
    sound.onValueChanged.Clear();
    sound.onValueChanged.Add([this](bool isOn) {
        AudioService& audio = *_audioService;
        if (isOn) {
            audio.EnableAudio();
        } else {
            audio.DisableAudio();
        }
    });
    // The service reports whether audio is disabled, so the value is negated: disabled shows as
    // off. Setting it without notification keeps the handler above from calling the service just
    // because the panel was built.
    sound.SetIsOnWithoutNotify(!_audioService->IsAudioDisabled());

    engine::Toggle& vibration = *_vibrationToggle;
    vibration.onValueChanged.Clear();
    vibration.onValueChanged.Add([this](bool isOn) {
        if (isOn) {
            _vibrationService->EnableVibrations();
        } else {
            _vibrationService->DisableVibrations();
        }
    });
    vibration.SetIsOnWithoutNotify(!_vibrationService->IsVibrationDisabled());

    engine::Button& close = *_closeButton;
    close.onClick.Clear();
    close.onClick.Add([this] { DisablePanel(); });
}

}  // namespace Vexmoor
