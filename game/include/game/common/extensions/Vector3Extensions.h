#pragma once
// Extension functions on vectors (engine axes: x right, y up, z forward).

#include <glm/vec3.hpp>

#include <span>

namespace Vector3Extensions {

// The angle of the normalised direction's (x, y) in degrees, by the two-argument arc tangent, in [0, 360).
float GetAngleFloat(const glm::vec3& direction);

// `point` moved in the ground plane by (r1 x radius, 0, r2 x radius), r1 then r2 drawn from [-1, 1].
glm::vec3 GetRandomOffset(const glm::vec3& point, float radius);

// Draws GetRandomOffset(point, findRadius) until the candidate lies farther than `objectRadius` from every
// point of `otherVectors` (with none, the first candidate). The caller must leave free space within
// `findRadius`: the draws go on until one fits.
glm::vec3 GetPointOutsideOtherRadiuses(const glm::vec3& point, std::span<const glm::vec3> otherVectors,
                                       float findRadius, float objectRadius);

// (x, 0, z).
glm::vec3 RemoveY(const glm::vec3& v3);

}  // namespace Vector3Extensions
