#pragma once
// engine::AudioClip: a sound asset. Headless builds know a clip by its name and length; the audible backend
// (see engine/AudioSystem.h) finds the samples by the name. Clips are shared as std::shared_ptr<const
// AudioClip>.
//
// JSON form (nlohmann from_json): {"name": "BossRoar", "length": 2.5, "frequency": 44100, "channels": 2};
// only "name" is required, a negative or non-finite length is refused with std::invalid_argument.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    int frequency = 44100;
    int channels = 2;

    static std::shared_ptr<const AudioClip> Make(std::string name, float length);
};

void from_json(const nlohmann::json& j, AudioClip& clip);

}  // namespace engine
