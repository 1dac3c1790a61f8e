#pragma once
// engine::AimConstraint: turns an object (a chest bone, a weapon) so that one of its local axes points at an
// aim point, the way an aim rig does after the animation has posed the body.
//
//     auto& aim = chest.AddComponent<engine::AimConstraint>();
//     aim.AddSource(aimTarget.transform());            // the point the rig looks at (moved by game code)
//     aim.offset(glm::vec3(0.0f, 12.0f, 0.0f));        // Euler degrees applied after aiming
//
// Each frame, in the runtime's Animators phase after the animators and particle systems, an active and
// enabled constraint takes the weighted mean of its live sources' world positions as the aim point and turns
// the constrained object (its own transform unless set) from its rest rotation (its local rotation when the
// constraint awoke or the constrained object was set, unless given with restLocalRotation) towards the aimed
// rotation by `weight`:
//   - in AimPlane::Ground (the default) the aim direction is projected onto the ground plane (y dropped), so
//   the
//     object only turns about the world up axis and its aim axis stays level;
//   - in AimPlane::Free it points straight at the aim point (world up kept as up).
// With no live source, a zero weight, or the aim point straight above or below (Ground) or at the object
// itself, the object keeps its rest rotation.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Transform;

enum class AimPlane { Ground, Free };

class AimConstraint final : public Component {
public:
    struct Source {
        Handle<Transform> transform;
        float weight = 1.0f;
    };

    AimConstraint();
    ~AimConstraint() override;

    // ---- settings ----
    // The object turned (its own transform when empty).
    Handle<Transform> constrainedObject() const noexcept { return constrained_; }
    // Also takes the new object's current local rotation as its rest rotation.
    void constrainedObject(Handle<Transform> object);
    // Sources with a weight >= 0 (negative or non-finite weights throw std::invalid_argument).
    void AddSource(Handle<Transform> source, float weight = 1.0f);
    void ClearSources() noexcept { sources_.clear(); }
    const std::vector<Source>& sources() const noexcept { return sources_; }
    // 0..1 (clamped; non-finite throws std::invalid_argument).
    float weight() const noexcept { return weight_; }
    void weight(float value);
    // Rotation applied after aiming, as Euler degrees about the object's own axes (z, then x, then y).
    glm::vec3 offset() const noexcept { return offset_; }
    void offset(const glm::vec3& eulerDegrees) noexcept { offset_ = eulerDegrees; }
    // The local axis that is made to point at the aim point (+z by default; normalized, zero throws).
    glm::vec3 aimAxis() const noexcept { return aimAxis_; }
    void aimAxis(const glm::vec3& axis);
    AimPlane plane() const noexcept { return plane_; }
    void plane(AimPlane value) noexcept { plane_ = value; }
    glm::quat restLocalRotation() const noexcept { return restLocalRotation_; }
    void restLocalRotation(const glm::quat& rotation);

    // ---- evaluation ----
    // The aim point (weighted mean of the live sources); false when there is none.
    bool TryGetAimPoint(glm::vec3& point) const;
    // Applies the constraint now; the Animators phase calls it every frame.
    void Evaluate();

protected:
    void Awake() override;

private:
    Transform& Target() const;

    Handle<Transform> constrained_;
    std::vector<Source> sources_;
    float weight_ = 1.0f;
    glm::vec3 offset_{0.0f};
    glm::vec3 aimAxis_{0.0f, 0.0f, 1.0f};
    AimPlane plane_ = AimPlane::Ground;
    glm::quat restLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool restGiven_ = false;
};

}  // namespace engine
