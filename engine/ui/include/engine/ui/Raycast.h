#pragma once
// Hit-testing of the UI: which raycast targets lie under a screen point, top-most first.
//
// A graphic (Image, Label) is a candidate when it is active and enabled, is a raycast target, its canvas
// groups block raycasts and leave it a group alpha above 0, the point lies inside its rect and inside the
// rect of every RectMask2D above it (a scroll view's viewport), and its root canvas is active and enabled.
// Screen canvases are tested along the screen's z axis through (x, y); a world-space canvas is tested along
// the ray of its world camera through the screen point (it takes no pointer input without a camera). Screen
// canvases lie above world canvases; among screen canvases the later drawn one is on top (see Canvas.h), and
// within one canvas the node later in hierarchy order (depth first, children after their parent, later
// siblings after earlier ones) is on top, so a full-screen backdrop at the start of a dialog hides everything
// drawn before the dialog. Among world canvases the higher sorting order wins, then the nearer hit.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Runtime;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

struct UiRaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    glm::vec3 worldPosition{0.0f};
    // Along the ray (world units).
    float distance = 0.0f;
    // Hierarchy order within the canvas.
    int depth = 0;
};

class UiRaycaster {
public:
    UiRaycaster() = delete;

    // Every hit under the screen point, top-most first. Runs the layout pass first.
    static std::vector<UiRaycastHit> RaycastAll(Runtime& runtime, const glm::vec2& screenPoint);
    static std::optional<UiRaycastHit> RaycastTop(Runtime& runtime, const glm::vec2& screenPoint);

    // The ray through a screen point into a canvas: for a screen canvas along +z through (x, y); for a world
    // canvas from its world camera (nothing without one).
    static std::optional<Ray> ScreenRay(const Canvas& canvas, const glm::vec2& screenPoint);
    // Where a ray meets the plane of a node's rect: the local point, the world point and the distance along
    // the ray. False when the ray runs parallel to the plane or the plane lies behind the ray's origin.
    static bool RayToLocalPoint(const RectTransform& rect, const Ray& ray, glm::vec2& localPoint,
                                glm::vec3& worldPoint, float& distance);
    // A screen point in a node's local space, through the node's root canvas.
    static bool ScreenPointToLocalPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                        glm::vec2& localPoint);
    // The screen point of a world point of a canvas's tree (nothing for a world canvas without camera, or
    // behind it).
    static std::optional<glm::vec2> WorldToScreenPoint(const Canvas& canvas, const glm::vec3& worldPoint);
};

}  // namespace engine
