/*
 * Lays out UI rectangles one axis at a time, horizontal first and then vertical, so heights can
 * depend on widths that are already set. For each axis, groups first measure what their children
 * would like and keep it in preferred_, and then content-size fitters and groups write real sizes
 * and positions. LayoutUtility answers what a rect prefers, whether that comes from an element, a
 * nested group or the rect itself. Rows, columns and grids differ in how they measure and divide
 * space, but share child collection, alignment and placement through LayoutGroup.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float AxisOf(const glm::vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

RectTransform::Axis AxisEnum(int axis) {
    return axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
}

template <class T>
T* EnabledComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr && component->enabled() ? component : nullptr;
}

}  // namespace

// ---- LayoutUtility ----

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const GameObject& object = rect.gameObject();
    // A negative preference counts as not set, separately for each axis. An element with width -1
    // and height 40 overrides just the height, and the width falls through to the group and then
    // to the current rect size.
    if (const LayoutElement* element = EnabledComponent<LayoutElement>(object)) {
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        if (preferred >= 0.0f)
            return preferred;
    }
    if (const LayoutGroup* group = EnabledComponent<LayoutGroup>(object))
        return group->preferredSize(axis);
    return AxisOf(rect.size(), axis);
}

// ---- LayoutGroup ----

void LayoutGroup::Awake() {
    // RectOf adds a RectTransform when the object has none, since all placement works on one.
    RectOf(gameObject());
}

RectTransform& LayoutGroup::rect() const {
    return RectOf(gameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    CollectLayoutChildren(out);
    return out;
}

// Refills one member vector and returns a reference to it, so repeated passes reuse its storage.
// The next call on the same group overwrites the list, so a caller must not keep it across such a
// call.
const std::vector<RectTransform*>& LayoutGroup::KeptLayoutChildren() const {
    CollectLayoutChildren(keptChildren_);
    return keptChildren_;
}

// Keeps the order of the children, which becomes their order in the layout. ignoreLayout counts
// only while the LayoutElement carrying it is enabled.
void LayoutGroup::CollectLayoutChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (GameObject* child : gameObject().children()) {
        if (!child->activeInHierarchy())
            continue;
        RectTransform* childRect = child->GetComponent<RectTransform>();
        if (childRect == nullptr)
            continue;
        if (const LayoutElement* element = EnabledComponent<LayoutElement>(*child);
            element && element->ignoreLayout)
            continue;
        out.push_back(childRect);
    }
}

// Reads childAlignment as an index into a three by three table stored row by row, giving 0, 0.5 or
// 1 per axis. Index 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    const int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

// Distance from the left or top edge to where content of the given size begins. With a width of
// 200, a left padding of 10, a horizontal total of 20 and 100 required, the surplus is 80 and
// centring starts at 10 + 40 = 50. When the content is too large the surplus is negative, so
// centred or end-aligned content starts before the padding edge.
float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    const float withPadding = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = AxisOf(rect().size(), axis);
    const float surplus = available - withPadding;
    const float start = axis == 0 ? padding.left : padding.top;
    return start + surplus * AlignmentOnAxis(axis);
}

// Places the child's near edge at position, counted from the parent's left or top edge. Both
// anchors go to the top-left corner before the size is set, because the size is worked out against
// the current anchors. A negative size leaves the child's size alone.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    if (size >= 0.0f)
        child.SetSizeWithCurrentAnchors(AxisEnum(axis), size);
    const glm::vec2 childSize = child.size();
    const glm::vec2 pivot = child.pivot();
    glm::vec2 anchored = child.anchoredPosition();
    if (axis == 0) {
        const float toPivot = childSize.x * pivot.x;
        anchored.x = position + toPivot;
    } else {
        // Positions count downwards here while y grows upwards, hence the flipped pivot and the
        // minus sign. Position 10, height 40 and pivot 0.5 give 10 + 20 = 30 and an anchored y of
        // -30.
        const float toPivot = childSize.y * (1.0f - pivot.y);
        const float fromTop = position + toPivot;
        anchored.y = -fromTop;
    }
    if (anchored != child.anchoredPosition())
        child.anchoredPosition(anchored);
}

// ---- rows and columns ----

float HorizontalOrVerticalLayoutGroup::Measure(const RectTransform& child, int axis) const {
    // A child whose size the group does not control counts with the size it has now, not the one
    // it would prefer.
    return Controls(axis) ? LayoutUtility::GetPreferredSize(child, axis) : AxisOf(child.size(), axis);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const std::vector<RectTransform*>& children = KeptLayoutChildren();
    // Axis 1 is vertical, so this is true when the axis being handled is the one the children are
    // stacked along. Sizes add up along it, with spacing between neighbours, while across it the
    // largest child decides: heights 20, 30 and 40 with spacing 5 make 100 in a column and 40 in a
    // row.
    const bool alongList = (axis == 1) == vertical_;
    float total = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float measured = Measure(*children[i], axis);
        if (alongList) {
            total = total + measured;
            if (i > 0)
                total = total + spacing;
        } else {
            total = std::max(total, measured);
        }
    }
    preferred_[axis] = total + (axis == 0 ? padding.horizontal() : padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const std::vector<RectTransform*>& children = KeptLayoutChildren();
    if (children.empty())
        return;
    const bool alongList = (axis == 1) == vertical_;
    const float size = AxisOf(rect().size(), axis);
    const float paddingTotal = axis == 0 ? padding.horizontal() : padding.vertical();
    // Padding wider than the rect gives zero here. A negative value would reach SetChildAlongAxis
    // as a request to keep the child's size.
    const float inner = std::max(0.0f, size - paddingTotal);

    if (!alongList) {
        for (RectTransform* child : children) {
            if (Controls(axis)) {
                const float childSize = Expands(axis) ? inner : std::min(inner, Measure(*child, axis));
                SetChildAlongAxis(*child, axis, GetStartOffset(axis, childSize), childSize);
            } else {
                SetChildAlongAxis(*child, axis, GetStartOffset(axis, AxisOf(child->size(), axis)));
            }
        }
        return;
    }

    float totalMeasured = 0.0f;
    std::vector<float>& slots = slots_;
    slots.clear();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float measured = Measure(*children[i], axis);
        slots.push_back(measured);
        totalMeasured = totalMeasured + measured;
        if (i > 0)
            totalMeasured = totalMeasured + spacing;
    }
    // Three children of 50 with spacing 10 measure 170, so an inner size of 290 leaves 120 free.
    // Expanding adds 40 to each slot, making them 90; otherwise the whole block is shifted by the
    // alignment. With nothing free, the slots keep their measured sizes and run on from the
    // padding edge, past the far end if they must.
    const float free = inner - totalMeasured;
    float position = axis == 0 ? padding.left : padding.top;
    if (free > 0.0f) {
        if (Expands(axis)) {
            const float share = free / static_cast<float>(children.size());
            for (float& slot : slots)
                slot = slot + share;
        } else {
            // GetStartOffset adds the padding itself, so the total passed in must leave it out.
            position = GetStartOffset(axis, totalMeasured);
        }
    }
    const float alignment = AlignmentOnAxis(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        if (Controls(axis)) {
            SetChildAlongAxis(child, axis, position, slots[i]);
        } else {
            // An uncontrolled child keeps its size and is aligned inside its slot: a child of 50
            // in a slot of 90, centred, moves in by 20.
            const float room = slots[i] - AxisOf(child.size(), axis);
            const float inCell = room * alignment;
            SetChildAlongAxis(child, axis, position + inCell);
        }
        position = position + slots[i];
        position = position + spacing;
    }
}

// ---- grid ----

glm::ivec2 GridLayoutGroup::CellCounts(int childCount) const {
    // At least 1, because the count is used as a divisor below.
    const int count = std::max(1, constraintCount);
    const glm::vec2 size = rect().size();
    auto fitting = [&](int axis) {
        // A row of k cells has only k - 1 gaps, so one gap is added to the room before dividing:
        // room 320, cell 100 and gap 10 give 330 / 110 = 3. The small extra term keeps an exact
        // fit from being rounded down to one cell fewer.
        const float step = AxisOf(cellSize, axis) + AxisOf(spacing, axis);
        if (!(step > 0.0f))
            return INT_MAX;
        const float room = AxisOf(size, axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
        const float fit = std::floor((room + AxisOf(spacing, axis) + 0.001f) / step);
        // The cap is applied before the cast because converting a float too large for int is
        // undefined. One cell is the minimum even when none fits.
        return std::max(1, static_cast<int>(std::min(fit, 1.0e6f)));
    };
    switch (constraint) {
        case Constraint::FixedColumnCount:
            // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
            return glm::ivec2(count, std::max(1, (childCount + count - 1) / count));
        case Constraint::FixedRowCount:
            return glm::ivec2(std::max(1, (childCount + count - 1) / count), count);
        case Constraint::Flexible:
            break;
    }
    return glm::ivec2(fitting(0), fitting(1));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int n = static_cast<int>(KeptLayoutChildren().size());
    const int count = std::max(1, constraintCount);
    int cells = 0;
    if (axis == 0) {
        switch (constraint) {
            case Constraint::FixedColumnCount:
                cells = count;
                break;
            case Constraint::FixedRowCount:
                cells = (n + count - 1) / count;
                break;
            case Constraint::Flexible:
                // No width is settled yet while the horizontal axis is measured, so a flexible
                // grid asks for a roughly square shape: 10 children ask for 4 columns.
                cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
                break;
        }
    } else {
        switch (constraint) {
            case Constraint::FixedColumnCount:
                cells = (n + count - 1) / count;
                break;
            case Constraint::FixedRowCount:
                cells = count;
                break;
            case Constraint::Flexible: {
                // Counts the columns that fit the rect's current width, so the horizontal layout
                // must have been applied before this runs.
                const int columns = CellCounts(n).x;
                cells = (n + columns - 1) / columns;
                break;
            }
        }
    }
    const float cell = AxisOf(cellSize, axis);
    const float gap = AxisOf(spacing, axis);
    float total = 0.0f;
    // With no cells the gap term would be -1 gap, so the total stays at zero and just the padding
    // is preferred.
    if (cells > 0) {
        const float cellsTotal = static_cast<float>(cells) * cell;
        const float gapsTotal = static_cast<float>(cells - 1) * gap;
        total = cellsTotal + gapsTotal;
    }
    preferred_[axis] = total + (axis == 0 ? padding.horizontal() : padding.vertical());
}

void GridLayoutGroup::SetLayout(int axis) {
    const std::vector<RectTransform*>& children = KeptLayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    const glm::ivec2 counts = CellCounts(n);
    // Limits the counts to cells really in use, so alignment works on the visible block. Two
    // children in a grid with room for five columns are centred as two cells, not five.
    const int perRow = std::max(1, std::min(counts.x, n));
    const int rows = std::max(1, std::min(counts.y, (n + perRow - 1) / perRow));
    const int cellsOnAxis = axis == 0 ? perRow : rows;
    const float cell = AxisOf(cellSize, axis);
    const float gap = AxisOf(spacing, axis);
    const float required = static_cast<float>(cellsOnAxis) * cell + static_cast<float>(cellsOnAxis - 1) * gap;
    const float start = GetStartOffset(axis, required);
    for (int i = 0; i < n; ++i) {
        // Children fill row by row: with 3 per row, child 7 lands in column 1 of row 2, both
        // counted from zero.
        const int index = axis == 0 ? i % perRow : i / perRow;
        const float step = cell + gap;
        const float offset = step * static_cast<float>(index);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis, start + offset, cell);
    }
}

// ---- content-size fitter ----

void ContentSizeFitter::Awake() {
    RectOf(gameObject());
}

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode != FitMode::PreferredSize)
        return;
    RectTransform& rect = RectOf(gameObject());
    // The preferred size of a group on this same object was measured earlier in the pass for this
    // axis.
    const float preferred = LayoutUtility::GetPreferredSize(rect, axis);
    if (preferred != AxisOf(rect.size(), axis))
        rect.SetSizeWithCurrentAnchors(AxisEnum(axis), preferred);
}

// ---- the pass ----

namespace detail {

void CollectLayoutNodes(GameObject& root, std::vector<GameObject*>& out) {
    out.clear();
    const auto collect = [&out](const auto& self, GameObject& node) -> void {
        // An inactive node takes its whole subtree out of the pass.
        if (!node.activeInHierarchy())
            return;
        // Objects without either component take no part in the pass.
        if (node.GetComponent<LayoutGroup>() != nullptr || node.GetComponent<ContentSizeFitter>() != nullptr)
            out.push_back(&node);
        for (GameObject* child : node.children())
            self(self, *child);
    };
    collect(collect, root);
}

void RunLayoutNodes(const std::vector<GameObject*>& nodes) {
    for (int axis = 0; axis < 2; ++axis) {
        // The list holds parents before their descendants, so walking it backwards measures nested
        // groups before the groups that read their preferred sizes.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if (LayoutGroup* group = EnabledComponent<LayoutGroup>(**it))
                group->CalculateLayoutInput(axis);
        // Walking forwards, a parent sizes its children before they divide their own space. The
        // fitter goes before the group on the same object, so the group lays out inside the fitted
        // size.
        for (GameObject* node : nodes) {
            if (ContentSizeFitter* fitter = EnabledComponent<ContentSizeFitter>(*node))
                fitter->SetLayout(axis);
            if (LayoutGroup* group = EnabledComponent<LayoutGroup>(*node))
                group->SetLayout(axis);
        }
    }
}

void RunLayouts(RectTransform& root) {
    std::vector<GameObject*> nodes;
    CollectLayoutNodes(root.gameObject(), nodes);
    RunLayoutNodes(nodes);
}

}  // namespace detail

}  // namespace engine
