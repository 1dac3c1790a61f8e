/*
 * Keeps a tree of volume groups in a flat vector, where a group refers to its parent by index, and
 * turns the decibel settings into a linear gain. The constructor creates Master at index 0 as the
 * root. AudioMixerGroup is a light handle made of the mixer and an index, so groups are appended
 * and not reordered or erased. Exposed parameters are names that point at a group: SetFloat writes
 * that group's volume, and LinearGain later combines it with the volumes of its ancestors.
 */
#include "engine/world/AudioMixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {

float DecibelsToLinear(float decibels) {
    // Written as a negated comparison so that NaN also becomes silence. At kMinVolume the result
    // is exactly 0; above it, 0 dB gives 1 and -20 dB gives 0.1.
    if (!(decibels > AudioMixer::kMinVolume))
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// ---- AudioMixerGroup ----

std::string AudioMixerGroup::name() const {
    return mixer_ ? mixer_->groups_[static_cast<std::size_t>(index_)].name : std::string();
}

float AudioMixerGroup::volume() const {
    return mixer_ ? mixer_->groups_[static_cast<std::size_t>(index_)].volume : 0.0f;
}

float AudioMixerGroup::LinearGain() const {
    // A handle without a mixer gives unity gain, so a source that has no group plays at its own
    // volume.
    return mixer_ ? mixer_->LinearGain(index_) : 1.0f;
}

// ---- AudioMixer ----

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.push_back(Group{"Master", -1, 0.0f});
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The mixer must be owned by a shared_ptr from the start, because master, AddGroup and
    // FindGroup call shared_from_this.
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixerGroup AudioMixer::master() {
    return AudioMixerGroup(shared_from_this(), 0);
}

int AudioMixer::IndexOf(std::string_view groupName) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == groupName)
            return static_cast<int>(i);
    return -1;
}

AudioMixerGroup AudioMixer::AddGroup(std::string groupName, std::string_view parent) {
    if (groupName.empty())
        throw std::invalid_argument(fmt::format("AudioMixer '{}': a group needs a name", name_));
    // Names are unique across the whole mixer, not just under one parent, since IndexOf searches
    // by name alone.
    if (IndexOf(groupName) >= 0) {
        throw std::invalid_argument(
            fmt::format("AudioMixer '{}': the group '{}' exists already", name_, groupName));
    }
    const int parentIndex = IndexOf(parent);
    if (parentIndex < 0) {
        throw std::invalid_argument(fmt::format("AudioMixer '{}': no parent group '{}'", name_, parent));
    }
    // The parent was found before this append, so its index is smaller than the new one. That
    // ordering rules out cycles and lets the walk in LinearGain end.
    groups_.push_back(Group{std::move(groupName), parentIndex, 0.0f});
    return AudioMixerGroup(shared_from_this(), static_cast<int>(groups_.size() - 1));
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view groupName) {
    const int index = IndexOf(groupName);
    return index < 0 ? AudioMixerGroup() : AudioMixerGroup(shared_from_this(), index);
}

void AudioMixer::ExposeVolume(std::string parameter, std::string_view groupName) {
    if (parameter.empty())
        throw std::invalid_argument(fmt::format("AudioMixer '{}': a parameter needs a name", name_));
    const int group = IndexOf(groupName);
    if (group < 0)
        throw std::invalid_argument(fmt::format("AudioMixer '{}': no group '{}'", name_, groupName));
    for (Exposed& e : exposed_) {
        // Exposing a known name again redirects it to the new group instead of adding a second
        // entry.
        if (e.name == parameter) {
            e.group = group;
            return;
        }
    }
    exposed_.push_back(Exposed{std::move(parameter), group});
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const Exposed& e : exposed_)
        if (e.name == parameter)
            return &e;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const Exposed* e = FindExposed(parameter);
    if (e == nullptr) {
        Log::Warning(fmt::format("AudioMixer '{}': no exposed parameter '{}'", name_, parameter));
        return false;
    }
    // NaN has to be caught before the clamp, which would let it through; infinities are simply
    // clamped to the limits.
    if (std::isnan(value)) {
        Log::Warning(fmt::format("AudioMixer '{}': '{}' cannot be set to NaN", name_, parameter));
        return false;
    }
    groups_[static_cast<std::size_t>(e->group)].volume = std::clamp(value, kMinVolume, kMaxVolume);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Exposed* e = FindExposed(parameter);
    if (e == nullptr)
        return false;
    value = groups_[static_cast<std::size_t>(e->group)].volume;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const Exposed* e = FindExposed(parameter);
    if (e == nullptr)
        return false;
    // Returns the group to 0 dB, which is unity gain. The parameter stays exposed and can be set
    // again.
    groups_[static_cast<std::size_t>(e->group)].volume = 0.0f;
    return true;
}

float AudioMixer::LinearGain(int group) const {
    float gain = 1.0f;
    // Climbs from the group to the root, whose parent of -1 ends the loop. With a group at -20 dB
    // under Master at -20 dB, the result is 0.1 * 0.1 = 0.01; a silent ancestor makes it 0.
    for (int g = group; g >= 0; g = groups_[static_cast<std::size_t>(g)].parent) {
        gain = gain * DecibelsToLinear(groups_[static_cast<std::size_t>(g)].volume);
    }
    return gain;
}

}  // namespace engine
