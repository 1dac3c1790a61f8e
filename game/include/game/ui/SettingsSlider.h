#pragma once
// A slide-out variant of the settings: a settings button that opens and closes a container (scaled
// vertically), with audio and haptics switches (on = the feature is off). Inert until Init is called.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Tween.h"

namespace Vexmoor {

class AudioService;
class VibrationService;

class SettingsSlider : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.35f;

    // Fetches the services, binds the settings button and the switches, and sets the switches (silently) to
    // the services' states.
    void Init();
    // Stops the running slide and scales the container's y to 0 when open, to 1 when closed.
    void SwitchSettings();
    // On turns haptics off, off turns them on.
    void SwitchVibrations(bool value);
    // On turns sound off, off turns it on.
    void SwitchAudio(bool value);

    bool IsSettingsOpen() const noexcept { return _isSettingsOpen; }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::RectTransform> container, engine::Handle<engine::Toggle> audio,
              engine::Handle<engine::Toggle> vibration, engine::Handle<engine::Button> settings) noexcept {
        _sliderContainer = container;
        _audioToggle = audio;
        _vibrationToggle = vibration;
        _settingsButton = settings;
    }

private:
    engine::Handle<engine::RectTransform> _sliderContainer;
    engine::Handle<engine::Toggle> _audioToggle;
    engine::Handle<engine::Toggle> _vibrationToggle;
    engine::Handle<engine::Button> _settingsButton;
    engine::Tween _sliderTween;
    VibrationService* _vibrationService = nullptr;
    engine::Handle<AudioService> _audioService;
    bool _isSettingsOpen = false;
};

}  // namespace Vexmoor
