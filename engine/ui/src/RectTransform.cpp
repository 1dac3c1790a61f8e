/*
 * Derives a rectangle from anchors, pivot and sizeDelta against the parent's rectangle, while its
 * place lives in the object's Transform. Changes to those fields go through ChangeRect, which
 * moves the local position so the anchored position stays the same, then passes the old and new
 * rectangle down the tree so that descendants follow their own anchors. The computed rectangle is
 * kept and reused until a shared change counter moves.
 */
#include "engine/ui/RectTransform.h"

#include <atomic>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
float AxisOf(const glm::vec2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}
}  // namespace

// ---- geometry ----

Rect RectTransform::RectIn(const glm::vec2& parentSize) const {
    // The result is relative to the pivot, which is the local origin. With anchors from 0 to 1 in
    // a parent 200 wide, a sizeDelta of -20 gives a width of 180, and a pivot of 0.5 puts the left
    // edge at -90.
    const glm::vec2 span = anchorMax_ - anchorMin_;
    const glm::vec2 stretch = span * parentSize;
    const glm::vec2 size = sizeDelta_ + stretch;
    const glm::vec2 lowerLeft = -pivot_ * size;
    return Rect(lowerLeft.x, lowerLeft.y, size.x, size.y);
}

// The point in the parent's space from which the anchored position is measured. For a parent from
// -100 to 100, anchors 0 to 1 and pivot 0.25, it lies at -100 + 200 * 0.25 = -50.
glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const glm::vec2 span = anchorMax_ - anchorMin_;
    const glm::vec2 atPivot = anchorMin_ + span * pivot_;
    return parentRect.min() + parentRect.size() * atPivot;
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

// Without a parent rect a default Rect stands in, so top-level rects use the same formulas.
Rect RectTransform::ParentRectOrEmpty() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->rect() : Rect();
}

namespace {
// Moves with every change of any rect's anchors, pivot or size; 0 is never current.
std::atomic<std::uint64_t> rectChanges{1};
}  // namespace

// The size can depend on every ancestor, so the kept value is checked against counters shared by
// all rects instead of a flag of its own. One change to any rect therefore makes each rect
// recompute on its next read.
Rect RectTransform::rect() const {
    const std::uint64_t changes = rectChanges.load(std::memory_order_relaxed);
    const std::uint64_t structure = detail::structureChanges.load(std::memory_order_relaxed);
    if (keptRectChanges_ == changes && keptStructureChanges_ == structure)
        return keptRect_;
    keptRect_ = RectIn(ParentRectOrEmpty().size());
    keptRectChanges_ = changes;
    keptStructureChanges_ = structure;
    return keptRect_;
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    // Runs from lower left to upper left, upper right and lower right.
    return {glm::vec3(r.xMin(), r.yMin(), 0.0f), glm::vec3(r.xMin(), r.yMax(), 0.0f),
            glm::vec3(r.xMax(), r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    const Transform& t = transform();
    for (glm::vec3& corner : corners)
        corner = t.TransformPoint(corner);
    return corners;
}

// (0, 0) is the lower-left corner and (1, 1) the upper right; values beyond that range give points
// outside the rect.
glm::vec3 RectTransform::WorldPointAt(const glm::vec2& normalized) const {
    const Rect r = rect();
    const glm::vec2 local = r.min() + r.size() * normalized;
    return transform().TransformPoint(glm::vec3(local, 0.0f));
}

glm::vec2 RectTransform::WorldToLocalPoint(const glm::vec3& worldPoint) const {
    return glm::vec2(transform().InverseTransformPoint(worldPoint));
}

// ---- anchored position ----

glm::vec2 RectTransform::anchoredPosition() const {
    // Not stored but worked out from the local position, so moving the Transform directly changes
    // it too.
    const glm::vec3 local = transform().localPosition();
    return glm::vec2(local) - AnchorReference(ParentRectOrEmpty());
}

void RectTransform::anchoredPosition(const glm::vec2& value) {
    const glm::vec2 reference = AnchorReference(ParentRectOrEmpty());
    const glm::vec3 local = transform().localPosition();
    transform().localPosition(glm::vec3(reference + value, local.z));
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, an offset
// of 10 shrinks the width by 10 and moves the pivot by 5, so the right edge moves 5 - 5 = 0 and
// the left edge 5 + 5 = 10.
void RectTransform::offsetMin(const glm::vec2& value) {
    const glm::vec2 offset = value - offsetMin();
    const glm::vec2 keep = glm::vec2(1.0f) - pivot_;
    sizeDelta(sizeDelta_ - offset);
    anchoredPosition(anchoredPosition() + offset * keep);
}

glm::vec2 RectTransform::offsetMax() const {
    const glm::vec2 keep = glm::vec2(1.0f) - pivot_;
    return anchoredPosition() + sizeDelta_ * keep;
}

void RectTransform::offsetMax(const glm::vec2& value) {
    // Taken before sizeDelta changes, because offsetMax is itself computed from it.
    const glm::vec2 offset = value - offsetMax();
    sizeDelta(sizeDelta_ + offset);
    anchoredPosition(anchoredPosition() + offset * pivot_);
}

// ---- changes of the rect ----

template <class F>
void RectTransform::ChangeRect(F&& change) {
    // Everything old must be read before change() runs, since the fields it overwrites feed these
    // values. The parent's rect is not affected by the change and serves for both the old and the
    // new state.
    const Rect parent = ParentRectOrEmpty();
    const glm::vec2 oldReference = AnchorReference(parent);
    const Rect oldRect = RectIn(parent.size());
    const glm::vec3 local = transform().localPosition();
    const glm::vec2 anchored = glm::vec2(local) - oldReference;
    change();
    // Moves before the children are told, so a call to rect() from there on does not return a
    // rectangle kept from before the change.
    rectChanges.fetch_add(1, std::memory_order_relaxed);
    const glm::vec2 newReference = AnchorReference(parent);
    // If the reference moves from -100 to 0 while the anchored position is 30, the local position
    // goes from -70 to 30.
    if (newReference != oldReference)
        transform().localPosition(glm::vec3(anchored + newReference, local.z));
    const Rect newRect = RectIn(parent.size());
    if (newRect != oldRect)
        NotifyChildren(oldRect, newRect);
}

void RectTransform::NotifyChildren(const Rect& oldRect, const Rect& newRect) {
    for (GameObject* child : gameObject().children()) {
        if (RectTransform* childRect = child->GetComponent<RectTransform>())
            childRect->OnParentRectChanged(oldRect, newRect);
    }
}

// Needs the parent's old rect as an argument because the parent's fields already hold the new
// values. The walk down stops at a rect that comes out unchanged, such as one whose two anchors
// coincide: it may move, but its children keep their local places.
void RectTransform::OnParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    const glm::vec2 oldReference = AnchorReference(oldParent);
    const glm::vec2 newReference = AnchorReference(newParent);
    if (newReference != oldReference) {
        const glm::vec3 local = transform().localPosition();
        const glm::vec2 anchored = glm::vec2(local) - oldReference;
        transform().localPosition(glm::vec3(anchored + newReference, local.z));
    }
    const Rect oldRect = RectIn(oldParent.size());
    const Rect newRect = RectIn(newParent.size());
    if (newRect != oldRect)
        NotifyChildren(oldRect, newRect);
}

void RectTransform::anchorMin(const glm::vec2& value) {
    if (value == anchorMin_)
        return;
    ChangeRect([&] { anchorMin_ = value; });
}

void RectTransform::anchorMax(const glm::vec2& value) {
    if (value == anchorMax_)
        return;
    ChangeRect([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    if (min == anchorMin_ && max == anchorMax_)
        return;
    // Both anchors change in one step, so the children never see a rect with one new and one old
    // anchor.
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::pivot(const glm::vec2& value) {
    if (value == pivot_)
        return;
    ChangeRect([&] { pivot_ = value; });
}

void RectTransform::sizeDelta(const glm::vec2& value) {
    if (value == sizeDelta_)
        return;
    ChangeRect([&] { sizeDelta_ = value; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const glm::vec2 parentSize = ParentRectOrEmpty().size();
    const glm::vec2 span = anchorMax_ - anchorMin_;
    // Solves the size formula for sizeDelta: a size of 150 with anchors spanning a parent of 200
    // needs 150 - 200 = -50. The other axis keeps its delta.
    const float stretch = AxisOf(span, axis) * AxisOf(parentSize, axis);
    glm::vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        delta.x = size - stretch;
    } else {
        delta.y = size - stretch;
    }
    sizeDelta(delta);
}

// ---- transform shorthands ----

glm::vec3 RectTransform::position() const {
    return transform().position();
}
void RectTransform::position(const glm::vec3& value) {
    transform().position(value);
}
glm::vec3 RectTransform::localPosition() const {
    return transform().localPosition();
}
void RectTransform::localPosition(const glm::vec3& value) {
    transform().localPosition(value);
}
glm::vec3 RectTransform::localScale() const {
    return transform().localScale();
}
void RectTransform::localScale(const glm::vec3& value) {
    transform().localScale(value);
}
float RectTransform::localEulerZ() const {
    return transform().localEulerAngles().z;
}
void RectTransform::localEulerZ(float degrees) {
    glm::vec3 euler = transform().localEulerAngles();
    euler.z = degrees;
    transform().localEulerAngles(euler);
}

// Adds a RectTransform only when there is none, so repeated calls on one object return the same
// component.
RectTransform& RectOf(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>())
        return *existing;
    return object.AddComponent<RectTransform>();
}

}  // namespace engine
