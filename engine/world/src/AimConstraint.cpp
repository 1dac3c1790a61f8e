/*
 * Turns a transform so that a chosen local axis points at the weighted average position of its
 * sources, and puts it back at a stored rest rotation when there is nothing to aim at. The
 * constraint adds itself to the AnimatorWorld service when constructed and removes itself when
 * destroyed. Evaluation blends from the stored rest pose, not from the last result, so a partial
 * weight does not creep towards the target over repeated calls.
 */
#include "engine/world/AimConstraint.h"

#include <cmath>
#include <stdexcept>

#include "AnimatorWorld.h"
#include "engine/base/Geometry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

AimConstraint::AimConstraint() : restLocalRotation_(transform().localRotation()) {
    runtime().Service<detail::AnimatorWorld>().constraints.Add(this);
}

AimConstraint::~AimConstraint() {
    if (auto* world = runtime().FindService<detail::AnimatorWorld>())
        world->constraints.Remove(this);
}

void AimConstraint::Awake() {
    // A template builder may pose the object after adding the constraint: take the rest pose once it is
    // built.
    if (!restGiven_)
        restLocalRotation_ = Target().localRotation();
}

Transform& AimConstraint::Target() const {
    if (Transform* t = constrained_.Get())
        return *t;
    return transform();
}

// Takes a new rest pose from the new target and clears restGiven_, so a rest rotation set by hand
// has to be set again after this call.
void AimConstraint::constrainedObject(Handle<Transform> object) {
    constrained_ = object;
    restLocalRotation_ = Target().localRotation();
    restGiven_ = false;
}

void AimConstraint::AddSource(Handle<Transform> source, float weight) {
    if (!std::isfinite(weight) || weight < 0.0f) {
        throw std::invalid_argument("AimConstraint source weight must be finite and not negative");
    }
    sources_.push_back(Source{source, weight});
}

void AimConstraint::weight(float value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("AimConstraint weight must be finite");
    weight_ = geo::Clamp01(value);
}

void AimConstraint::aimAxis(const glm::vec3& axis) {
    const glm::vec3 n = geo::Normalize(axis);
    if (n == glm::vec3(0.0f) || !std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) {
        throw std::invalid_argument("AimConstraint aim axis must be a finite, non-zero vector");
    }
    aimAxis_ = n;
}

void AimConstraint::restLocalRotation(const glm::quat& rotation) {
    restLocalRotation_ = geo::NormalizeQuaternion(rotation);
    restGiven_ = true;
}

// Weighted mean of the sources that still resolve: weights 1 and 3 at x = 0 and x = 4 give 12 / 4
// = 3. Returns false and leaves point untouched when no weight remains.
bool AimConstraint::TryGetAimPoint(glm::vec3& point) const {
    glm::vec3 sum(0.0f);
    float total = 0.0f;
    for (const Source& s : sources_) {
        const Transform* t = s.transform.Get();
        if (t == nullptr || s.weight <= 0.0f)
            continue;
        sum += t->position() * s.weight;
        total += s.weight;
    }
    if (total <= 0.0f)
        return false;
    point = sum / total;
    return true;
}

void AimConstraint::Evaluate() {
    Transform& t = Target();
    glm::vec3 point;
    if (weight_ <= 0.0f || !TryGetAimPoint(point)) {
        t.localRotation(restLocalRotation_);
        return;
    }
    glm::vec3 direction = point - t.position();
    if (plane_ == AimPlane::Ground)
        direction.y = 0.0f;
    direction = geo::Normalize(direction);
    // No direction is left when the target sits on the aim point or, with the Ground plane,
    // straight above or below it.
    if (direction == glm::vec3(0.0f)) {
        t.localRotation(restLocalRotation_);
        return;
    }
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // R * aimAxis == direction: turn the aim axis onto +z, then +z onto the direction.
    const glm::quat axisToForward = glm::inverse(geo::LookRotation(aimAxis_, up));
    // Products apply from right to left: the offset turns the object first, then the aim axis is
    // brought onto the direction.
    const glm::quat aimed =
        geo::LookRotation(direction, up) * axisToForward * geo::EulerToQuaternion(offset_);
    const Transform* parent = t.parent();
    // The aimed rotation is in world space, so the local rest rotation is lifted by the parent
    // before the two are blended.
    const glm::quat rest = parent != nullptr ? parent->rotation() * restLocalRotation_ : restLocalRotation_;
    t.rotation(weight_ >= 1.0f ? aimed : geo::Slerp(rest, aimed, weight_));
}

}  // namespace engine
