#pragma once
// A health bar: the player's on the in-level display, and the one that floats over each enemy in the world.
// It shows health over maximum on its value bar (the label with no decimals), turns to face its camera, and
// can be faded fully in or out when it has a canvas group (enemies hide theirs until their first hit).

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace Vexmoor {

class ProgressBar;

class HealthBar : public engine::Component {
public:
    // The camera the bar turns to.
    void Init(engine::Camera* camera);
    // Turns the bar to look at the camera (nothing without one).
    void UpdatePosition();
    // Shows `healthAmount` of `maxHealth` at once, without percent.
    void UpdateHealthBar(float healthAmount, float maxHealth);
    // Alpha 1 (true) or 0; nothing when the bar has no canvas group.
    void SwitchAlpha(bool value);

    engine::Camera* BarCamera() const noexcept { return _camera.Get(); }
    ProgressBar* Bar() const noexcept { return _progressBar.Get(); }
    engine::CanvasGroup* Group() const noexcept { return _canvasGroup.Get(); }

    // ---- template wiring ----
    void SetProgressBar(engine::Handle<ProgressBar> progressBar) noexcept { _progressBar = progressBar; }
    void SetCanvasGroup(engine::Handle<engine::CanvasGroup> canvasGroup) noexcept {
        _canvasGroup = canvasGroup;
    }

private:
    engine::Handle<ProgressBar> _progressBar;
    engine::Handle<engine::CanvasGroup> _canvasGroup;  // optional
    engine::Handle<engine::Camera> _camera;
};

// A ready-made bar under a screen node: a canvas group and a value bar stretched over the node.
HealthBar& CreateHealthBar(std::string name, engine::RectTransform& parent);
// A bar floating in the world at `localPosition` above `parent` (an enemy): a small world-space canvas that
// holds the bar.
HealthBar& CreateWorldHealthBar(std::string name, engine::Transform& parent, const glm::vec3& localPosition);

}  // namespace Vexmoor
