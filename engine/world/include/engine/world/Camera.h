#pragma once
// engine::Camera: a rendering camera on a game object, with the mappings between world space and its screen.
//
// The camera looks along its object's forward axis (+z) with the object's up as up; the object's scale is not
// used. Screen points are in pixels from the bottom-left corner of the camera's pixel rectangle, with z the
// distance in world units in front of the camera (along its forward axis); viewport points are the same in
// 0..1.
//
//     engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
//     glm::vec3 onScreen = camera.WorldToScreenPoint(enemy.position());
//     glm::vec3 inWorld = camera.ScreenToWorldPoint(glm::vec3(onScreen.x, onScreen.y, 10.0f));
//
// The pixel size is the default screen size (1080 x 1920, a portrait phone; SetDefaultPixelSize changes it
// for every camera without its own size, which the window does) unless the camera is given its own. A point
// in the camera's own plane (depth 0) is projected as if it lay a millionth of a unit in front, so the
// mapping never divides by zero.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    // The first active and enabled camera (in creation order), or nullptr.
    static Camera* main();

    // ---- lens ----
    // Vertical field of view in degrees, in (0, 180) (std::invalid_argument otherwise).
    float fieldOfView() const noexcept { return fieldOfView_; }
    void fieldOfView(float degrees);
    float nearClipPlane() const noexcept { return near_; }
    void nearClipPlane(float distance);
    float farClipPlane() const noexcept { return far_; }
    void farClipPlane(float distance);
    bool orthographic() const noexcept { return orthographic_; }
    void orthographic(bool value) noexcept { orthographic_ = value; }
    // Half the view's height in world units for an orthographic camera (> 0).
    float orthographicSize() const noexcept { return orthographicSize_; }
    void orthographicSize(float halfHeight);

    // ---- screen ----
    int pixelWidth() const noexcept;
    int pixelHeight() const noexcept;
    // Width over height.
    float aspect() const noexcept;
    // Gives the camera its own pixel size (both > 0; std::invalid_argument otherwise).
    void SetPixelSize(int width, int height);
    // Back to the default screen size.
    void ResetPixelSize() noexcept { ownSize_ = false; }
    static void SetDefaultPixelSize(int width, int height);
    static int defaultPixelWidth() noexcept;
    static int defaultPixelHeight() noexcept;

    // ---- mappings ----
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& worldPoint) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screenPoint) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewportPoint) const;

private:
    // Half extents of the view at depth 1 (perspective) or at any depth (orthographic).
    glm::vec2 HalfExtents() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    bool ownSize_ = false;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
