#pragma once
// engine::SdlAudioOutput: the audible backend of the audio system (engine/AudioSystem.h) on SDL audio. Clips
// have no sample files, so every clip plays a generated tone: its pitch picked from the clip's name, as long
// as the clip (a quarter second for a clip without a length), fading out; a looping voice repeats a soft
// pulse. Voices play at the gain the audio system gives them (source volume, mute and the mixer's groups, so
// "SoundVolume" at -80 dB silences them). Without an audio device (or with SDL_AUDIODRIVER=dummy) nothing is
// heard and the game runs on unchanged.
//
//     auto output = std::make_shared<engine::SdlAudioOutput>();
//     engine::AudioSystem::Current().SetOutput(output);

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "engine/world/AudioSystem.h"

namespace engine {

// The tone of a clip: frequency (Hz) and length (seconds) of one pulse.
struct ClipTone {
    float frequency = 440.0f;
    float length = 0.25f;
};
ClipTone ToneOf(const AudioClip& clip);

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kSampleRate = 44100;

    // Opens the default device; on failure the output stays silent (a warning is logged).
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool hasDevice() const noexcept { return device_ != 0; }

    void StartVoice(const AudioVoiceInfo& voice) override;
    void StopVoice(std::uint64_t id) override;
    void PauseVoice(std::uint64_t id, bool paused) override;
    void SetVoiceVolume(std::uint64_t id, float volume) override;

    std::size_t voiceCount() const;
    // Mixes the next samples (stereo, interleaved) of every voice into `out` (overwritten); the device
    // callback calls it on the audio thread.
    void Mix(std::span<float> out);

private:
    struct Voice {
        ClipTone tone;
        bool loop = false;
        bool paused = false;
        float volume = 0.0f;
        double phase = 0.0;
        std::int64_t sample = 0;  // samples played
    };

    mutable std::mutex mutex_;
    std::map<std::uint64_t, Voice> voices_;
    std::uint32_t device_ = 0;
    bool audioStarted_ = false;
};

}  // namespace engine
