/*
 * Plays effect sounds by clip name through the audio service, if one is registered. Play and
 * PlayRandom end at Clip, whose static map hands out one shared clip per name. A null service, an
 * empty name or an empty list means silence, not an error.
 */
#include "game/effects/EffectSounds.h"

#include <map>
#include <string>

#include "engine/platform/Random.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/ServiceContainer.h"

namespace Vexmoor::EffectSounds {

engine::Handle<AudioService> FindAudioService() {
    ServiceContainer& services = ServiceContainer::Instance();
    if (!services.Has<AudioService>())
        return nullptr;
    return engine::Handle<AudioService>(&services.Get<AudioService>());
}

std::shared_ptr<const engine::AudioClip> Clip(const AudioClipName& name) {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips;
    auto it = clips.find(name);
    // Only the first request for a name makes a clip; the map keeps it for the rest of the
    // program.
    if (it == clips.end())
        it = clips.emplace(name, engine::AudioClip::Make(name, 0.0f)).first;
    return it->second;
}

void Play(AudioService* service, const AudioClipName& clip) {
    if (service == nullptr || clip.empty())
        return;
    service->PlayEffectSound(Clip(clip));
}

void PlayRandom(AudioService* service, const std::vector<AudioClipName>& clips) {
    if (clips.empty())
        return;
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    Play(service, clips[static_cast<std::size_t>(index)]);
}

}  // namespace Vexmoor::EffectSounds
