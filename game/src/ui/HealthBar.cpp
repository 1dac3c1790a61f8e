/*
 * Builds and drives a health bar, either inside an existing UI layout or on its own canvas in the
 * world. Both builders share one assembly step. A world bar needs Init with a camera and then
 * repeated UpdatePosition calls to keep facing it.
 */
#include "game/ui/HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "game/ui/ProgressBar.h"

namespace Vexmoor {

void HealthBar::Init(engine::Camera* camera) {
    _camera = camera;
}

// Without a camera the bar keeps its last rotation.
void HealthBar::UpdatePosition() {
    if (const engine::Camera* camera = _camera.Get())
        transform().LookAt(camera->transform());
}

void HealthBar::UpdateHealthBar(float healthAmount, float maxHealth) {
    if (ProgressBar* bar = _progressBar.Get())
        bar->UpdateProgressBar(healthAmount, maxHealth, false, 0.0f, false);
}

// Changes opacity and not the active state, so a hidden bar still takes health updates.
void HealthBar::SwitchAlpha(bool value) {
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        group->alpha(value ? 1.0f : 0.0f);
}

namespace {
// The group sits on the holder, above the progress bar, so its alpha covers the whole bar.
HealthBar& Assemble(engine::GameObject& holder, engine::RectTransform& area) {
    auto& group = holder.AddComponent<engine::CanvasGroup>();
    HealthBar& bar = holder.AddComponent<HealthBar>();
    ProgressBar& progress = CreateProgressBar("Progress", area);
    engine::ui::Stretch(progress.BarSlider()->rectTransform());
    bar.SetCanvasGroup(group);
    bar.SetProgressBar(progress);
    return bar;
}
}  // namespace

HealthBar& CreateHealthBar(std::string name, engine::RectTransform& parent) {
    engine::RectTransform& node = engine::ui::CreateNode(std::move(name), parent);
    return Assemble(node.gameObject(), node);
}

HealthBar& CreateWorldHealthBar(std::string name, engine::Transform& parent, const glm::vec3& localPosition) {
    engine::Canvas& canvas =
        engine::ui::CreateCanvas(std::move(name), engine::RenderMode::WorldSpace, 0, &parent);
    canvas.transform().localPosition(localPosition);
    // At this scale the 160 by 24 area below measures 1.6 by 0.24 units in the parent's space.
    canvas.transform().localScale(glm::vec3(0.01f));
    engine::RectTransform& area = canvas.rectTransform();
    area.sizeDelta(glm::vec2(160.0f, 24.0f));
    return Assemble(canvas.gameObject(), area);
}

}  // namespace Vexmoor
