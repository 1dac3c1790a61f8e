#pragma once
// engine::UIParticle: a particle effect drawn in the UI, with a texture (a sprite) and a finish event. Its
// playback is the engine::ParticleSystem of the same node (added, not playing on awake, when the node has
// none), so duration, looping, scaled or unscaled time and the rules of a run are the particle system's:
//
//     auto& crystals = engine::ui::CreateParticle("Crystals", widget, 1.2f);
//     crystals.texture(gemSprite);
//     crystals.onFinished().Clear();
//     crystals.onFinished().Add([this, reward] { Credit(reward); });   // when the last particle is gone
//     crystals.Play();
//
// A run ends silently when the node is deactivated.

#include <memory>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

class ParticleSystem;

class UIParticle : public Component {
public:
    UIParticle() = default;

    // The node's particle system.
    ParticleSystem& system();

    void Play();
    // Ends emission; the run ends when the last particle is gone (with a lifetime of 0: at once).
    void Stop();
    bool isPlaying() const;

    // Raised once when a run ends; the same event as the particle system's OnStopped.
    Event<>& onFinished();

    const std::shared_ptr<const Sprite>& texture() const noexcept { return texture_; }
    void texture(std::shared_ptr<const Sprite> value) noexcept { texture_ = std::move(value); }

protected:
    void Awake() override;

private:
    std::shared_ptr<const Sprite> texture_;
};

}  // namespace engine
