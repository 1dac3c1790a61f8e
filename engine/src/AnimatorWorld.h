#pragma once
// The animation side of one runtime (a per-runtime service): its animators, particle systems and aim
// constraints, stepped once per frame in the Animators phase in that order (the constraints aim the posed
// objects last).

#include "ComponentRegistry.h"

namespace engine {
class Runtime;
class Animator;
class ParticleSystem;
class AimConstraint;
}  // namespace engine

namespace engine::detail {

class AnimatorWorld {
public:
    explicit AnimatorWorld(Runtime& runtime);
    AnimatorWorld(const AnimatorWorld&) = delete;
    AnimatorWorld& operator=(const AnimatorWorld&) = delete;

    ComponentRegistry<Animator> animators;
    ComponentRegistry<ParticleSystem> particles;
    ComponentRegistry<AimConstraint> constraints;

private:
    void Step();
    Runtime& runtime_;
};

}  // namespace engine::detail
