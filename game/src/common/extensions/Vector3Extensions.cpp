/*
 * Vector helpers for headings in the XY plane and for random points in the XZ plane. The search
 * for a free point draws its candidates from the random offset.
 */
#include "game/common/extensions/Vector3Extensions.h"

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/platform/Random.h"

namespace Vector3Extensions {

float GetAngleFloat(const glm::vec3& direction) {
    const glm::vec3 unit = engine::geo::Normalize(direction);
    // atan2 gives -180 to 180 degrees, so (0, -1) comes out as -90 and is lifted to 270 below.
    const float radians = std::atan2(unit.y, unit.x);
    float degrees = radians * engine::geo::kRad2Deg;
    if (degrees < 0.0f)
        degrees = degrees + 360.0f;
    // A tiny negative angle rounds up to 360 when lifted into range: that is the same direction as 0.
    if (degrees >= 360.0f)
        degrees = 0.0f;
    return degrees;
}

glm::vec3 GetRandomOffset(const glm::vec3& point, float radius) {
    // Two separate draws cover a square, not a circle: with radius 2 a corner lies about 2.83
    // away.
    const float r1 = engine::Random::Range(-1.0f, 1.0f);
    const float r2 = engine::Random::Range(-1.0f, 1.0f);
    const float dx = r1 * radius;
    const float dz = r2 * radius;
    return glm::vec3(point.x + dx, point.y + 0.0f, point.z + dz);
}

glm::vec3 GetPointOutsideOtherRadiuses(const glm::vec3& point, std::span<const glm::vec3> otherVectors,
                                       float findRadius, float objectRadius) {
    for (;;) {
        // Draws anew until a candidate is farther than objectRadius from each other vector; with
        // none given, the first is returned.
        const glm::vec3 candidate = GetRandomOffset(point, findRadius);
        bool free = true;
        for (const glm::vec3& other : otherVectors) {
            if (!(engine::geo::Distance(candidate, other) > objectRadius)) {
                free = false;
                break;
            }
        }
        if (free)
            return candidate;
    }
}

glm::vec3 RemoveY(const glm::vec3& v3) {
    return glm::vec3(v3.x, 0.0f, v3.z);
}

}  // namespace Vector3Extensions
