/*
 * Makes audio clip descriptions from code or from JSON, and refuses on both paths a length that is
 * negative, infinite or NaN.
 */
#include "engine/world/AudioClip.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, float length) {
    // The isfinite test is needed for NaN, which would pass the comparison with zero. Zero itself
    // is accepted.
    if (!std::isfinite(length) || length < 0.0f) {
        throw std::invalid_argument("AudioClip '" + name + "': the length must be finite and not negative");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

void from_json(const nlohmann::json& j, AudioClip& clip) {
    clip = AudioClip{};
    j.at("name").get_to(clip.name);
    if (j.contains("length"))
        j.at("length").get_to(clip.length);
    if (j.contains("frequency"))
        j.at("frequency").get_to(clip.frequency);
    if (j.contains("channels"))
        j.at("channels").get_to(clip.channels);
    // Checked after reading, so the message can name the clip and a default length goes through
    // the same test.
    if (!std::isfinite(clip.length) || clip.length < 0.0f) {
        throw std::invalid_argument("AudioClip '" + clip.name +
                                    "': the length must be finite and not negative");
    }
}

}  // namespace engine
