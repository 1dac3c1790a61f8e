#pragma once
// engine::ScrollRect: a scroll view. Its content (a child rect of the viewport, usually laid out by a
// vertical list with a content-size fitter) moves inside the viewport (the scroll rect's own rect when none
// is set); a RectMask2D on the viewport clips what lies outside.
//
// normalizedPosition runs from 0 to 1 per axis: vertically 1 shows the top of the content and 0 its bottom;
// horizontally 0 shows its left edge. Content that fits into the view reads 0 on that axis (1 when it has
// been moved beyond the view's lower or left edge). Setting it runs the layout pass first, so it sees the
// content's current size. Dragging moves the content with the pointer, from the point where it was pressed;
// the wheel moves it by scrollDelta x scrollSensitivity (positive y towards the top). With Clamped movement
// (the default) the content never leaves the view: drags, wheel steps and settings stop at the ends, and
// after every layout pass a content that has shrunk or moved is brought back. onValueChanged reports the
// normalized position each time the content moves through the scroll view. A scroll view moves only along the
// axes it allows (vertical only unless set).

#include <glm/glm.hpp>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventData.h"

namespace engine {

class RectTransform;

enum class ScrollMovementType { Unrestricted, Clamped };

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ScrollRect() = default;

    Event<glm::vec2> onValueChanged;

    RectTransform* content() const noexcept { return content_.Get(); }
    void content(RectTransform* rect) { content_ = rect; }
    RectTransform* viewport() const noexcept { return viewport_.Get(); }
    void viewport(RectTransform* rect) { viewport_ = rect; }

    bool horizontal() const noexcept { return horizontal_; }
    void horizontal(bool value) noexcept { horizontal_ = value; }
    bool vertical() const noexcept { return vertical_; }
    void vertical(bool value) noexcept { vertical_ = value; }
    ScrollMovementType movementType() const noexcept { return movementType_; }
    void movementType(ScrollMovementType value) noexcept { movementType_ = value; }
    float scrollSensitivity() const noexcept { return scrollSensitivity_; }
    void scrollSensitivity(float value) noexcept { scrollSensitivity_ = value; }

    glm::vec2 normalizedPosition() const;
    void normalizedPosition(const glm::vec2& value);
    float horizontalNormalizedPosition() const;
    void horizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value);

    bool isDragging() const noexcept { return dragging_; }

    RectTransform& rectTransform() const;

    // Brings a clamped content back inside the view (the layout pass calls it; nothing while dragging).
    void ClampToView();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
    };
    RectTransform& viewRect() const;
    Bounds ViewBounds() const;
    // The content's bounds in the view's space, widened to the view's size (placed by the content's pivot)
    // along an axis where the content is smaller.
    Bounds ContentBounds() const;
    // How far the content, moved by `delta`, must move back to stay inside the view (zero when unrestricted).
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(float value, int axis);
    void SetContentAnchoredPosition(glm::vec2 position);
    bool LocalCursor(const glm::vec2& screenPoint, glm::vec2& local) const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    ScrollMovementType movementType_ = ScrollMovementType::Clamped;
    float scrollSensitivity_ = 1.0f;
    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
};

namespace detail {
// Clamps every active scroll view in the subtree (the layout pass).
void ClampScrollViews(GameObject& root);
}  // namespace detail

}  // namespace engine
