#pragma once
// One-shot effect sounds of the combat code: a named clip of the audio database, or one clip drawn at random
// from one of its lists, played once on the audio service's effect source.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/world/AudioClip.h"
#include "game/configs/AssetNames.h"

namespace Vexmoor {

class AudioService;

namespace EffectSounds {

// The registered audio service; empty when none is registered (a world without sound).
engine::Handle<AudioService> FindAudioService();

// The clip named `name` (the audible backend finds its samples by the name); one shared clip per name.
std::shared_ptr<const engine::AudioClip> Clip(const AudioClipName& name);

// Plays `clip` once; nothing without a service or for an empty name.
void Play(AudioService* service, const AudioClipName& clip);

// Plays one clip drawn uniformly from `clips` (one integer draw); an empty list draws nothing and plays
// nothing.
void PlayRandom(AudioService* service, const std::vector<AudioClipName>& clips);

}  // namespace EffectSounds
}  // namespace Vexmoor
