#pragma once
// Collision volumes on game objects, found by the physics queries (engine/Physics.h).
//
//     auto& enemy = engine::GameObject::Create("Enemy");
//     enemy.layer(8);
//     enemy.AddComponent<engine::CapsuleCollider>(glm::vec3(0.0f, 1.0f, 0.0f), 0.5f, 2.0f);
//
// A collider takes part in queries while it is enabled and its game object is active in the hierarchy (a
// collider whose object is pending destruction is still found until the end of the frame). Its layer is its
// game object's layer. Shapes are given in the object's local space (centre, sizes) and follow the object's
// world position, rotation and scale: a sphere's radius grows with the largest scale component, a capsule's
// radius with the larger of the two cross-axis scales and its height with the scale along its axis, a box
// with each axis scale. Sizes are taken by magnitude; non-finite values are refused with
// std::invalid_argument.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Collider : public Component {
public:
    ~Collider() override;

    // Trigger volumes are skipped by queries asked to ignore triggers.
    bool isTrigger() const noexcept { return isTrigger_; }
    void isTrigger(bool value) noexcept { isTrigger_ = value; }

    // Centre of the shape in the object's local space.
    glm::vec3 center() const noexcept { return center_; }
    void center(const glm::vec3& value);

    // Whether the shape, in its current world pose, overlaps (or touches) the sphere at a world point.
    virtual bool OverlapsSphere(const glm::vec3& worldCenter, float radius) const = 0;
    // The point of the shape nearest to a world point (the point itself when it is inside).
    virtual glm::vec3 ClosestPoint(const glm::vec3& worldPoint) const = 0;

protected:
    explicit Collider(const glm::vec3& center);

private:
    glm::vec3 center_;
    bool isTrigger_ = false;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f));

    float radius() const noexcept { return radius_; }
    void radius(float value);

    // The sphere in world space.
    glm::vec3 WorldCenter() const;
    float WorldRadius() const;

    bool OverlapsSphere(const glm::vec3& worldCenter, float radius) const override;
    glm::vec3 ClosestPoint(const glm::vec3& worldPoint) const override;

private:
    float radius_;
};

// A capsule along one local axis: 0 = x, 1 = y (the default), 2 = z. The height is the full length, caps
// included; a height below twice the radius makes it a sphere.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(const glm::vec3& center = glm::vec3(0.0f), float radius = 0.5f,
                             float height = 2.0f, int direction = 1);

    float radius() const noexcept { return radius_; }
    void radius(float value);
    float height() const noexcept { return height_; }
    void height(float value);
    // Throws std::out_of_range outside 0..2.
    int direction() const noexcept { return direction_; }
    void direction(int axis);

    // The capsule in world space: the segment between the centres of its two caps, and its radius.
    void WorldSegment(glm::vec3& a, glm::vec3& b, float& worldRadius) const;

    bool OverlapsSphere(const glm::vec3& worldCenter, float radius) const override;
    glm::vec3 ClosestPoint(const glm::vec3& worldPoint) const override;

private:
    float radius_;
    float height_;
    int direction_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f));

    // Full extents along the local axes.
    glm::vec3 size() const noexcept { return size_; }
    void size(const glm::vec3& value);

    bool OverlapsSphere(const glm::vec3& worldCenter, float radius) const override;
    glm::vec3 ClosestPoint(const glm::vec3& worldPoint) const override;

private:
    glm::vec3 size_;
};

}  // namespace engine
