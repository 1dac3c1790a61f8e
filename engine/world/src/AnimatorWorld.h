#pragma once
// The animation side of one runtime (a per-runtime service): its animators, particle systems and aim
// constraints, stepped once per frame in the Animators phase in that order (the constraints aim the posed
// objects last).

#include <map>
#include <memory>

#include "ComponentRegistry.h"

namespace engine {
class Runtime;
class Animator;
class ParticleSystem;
class AimConstraint;
struct AnimatorController;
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

    // The animator controllers compiled so far (Animator's own compiled form, kept opaque here), each made by
    // the first animator that uses the controller; an entry whose controller is gone is dropped or made anew.
    struct CompiledController {
        std::weak_ptr<const AnimatorController> controller;
        std::shared_ptr<const void> compiled;
    };
    std::map<const AnimatorController*, CompiledController> compiledControllers;

private:
    void Step();
    Runtime& runtime_;
};

}  // namespace engine::detail
