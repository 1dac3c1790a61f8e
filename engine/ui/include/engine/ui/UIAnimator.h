#pragma once
// engine::UIAnimator: lets the engine::Animator of a UI node animate the node's UI values.
//
// The animator (the node's own, added with the given controller when missing) keeps the states, triggers and
// clip times; a track writes one value (a canvas group's alpha, a scale, an anchored position: any setter)
// from a curve over the clip time of one state, while that state is its layer's current one. Tracks are
// written every frame after the animators have stepped, and at once by Sample().
//
//     auto& banner = node.AddComponent<engine::UIAnimator>(engine::UIAnimator::TriggeredClip("Show",
//     "Show", 1.0f)); banner.AddTrack("Show", engine::AnimationCurve::EaseInOut(0.0f, 0.5f, 0.3f, 1.0f),
//                     [&node](float s) { node.transform().localScale(glm::vec3(s)); });
//     banner.SetTrigger("Show");                      // the banner's "Show" animation
//
//     intro.AddComponent<engine::UIAnimator>(engine::UIAnimator::SingleClip("Intro", 10.0f)).Play("Intro");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/AnimationCurve.h"

namespace engine {

class Animator;
struct AnimatorController;

class UIAnimator : public Component, private detail::UiTicking {
public:
    explicit UIAnimator(std::shared_ptr<const AnimatorController> controller = nullptr);

    Animator& animator();

    // A track on the state named `state` (a state name or a full path) of layer `layer`.
    void AddTrack(std::string state, AnimationCurve curve, std::function<void(float)> write, int layer = 0);
    std::size_t trackCount() const noexcept { return tracks_.size(); }

    void SetTrigger(std::string_view name);
    bool Play(std::string_view state);
    // Writes the tracks of the current states now.
    void Sample();

    // A controller with a trigger that plays a clip once from an idle state ("Idle"), and returns to idle
    // after it.
    static std::shared_ptr<AnimatorController> TriggeredClip(std::string trigger, std::string state,
                                                             float length);
    // A controller with one clip that plays from the start (holding its last frame unless it loops).
    static std::shared_ptr<AnimatorController> SingleClip(std::string state, float length, bool loop = false);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Track {
        std::string state;
        AnimationCurve curve;
        std::function<void(float)> write;
        int layer = 0;
    };

    bool usesUnscaledTime() const override { return false; }
    bool needsTicking() const override { return true; }
    void Tick(float deltaTime) override;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Track> tracks_;
};

}  // namespace engine
