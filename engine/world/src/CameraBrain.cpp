/*
 * Lets virtual cameras compete to drive one real camera. A virtual camera works out a pose from
 * its follow and look-at targets, and the brain updates the enabled ones, picks a winner by
 * priority, and copies the winner's pose and lens to its own object. Candidates come from the
 * runtime's CameraWorld, which also holds the activation counter used to break ties. With
 * UpdateMethod::LateUpdate this runs each frame; otherwise someone has to call ManualUpdate.
 */
#include "engine/world/CameraBrain.h"

#include <cmath>
#include <stdexcept>

#include "CameraWorld.h"
#include "engine/base/Geometry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

// ---- VirtualCamera ----

VirtualCamera::VirtualCamera(int priority) : priority_(priority) {
    runtime().Service<detail::CameraWorld>().virtualCameras.Add(this);
    // Gives state_ a usable pose before the first UpdateCameraState.
    state_.position = transform().position();
    state_.rotation = transform().rotation();
}

VirtualCamera::~VirtualCamera() {
    if (auto* world = runtime().FindService<detail::CameraWorld>())
        world->virtualCameras.Remove(this);
}

void VirtualCamera::OnEnable() {
    // Taking a fresh number on every enable means that toggling a camera off and on puts it ahead
    // of others with equal priority.
    activation_ = ++runtime().Service<detail::CameraWorld>().activations;
}

void VirtualCamera::lens(const CameraLens& value) {
    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    // The same limits as the setters of Camera, so a lens accepted here does not throw when
    // ManualUpdate applies it. The check comes before the assignment, so a rejected lens leaves
    // the old one in place.
    if (!positive(value.fieldOfView) || value.fieldOfView >= 180.0f || !positive(value.nearClipPlane) ||
        !positive(value.farClipPlane) || !positive(value.orthographicSize)) {
        throw std::invalid_argument(
            "VirtualCamera lens: bad field of view, clip planes or orthographic size");
    }
    lens_ = value;
}

CameraPose VirtualCamera::ComputePose() const {
    const Transform& own = transform();
    CameraPose pose{own.position(), own.rotation()};
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (const Transform* target = follow_.Get()) {
        glm::vec3 offset = followOffset_;
        switch (bindingMode_) {
            case CameraBindingMode::WorldSpace:
                break;
            case CameraBindingMode::LockToTargetWithWorldUp: {
                glm::vec3 heading = target->forward();
                // Dropping y keeps the turn of the target but not its tilt. For a target facing
                // +x, an offset of (0, 2, -5) becomes (-5, 2, 0): still behind it and level.
                heading.y = 0.0f;
                heading = geo::Normalize(heading);
                // A target facing straight up or down has no heading, so the offset stays in world
                // axes.
                if (heading != glm::vec3(0.0f))
                    offset = geo::Rotate(geo::LookRotation(heading, up), offset);
                break;
            }
            case CameraBindingMode::LockToTarget:
                offset = geo::Rotate(target->rotation(), offset);
                break;
        }
        pose.position = target->position() + offset;
    }
    if (const Transform* target = lookAt_.Get()) {
        const glm::vec3 aim = target->position() + geo::Rotate(target->rotation(), trackedObjectOffset_);
        // Measured from the position already moved by the follow step, so the look-at block has to
        // come second.
        const glm::vec3 direction = aim - pose.position;
        // If the aim point coincides with the camera there is no direction to face, and the camera
        // keeps its own rotation.
        if (geo::Normalize(direction) != glm::vec3(0.0f))
            pose.rotation = geo::LookRotation(direction, up);
    }
    return pose;
}

void VirtualCamera::UpdateCameraState() {
    state_ = ComputePose();
    transform().SetPositionAndRotation(state_.position, state_.rotation);
}

// ---- CameraBrain ----

Camera* CameraBrain::OutputCamera() const {
    return GetComponent<Camera>();
}

void CameraBrain::LateUpdate() {
    if (method_ == UpdateMethod::LateUpdate)
        ManualUpdate();
}

void CameraBrain::ManualUpdate() {
    VirtualCamera* best = nullptr;
    if (auto* world = runtime().FindService<detail::CameraWorld>()) {
        world->virtualCameras.Visit([&](VirtualCamera& v) {
            if (!v.isActiveAndEnabled())
                return false;
            // Done for losing cameras too, so they keep tracking their targets and have a current
            // pose when they take over.
            v.UpdateCameraState();
            // Higher priority wins, then the later activation: of two cameras at priority 10 with
            // activations 3 and 5, the second is chosen.
            if (best == nullptr || v.priority_ > best->priority_ ||
                (v.priority_ == best->priority_ && v.activation_ > best->activation_)) {
                best = &v;
            }
            return false;
        });
    }
    live_ = best;
    // With no candidate, live_ is null and the brain's transform and lens stay as they were last
    // set.
    if (best == nullptr)
        return;
    transform().SetPositionAndRotation(best->state_.position, best->state_.rotation);
    // The camera is optional: without one on this object, the brain still moves its transform.
    if (Camera* camera = OutputCamera()) {
        const CameraLens& lens = best->lens_;
        camera->fieldOfView(lens.fieldOfView);
        camera->nearClipPlane(lens.nearClipPlane);
        camera->farClipPlane(lens.farClipPlane);
        camera->orthographicSize(lens.orthographicSize);
    }
}

}  // namespace engine
