#pragma once
// engine::AudioMixer: a tree of mixer groups whose volumes (in decibels) scale the audio sources routed to
// them, with named exposed parameters that game code sets at run time.
//
//     auto mixer = engine::AudioMixer::Create("Main");           // has the group "Master"
//     auto sfx = mixer->AddGroup("SFX");                         // a child of "Master"
//     mixer->ExposeVolume("SoundVolume", "Master");
//     effectSource.outputAudioMixerGroup(sfx);
//     mixer->SetFloat("SoundVolume", -80.0f);                    // everything under Master is silent
//
// Volumes are clamped to [-80, 20] dB; -80 dB is silence. A group's effective gain is the product of the
// linear gains (10^(dB/20)) of the group and its parents. Mixers are shared as std::shared_ptr and used on
// the main thread.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioMixer;

// A group of a mixer (a small value handle). An empty group means the plain output at full gain.
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;

    bool IsValid() const noexcept { return mixer_ != nullptr; }
    explicit operator bool() const noexcept { return IsValid(); }
    // Empty for an empty group.
    std::string name() const;
    const std::shared_ptr<AudioMixer>& audioMixer() const noexcept { return mixer_; }
    // The group's own volume in dB (0 for an empty group).
    float volume() const;
    // The effective linear gain through the group and its parents (1 for an empty group).
    float LinearGain() const;

    friend bool operator==(const AudioMixerGroup& a, const AudioMixerGroup& b) noexcept {
        return a.mixer_ == b.mixer_ && a.index_ == b.index_;
    }

private:
    friend class AudioMixer;
    AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index) : mixer_(std::move(mixer)), index_(index) {}

    std::shared_ptr<AudioMixer> mixer_;
    int index_ = -1;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinVolume = -80.0f;
    static constexpr float kMaxVolume = 20.0f;

    // A mixer with the single group "Master".
    static std::shared_ptr<AudioMixer> Create(std::string name = "AudioMixer");

    const std::string& name() const noexcept { return name_; }
    AudioMixerGroup master();
    // A new group under `parent`. Throws std::invalid_argument for an empty or taken name or an unknown
    // parent.
    AudioMixerGroup AddGroup(std::string groupName, std::string_view parent = "Master");
    // The group of that name, or an empty group.
    AudioMixerGroup FindGroup(std::string_view groupName);

    // Exposes a group's volume under a parameter name (replacing an earlier binding of the name). Throws
    // std::invalid_argument for an empty name or an unknown group.
    void ExposeVolume(std::string parameter, std::string_view groupName);
    // Sets an exposed parameter (the volume is clamped to [-80, 20] dB). False, with a warning, for an
    // unknown parameter or a NaN value.
    bool SetFloat(std::string_view parameter, float value);
    // The current value of an exposed parameter; false for an unknown one.
    bool GetFloat(std::string_view parameter, float& value) const;
    // Puts an exposed parameter back to its default (0 dB); false for an unknown one.
    bool ClearFloat(std::string_view parameter);

    std::size_t groupCount() const noexcept { return groups_.size(); }

private:
    friend class AudioMixerGroup;
    struct Group {
        std::string name;
        int parent = -1;
        float volume = 0.0f;  // dB
    };
    struct Exposed {
        std::string name;
        int group = 0;
    };

    explicit AudioMixer(std::string name);
    int IndexOf(std::string_view groupName) const;
    const Exposed* FindExposed(std::string_view parameter) const;
    float LinearGain(int group) const;

    std::string name_;
    std::vector<Group> groups_;
    std::vector<Exposed> exposed_;
};

// Decibels to linear gain: 0 at or below -80 dB.
float DecibelsToLinear(float decibels);

}  // namespace engine
