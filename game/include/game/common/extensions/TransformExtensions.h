#pragma once
// Extension functions that turn a transform towards a point.

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace TransformExtensions {

// Faces `point` in the ground plane: the direction to it is normalised in 3D (zero when shorter than 1e-5),
// its y dropped, and the rotation becomes the look rotation of what is left.
void LookAtXZ(engine::Transform& transform, const glm::vec3& point);
// The same target rotation, approached by at most `speed` degrees per call.
void LookAtXZ(engine::Transform& transform, const glm::vec3& point, float speed);
// Turns towards the full 3D direction to `point` by at most `speed` degrees per call.
void LookAtSmooth(engine::Transform& transform, const glm::vec3& point, float speed);

}  // namespace TransformExtensions
