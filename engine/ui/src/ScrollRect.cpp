/*
 * Scrolls a content rectangle behind a view rectangle in answer to drags, wheel input and
 * normalized positions set from code. Both rectangles are measured in the view's local space, and
 * CalculateOffset turns an intended move into the correction that keeps the content covering the
 * view. Drag, wheel and clamp moves end in SetContentAnchoredPosition, which holds locked axes
 * still and raises onValueChanged; the normalized setters write the position themselves. A drag
 * needs OnBeginDrag to record its start before OnDrag can act.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr float kOffsetTolerance = 0.001f;
constexpr float kMoveTolerance = 0.01f;
}  // namespace

void ScrollRect::Awake() {
    RectOf(gameObject());
}

// Without this reset a drag cut short by disabling would leave ClampToView skipping its work after
// the next enable.
void ScrollRect::OnDisable() {
    dragging_ = false;
}

RectTransform& ScrollRect::rectTransform() const {
    return RectOf(gameObject());
}

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* view = viewport_.Get())
        return *view;
    return RectOf(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = viewRect().rect();
    return Bounds{r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    if (content == nullptr)
        return Bounds{};
    const Transform& view = viewRect().transform();
    // The inverted infinities let the first corner replace both limits, so no corner needs special
    // handling.
    Bounds b{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 local(view.InverseTransformPoint(corner));
        b.min = glm::min(b.min, local);
        b.max = glm::max(b.max, local);
    }
    const Bounds v = ViewBounds();
    const glm::vec2 viewSize = v.size();
    glm::vec2 size = b.size();
    glm::vec2 centre = (b.min + b.max) * 0.5f;
    const glm::vec2 pivot = content->pivot();
    // Content smaller than the view is treated as view-sized, grown away from its pivot. With a
    // view of 100, content of 40 and pivot 1, excess is 60 and shift 30: the centre drops by 30
    // while the half size grows from 20 to 50, so the upper edge stays where it was.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - size[axis];
        if (excess > 0.0f) {
            const float shift = excess * (pivot[axis] - 0.5f);
            centre[axis] = centre[axis] - shift;
            size[axis] = viewSize[axis];
        }
    }
    const glm::vec2 half = size * 0.5f;
    return Bounds{centre - half, centre + half};
}

// Returns what must be added to a move of delta so that no gap opens between content and view
// edges. With the view at 0..100, content at 0..300 and delta.x 20, the left edge would land at
// 20, so offset.x is -20. ContentBounds is at least view-sized, so at most one edge per axis can
// show a gap.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (movementType_ == ScrollMovementType::Unrestricted || content_.Get() == nullptr)
        return offset;
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    if (horizontal_) {
        const float minX = c.min.x + delta.x;
        const float maxX = c.max.x + delta.x;
        const float maxOffset = v.max.x - maxX;
        const float minOffset = v.min.x - minX;
        if (minOffset < -kOffsetTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > kOffsetTolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        const float minY = c.min.y + delta.y;
        const float maxY = c.max.y + delta.y;
        const float maxOffset = v.max.y - maxY;
        const float minOffset = v.min.y - minY;
        if (maxOffset > kOffsetTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -kOffsetTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Gives the hidden share lying below the view's min edge. A view of 0..100 over content of
// -50..250 hides 200, of which 50 is below, so the result is 0.25.
float ScrollRect::NormalizedAlong(int axis) const {
    if (content_.Get() == nullptr)
        return 0.0f;
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    const float hidden = c.size()[axis] - v.size()[axis];
    // With nothing to scroll the division would be by about zero, so the answer is just one end or
    // the other.
    if (hidden <= kOffsetTolerance)
        return v.min[axis] > c.min[axis] + kOffsetTolerance ? 1.0f : 0.0f;
    const float shown = v.min[axis] - c.min[axis];
    return shown / hidden;
}

void ScrollRect::SetNormalizedAlong(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr)
        return;
    // Must come before the bounds are read, because the target is computed from the current
    // rectangles.
    UiSystem::Of(runtime()).UpdateCanvases();
    // NaN has to be replaced before the clamp, which would let it through.
    if (std::isnan(value))
        value = 0.0f;
    if (movementType_ == ScrollMovementType::Clamped)
        value = std::clamp(value, 0.0f, 1.0f);
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    const float hidden = c.size()[axis] - v.size()[axis];
    // Inverse of NormalizedAlong: with the view at 0..100, content at -50..250 and value 0.5, the
    // content's min edge belongs at -100, so it moves by -50.
    const float contentMin = v.min[axis] - value * hidden;
    const glm::vec2 anchored = content->anchoredPosition();
    const float moved = contentMin - c.min[axis];
    const float target = anchored[axis] + moved;
    if (std::fabs(anchored[axis] - target) <= kMoveTolerance)
        return;
    glm::vec2 position = anchored;
    position[axis] = target;
    content->anchoredPosition(position);
    onValueChanged.Raise(normalizedPosition());
}

glm::vec2 ScrollRect::normalizedPosition() const {
    return glm::vec2(NormalizedAlong(0), NormalizedAlong(1));
}

// The axes are set one after the other, so a change on both raises onValueChanged twice, the first
// time with the old y.
void ScrollRect::normalizedPosition(const glm::vec2& value) {
    SetNormalizedAlong(value.x, 0);
    SetNormalizedAlong(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedAlong(0);
}
void ScrollRect::horizontalNormalizedPosition(float value) {
    SetNormalizedAlong(value, 0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedAlong(1);
}
void ScrollRect::verticalNormalizedPosition(float value) {
    SetNormalizedAlong(value, 1);
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr)
        return;
    const glm::vec2 current = content->anchoredPosition();
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    // An unchanged position raises no event, so listeners hear of real moves only.
    if (position == current)
        return;
    content->anchoredPosition(position);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::ClampToView() {
    RectTransform* content = content_.Get();
    if (content == nullptr || dragging_ || movementType_ != ScrollMovementType::Clamped)
        return;
    // A zero delta tests the content where it stands now, for instance after its size has changed.
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (offset == glm::vec2(0.0f))
        return;
    SetContentAnchoredPosition(content->anchoredPosition() + offset);
}

bool ScrollRect::LocalCursor(const glm::vec2& screenPoint, glm::vec2& local) const {
    return UiRaycaster::ScreenPointToLocalPoint(viewRect(), screenPoint, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (content == nullptr || !isActiveAndEnabled())
        return;
    // Starts from the press position, so the distance covered before the drag began counts in the
    // first OnDrag. If the conversion fails, dragging_ stays as it was.
    if (!LocalCursor(data.pressPosition, pointerStartLocal_))
        return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!dragging_ || content == nullptr || !isActiveAndEnabled())
        return;
    glm::vec2 local(0.0f);
    if (!LocalCursor(data.position, local))
        return;
    // Measured from the drag's start rather than the last event, so clamped distance is not lost.
    // If the content stops after 30 of a 50 unit drag, the pointer must come back 20 before the
    // content follows again.
    const glm::vec2 pointerDelta = local - pointerStartLocal_;
    glm::vec2 position = contentStartPosition_ + pointerDelta;
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    (void)data;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (content == nullptr || !isActiveAndEnabled())
        return;
    UiSystem::Of(runtime()).UpdateCanvases();
    glm::vec2 delta = data.scrollDelta;
    delta.y = -delta.y;
    // With one free axis, the stronger wheel direction drives it: a delta of (3, -1) on a vertical
    // view becomes (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    const glm::vec2 anchored = content->anchoredPosition();
    glm::vec2 position = anchored + delta * scrollSensitivity_;
    position = position + CalculateOffset(position - anchored);
    // The event is consumed even when the content is already at its limit and does not move.
    data.Use();
    SetContentAnchoredPosition(position);
}

namespace detail {
void ClampScrollViews(GameObject& root) {
    for (ScrollRect* scroll : root.GetComponentsInChildren<ScrollRect>())
        if (scroll->isActiveAndEnabled())
            scroll->ClampToView();
}
}  // namespace detail

}  // namespace engine
