/*
 * Holds a number within a range and shows it as the extent of a fill rectangle. Code and pointer
 * input both end in Set, which clamps, redraws and then notifies; the pointer path first turns a
 * screen point into a share of the track.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    if (std::isnan(v))
        v = minValue_;
    // Taking the smaller and larger limit lets minValue_ exceed maxValue_, an order std::clamp
    // does not permit.
    float clamped = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_)
        clamped = std::round(clamped);
    return clamped;
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    if (range == 0.0f)
        return 0.0f;
    const float offset = value_ - minValue_;
    // Also works for a reversed range: from 10 to 0 with value 4, -6 / -10 gives 0.6.
    return std::clamp(offset / range, 0.0f, 1.0f);
}

void Slider::normalizedValue(float share) {
    const float range = maxValue_ - minValue_;
    const float offset = range * (std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f));
    value(minValue_ + offset);
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (clamped == value_)
        return;
    value_ = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Raise(value_);
}

void Slider::minValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value is unchanged, yet its share of the new range may differ, so
    // the fill is redrawn regardless.
    UpdateVisuals();
}

void Slider::maxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::wholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::direction(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::fillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

Image* Slider::fillImage() const {
    const RectTransform* rect = fillRect_.Get();
    return rect != nullptr ? rect->GetComponent<Image>() : nullptr;
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect_.Get();
    if (fill == nullptr)
        return;
    const float share = normalizedValue();
    Image* image = fillImage();
    // A filled image shows the share by itself, so its anchors are left alone.
    if (image != nullptr && image->type() == ImageType::Filled) {
        image->fillAmount(share);
        return;
    }
    glm::vec2 anchorMin(0.0f);
    glm::vec2 anchorMax(1.0f);
    // The fill spans from the starting side: a share of 0.25 gives x anchors 0..0.25 for
    // LeftToRight and 0.75..1 for RightToLeft.
    switch (direction_) {
        case SliderDirection::LeftToRight:
            anchorMax.x = share;
            break;
        case SliderDirection::RightToLeft:
            anchorMin.x = 1.0f - share;
            break;
        case SliderDirection::BottomToTop:
            anchorMax.y = share;
            break;
        case SliderDirection::TopToBottom:
            anchorMin.y = 1.0f - share;
            break;
    }
    fill->SetAnchors(anchorMin, anchorMax);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    glm::vec2 local(0.0f);
    if (!UiRaycaster::ScreenPointToLocalPoint(rectTransform(), data.position, local))
        return;
    const Rect r = rectTransform().rect();
    const bool horizontal =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const float extent = horizontal ? r.width : r.height;
    // Written as a negation so that a NaN extent is rejected along with zero and negative ones.
    if (!(extent > 0.0f))
        return;
    // With xMin -100, width 200 and local.x -50, the share is 50 / 200 = 0.25, or 0.75 once
    // flipped for RightToLeft.
    const float from = horizontal ? local.x - r.xMin() : local.y - r.yMin();
    float share = std::clamp(from / extent, 0.0f, 1.0f);
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom)
        share = 1.0f - share;
    normalizedValue(share);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The base call returns nothing about whether it took the press, so the test is repeated here.
    if (!AcceptsInput())
        return;
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!AcceptsInput())
        return;
    SetFromPointer(data);
}

}  // namespace engine
