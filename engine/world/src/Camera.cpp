/*
 * Converts points between world, viewport and screen space for a perspective or orthographic
 * camera. Viewport x and y run from 0 to 1 across the view, and z carries the distance along the
 * camera's local z axis through every conversion. HalfExtents supplies the view size that both
 * directions share, and the screen methods only add or remove the pixel size. The setters reject
 * values that would make these divisions or the tangent break down. Cameras register themselves
 * with their runtime's CameraWorld, where main looks them up.
 */
#include "engine/world/Camera.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

#include "CameraWorld.h"
#include "engine/base/Geometry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Shared by the whole process, not by one runtime, and atomic so that it can be read and written
// from different threads.
std::atomic<int> defaultWidth{1080};
std::atomic<int> defaultHeight{1920};

// Depths this close to the camera plane are taken as this far in front (or behind).
constexpr float kMinDepth = 1e-6f;

float CheckedPositive(float value, const char* what) {
    if (!std::isfinite(value) || value <= 0.0f)
        throw std::invalid_argument(std::string("Camera ") + what + " must be finite and positive");
    return value;
}

// Keeps the divisor away from zero without changing its side: -1e-9 becomes -1e-6, while exactly 0
// counts as in front.
float SafeDepth(float depth) {
    if (std::fabs(depth) >= kMinDepth)
        return depth;
    return depth < 0.0f ? -kMinDepth : kMinDepth;
}

}  // namespace

Camera::Camera() {
    runtime().Service<detail::CameraWorld>().cameras.Add(this);
}

Camera::~Camera() {
    // FindService is allowed to return null, so a camera can outlive the registry.
    if (auto* world = runtime().FindService<detail::CameraWorld>())
        world->cameras.Remove(this);
}

Camera* Camera::main() {
    // Searches the current runtime and returns its first active and enabled camera, or null if
    // there is none.
    auto* world = Runtime::Current().FindService<detail::CameraWorld>();
    if (world == nullptr)
        return nullptr;
    Camera* found = nullptr;
    world->cameras.Visit([&](Camera& c) {
        if (!c.isActiveAndEnabled())
            return false;
        found = &c;
        return true;
    });
    return found;
}

void Camera::fieldOfView(float degrees) {
    // At 0 the half extents would shrink to 0 and be divided by; at 180 the tangent of the half
    // angle has no finite value.
    if (!std::isfinite(degrees) || degrees <= 0.0f || degrees >= 180.0f) {
        throw std::invalid_argument("Camera field of view must lie strictly between 0 and 180 degrees");
    }
    fieldOfView_ = degrees;
}
void Camera::nearClipPlane(float distance) {
    near_ = CheckedPositive(distance, "near clip plane");
}
void Camera::farClipPlane(float distance) {
    far_ = CheckedPositive(distance, "far clip plane");
}
void Camera::orthographicSize(float halfHeight) {
    orthographicSize_ = CheckedPositive(halfHeight, "orthographic size");
}

int Camera::pixelWidth() const noexcept {
    // After SetPixelSize a camera ignores the defaults; until then, a change of default reaches it
    // at once.
    return ownSize_ ? width_ : defaultWidth.load();
}
int Camera::pixelHeight() const noexcept {
    return ownSize_ ? height_ : defaultHeight.load();
}

float Camera::aspect() const noexcept {
    // The casts avoid integer division: 1080 by 1920 gives 0.5625, not 0. Both size setters demand
    // positive values, so the divisor is not zero.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetPixelSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Camera pixel size must be positive");
    width_ = width;
    height_ = height;
    ownSize_ = true;
}

void Camera::SetDefaultPixelSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Camera default pixel size must be positive");
    defaultWidth.store(width);
    defaultHeight.store(height);
}
int Camera::defaultPixelWidth() noexcept {
    return defaultWidth.load();
}
int Camera::defaultPixelHeight() noexcept {
    return defaultHeight.load();
}

glm::vec2 Camera::HalfExtents() const {
    const float a = aspect();
    if (orthographic_)
        return glm::vec2(orthographicSize_ * a, orthographicSize_);
    // Half the view height at depth 1, so callers must multiply by the depth. A field of view of
    // 90 degrees gives tan(45) = 1, and with aspect 0.5625 the extents are (0.5625, 1).
    const float halfHeight = std::tan(fieldOfView_ * geo::kDeg2Rad * 0.5f);
    return glm::vec2(halfHeight * a, halfHeight);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& worldPoint) const {
    const Transform& t = transform();
    // Undoes the camera's position and then its rotation; the transform's scale plays no part.
    const glm::vec3 local = geo::Rotate(glm::inverse(t.rotation()), worldPoint - t.position());
    const glm::vec2 half = HalfExtents();
    float nx = 0.0f;
    float ny = 0.0f;
    if (orthographic_) {
        nx = local.x / half.x;
        ny = local.y / half.y;
    } else {
        const float depth = SafeDepth(local.z);
        // With local x 5, depth 10 and half.x 1, nx is 0.5 and the viewport x is 0.75. A point
        // behind the camera has a negative depth, which mirrors x and y, so callers should check
        // the sign of z.
        nx = local.x / (depth * half.x);
        ny = local.y / (depth * half.y);
    }
    // Returns the unadjusted depth, not the one from SafeDepth, so the way back uses the true
    // distance.
    return glm::vec3(nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, local.z);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportPoint) const {
    const Transform& t = transform();
    const glm::vec2 half = HalfExtents();
    const float nx = viewportPoint.x * 2.0f - 1.0f;
    const float ny = viewportPoint.y * 2.0f - 1.0f;
    const float z = viewportPoint.z;
    glm::vec3 local(0.0f, 0.0f, z);
    if (orthographic_) {
        local.x = nx * half.x;
        local.y = ny * half.y;
    } else {
        // Reverses the projection: viewport x 0.75 gives nx 0.5, and with half.x 1 and z 10 the
        // local x is 5 again. At z = 0 all viewport points fall on the camera's own position.
        local.x = nx * half.x * z;
        local.y = ny * half.y * z;
    }
    return t.position() + geo::Rotate(t.rotation(), local);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screenPoint) const {
    // A plain scaling with no flip of y, so the screen origin is the same corner as the viewport
    // origin.
    return glm::vec3(screenPoint.x / static_cast<float>(pixelWidth()),
                     screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z);
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewportPoint) const {
    return glm::vec3(viewportPoint.x * static_cast<float>(pixelWidth()),
                     viewportPoint.y * static_cast<float>(pixelHeight()), viewportPoint.z);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

}  // namespace engine
