/*
 * Advances the animation components of a runtime from a single frame hook. Step visits the three
 * registries in turn, skips components that are not active and enabled, and runs the rest inside
 * Guarded so that one exception does not keep the others from being stepped.
 */
#include "AnimatorWorld.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/world/AimConstraint.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"

namespace engine::detail {

namespace {

// One component's step; a failure is logged and ends only that component's step.
template <class F>
void Guarded(const Component& component, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} of '{}' failed: {}", what, component.name(), error.what()));
    } catch (...) {
        Log::Error(fmt::format("{} of '{}' failed", what, component.name()));
    }
}

}  // namespace

AnimatorWorld::AnimatorWorld(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this, so the object must stay at its address for as long as the runtime
    // can call it.
    runtime_.AddFrameHook(FramePhase::Animators, "animation", [this] { Step(); });
}

void AnimatorWorld::Step() {
    const FrameClock& clock = runtime_.clock();
    animators.Visit([&](Animator& a) {
        // Returning false lets Visit go on to the next component; true would end the walk.
        if (!a.isActiveAndEnabled())
            return false;
        // The choice is made per animator, so one on unscaled time keeps its pace while deltaTime
        // is slowed.
        const float delta =
            a.updateMode() == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
        Guarded(a, "Animator step", [&] { a.Advance(delta); });
        return false;
    });
    particles.Visit([&](ParticleSystem& p) {
        if (!p.isActiveAndEnabled())
            return false;
        const float delta = p.useUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime;
        Guarded(p, "Particle system step", [&] { p.Advance(delta); });
        return false;
    });
    constraints.Visit([&](AimConstraint& c) {
        if (!c.isActiveAndEnabled())
            return false;
        Guarded(c, "Aim constraint", [&] { c.Evaluate(); });
        return false;
    });
}

}  // namespace engine::detail
