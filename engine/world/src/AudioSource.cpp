/*
 * Holds the playback settings of one source and turns its calls into voices owned by AudioSystem.
 * A source has a main voice, which Play replaces, and any number of one-shot voices that overlap
 * it. State such as isPlaying and time is not stored here but looked up from the system's voices.
 * Enabling the component may start playback, and disabling it stops all its voices.
 */
#include "engine/world/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/world/AudioSystem.h"

namespace engine {

AudioSource::AudioSource(std::shared_ptr<const AudioClip> clip, bool playOnAwake)
    : clip_(std::move(clip)), playOnAwake_(playOnAwake) {
    runtime().Service<AudioSystem>();  // the system exists before any of its sources
}

AudioSource::~AudioSource() {
    // Voices keep a raw pointer to their source, so they must be removed before it goes.
    // FindService may return null, in which case there is nothing to remove.
    if (auto* system = runtime().FindService<AudioSystem>())
        system->Remove(*this, false);
}

AudioSystem& AudioSource::System() const {
    return runtime().Service<AudioSystem>();
}

void AudioSource::volume(float value) {
    // std::clamp would let NaN through into the gain calculation, so it is rejected first.
    if (std::isnan(value))
        throw std::invalid_argument("AudioSource volume cannot be NaN");
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::pitch(float value) {
    if (std::isnan(value))
        throw std::invalid_argument("AudioSource pitch cannot be NaN");
    pitch_ = std::clamp(value, -3.0f, 3.0f);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning(fmt::format("AudioSource '{}': Play without a clip", name()));
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(
            fmt::format("AudioSource '{}': cannot play while the source is inactive or disabled", name()));
        return;
    }
    AudioSystem& system = System();
    // Removes just the old main voice: one-shots keep sounding, and the replacement is not
    // recorded as a Stop.
    system.Remove(*this, true);
    system.Start(*this, clip_, false, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning(fmt::format("AudioSource '{}': PlayOneShot without a clip", name()));
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(
            fmt::format("AudioSource '{}': cannot play while the source is inactive or disabled", name()));
        return;
    }
    // Negative and NaN scales become silence. There is no upper limit, so a scale above 1 can
    // amplify.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    System().Start(*this, std::move(oneShotClip), true, scale);
}

void AudioSource::Pause() {
    AudioSystem& system = System();
    // Recorded only if a voice actually changed state, so a second Pause in a row leaves no entry.
    if (system.SetPaused(*this, true) > 0)
        system.Record(AudioAction::Pause, *this, nullptr, 0.0f, false);
}

void AudioSource::UnPause() {
    AudioSystem& system = System();
    if (system.SetPaused(*this, false) > 0)
        system.Record(AudioAction::UnPause, *this, nullptr, 0.0f, false);
}

void AudioSource::Stop() {
    AudioSystem& system = System();
    // Passing false takes the one-shots along with the main voice.
    if (system.Remove(*this, false) > 0)
        system.Record(AudioAction::Stop, *this, nullptr, 0.0f, false);
}

bool AudioSource::isPlaying() const {
    // One-shots do not count: a source that has nothing but one-shots sounding reports false here,
    // though voiceCount includes them.
    const auto* v = System().MainVoice(*this);
    return v != nullptr && !v->paused;
}

float AudioSource::time() const {
    const auto* v = System().MainVoice(*this);
    return v != nullptr ? v->position : 0.0f;
}

int AudioSource::voiceCount() const {
    return System().CountVoices(*this);
}

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (mute_)
        return 0.0f;
    // With volume 0.5, scale 0.5 and a group at -20 dB, the result is 0.5 * 0.5 * 0.1 = 0.025.
    const float local = volume_ * volumeScale;
    return local * group_.LinearGain();
}

void AudioSource::OnEnable() {
    // Runs on each enable, so a source that is disabled and enabled again starts its clip from the
    // beginning.
    if (playOnAwake_ && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
