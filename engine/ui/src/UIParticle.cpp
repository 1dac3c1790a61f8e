#include "engine/ui/UIParticle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

void UIParticle::Awake() {
    RectOf(gameObject());
    system();
}

ParticleSystem& UIParticle::system() {
    if (ParticleSystem* existing = GetComponent<ParticleSystem>())
        return *existing;
    ParticleSystem& added = gameObject().AddComponent<ParticleSystem>(1.0f, false);
    added.playOnAwake(false);
    // On an active node the new system has already started its play-on-awake run: end it before anyone
    // listens.
    if (added.IsAlive(false))
        added.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    return added;
}

void UIParticle::Play() {
    system().Play();
}

void UIParticle::Stop() {
    system().Stop();
}

bool UIParticle::isPlaying() const {
    const ParticleSystem* own = GetComponent<ParticleSystem>();
    return own != nullptr && own->isPlaying();
}

Event<>& UIParticle::onFinished() {
    return system().OnStopped();
}

}  // namespace engine
