/*
 * Tracks playing voices by elapsed time and mirrors them to an output if one is set, so playback
 * state works without any output. Start adds a voice, Advance moves it once per frame, and it
 * leaves either through Remove or by reaching the end of its clip. Volume, loop and pitch are read
 * from the source while the voice lives, which is why a source must remove its voices before it is
 * destroyed. Actions are also appended to a list of records stamped with the frame number.
 */
#include "engine/world/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/world/AudioSource.h"

namespace engine {

const char* AudioActionName(AudioAction action) noexcept {
    switch (action) {
        case AudioAction::Play:
            return "Play";
        case AudioAction::PlayOneShot:
            return "PlayOneShot";
        case AudioAction::Pause:
            return "Pause";
        case AudioAction::UnPause:
            return "UnPause";
        case AudioAction::Stop:
            return "Stop";
        case AudioAction::End:
            return "End";
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when a new action is left out of the switch.
    return "?";
}

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
    // Uses unscaled time, so slowing or stopping game time does not slow the voices.
    runtime_.AddFrameHook(
        FramePhase::AfterLateUpdate, "audio", [this] { Advance(runtime_.clock().unscaledDeltaTime); }, 100);
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return Runtime::Current().Service<AudioSystem>();
}

void AudioSystem::SetOutput(std::shared_ptr<AudioOutput> output) {
    // The old output is told to drop the voices before it is released, and the new one then
    // receives them in their current state. Voices keep their ids and positions across the swap,
    // and nothing is recorded.
    if (output_)
        for (const Voice& v : voices_)
            output_->StopVoice(v.id);
    output_ = std::move(output);
    if (output_)
        for (const Voice& v : voices_) {
            output_->StartVoice(Info(v));
            // A paused voice is started first and paused afterwards, as the output needs to know
            // the id.
            if (v.paused)
                output_->PauseVoice(v.id, true);
        }
}

void AudioSystem::Record(AudioAction action, const AudioSource& source, const AudioClip* clip, float volume,
                         bool loop) {
    AudioRecord r;
    r.action = action;
    r.source = source.name();
    if (clip != nullptr)
        r.clip = clip->name;
    r.volume = volume;
    r.loop = loop;
    r.frame = runtime_.clock().frameCount;
    records_.push_back(std::move(r));
}

AudioVoiceInfo AudioSystem::Info(const Voice& v) const {
    AudioVoiceInfo info;
    info.id = v.id;
    info.source = v.source;
    info.clip = v.clip;
    info.oneShot = v.oneShot;
    // A one-shot never loops, even on a looping source; otherwise it would have no end.
    info.loop = !v.oneShot && v.source->loop();
    info.paused = v.paused;
    info.position = v.position;
    info.volume = v.source->EffectiveVolume(v.volumeScale);
    info.pitch = v.source->pitch();
    return info;
}

std::vector<AudioVoiceInfo> AudioSystem::Voices() const {
    std::vector<AudioVoiceInfo> out;
    out.reserve(voices_.size());
    for (const Voice& v : voices_)
        out.push_back(Info(v));
    return out;
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot,
                        float volumeScale) {
    // Increments before use, so a new voice gets an id one above the last. The position starts at
    // 0, and lastVolume is filled in on the next line.
    Voice v{++nextVoice_, &source, std::move(clip), oneShot, volumeScale, 0.0f, false, 0.0f};
    // Remembered so that Advance sends a volume update only after a real change.
    v.lastVolume = source.EffectiveVolume(volumeScale);
    voices_.push_back(v);
    // The reference stays valid across Record, which appends to records_ and not to voices_.
    const Voice& added = voices_.back();
    Record(oneShot ? AudioAction::PlayOneShot : AudioAction::Play, source, added.clip.get(), added.lastVolume,
           !oneShot && source.loop());
    if (output_)
        output_->StartVoice(Info(added));
}

int AudioSystem::Remove(const AudioSource& source, bool mainOnly) {
    int removed = 0;
    for (auto it = voices_.begin(); it != voices_.end();) {
        // With mainOnly set, one-shots of the source are spared. The count returned lets
        // Pause-like callers such as Stop record an action only when something was removed.
        if (it->source == &source && (!mainOnly || !it->oneShot)) {
            if (output_)
                output_->StopVoice(it->id);
            it = voices_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

int AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    int changed = 0;
    for (Voice& v : voices_) {
        // Voices already in the requested state are skipped, so the count covers real changes only
        // and the output gets no repeated calls.
        if (v.source != &source || v.paused == paused)
            continue;
        v.paused = paused;
        if (output_)
            output_->PauseVoice(v.id, paused);
        ++changed;
    }
    return changed;
}

const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const {
    for (const Voice& v : voices_)
        if (v.source == &source && !v.oneShot)
            return &v;
    return nullptr;
}

int AudioSystem::CountVoices(const AudioSource& source) const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &source; }));
}

void AudioSystem::Advance(float realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds < 0.0f) {
        throw std::invalid_argument("AudioSystem::Advance needs a finite, non-negative delta");
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = *it;
        // A paused voice keeps its position and gets no volume updates; a change made meanwhile is
        // noticed on the first step after resuming, because lastVolume is still the old value.
        if (v.paused) {
            ++it;
            continue;
        }
        const AudioSource& source = *v.source;
        const float clipLength = v.clip->length;
        // The clip's length can be set without going through Make, so an unusable one is treated
        // as 0 and the voice ends at once unless it loops.
        const float length = std::isfinite(clipLength) && clipLength > 0.0f ? clipLength : 0.0f;
        // Only the size of the pitch counts: -2 advances as fast as 2, and 0 holds the position
        // still.
        const float rate = std::fabs(source.pitch());
        const float moved = realSeconds * rate;
        v.position = v.position + moved;
        if (!v.oneShot && source.loop()) {
            // Keeps the overshoot instead of restarting at 0: a position of 2.5 in a clip of
            // length 2 becomes 0.5. The zero case is separate because fmod by 0 gives NaN.
            v.position = length > 0.0f ? std::fmod(v.position, length) : 0.0f;
        } else if (v.position >= length) {
            // Must come before the erase, which destroys v and the clip pointer it holds.
            Record(AudioAction::End, source, v.clip.get(), 0.0f, false);
            if (output_)
                output_->StopVoice(v.id);
            it = voices_.erase(it);
            continue;
        }
        const float volume = source.EffectiveVolume(v.volumeScale);
        if (volume != v.lastVolume) {
            v.lastVolume = volume;
            if (output_)
                output_->SetVoiceVolume(v.id, volume);
        }
        ++it;
    }
}

}  // namespace engine
