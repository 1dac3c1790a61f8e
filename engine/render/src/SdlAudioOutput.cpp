/*
 * Plays each voice as a short sine tone in place of its clip, with the note picked from the clip's
 * name. StartVoice, StopVoice and the setters edit a table of voices, while SDL's audio thread
 * calls Mix through Callback to turn that table into samples; mutex_ guards the table between the
 * two. If sound cannot be started a warning is logged, and voices are still tracked without being
 * heard.
 */
#include "engine/render/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;
// A pentatonic scale over two octaves from A3: every clip gets one of its notes.
constexpr float kNotes[] = {220.0f, 246.94f, 277.18f, 329.63f, 369.99f,
                            440.0f, 493.88f, 554.37f, 659.25f, 739.99f};
constexpr float kPulseGap = 0.35f;  // seconds of silence between the pulses of a looping voice
constexpr float kLoudness = 0.18f;  // the gain of a full-volume tone, leaving room for several at once

void Callback(void* user, Uint8* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(user);
    output->Mix(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}
}  // namespace

// Hashing the name gives a clip the same note every time. A 3 s clip sounds for 1.5 s, and one
// without a positive length for 0.25 s.
ClipTone ToneOf(const AudioClip& clip) {
    std::uint32_t hash = 2166136261u;
    for (const char c : clip.name)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    ClipTone tone;
    tone.frequency = kNotes[hash % (sizeof(kNotes) / sizeof(kNotes[0]))];
    tone.length = clip.length > 0.0f ? std::min(clip.length, 1.5f) : 0.25f;
    return tone;
}

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = Callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // The final 0 allows no changes, so SDL converts if the hardware differs and Mix can rely on
    // stereo floats at kSampleRate. A new device starts paused, hence the unpause below.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing the device first ends the callbacks, which use this object's table and mutex.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (audioStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (audioStarted_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

void SdlAudioOutput::StartVoice(const AudioVoiceInfo& voice) {
    if (!voice.clip)
        return;
    Voice v;
    v.tone = ToneOf(*voice.clip);
    // Pitch alters the note, not its length. The sign is dropped and the factor kept in range: -2
    // doubles the frequency, 0 gives a quarter of it.
    v.tone.frequency *= std::clamp(std::fabs(voice.pitch), 0.25f, 3.0f);
    v.loop = voice.loop;
    v.paused = voice.paused;
    v.volume = voice.volume;
    v.sample = static_cast<std::int64_t>(voice.position * static_cast<float>(kSampleRate));
    const std::lock_guard lock(mutex_);
    // Starting an id that is already in the table replaces its voice.
    voices_.insert_or_assign(voice.id, v);
}

void SdlAudioOutput::StopVoice(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    voices_.erase(id);
}

void SdlAudioOutput::PauseVoice(std::uint64_t id, bool paused) {
    const std::lock_guard lock(mutex_);
    if (const auto it = voices_.find(id); it != voices_.end())
        it->second.paused = paused;
}

void SdlAudioOutput::SetVoiceVolume(std::uint64_t id, float volume) {
    const std::lock_guard lock(mutex_);
    if (const auto it = voices_.find(id); it != voices_.end())
        it->second.volume = volume;
}

std::size_t SdlAudioOutput::voiceCount() const {
    const std::lock_guard lock(mutex_);
    return voices_.size();
}

void SdlAudioOutput::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::lock_guard lock(mutex_);
    const std::size_t frames = out.size() / 2;
    for (auto& [id, v] : voices_) {
        // A skipped voice does not advance, so it carries on from the same sample when it is heard
        // again.
        if (v.paused || v.volume <= 0.0f)
            continue;
        const auto pulse = static_cast<std::int64_t>(v.tone.length * static_cast<float>(kSampleRate));
        // A looping 0.5 s tone repeats every 0.85 s, silent during the gap.
        const auto period = v.loop ? pulse + static_cast<std::int64_t>(kPulseGap * kSampleRate) : pulse;
        const double step = kTwoPi * static_cast<double>(v.tone.frequency) / kSampleRate;
        const float gain = v.volume * kLoudness * (v.loop ? 0.4f : 1.0f);
        for (std::size_t f = 0; f < frames; ++f) {
            // A finished one-shot stays silent until the audio system ends its voice.
            if (!v.loop && v.sample >= pulse)
                break;
            const std::int64_t inPulse = v.loop ? v.sample % period : v.sample;
            if (inPulse < pulse) {
                // A quick attack and a fall to silence over the pulse.
                const float t = static_cast<float>(inPulse) / static_cast<float>(pulse);
                // The rise takes the first fortieth of the pulse, and the squared fall leaves 0.25
                // at the halfway point.
                const float envelope = std::min(1.0f, t * 40.0f) * (1.0f - t) * (1.0f - t);
                const float s = static_cast<float>(std::sin(v.phase)) * gain * envelope;
                out[2 * f] += s;
                out[2 * f + 1] += s;
            }
            // Wrapped to one turn, so the sine keeps its precision however long a voice runs.
            v.phase = std::fmod(v.phase + step, kTwoPi);
            ++v.sample;
        }
    }
    // Several tones added together can pass 1, so the sum is limited last.
    for (float& s : out)
        s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine
