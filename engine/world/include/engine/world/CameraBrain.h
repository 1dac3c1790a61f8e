#pragma once
// The virtual-camera system: virtual cameras describe where a camera could be (following and looking at
// targets), and a camera brain puts its camera at the pose of the live virtual camera with the highest
// priority.
//
//     auto& rig = engine::GameObject::Create("CameraRig");
//     auto& camera = rig.AddComponent<engine::Camera>();
//     auto& brain = rig.AddComponent<engine::CameraBrain>(engine::CameraBrain::UpdateMethod::ManualUpdate);
//     auto& follow = engine::GameObject::Create("FollowCam").AddComponent<engine::VirtualCamera>();
//     follow.follow(car.transform());
//     follow.followOffset(glm::vec3(0.0f, 6.0f, -8.0f));
//     follow.transform().eulerAngles(glm::vec3(30.0f, 0.0f, 0.0f));   // kept: it has no look-at target
//     ...
//     brain.ManualUpdate();   // every frame, where the game wants the camera to move
//
// A virtual camera's pose, computed when a brain updates:
//   - position: with a follow target, the target's position plus the follow offset, the offset turned with
//   the
//     target as its binding mode says (world axes; the target's heading about world up (the default); or the
//     target's full rotation); without one, the virtual camera's own position;
//   - rotation: with a look-at target, looking (world up kept as up) at the target's position plus the
//   tracked-object
//     offset turned by the target's rotation; without one, the virtual camera's own rotation.
// The pose is written to the virtual camera's own transform too. Changes are instant (no damping, no blends).
//
// A brain takes the virtual cameras that are active and enabled, updates them all, and makes the one with the
// highest priority live (on equal priority the one activated most recently); it then moves its own object
// (the camera) to the live pose and hands the live lens to its Camera when it has one. With
// UpdateMethod::LateUpdate it does this by itself every frame in LateUpdate; with ManualUpdate only when
// ManualUpdate is called.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;
class Camera;

enum class CameraBindingMode { WorldSpace, LockToTargetWithWorldUp, LockToTarget };

// What a virtual camera gives its camera besides the pose.
struct CameraLens {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float orthographicSize = 5.0f;
};

struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class VirtualCamera final : public Component {
public:
    explicit VirtualCamera(int priority = 10);
    ~VirtualCamera() override;

    Handle<Transform> follow() const noexcept { return follow_; }
    void follow(Handle<Transform> target) noexcept { follow_ = target; }
    Handle<Transform> lookAt() const noexcept { return lookAt_; }
    void lookAt(Handle<Transform> target) noexcept { lookAt_ = target; }
    int priority() const noexcept { return priority_; }
    void priority(int value) noexcept { priority_ = value; }
    glm::vec3 followOffset() const noexcept { return followOffset_; }
    void followOffset(const glm::vec3& offset) noexcept { followOffset_ = offset; }
    CameraBindingMode bindingMode() const noexcept { return bindingMode_; }
    void bindingMode(CameraBindingMode mode) noexcept { bindingMode_ = mode; }
    // Offset from the look-at target's position, in the target's own axes.
    glm::vec3 trackedObjectOffset() const noexcept { return trackedObjectOffset_; }
    void trackedObjectOffset(const glm::vec3& offset) noexcept { trackedObjectOffset_ = offset; }
    const CameraLens& lens() const noexcept { return lens_; }
    // Throws std::invalid_argument for a field of view outside (0, 180) or non-positive planes or size.
    void lens(const CameraLens& value);

    // The pose as computed now (see above), without writing it anywhere.
    CameraPose ComputePose() const;
    // Computes the pose, writes it to the own transform and keeps it as State().
    void UpdateCameraState();
    // The pose of the last update.
    const CameraPose& State() const noexcept { return state_; }

protected:
    void OnEnable() override;

private:
    friend class CameraBrain;

    Handle<Transform> follow_;
    Handle<Transform> lookAt_;
    int priority_;
    glm::vec3 followOffset_{0.0f, 0.0f, -10.0f};
    CameraBindingMode bindingMode_ = CameraBindingMode::LockToTargetWithWorldUp;
    glm::vec3 trackedObjectOffset_{0.0f};
    CameraLens lens_;
    CameraPose state_;
    std::uint64_t activation_ = 0;
};

class CameraBrain final : public Component {
public:
    enum class UpdateMethod { ManualUpdate, LateUpdate };

    explicit CameraBrain(UpdateMethod method = UpdateMethod::LateUpdate) : method_(method) {}

    UpdateMethod updateMethod() const noexcept { return method_; }
    void updateMethod(UpdateMethod method) noexcept { method_ = method; }

    // Updates the virtual cameras and puts the camera at the live one's pose (nothing when there is none).
    void ManualUpdate();
    // The virtual camera made live by the last update (empty before one, or when there was none).
    Handle<VirtualCamera> ActiveVirtualCamera() const noexcept { return live_; }
    // The Camera on the brain's object, if any.
    Camera* OutputCamera() const;

protected:
    void LateUpdate() override;

private:
    UpdateMethod method_;
    Handle<VirtualCamera> live_;
};

}  // namespace engine
