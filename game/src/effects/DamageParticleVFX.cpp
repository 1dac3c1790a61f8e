/*
 * Plays the shared hit effects by moving an already built particle system to the hit point and
 * starting it there. Init fetches what the explosion sound needs; without it, or without an audio
 * database, the effects still show and no sound is played.
 */
#include "game/effects/DamageParticleVFX.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "game/effects/EffectSounds.h"

namespace Vexmoor {

void DamageParticleVFX::Init(std::shared_ptr<const AssetProvider> assetProvider) {
    if (!assetProvider)
        throw std::invalid_argument("DamageParticleVFX::Init: no asset provider");
    // Read before assetProvider is moved away below. A null database is allowed and just mutes
    // PlayExplosionParticle.
    _audioDatabase = assetProvider->AudioDatabase.IsSet() ? assetProvider->AudioDatabase.Get() : nullptr;
    _assetProvider = std::move(assetProvider);
    _audioService = EffectSounds::FindAudioService();
}

void DamageParticleVFX::PlayAt(engine::ParticleSystem* particle, const glm::vec3& position) {
    if (particle == nullptr)
        return;
    particle->transform().position(position);
    particle->Play();
}

void DamageParticleVFX::PlayExplosionParticle(const glm::vec3& position) {
    PlayAt(_rocketExplosionParticle.Get(), position);
    if (_audioDatabase)
        EffectSounds::Play(_audioService.Get(), _audioDatabase->Explosion);
}

void DamageParticleVFX::PlayBulletParticle(const glm::vec3& position) {
    PlayAt(_bulletImpactParticle.Get(), position);
}

void DamageParticleVFX::PlayExplodeLimbParticle(const glm::vec3& position) {
    if (_limbExplodeParticles.empty())
        return;
    // Range leaves out its upper bound: three particles give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(_limbExplodeParticles.size()));
    PlayAt(_limbExplodeParticles[static_cast<std::size_t>(index)].Get(), position);
}

}  // namespace Vexmoor
