/*
 * Turns a transform towards a point, either at once or by a limited step per call. The XZ versions
 * drop the height part of the direction and so follow the heading alone; the smooth one keeps it
 * and can tilt.
 */
#include "game/common/extensions/TransformExtensions.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Geometry.h"
#include "engine/core/Transform.h"

namespace TransformExtensions {

namespace {
glm::vec3 GroundDirection(const engine::Transform& transform, const glm::vec3& point) {
    glm::vec3 direction = engine::geo::Normalize(point - transform.position());
    direction.y = 0.0f;
    return direction;
}

void TurnTowards(engine::Transform& transform, const glm::vec3& direction, float speed) {
    // The speed caps the turn of this one call and is not scaled by frame time here.
    const glm::quat target = engine::geo::LookRotation(direction);
    transform.rotation(engine::geo::RotateTowards(transform.rotation(), target, speed));
}
}  // namespace

void LookAtXZ(engine::Transform& transform, const glm::vec3& point) {
    transform.rotation(engine::geo::LookRotation(GroundDirection(transform, point)));
}

void LookAtXZ(engine::Transform& transform, const glm::vec3& point, float speed) {
    TurnTowards(transform, GroundDirection(transform, point), speed);
}

void LookAtSmooth(engine::Transform& transform, const glm::vec3& point, float speed) {
    TurnTowards(transform, engine::geo::Normalize(point - transform.position()), speed);
}

}  // namespace TransformExtensions
