#pragma once
// engine::Canvas: the root of a UI tree.
//
// Screen canvases (ScreenSpaceOverlay, ScreenSpaceCamera) all share one world mapping: the screen is the
// portrait reference resolution 1080 x 1920, a world unit is one reference pixel, and the screen point (x, y)
// (origin at the lower-left corner, y up) is the world point (x, y, 0). A root screen canvas therefore keeps
// its rect at 1080 x 1920 with its centre at (540, 960, 0), unrotated and unscaled in the world, wherever it
// sits in the hierarchy (a parent that is both turned and scaled unevenly would need a shear, which a
// Transform cannot hold). Screen canvases draw in a fixed order: camera canvases below overlay canvases, each
// group by ascending sorting order, ties by creation order. A camera canvas also keeps its world camera and
// plane distance (what the window layer uses to place it among the 3D objects).
//
// World-space canvases are placed by their own Transform like any object; pointer input reaches them through
// their world camera (see Raycast.h). They draw before the screen canvases.
//
// A Canvas below another Canvas is part of the outer canvas's tree (its own settings are not used).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Camera;
class RectTransform;
class ScrollRect;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
const char* RenderModeName(RenderMode mode) noexcept;

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static glm::vec2 referenceResolution() { return glm::vec2(kReferenceWidth, kReferenceHeight); }

    explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay, int sortingOrder = 0);

    RenderMode renderMode() const noexcept { return renderMode_; }
    void renderMode(RenderMode mode);
    bool isScreenSpace() const noexcept { return renderMode_ != RenderMode::WorldSpace; }

    int sortingOrder() const noexcept { return sortingOrder_; }
    void sortingOrder(int order) noexcept { sortingOrder_ = order; }

    // Distance in front of the world camera at which a camera canvas is drawn (100 at construction).
    float planeDistance() const noexcept { return planeDistance_; }
    void planeDistance(float distance) noexcept { planeDistance_ = distance; }

    // The camera of a camera canvas, and the event camera of a world canvas (empty: none).
    Camera* worldCamera() const noexcept { return worldCamera_.Get(); }
    void worldCamera(Camera* camera);

    // True when no Canvas stands above this one.
    bool isRootCanvas() const;
    // The outermost canvas of this canvas's tree (this one when it is a root).
    Canvas& rootCanvas();

    RectTransform& rectTransform() const;

    // A root screen canvas: puts the rect back on the shared screen mapping (size, centre, no rotation, unit
    // world scale). Layout passes do it every frame; call it after moving a canvas's parent to see it at
    // once.
    void PlaceOnScreen();

    // Runs the layout pass of every canvas of the current runtime now (layouts, screen mapping, scroll
    // limits).
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    RenderMode renderMode_;
    int sortingOrder_;
    float planeDistance_ = 100.0f;
    Handle<Camera> worldCamera_;

    // What the frame's layout pass found below the canvas (the objects with layout components, the scroll
    // views), kept while the subtree's structure stays the same (GameObject::subtreeChanges).
    bool keptValid_ = false;
    std::uint64_t keptChanges_ = 0;
    std::vector<GameObject*> layoutNodes_;
    std::vector<ScrollRect*> scrollViews_;
};

// The root canvas of a node: the outermost Canvas on it or above it, or nullptr.
Canvas* FindRootCanvas(const GameObject& node);

}  // namespace engine
