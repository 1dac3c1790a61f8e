/*
 * Drives UI properties from animator states: each track ties a state on a layer to a curve and a
 * write function. Tick and a successful Play both lead to Sample, which evaluates the tracks whose
 * state is current. The animator is fetched from the object, or added with the stored controller
 * when there is none.
 */
#include "engine/ui/UIAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"

namespace engine {

UIAnimator::UIAnimator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {}

void UIAnimator::Awake() {
    RectOf(gameObject());
    animator();
}

void UIAnimator::OnEnable() {
    UiSystem::Of(runtime()).Track(*this, *this);
}

Animator& UIAnimator::animator() {
    if (Animator* existing = GetComponent<Animator>())
        return *existing;
    return gameObject().AddComponent<Animator>(controller_);
}

void UIAnimator::AddTrack(std::string state, AnimationCurve curve, std::function<void(float)> write,
                          int layer) {
    tracks_.push_back(Track{std::move(state), std::move(curve), std::move(write), layer});
}

void UIAnimator::SetTrigger(std::string_view name) {
    animator().SetTrigger(name);
}

bool UIAnimator::Play(std::string_view state) {
    const bool played = animator().Play(state);
    // Sampling at once shows the new state's values without waiting for the next Tick.
    if (played)
        Sample();
    return played;
}

void UIAnimator::Sample() {
    Animator& playing = animator();
    for (const Track& track : tracks_) {
        if (track.layer < 0 || track.layer >= playing.layerCount() || !track.write)
            continue;
        const AnimatorStateInfo info = playing.GetCurrentAnimatorStateInfo(track.layer);
        // Tracks of other states write nothing, so their properties keep the last value written.
        if (!info.IsName(track.state))
            continue;
        float phase = info.normalizedTime;
        // A looping time of 2.25 becomes phase 0.25, while a single run at 1.4 is held at its end,
        // 1.
        if (info.loop) {
            phase = phase - std::floor(phase);
        } else {
            phase = std::clamp(phase, 0.0f, 1.0f);
        }
        // Curves are evaluated in clip time, not phase: 0.25 of a clip of length 2 is read at 0.5.
        const float clipTime = phase * info.length;
        track.write(track.curve.Evaluate(clipTime));
    }
}

void UIAnimator::Tick(float deltaTime) {
    (void)deltaTime;
    Sample();
}

// Rests in "Idle", plays the named state when the trigger fires and goes back after one full run,
// as the exit time is 1.
std::shared_ptr<AnimatorController> UIAnimator::TriggeredClip(std::string trigger, std::string state,
                                                              float length) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter(trigger, AnimatorParameterType::Trigger);
    AnimatorLayer& layer = controller->AddLayer();
    layer.AddState("Idle", 1.0f).loop = true;
    layer.AddState(state, length);
    layer.defaultState = "Idle";
    // Allowing a transition to itself lets the trigger restart the clip while it is still playing.
    layer.AddTransition("", state).When(AnimatorConditionMode::If, trigger).canTransitionToSelf = true;
    AnimatorTransition& back = layer.AddTransition(state, "Idle");
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    return controller;
}

std::shared_ptr<AnimatorController> UIAnimator::SingleClip(std::string state, float length, bool loop) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->AddLayer();
    layer.AddState(std::move(state), length).loop = loop;
    return controller;
}

}  // namespace engine
