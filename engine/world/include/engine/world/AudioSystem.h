#pragma once
// engine::AudioSystem: the audio of one runtime (Runtime::Service<AudioSystem>()). It owns the voices that
// the audio sources start, moves them on in real time once per frame (after LateUpdate), ends the ones whose
// clip is over, and records everything that happens, so headless runs and tests can see what would have been
// heard. An AudioOutput plugged in with SetOutput makes it audible.
//
//     auto& audio = engine::AudioSystem::Current();
//     for (const engine::AudioRecord& r : audio.Records()) ...   // "Play MainTheme on Music", ...

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/AudioClip.h"

namespace engine {

class AudioSource;
class Runtime;

enum class AudioAction { Play, PlayOneShot, Pause, UnPause, Stop, End };
const char* AudioActionName(AudioAction action) noexcept;

struct AudioRecord {
    AudioAction action = AudioAction::Play;
    std::string source;   // the source's game object name
    std::string clip;     // the clip's name (empty for source-wide actions: Pause, UnPause, Stop)
    float volume = 0.0f;  // the effective gain when the voice started (Play, PlayOneShot)
    bool loop = false;
    int frame = 0;
};

struct AudioVoiceInfo {
    std::uint64_t id = 0;
    const AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    bool oneShot = false;
    bool loop = false;
    bool paused = false;
    float position = 0.0f;  // seconds into the clip
    float volume = 0.0f;    // effective gain now
    float pitch = 1.0f;
};

// The audible backend (a device). Calls come on the main thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void StartVoice(const AudioVoiceInfo& voice) = 0;
    virtual void StopVoice(std::uint64_t id) = 0;
    virtual void PauseVoice(std::uint64_t id, bool paused) = 0;
    virtual void SetVoiceVolume(std::uint64_t id, float volume) = 0;
};

class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    // The audio system of the current runtime.
    static AudioSystem& Current();

    const std::vector<AudioRecord>& Records() const noexcept { return records_; }
    void ClearRecords() noexcept { records_.clear(); }
    // Playing and paused voices in the order they started.
    std::vector<AudioVoiceInfo> Voices() const;
    std::size_t voiceCount() const noexcept { return voices_.size(); }

    void SetOutput(std::shared_ptr<AudioOutput> output);

    // Moves the voices on by `realSeconds` (>= 0); the frame step calls it with the frame's real delta.
    void Advance(float realSeconds);

private:
    friend class AudioSource;
    struct Voice {
        std::uint64_t id;
        AudioSource* source;
        std::shared_ptr<const AudioClip> clip;
        bool oneShot;
        float volumeScale;
        float position;
        bool paused;
        float lastVolume;
    };

    void Record(AudioAction action, const AudioSource& source, const AudioClip* clip, float volume,
                bool loop);
    AudioVoiceInfo Info(const Voice& v) const;
    void Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot, float volumeScale);
    // Removes voices of a source (only its main voice when mainOnly); returns how many.
    int Remove(const AudioSource& source, bool mainOnly);
    int SetPaused(const AudioSource& source, bool paused);
    const Voice* MainVoice(const AudioSource& source) const;
    int CountVoices(const AudioSource& source) const;

    Runtime& runtime_;
    std::vector<Voice> voices_;
    std::vector<AudioRecord> records_;
    std::shared_ptr<AudioOutput> output_;
    std::uint64_t nextVoice_ = 0;
};

}  // namespace engine
