/*
 * Registers a builder that makes one root object with a DamageParticleVFX and hangs five particle
 * systems below it: one for explosions, one for bullets and three for limbs. Registration only
 * passes the builder on and does not call it here.
 */
#include "game/effects/HitEffectContent.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/ParticleSystem.h"
#include "game/effects/DamageParticleVFX.h"

namespace Vexmoor {

namespace {
// Gives the effect an object of its own, because DamageParticleVFX moves the particle's transform
// to the hit; on a shared object one hit would drag the other effects along.
engine::ParticleSystem& Effect(const char* name, engine::Transform& parent, float duration) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    return object.AddComponent<engine::ParticleSystem>(duration, false, false);
}

engine::GameObject& BuildDamageParticles() {
    engine::GameObject& root = engine::GameObject::Create(std::string(HitEffectNames::DamageParticles));
    auto& effects = root.AddComponent<DamageParticleVFX>();
    effects.SetExplosionParticle(Effect("RocketExplosion", root.transform(), 1.2f));
    effects.SetBulletParticle(Effect("BulletImpact", root.transform(), 0.3f));
    effects.SetLimbParticles({Effect("LimbExplosionA", root.transform(), 0.8f),
                              Effect("LimbExplosionB", root.transform(), 0.8f),
                              Effect("LimbExplosionC", root.transform(), 0.8f)});
    return root;
}
}  // namespace

void RegisterHitEffectContent(engine::Runtime& runtime) {
    runtime.RegisterTemplate(std::string(HitEffectNames::DamageParticles), BuildDamageParticles);
}

}  // namespace Vexmoor
