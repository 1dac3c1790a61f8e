#pragma once
// The game's sound: a music source, an effect source and the mixer through which both play. Lives on its own
// object, made from the asset provider's template and kept across scene loads. All sound is switched off and
// on through the mixer's exposed volume "SoundVolume"; the switch is kept in the preference
// "IsSoundDisabled".

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioMixer.h"
#include "engine/world/AudioSource.h"
#include "game/core/services/IService.h"

namespace Vexmoor {

class AudioService : public engine::Component, public IService {
public:
    static constexpr std::string_view SoundVolumeParameter = "SoundVolume";
    static constexpr float DisabledVolume = -80.0f;  // dB: silence
    static constexpr float EnabledVolume = 0.0f;     // dB

    // The template wires the two sources and the mixer (which must expose "SoundVolume").
    AudioService(engine::Handle<engine::AudioSource> musicAudioSource,
                 engine::Handle<engine::AudioSource> sfxAudioSource,
                 std::shared_ptr<engine::AudioMixer> audioMixer);

    // Takes the switch from the preference and applies it to the mixer.
    void Init();
    // Silences everything and stores the switch.
    void DisableAudio();
    // Back to full volume, and stores the switch.
    void EnableAudio();
    // The switch as Init found it.
    bool IsAudioDisabled() const noexcept { return _isAudioDisabled; }

    // Plays the clip once on the effect source, overlapping earlier effects.
    void PlayEffectSound(std::shared_ptr<const engine::AudioClip> clip);
    // Makes the clip the music and starts it (whether it loops is the music source's setting).
    void PlayMusicSound(std::shared_ptr<const engine::AudioClip> clip);
    void PauseMusic();

    engine::AudioSource* MusicAudioSource() const noexcept { return _musicAudioSource.Get(); }
    engine::AudioSource* SfxAudioSource() const noexcept { return _sfxAudioSource.Get(); }
    const std::shared_ptr<engine::AudioMixer>& AudioMixer() const noexcept { return _audioMixer; }

private:
    void SetVolume(float decibels);

    engine::Handle<engine::AudioSource> _musicAudioSource;
    engine::Handle<engine::AudioSource> _sfxAudioSource;
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    bool _isAudioDisabled = false;
};

}  // namespace Vexmoor
