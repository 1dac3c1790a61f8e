#pragma once
// engine::Slider: a value between minValue and maxValue (0 and 1 unless set) shown by a fill.
//
// Setting value clamps it (NaN reads as minValue; whole numbers round it) and raises onValueChanged only when
// it changes; SetValueWithoutNotify changes it silently. Every change moves the fill: a Filled image on the
// fill rect gets fillAmount = normalizedValue, any other fill rect is stretched to that share of its parent
// along the slider's direction (its anchors). A press or drag of the player (active, enabled, interactable)
// sets the value from the pointer's place along the slider's rect.

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    Slider() = default;

    Event<float> onValueChanged;

    float value() const noexcept { return value_; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a share of the range (0 when the range is empty).
    float normalizedValue() const;
    void normalizedValue(float share);

    float minValue() const noexcept { return minValue_; }
    void minValue(float v);
    float maxValue() const noexcept { return maxValue_; }
    void maxValue(float v);
    bool wholeNumbers() const noexcept { return wholeNumbers_; }
    void wholeNumbers(bool v);
    SliderDirection direction() const noexcept { return direction_; }
    void direction(SliderDirection d);

    RectTransform* fillRect() const noexcept { return fillRect_.Get(); }
    void fillRect(RectTransform* rect);
    // The Image on the fill rect, if any.
    Image* fillImage() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    bool AcceptsDrag() const override { return AcceptsInput(); }

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect_;
};

}  // namespace engine
