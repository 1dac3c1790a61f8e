/*
 * Stores each object's position, rotation and scale relative to its parent and derives world
 * values on demand by walking up the parent chain. World setters convert their input into the
 * parent's space and write only the local fields, so moving a parent moves its descendants without
 * touching them. Parent and child links live in GameObject, and SetParent changes them through the
 * Runtime while converting the pose. The inverse mappings rely on local rotations being unit
 * quaternions, which is why the rotation setters normalise.
 */
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Geometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
const glm::vec3 kRight(1.0f, 0.0f, 0.0f);
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
const glm::vec3 kForward(0.0f, 0.0f, 1.0f);

float SafeDivide(float a, float b) {
    // A zero scale has no inverse; giving 0 keeps infinities and NaN out of the stored pose.
    return b == 0.0f ? 0.0f : a / b;
}
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    return glm::vec3(SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z));
}
glm::quat Inverse(const glm::quat& q) {
    // The conjugate equals the inverse only at length 1, so callers must pass normalised
    // rotations.
    return glm::conjugate(q);
}  // rotations are unit quaternions
}  // namespace

// ---- world pose ----

glm::vec3 Transform::position() const {
    // localPosition_ is expressed in the parent's space, so the parent does the mapping; this
    // object's own rotation and scale play no part.
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(const glm::vec3& value) {
    const Transform* p = parent();
    localPosition_ = p != nullptr ? p->InverseTransformPoint(value) : value;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::rotation(const glm::quat& value) {
    const Transform* p = parent();
    const glm::quat q = geo::NormalizeQuaternion(value);
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalising
    // again removes the rounding error of the product.
    localRotation_ = p != nullptr ? geo::NormalizeQuaternion(Inverse(p->rotation()) * q) : q;
}

glm::vec3 Transform::eulerAngles() const {
    return geo::QuaternionToEuler(rotation());
}

void Transform::eulerAngles(const glm::vec3& degrees) {
    rotation(geo::EulerToQuaternion(degrees));
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies scales axis by axis and ignores rotations, so under a rotated, unevenly scaled
    // hierarchy it is an approximation. Parent (2,1,1) and local (3,1,1) give (6,1,1).
    return p != nullptr ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    position(p);
    rotation(r);
}

// ---- local pose ----

void Transform::localRotation(const glm::quat& value) {
    localRotation_ = geo::NormalizeQuaternion(value);
}

glm::vec3 Transform::localEulerAngles() const {
    return geo::QuaternionToEuler(localRotation_);
}

void Transform::localEulerAngles(const glm::vec3& degrees) {
    localRotation(geo::EulerToQuaternion(degrees));
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    localPosition_ = p;
    localRotation(r);
}

// ---- axes ----

glm::vec3 Transform::forward() const {
    return geo::Rotate(rotation(), kForward);
}
glm::vec3 Transform::right() const {
    return geo::Rotate(rotation(), kRight);
}
glm::vec3 Transform::up() const {
    return geo::Rotate(rotation(), kUp);
}

void Transform::forward(const glm::vec3& value) {
    // A zero vector has no direction, so the current rotation is kept.
    if (value == glm::vec3(0.0f))
        return;
    rotation(geo::LookRotation(value, kUp));
}
void Transform::right(const glm::vec3& value) {
    if (value == glm::vec3(0.0f))
        return;
    // The turn starts from the fixed world axis, not from the current rotation, so any earlier
    // roll around the new axis is replaced.
    rotation(geo::FromToRotation(kRight, value));
}
void Transform::up(const glm::vec3& value) {
    if (value == glm::vec3(0.0f))
        return;
    rotation(geo::FromToRotation(kUp, value));
}

// ---- movement ----

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // TransformDirection applies no scale, so the distance moved is in world units even under
        // a scaled parent.
        position(position() + TransformDirection(translation));
    } else {
        position(position() + translation);
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat turn = geo::EulerToQuaternion(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns around the object's own axes; multiplying on the left, as
        // below, turns around the world axes.
        localRotation(localRotation_ * turn);
    } else {
        rotation(turn * rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo) {
    const glm::quat turn = geo::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        localRotation(localRotation_ * turn);
    } else {
        rotation(turn * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees) {
    const glm::quat turn = geo::AngleAxis(angleDegrees, axis);
    // Rotates the offset from the pivot, then the object itself by the same turn. With the pivot
    // at x 2, the object at x 3 and 180 degrees around Y, the offset goes from 1 to -1 and the
    // object lands at x 1.
    const glm::vec3 offset = position() - point;
    position(point + geo::Rotate(turn, offset));
    rotation(turn * rotation());
}

void Transform::LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPosition - position();
    // A target at this very position gives no direction to face, so the rotation stays.
    if (direction == glm::vec3(0.0f))
        return;
    rotation(geo::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

// ---- space mapping ----

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    glm::vec3 v = localPoint;
    // Each level scales, then rotates, then translates, from this object up to the root. The
    // inverse has to undo these steps in the opposite order.
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        v = geo::Rotate(t->localRotation_, t->localScale_ * v) + t->localPosition_;
    }
    return v;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    const Transform* p = parent();
    // Recursion handles the root first, so each level receives a point in its parent's space. With
    // local position x 1 and scale 2, x 5 becomes (5 - 1) / 2 = 2, which TransformPoint maps back
    // to 5.
    const glm::vec3 inParent = p != nullptr ? p->InverseTransformPoint(worldPoint) : worldPoint;
    return SafeDivide(geo::Rotate(Inverse(localRotation_), inParent - localPosition_), localScale_);
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    // Only rotation is applied, so the length of the vector is kept.
    return geo::Rotate(rotation(), localDirection);
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return geo::Rotate(Inverse(rotation()), worldDirection);
}

glm::vec3 Transform::TransformVector(const glm::vec3& localVector) const {
    glm::vec3 v = localVector;
    // Same walk as TransformPoint but without translation: scale changes the length, position has
    // no effect.
    for (const Transform* t = this; t != nullptr; t = t->parent())
        v = geo::Rotate(t->localRotation_, t->localScale_ * v);
    return v;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& worldVector) const {
    const Transform* p = parent();
    const glm::vec3 inParent = p != nullptr ? p->InverseTransformVector(worldVector) : worldVector;
    return SafeDivide(geo::Rotate(Inverse(localRotation_), inParent), localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Builds translation * rotation * scale, since both glm calls multiply on the right. A column
    // vector is thus scaled first, matching TransformPoint.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_);
    local = local * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    const Transform* p = parent();
    return p != nullptr ? p->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

// ---- hierarchy ----

Transform* Transform::parent() const noexcept {
    GameObject* p = gameObject().parent_;
    return p != nullptr ? p->transform_ : nullptr;
}

void Transform::parent(Transform* value) {
    SetParent(value, true);
}

// Validates first, then works out the new local pose, and only then changes the link, so a
// rejected parent leaves hierarchy and pose as they were. With worldPositionStays false the local
// values are kept and the object may jump in the world.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* target = newParent != nullptr ? &newParent->gameObject() : nullptr;
    // The current parent given again changes nothing, not even the sibling order.
    if (target == self.parent_)
        return;
    if (target != nullptr) {
        if (&target->runtime() != &runtime()) {
            throw std::invalid_argument("SetParent: the new parent belongs to another runtime");
        }
        // IsChildOf also matches the object itself. Letting a cycle through would make every walk
        // up the parent chain endless.
        if (newParent->IsChildOf(*this)) {
            throw std::invalid_argument(
                fmt::format("SetParent: '{}' cannot become a child of itself or of its descendant '{}'",
                            self.name(), target->name()));
        }
        if (target->dying_) {
            throw std::logic_error(
                fmt::format("SetParent: '{}' is being destroyed and cannot take children", target->name()));
        }
    }
    glm::vec3 newLocalPosition = localPosition_;
    glm::quat newLocalRotation = localRotation_;
    glm::vec3 newLocalScale = localScale_;
    if (worldPositionStays) {
        // The world pose must be read before Reparent, because these getters follow the old parent
        // chain. For world x 5 and an unrotated new parent at x 3 with scale 2, the new local x is
        // (5 - 3) / 2 = 1.
        const glm::vec3 worldPosition = position();
        const glm::quat worldRotation = rotation();
        const glm::vec3 worldScale = lossyScale();
        if (newParent != nullptr) {
            newLocalPosition = newParent->InverseTransformPoint(worldPosition);
            newLocalRotation = geo::NormalizeQuaternion(Inverse(newParent->rotation()) * worldRotation);
            newLocalScale = SafeDivide(worldScale, newParent->lossyScale());
        } else {
            newLocalPosition = worldPosition;
            newLocalRotation = worldRotation;
            newLocalScale = worldScale;
        }
    }
    runtime().Reparent(self, target);
    localPosition_ = newLocalPosition;
    localRotation_ = newLocalRotation;
    localScale_ = newLocalScale;
    // Comes last so that activation is re-evaluated with the new link and the new pose both in
    // place.
    runtime().RefreshActivation(self);
}

Transform& Transform::root() const noexcept {
    // An object without a parent is its own root.
    const Transform* t = this;
    while (const Transform* p = t->parent())
        t = p;
    return const_cast<Transform&>(*t);
}

int Transform::childCount() const noexcept {
    return static_cast<int>(gameObject().children_.size());
}

Transform& Transform::GetChild(int index) const {
    const auto& children = gameObject().children_;
    // Valid indexes run from 0 to childCount() - 1; the negative test comes first because the cast
    // would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
        throw std::out_of_range(fmt::format("GetChild({}) of '{}', which has {} children", index,
                                            gameObject().name(), children.size()));
    }
    return *children[static_cast<std::size_t>(index)]->transform_;
}

// Walks down one direct child per path segment, comparing names exactly. For "Arm/Hand" the slash
// is at 3, so "Arm" is looked up first, four characters are dropped, and "Hand" is the last
// segment.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty())
        return nullptr;
    const Transform* current = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (GameObject* child : current->gameObject().children_) {
            if (child->name() == segment) {
                next = child->transform_;
                // The first child with the name wins and there is no backtracking, so a path that
                // exists only under a later child of the same name is not found.
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        if (slash == std::string_view::npos)
            return const_cast<Transform*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
}

int Transform::GetSiblingIndex() const noexcept {
    GameObject& self = gameObject();
    // Objects without a parent are ordered in the Runtime's root list instead.
    const std::vector<GameObject*>& list =
        self.parent_ != nullptr ? self.parent_->children_ : runtime().roots_;
    const auto it = std::find(list.begin(), list.end(), &self);
    // An object absent from its list reports 0, the same as a first sibling.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    std::vector<GameObject*>& list = self.parent_ != nullptr ? self.parent_->children_ : runtime().roots_;
    const auto it = std::find(list.begin(), list.end(), &self);
    if (it == list.end())
        return;
    list.erase(it);
    // Clamped after the erase, so the index is the final position among the siblings. In A, B, C,
    // D, moving A to 2 gives B, C, A, D; an index of 99 becomes 3, the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, &self);
    self.NoteSubtreeChange();
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn the largest int into the last position.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    // Starts at this object, so a transform counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->parent())
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::DetachChildren() {
    // Takes child 0 afresh each time because SetParent removes it from the list being read; a
    // rising index would skip children. They become roots and keep their world pose as far as
    // SetParent can preserve it.
    while (childCount() > 0)
        GetChild(0).SetParent(nullptr, true);
}

}  // namespace engine
