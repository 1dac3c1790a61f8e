/*
 * Finds the UI graphics under a screen point and converts between screen, world and rect
 * coordinates. RaycastAll builds one ray per canvas, walks that canvas's object tree for hits and
 * sorts them with the front one first, and RaycastTop takes the head of that list. Screen-space
 * canvases use screen coordinates directly as world x and y, while other canvases go through their
 * world camera and give no result without one.
 */
#include "engine/ui/Raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"

namespace engine {

namespace {

// Screen canvases are looked at along +z from far in front of everything.
constexpr float kScreenRayStart = -100000.0f;

bool HitsRect(const RectTransform& rect, const Ray& ray, glm::vec2& local, glm::vec3& world,
              float& distance) {
    if (!UiRaycaster::RayToLocalPoint(rect, ray, local, world, distance))
        return false;
    return rect.rect().Contains(local);
}

// Walks the tree depth first and numbers active nodes as it meets them, so a parent has a lower
// depth than its children and an earlier sibling a lower one than a later sibling. The counter is
// shared by reference across the whole canvas and also advances on nodes that have no graphic.
void CollectHits(GameObject& node, const Ray& ray, Canvas& canvas, int& depth,
                 std::vector<UiRaycastHit>& out) {
    if (!node.activeInHierarchy())
        return;
    const int ownDepth = depth++;
    RectTransform* rect = node.GetComponent<RectTransform>();
    if (rect != nullptr) {
        for (Graphic* graphic : node.GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget())
                continue;
            glm::vec2 local(0.0f);
            glm::vec3 world(0.0f);
            float distance = 0.0f;
            if (!HitsRect(*rect, ray, local, world, distance))
                continue;
            if (!graphic->IsRaycastLocationValid(local))
                continue;
            if (!CanvasGroup::GroupsBlockRaycasts(node))
                continue;
            // A graphic whose group alpha is zero lets the pointer through to what lies behind.
            if (!(CanvasGroup::GroupAlpha(node) > 0.0f))
                continue;
            out.push_back(UiRaycastHit{&node, graphic, &canvas, world, distance, ownDepth});
        }
    }
    // Tested after the node's own graphics, so a mask limits its descendants but not itself. An
    // enabled mask without a RectTransform hides the whole subtree from the ray.
    if (const RectMask2D* mask = node.GetComponent<RectMask2D>(); mask != nullptr && mask->enabled()) {
        glm::vec2 local(0.0f);
        glm::vec3 world(0.0f);
        float distance = 0.0f;
        if (rect == nullptr || !HitsRect(*rect, ray, local, world, distance))
            return;  // the children are clipped
    }
    for (GameObject* child : node.children())
        CollectHits(*child, ray, canvas, depth, out);
}

}  // namespace

std::optional<Ray> UiRaycaster::ScreenRay(const Canvas& canvas, const glm::vec2& screenPoint) {
    if (canvas.isScreenSpace())
        return Ray{glm::vec3(screenPoint, kScreenRayStart), glm::vec3(0.0f, 0.0f, 1.0f)};
    const Camera* camera = canvas.worldCamera();
    if (camera == nullptr)
        return std::nullopt;
    const float nearPlane = camera->nearClipPlane();
    // Two points on the same pixel, one unit apart in depth, give the ray its direction without
    // knowing how the camera projects.
    const glm::vec3 start = camera->ScreenToWorldPoint(glm::vec3(screenPoint, nearPlane));
    const glm::vec3 further = camera->ScreenToWorldPoint(glm::vec3(screenPoint, nearPlane + 1.0f));
    const glm::vec3 along = further - start;
    const float length = std::sqrt(glm::dot(along, along));
    // Equal points would mean a division by zero, and the negated test also catches NaN.
    if (!(length > 0.0f))
        return std::nullopt;
    return Ray{start, along / length};
}

// Intersects the ray with the rect's plane and does not check the rect's bounds, which HitsRect
// does. For a plane at z = 5 facing +z and a ray from z = 0 along +z, reach is 5, facing is 1 and
// the hit is 5 away. A normal turned the other way flips both signs, so the back face is hit too.
// The outputs are written only on success.
bool UiRaycaster::RayToLocalPoint(const RectTransform& rect, const Ray& ray, glm::vec2& localPoint,
                                  glm::vec3& worldPoint, float& distance) {
    const Transform& t = rect.transform();
    const glm::vec3 normal = t.forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane would divide by almost zero.
    if (std::fabs(facing) < 1e-6f)
        return false;
    const float reach = glm::dot(t.position() - ray.origin, normal);
    const float along = reach / facing;
    // Rejects planes behind the start of the ray.
    if (!(along >= 0.0f))
        return false;
    worldPoint = ray.origin + ray.direction * along;
    localPoint = rect.WorldToLocalPoint(worldPoint);
    distance = along;
    return true;
}

// Returns true for points outside the rect as well; false means there is no root canvas, no ray,
// or no meeting with the rect's plane.
bool UiRaycaster::ScreenPointToLocalPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                          glm::vec2& localPoint) {
    const Canvas* canvas = FindRootCanvas(rect.gameObject());
    if (canvas == nullptr)
        return false;
    const std::optional<Ray> ray = ScreenRay(*canvas, screenPoint);
    if (!ray)
        return false;
    glm::vec3 world(0.0f);
    float distance = 0.0f;
    return RayToLocalPoint(rect, *ray, localPoint, world, distance);
}

std::optional<glm::vec2> UiRaycaster::WorldToScreenPoint(const Canvas& canvas, const glm::vec3& worldPoint) {
    if (canvas.isScreenSpace())
        return glm::vec2(worldPoint);
    const Camera* camera = canvas.worldCamera();
    if (camera == nullptr)
        return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
    // A depth of zero or less is not in front of the camera, so it has no screen point.
    if (!(screen.z > 0.0f))
        return std::nullopt;
    return glm::vec2(screen);
}

std::vector<UiRaycastHit> UiRaycaster::RaycastAll(Runtime& runtime, const glm::vec2& screenPoint) {
    UiSystem& ui = UiSystem::Of(runtime);
    // Comes before the canvases are listed and the rays are cast, so both work on updated
    // canvases.
    ui.UpdateCanvases();
    const std::vector<Canvas*> canvases = ui.CanvasesInDrawOrder();
    std::vector<UiRaycastHit> hits;
    std::vector<int> rankOf;  // draw rank of each hit's canvas
    for (std::size_t rank = 0; rank < canvases.size(); ++rank) {
        Canvas& canvas = *canvases[rank];
        const std::optional<Ray> ray = ScreenRay(canvas, screenPoint);
        if (!ray)
            continue;
        int depth = 0;
        CollectHits(canvas.gameObject(), *ray, canvas, depth, hits);
        // Fills in the rank for just the hits this canvas added. Two hits from canvas 0 and three
        // from canvas 1 give 0, 0, 1, 1, 1.
        rankOf.resize(hits.size(), static_cast<int>(rank));
    }
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts indices, not hits, so that rankOf still matches by position. Screen-space hits go
    // before world-space ones, and among them the canvas drawn later wins, then the greater depth.
    // Graphics on one node share a depth, and the stable sort leaves them in the order they were
    // collected.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t ia, std::size_t ib) {
        const UiRaycastHit& a = hits[ia];
        const UiRaycastHit& b = hits[ib];
        const bool aScreen = a.canvas->isScreenSpace();
        const bool bScreen = b.canvas->isScreenSpace();
        if (aScreen != bScreen)
            return aScreen;
        if (aScreen) {
            if (rankOf[ia] != rankOf[ib])
                return rankOf[ia] > rankOf[ib];
            return a.depth > b.depth;
        }
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder())
            return a.canvas->sortingOrder() > b.canvas->sortingOrder();
        if (a.canvas == b.canvas)
            return a.depth > b.depth;
        return a.distance < b.distance;
    });
    std::vector<UiRaycastHit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : order)
        sorted.push_back(hits[i]);
    return sorted;
}

std::optional<UiRaycastHit> UiRaycaster::RaycastTop(Runtime& runtime, const glm::vec2& screenPoint) {
    std::vector<UiRaycastHit> hits = RaycastAll(runtime, screenPoint);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

}  // namespace engine
