/*
 * Answers two questions about sphere, capsule and box shapes attached to a transform: whether a
 * world-space ball touches the shape, and which point of the shape lies nearest to a given point.
 * Setters keep sizes and centers in local units after rejecting NaN and infinity. The world-space
 * shape is worked out from the transform on each query, so moving or scaling the object needs no
 * update call. A collider adds itself to its runtime's PhysicsWorld when constructed and leaves it
 * when destroyed, which is how sphere queries reach it.
 */
#include "engine/world/Collider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "PhysicsWorld.h"
#include "engine/base/Geometry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Folds the sign away, so -2 is stored as 2, and throws on NaN or infinity. Later code relies on
// sizes being non-negative.
float CheckedSize(float value, const char* what) {
    if (!std::isfinite(value))
        throw std::invalid_argument(std::string(what) + " must be finite");
    return std::fabs(value);
}

glm::vec3 CheckedVector(const glm::vec3& value, const char* what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        throw std::invalid_argument(std::string(what) + " must be finite");
    }
    return value;
}

// A mirrored transform has negative scale factors; taking magnitudes keeps world radii and half
// extents from turning negative.
glm::vec3 AbsScale(const Transform& t) {
    const glm::vec3 s = t.lossyScale();
    return glm::vec3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
}

// Projects p onto the line through a and b, then limits the parameter to the segment. With a =
// (0,0,0), b = (4,0,0) and p = (6,1,0), t is 24/16 = 1.5, limited to 1, so the result is b.
glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A capsule whose segment has shrunk to a point arrives here with a equal to b, and dividing
    // by the zero length would give NaN.
    if (lengthSquared <= 0.0f)
        return a;
    const float t = geo::Clamp01(glm::dot(p - a, ab) / lengthSquared);
    return a + ab * t;
}

// Touching counts as within. Squares are compared to spare a square root, so the sign of distance
// is lost and callers must pass a non-negative one.
bool WithinDistance(const glm::vec3& a, const glm::vec3& b, float distance) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) <= distance * distance;
}

// The point of a ball nearest to p.
glm::vec3 ClosestOnBall(const glm::vec3& center, float radius, const glm::vec3& p) {
    const glm::vec3 d = p - center;
    const float distance = glm::length(d);
    // Also catches p lying exactly on the center, even for radius 0, so the division below never
    // has a zero divisor.
    if (distance <= radius)
        return p;
    return center + d * (radius / distance);
}

}  // namespace

// ---- Collider ----

Collider::Collider(const glm::vec3& center) : center_(CheckedVector(center, "Collider center")) {
    runtime().Service<detail::PhysicsWorld>().colliders.Add(this);
}

Collider::~Collider() {
    // The lookup can yield null, in which case there is no registry left to leave.
    if (auto* world = runtime().FindService<detail::PhysicsWorld>())
        world->colliders.Remove(this);
}

void Collider::center(const glm::vec3& value) {
    center_ = CheckedVector(value, "Collider center");
}

// ---- SphereCollider ----

SphereCollider::SphereCollider(float radius, const glm::vec3& center)
    : Collider(center), radius_(CheckedSize(radius, "SphereCollider radius")) {}

void SphereCollider::radius(float value) {
    radius_ = CheckedSize(value, "SphereCollider radius");
}

glm::vec3 SphereCollider::WorldCenter() const {
    return transform().TransformPoint(center());
}

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = AbsScale(transform());
    // The largest axis factor is used, so the shape stays a ball under uneven scale: radius 0.5
    // with scale (1, 3, 2) gives 1.5.
    return radius_ * std::max(s.x, std::max(s.y, s.z));
}

bool SphereCollider::OverlapsSphere(const glm::vec3& worldCenter, float radius) const {
    return WithinDistance(WorldCenter(), worldCenter, WorldRadius() + radius);
}

glm::vec3 SphereCollider::ClosestPoint(const glm::vec3& worldPoint) const {
    return ClosestOnBall(WorldCenter(), WorldRadius(), worldPoint);
}

// ---- CapsuleCollider ----

CapsuleCollider::CapsuleCollider(const glm::vec3& center, float radius, float height, int direction)
    : Collider(center),
      radius_(CheckedSize(radius, "CapsuleCollider radius")),
      height_(CheckedSize(height, "CapsuleCollider height")),
      direction_(1) {
    // The setter does the range check, so a bad axis throws from the constructor too; the base
    // destructor then takes the collider out of the world again.
    this->direction(direction);
}

void CapsuleCollider::radius(float value) {
    radius_ = CheckedSize(value, "CapsuleCollider radius");
}
void CapsuleCollider::height(float value) {
    height_ = CheckedSize(value, "CapsuleCollider height");
}

void CapsuleCollider::direction(int axis) {
    if (axis < 0 || axis > 2)
        throw std::out_of_range("CapsuleCollider direction must be 0 (x), 1 (y) or 2 (z)");
    direction_ = axis;
}

// Reduces the capsule to a core segment and a radius around it. The height includes both round
// caps, so the segment loses one radius at each end: height 2 and radius 0.5 at unit scale give
// half height 1 and half segment 0.5.
void CapsuleCollider::WorldSegment(glm::vec3& a, glm::vec3& b, float& worldRadius) const {
    const Transform& t = transform();
    const glm::vec3 s = AbsScale(t);
    const int i = direction_;
    const float axisScale = s[i];
    // The two axes across the capsule, wrapping round: direction 2 picks 0 and 1.
    const float crossScale = std::max(s[(i + 1) % 3], s[(i + 2) % 3]);
    worldRadius = radius_ * crossScale;
    const float halfHeight = height_ * 0.5f * axisScale;
    // A capsule no taller than it is wide becomes a ball; without the limit its end points would
    // swap sides.
    const float halfSegment = std::max(0.0f, halfHeight - worldRadius);
    glm::vec3 localAxis(0.0f);
    localAxis[i] = 1.0f;
    // Only the rotation is applied to the axis, because the scale is already in the lengths.
    const glm::vec3 worldAxis = geo::Rotate(t.rotation(), localAxis);
    const glm::vec3 worldCenter = t.TransformPoint(center());
    a = worldCenter - worldAxis * halfSegment;
    b = worldCenter + worldAxis * halfSegment;
}

bool CapsuleCollider::OverlapsSphere(const glm::vec3& worldCenter, float radius) const {
    glm::vec3 a;
    glm::vec3 b;
    float r = 0.0f;
    WorldSegment(a, b, r);
    return WithinDistance(ClosestOnSegment(a, b, worldCenter), worldCenter, r + radius);
}

glm::vec3 CapsuleCollider::ClosestPoint(const glm::vec3& worldPoint) const {
    glm::vec3 a;
    glm::vec3 b;
    float r = 0.0f;
    WorldSegment(a, b, r);
    return ClosestOnBall(ClosestOnSegment(a, b, worldPoint), r, worldPoint);
}

// ---- BoxCollider ----

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : Collider(center), size_(1.0f) {
    this->size(size);
}

void BoxCollider::size(const glm::vec3& value) {
    const glm::vec3 v = CheckedVector(value, "BoxCollider size");
    size_ = glm::vec3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

// Turns the point into the box's own frame, limits it to the half extents on each axis and turns
// it back. With half extents (1,1,1), local (3, 0.5, 0) becomes (1, 0.5, 0).
glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& worldPoint) const {
    const Transform& t = transform();
    const glm::quat rotation = t.rotation();
    const glm::vec3 half = size_ * 0.5f * AbsScale(t);
    const glm::vec3 worldCenter = t.TransformPoint(center());
    const glm::vec3 local = geo::Rotate(glm::inverse(rotation), worldPoint - worldCenter);
    const glm::vec3 clamped(geo::Clamp(local.x, -half.x, half.x), geo::Clamp(local.y, -half.y, half.y),
                            geo::Clamp(local.z, -half.z, half.z));
    // A point inside is returned untouched, so no rounding from the two rotations creeps in and
    // OverlapsSphere sees a distance of exactly zero.
    if (clamped == local)
        return worldPoint;
    return worldCenter + geo::Rotate(rotation, clamped);
}

bool BoxCollider::OverlapsSphere(const glm::vec3& worldCenter, float radius) const {
    return WithinDistance(ClosestPoint(worldCenter), worldCenter, radius);
}

}  // namespace engine
