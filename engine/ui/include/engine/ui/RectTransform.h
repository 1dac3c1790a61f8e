#pragma once
// engine::RectTransform: the rectangle of a UI node, laid out in its parent's rectangle.
//
// A UI node is a game object with a RectTransform beside its Transform. The Transform stays the one source of
// the node's position, rotation (local Euler z) and scale, so tweens, re-parenting and world queries work as
// for any object and children keep true world positions when a parent (a scrolled list's content) moves. The
// rect adds:
//
//   anchorMin/anchorMax  where the node's anchors sit in the parent's rect (0..1 per axis); equal anchors pin
//   the
//                        node to a point, different ones stretch it with the parent;
//   pivot                the point of the node's own rect (0..1) that its local position places;
//   sizeDelta            the size minus the anchors' span: size = sizeDelta + (anchorMax - anchorMin) *
//   parent size; anchoredPosition     the pivot's offset from the anchor reference point (derived from the
//   local position).
//
// The parent rect is the RectTransform of the parent game object; a node whose parent has none lays out in a
// rect of size 0 at the parent's origin. Changing anchors, pivot or size keeps the node's anchored position,
// and every rect below it keeps its anchored position too (a child anchored to the top edge follows the
// edge). Corners come in the order bottom-left, top-left, top-right, bottom-right.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Transform;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    glm::vec2 anchorMin() const noexcept { return anchorMin_; }
    void anchorMin(const glm::vec2& value);
    glm::vec2 anchorMax() const noexcept { return anchorMax_; }
    void anchorMax(const glm::vec2& value);
    // Both anchors at once.
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    glm::vec2 pivot() const noexcept { return pivot_; }
    void pivot(const glm::vec2& value);
    glm::vec2 sizeDelta() const noexcept { return sizeDelta_; }
    void sizeDelta(const glm::vec2& value);

    glm::vec2 anchoredPosition() const;
    void anchoredPosition(const glm::vec2& value);
    // The lower-left and upper-right corners relative to the anchors (setting one keeps the other).
    glm::vec2 offsetMin() const;
    void offsetMin(const glm::vec2& value);
    glm::vec2 offsetMax() const;
    void offsetMax(const glm::vec2& value);

    // Sets the size along one axis, keeping the anchors: sizeDelta = size - anchor span * parent size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The node's rect in its own local space (the pivot at the origin).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }

    // Corners of rect(): in local space, and mapped through the Transform to world space.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The world position of a point of the rect given in 0..1 units (0.5, 0.5 is the centre).
    glm::vec3 WorldPointAt(const glm::vec2& normalized) const;

    // A world point projected onto the node's plane (local z dropped), in the node's local space.
    glm::vec2 WorldToLocalPoint(const glm::vec3& worldPoint) const;

    // The parent game object's RectTransform, or nullptr.
    RectTransform* parentRect() const;

    // Shorthands for the Transform's pose.
    glm::vec3 position() const;
    void position(const glm::vec3& value);
    glm::vec3 localPosition() const;
    void localPosition(const glm::vec3& value);
    glm::vec3 localScale() const;
    void localScale(const glm::vec3& value);
    float localEulerZ() const;
    void localEulerZ(float degrees);

private:
    // The rect this node would have inside a parent rect of the given size.
    Rect RectIn(const glm::vec2& parentSize) const;
    // The anchor reference point inside a parent rect: where anchoredPosition (0, 0) puts the pivot.
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectOrEmpty() const;
    // Applies a change of anchors, pivot or size: keeps the anchored position and re-seats the children.
    template <class F>
    void ChangeRect(F&& change);
    // The parent's rect changed from oldParent to newParent: keep the anchored position, pass it on
    // downwards.
    void OnParentRectChanged(const Rect& oldParent, const Rect& newParent);
    void NotifyChildren(const Rect& oldRect, const Rect& newRect);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};

    // rect() as last computed, valid while no rect anywhere has changed (a parent's rect feeds this one) and
    // the hierarchy keeps its structure.
    mutable Rect keptRect_;
    mutable std::uint64_t keptRectChanges_ = 0;
    mutable std::uint64_t keptStructureChanges_ = 0;
};

// The RectTransform of a game object, added first when it has none.
RectTransform& RectOf(GameObject& object);

}  // namespace engine
