#pragma once
// engine::Transform: position, rotation and scale of a game object, and its place in the hierarchy.
//
// Every game object has exactly one Transform (its first component); it cannot be removed or destroyed on its
// own. The local pose is stored (relative to the parent); world values are computed through the parents.
// Axes: x right, y up, z forward (left-handed). Euler angles are in degrees and applied z first, then x, then
// y. Rotations are unit quaternions (setters normalise). Setters take effect at once.

#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    // World pose.
    glm::vec3 position() const;
    void position(const glm::vec3& value);
    glm::quat rotation() const;
    void rotation(const glm::quat& value);
    glm::vec3 eulerAngles() const;  // each in [0, 360)
    void eulerAngles(const glm::vec3& degrees);
    // Approximate world scale (the product of the local scales; exact without rotated non-uniform parents).
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    // Local pose (relative to the parent; world pose for a root).
    glm::vec3 localPosition() const noexcept { return localPosition_; }
    void localPosition(const glm::vec3& value) noexcept { localPosition_ = value; }
    glm::quat localRotation() const noexcept { return localRotation_; }
    void localRotation(const glm::quat& value);
    glm::vec3 localEulerAngles() const;
    void localEulerAngles(const glm::vec3& degrees);
    glm::vec3 localScale() const noexcept { return localScale_; }
    void localScale(const glm::vec3& value) noexcept { localScale_ = value; }
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    // World axes of the object. Setting one turns the object so that the axis points along the (normalised)
    // value: forward keeps world up as close as possible, right and up take the shortest turn.
    glm::vec3 forward() const;
    void forward(const glm::vec3& value);
    glm::vec3 right() const;
    void right(const glm::vec3& value);
    glm::vec3 up() const;
    void up(const glm::vec3& value);

    // Moves by `translation`, along the object's own axes (Self) or the world axes.
    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    // Turns by Euler angles (degrees, z then x then y), about the local axes (Self) or the world axes.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo = Space::Self);
    // Turns about a world axis through a world point, moving the position with it.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees);
    // Points forward at a world position (nothing when it is the object's own position).
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));

    // Mapping between this object's local space and world space. Points take scale, rotation and position;
    // directions only rotation; vectors scale and rotation. A zero scale component maps to 0 in the inverse.
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;
    glm::vec3 TransformVector(const glm::vec3& localVector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& worldVector) const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    // Hierarchy.
    Transform* parent() const noexcept;
    // The same as SetParent(value, true).
    void parent(Transform* value);
    // Re-parents (nullptr: becomes a root). With worldPositionStays the world pose is kept (the local pose is
    // recomputed), otherwise the local pose is kept. The object moves to the end of the new parent's
    // children. Throws std::invalid_argument for a parent that is the object itself or one of its
    // descendants, or that belongs to another runtime, and std::logic_error for a parent that is being
    // destroyed.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root() const noexcept;
    int childCount() const noexcept;
    // Throws std::out_of_range outside [0, childCount).
    Transform& GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/' ("Panel/Button"); nullptr when none.
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const noexcept;
    // Moves the object among its siblings (clamped to the valid range).
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // True when `ancestor` is this transform or one of its parents.
    bool IsChildOf(const Transform& ancestor) const noexcept;
    // Makes every child a root object, keeping its world pose.
    void DetachChildren();

private:
    friend class GameObject;
    Transform() = default;

    glm::vec3 localPosition_{0.0f, 0.0f, 0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
