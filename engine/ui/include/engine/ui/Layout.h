#pragma once
// Automatic layout: vertical and horizontal lists, grids, and rects whose size follows their content.
//
// Layouts are applied by the layout pass (UiSystem: after LateUpdate of every frame, and before hit-testing,
// the UI snapshot and scroll settings). The pass works per axis, horizontal first: bottom-up every layout
// group measures its children (preferred sizes), then top-down every content-size fitter sizes its rect and
// every layout group places its children. Only active children with a RectTransform take part, unless a
// LayoutElement tells them to ignore layout. A placed child is anchored to its parent's top-left corner.
//
// A child's preferred size along an axis is its LayoutElement's preferred size when set (>= 0), else the
// preferred size of its own layout group, else its current size.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace engine {

class GameObject;
class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Per-child layout settings.
class LayoutElement : public Component {
public:
    LayoutElement() = default;
    bool ignoreLayout = false;
    // < 0: not set.
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    // Where the children stand when they need less room than the group has.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Measured by the last layout pass (0 = horizontal, 1 = vertical).
    float preferredSize(int axis) const { return preferred_[axis == 0 ? 0 : 1]; }

    // The children that take part in the layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

    // The two steps of the layout pass for one axis.
    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

protected:
    LayoutGroup() = default;
    void Awake() override;

    RectTransform& rect() const;
    // 0, 0.5 or 1: the share of free room before the children along an axis (from the left / the top).
    float AlignmentOnAxis(int axis) const;
    // Where children needing `requiredSpace` (without padding) start along an axis, from the left / top edge.
    float GetStartOffset(int axis, float requiredSpace) const;
    // Anchors the child to the top-left corner and places its edge `position` from the left / top edge; a
    // size
    // >= 0 also sets its size along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1.0f);
    // LayoutChildren into a list kept by the group (its room is reused from pass to pass).
    const std::vector<RectTransform*>& KeptLayoutChildren() const;

    float preferred_[2] = {0.0f, 0.0f};

private:
    void CollectLayoutChildren(std::vector<RectTransform*>& out) const;
    mutable std::vector<RectTransform*> keptChildren_;
};

// A row or column of children with spacing between them. A group that controls its children's size along an
// axis sets each to its preferred size (across the list at most the inner size); force expand makes each take
// the full inner size across the list, and shares out the free room along it equally (without control, as
// room around each child, placed by the alignment). Children whose size the group does not control keep it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    // A child's size for the layout: its preferred size when the group controls it, else its current size.
    float Measure(const RectTransform& child, int axis) const;
    bool vertical_;
    std::vector<float> slots_;  // SetLayout's room per child, kept between passes
};

// Children from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children in cells of cellSize, row by row from the top-left corner. The number of columns is fixed, follows
// from a fixed number of rows, or (Flexible) is as many as fit into the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    // Columns (x) and rows (y) the current rect holds under the constraint, at least 1 each.
    glm::ivec2 CellCounts(int childCount) const;
};

enum class FitMode { Unconstrained, PreferredSize };

// Sets the rect's size to its preferred size (see above) along the axes it fits.
class ContentSizeFitter : public Component {
public:
    ContentSizeFitter() = default;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis);

protected:
    void Awake() override;
};

namespace LayoutUtility {
// The preferred size of a rect along an axis (0 = horizontal, 1 = vertical), as the rule above gives it.
float GetPreferredSize(const RectTransform& rect, int axis);
}  // namespace LayoutUtility

namespace detail {
// The layout pass over the subtree of `root`.
void RunLayouts(RectTransform& root);
// The pass in two steps: the active objects of the subtree that hold a layout group or a content-size fitter
// (enabled or not, hierarchy order) into `out`, then the pass over such a list.
void CollectLayoutNodes(GameObject& root, std::vector<GameObject*>& out);
void RunLayoutNodes(const std::vector<GameObject*>& nodes);
}  // namespace detail

}  // namespace engine
