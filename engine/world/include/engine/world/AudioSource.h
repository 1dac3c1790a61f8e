#pragma once
// engine::AudioSource: a component that plays audio clips (engine/AudioClip.h) through an optional mixer
// group (engine/AudioMixer.h). It has one main voice (Play, Pause, UnPause, Stop) and any number of
// one-shots, which overlap each other and the main voice.
//
//     auto& music = root.AddComponent<engine::AudioSource>();
//     music.clip(mainTheme);
//     music.loop(true);
//     music.Play();
//     effects.PlayOneShot(explosion);                 // plays alongside anything already playing
//
// Audio plays in real time: the time scale does not slow it (pitch does). A clip that does not loop ends
// after its length / |pitch| seconds. Deactivating the object or disabling the source stops it; playOnAwake
// (on by default) starts the clip when the source becomes active. Every change is recorded by the runtime's
// AudioSystem (engine/AudioSystem.h), which also hands the voices to the audible backend when one is plugged
// in.

#include <memory>

#include "engine/core/Component.h"
#include "engine/world/AudioClip.h"
#include "engine/world/AudioMixer.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
public:
    // A source made with a clip on an active object starts it at once when it plays on awake.
    explicit AudioSource(std::shared_ptr<const AudioClip> clip = nullptr, bool playOnAwake = true);
    ~AudioSource() override;

    // ---- settings ----
    const std::shared_ptr<const AudioClip>& clip() const noexcept { return clip_; }
    // Changing the clip does not stop the main voice.
    void clip(std::shared_ptr<const AudioClip> value) noexcept { clip_ = std::move(value); }
    bool loop() const noexcept { return loop_; }
    // Applies to the main voice at once.
    void loop(bool value) noexcept { loop_ = value; }
    // 0..1 (clamped; NaN is refused with std::invalid_argument).
    float volume() const noexcept { return volume_; }
    void volume(float value);
    // -3..3 (clamped; NaN is refused with std::invalid_argument).
    float pitch() const noexcept { return pitch_; }
    void pitch(float value);
    bool mute() const noexcept { return mute_; }
    void mute(bool value) noexcept { mute_ = value; }
    bool playOnAwake() const noexcept { return playOnAwake_; }
    void playOnAwake(bool value) noexcept { playOnAwake_ = value; }
    const AudioMixerGroup& outputAudioMixerGroup() const noexcept { return group_; }
    void outputAudioMixerGroup(AudioMixerGroup group) noexcept { group_ = std::move(group); }

    // ---- playback ----
    // Starts the clip from its beginning on the main voice (replacing what it played). Without a clip, or
    // while the source is not active and enabled, nothing plays and a warning is logged.
    void Play();
    // Pauses / resumes the main voice and the one-shots.
    void Pause();
    void UnPause();
    // Stops the main voice and the one-shots.
    void Stop();
    // Plays a clip once, overlapping whatever plays (volumeScale multiplies the source volume; clamped to >=
    // 0).
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1.0f);

    // The main voice is playing (not paused).
    bool isPlaying() const;
    // Seconds into the main voice's clip (0 without one).
    float time() const;
    // Voices of this source that are playing or paused, the main voice included.
    int voiceCount() const;
    // The gain a voice of this source plays at: 0 when muted, else volume x volumeScale x the mixer group's
    // gain.
    float EffectiveVolume(float volumeScale = 1.0f) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem& System() const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    AudioMixerGroup group_;
};

}  // namespace engine
