/*
 * Plays music and effects through two audio sources, and turns sound on or off by setting one
 * volume parameter of the mixer and storing the choice in PrefsSaver. Init has to be called after
 * construction to apply the stored choice. The play methods do not look at that choice: muting
 * works through the mixer alone.
 */
#include "game/core/services/AudioService.h"

#include <stdexcept>
#include <utility>

#include "game/core/PrefsSaver.h"

namespace Vexmoor {

AudioService::AudioService(engine::Handle<engine::AudioSource> musicAudioSource,
                           engine::Handle<engine::AudioSource> sfxAudioSource,
                           std::shared_ptr<engine::AudioMixer> audioMixer)
    : _musicAudioSource(musicAudioSource),
      _sfxAudioSource(sfxAudioSource),
      _audioMixer(std::move(audioMixer)) {
    if (!_audioMixer)
        throw std::invalid_argument("AudioService: no audio mixer");
    float volume = 0.0f;
    // The volume read here is dropped; the call only proves that the mixer exposes the parameter.
    // SetVolume does not check whether its write succeeded, so a wrong mixer has to be caught
    // here.
    if (!_audioMixer->GetFloat(SoundVolumeParameter, volume)) {
        throw std::invalid_argument("AudioService: the audio mixer \"" + _audioMixer->name() +
                                    "\" does not expose \"SoundVolume\"");
    }
}

void AudioService::Init() {
    _isAudioDisabled = PrefsSaver::IsSoundDisabled();
    if (_isAudioDisabled) {
        DisableAudio();
    } else {
        EnableAudio();
    }
}

void AudioService::DisableAudio() {
    SetVolume(DisabledVolume);
    PrefsSaver::IsSoundDisabled(true);
}

void AudioService::EnableAudio() {
    SetVolume(EnabledVolume);
    PrefsSaver::IsSoundDisabled(false);
}

void AudioService::PlayEffectSound(std::shared_ptr<const engine::AudioClip> clip) {
    _sfxAudioSource->PlayOneShot(std::move(clip));
}

void AudioService::PlayMusicSound(std::shared_ptr<const engine::AudioClip> clip) {
    engine::AudioSource& music = *_musicAudioSource;
    // The clip is replaced before Play, so the source starts the new music. It holds one clip at a
    // time, unlike the one-shot effects.
    music.clip(std::move(clip));
    music.Play();
}

void AudioService::PauseMusic() {
    _musicAudioSource->Pause();
}

void AudioService::SetVolume(float decibels) {
    _audioMixer->SetFloat(SoundVolumeParameter, decibels);
}

}  // namespace Vexmoor
