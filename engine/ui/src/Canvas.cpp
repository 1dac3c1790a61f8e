/*
 * Pins root screen canvases to the reference rectangle and keeps enabled canvases registered with
 * the runtime's UiSystem. Awake, OnEnable and a render mode change all end in PlaceOnScreen, which
 * leaves nested or non-screen canvases as they are. Root lookups climb the parent chain on each
 * call, so they follow reparenting.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"

namespace engine {

const char* RenderModeName(RenderMode mode) noexcept {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay:
            return "overlay";
        case RenderMode::ScreenSpaceCamera:
            return "camera";
        case RenderMode::WorldSpace:
            return "world";
    }
    // Reached only by a value outside the enumerators.
    return "overlay";
}

Canvas::Canvas(RenderMode mode, int sortingOrder) : renderMode_(mode), sortingOrder_(sortingOrder) {}

void Canvas::worldCamera(Camera* camera) {
    worldCamera_ = camera;
}

void Canvas::renderMode(RenderMode mode) {
    renderMode_ = mode;
    PlaceOnScreen();
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o != nullptr; o = o->parent())
        if (o->GetComponent<Canvas>() != nullptr)
            return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = FindRootCanvas(gameObject());
    return root != nullptr ? *root : *this;
}

RectTransform& Canvas::rectTransform() const {
    return RectOf(gameObject());
}

void Canvas::PlaceOnScreen() {
    if (!isScreenSpace() || !isRootCanvas())
        return;
    RectTransform& rect = rectTransform();
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.pivot(glm::vec2(0.5f));
    rect.sizeDelta(referenceResolution());
    Transform& t = transform();
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    if (t.rotation() != identity)
        t.rotation(identity);
    // Cancels the parent's world scale: a parent at 2 gives a local scale of 0.5. A zero axis
    // keeps 1, avoiding a division by zero.
    glm::vec3 parentScale(1.0f);
    if (const Transform* parent = t.parent())
        parentScale = parent->lossyScale();
    glm::vec3 scale(1.0f);
    for (int i = 0; i < 3; ++i)
        scale[i] = parentScale[i] != 0.0f ? 1.0f / parentScale[i] : 1.0f;
    if (t.localScale() != scale)
        t.localScale(scale);
    // With the pivot in the middle, half the reference size puts the lower left corner at the
    // world origin.
    const glm::vec3 centre(kReferenceWidth * 0.5f, kReferenceHeight * 0.5f, 0.0f);
    if (t.position() != centre)
        t.position(centre);
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::Current().UpdateCanvases();
}

void Canvas::Awake() {
    RectOf(gameObject());
    PlaceOnScreen();
}

void Canvas::OnEnable() {
    UiSystem::Of(runtime()).Register(*this);
    PlaceOnScreen();
}

void Canvas::OnDisable() {
    // Without a UiSystem there is no list to leave.
    if (UiSystem* ui = runtime().FindService<UiSystem>())
        ui->Unregister(*this);
}

// Each canvas met on the climb replaces the last, so the topmost wins; the node's own counts, and
// none gives nullptr.
Canvas* FindRootCanvas(const GameObject& node) {
    Canvas* root = nullptr;
    for (const GameObject* o = &node; o != nullptr; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>())
            root = c;
    return root;
}

}  // namespace engine
