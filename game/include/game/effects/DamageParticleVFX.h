#pragma once
// The single hit effects of the combat: the explosion of rockets, grenades and dynamite, the bullet impact
// and the limb explosions of enemies. Each is one effect object: playing it again moves it and starts it
// over. Made once from its template by the gameplay state and kept for the whole process.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/ParticleSystem.h"
#include "game/configs/AssetProvider.h"

namespace Vexmoor {

class AudioService;

class DamageParticleVFX : public engine::Component {
public:
    // Stores the provider (its audio database gives the explosion sound) and fetches the audio service.
    // std::invalid_argument without a provider.
    void Init(std::shared_ptr<const AssetProvider> assetProvider);

    // Moves the explosion there, plays it and plays the database's explosion sound once.
    void PlayExplosionParticle(const glm::vec3& position);
    // Moves the bullet impact there and plays it.
    void PlayBulletParticle(const glm::vec3& position);
    // Moves one limb explosion, drawn uniformly, there and plays it (nothing, and no draw, without any).
    void PlayExplodeLimbParticle(const glm::vec3& position);

    engine::Handle<engine::ParticleSystem> ExplosionParticle() const noexcept {
        return _rocketExplosionParticle;
    }
    engine::Handle<engine::ParticleSystem> BulletParticle() const noexcept { return _bulletImpactParticle; }
    const std::vector<engine::Handle<engine::ParticleSystem>>& LimbParticles() const noexcept {
        return _limbExplodeParticles;
    }

    // ---- template wiring ----
    void SetExplosionParticle(engine::Handle<engine::ParticleSystem> particle) {
        _rocketExplosionParticle = particle;
    }
    void SetBulletParticle(engine::Handle<engine::ParticleSystem> particle) {
        _bulletImpactParticle = particle;
    }
    void SetLimbParticles(std::vector<engine::Handle<engine::ParticleSystem>> particles) {
        _limbExplodeParticles = std::move(particles);
    }

private:
    static void PlayAt(engine::ParticleSystem* particle, const glm::vec3& position);

    engine::Handle<engine::ParticleSystem> _rocketExplosionParticle;
    engine::Handle<engine::ParticleSystem> _bulletImpactParticle;
    std::vector<engine::Handle<engine::ParticleSystem>> _limbExplodeParticles;
    std::shared_ptr<const AssetProvider> _assetProvider;
    engine::Handle<AudioService> _audioService;
    std::shared_ptr<const AudioDatabase> _audioDatabase;
};

}  // namespace Vexmoor
