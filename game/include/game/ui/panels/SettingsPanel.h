#pragma once
// The settings dialog: sound and haptics switches (on = the feature is on) and a close button. The services
// keep the settings; the toggles show the services' states each time the panel is initialised.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class AudioService;
class VibrationService;

class SettingsPanel : public UIPanel {
public:
    // Fetches the two services, binds the toggles and the close button, and sets the toggles (silently) to
    // the services' states.
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override;

    engine::Toggle* SoundToggle() const noexcept { return _soundToggle.Get(); }
    engine::Toggle* VibrationToggle() const noexcept { return _vibrationToggle.Get(); }
    engine::Button* CloseButton() const noexcept { return _closeButton.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Toggle> sound, engine::Handle<engine::Toggle> vibration,
              engine::Handle<engine::Button> close) noexcept {
        _soundToggle = sound;
        _vibrationToggle = vibration;
        _closeButton = close;
    }

private:
    engine::Handle<engine::Toggle> _soundToggle;
    engine::Handle<engine::Toggle> _vibrationToggle;
    engine::Handle<engine::Button> _closeButton;
    VibrationService* _vibrationService = nullptr;  // registered services live for the process
    engine::Handle<AudioService> _audioService;
};

}  // namespace Vexmoor
