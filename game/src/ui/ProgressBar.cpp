/*
 * Shows a current/maximum pair as a slider position and a number, either at once or through two
 * tweens that run side by side. UpdateProgressBar works out the target and the starting number,
 * stops what is still running and then starts anew; Ratio guards the division and WriteLabel
 * formats the text. CreateProgressBar builds the slider, fill and label and wires them to the
 * component.
 */
#include "game/ui/ProgressBar.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/UiTweens.h"
#include "text/Format.h"

namespace Vexmoor {

float ProgressBar::Ratio(float currentValue, float maxValue) {
    // Written as a negated comparison so that a NaN maximum also ends here; maxValue <= 0 would
    // let it through.
    if (!(maxValue > 0.0f))
        return 0.0f;
    const float ratio = currentValue / maxValue;
    // NaN (from a NaN current value, or infinity over infinity) becomes 0. The ratio is not
    // clamped: 150 of 100 gives 1.5.
    return std::isnan(ratio) ? 0.0f : ratio;
}

void ProgressBar::WriteLabel(float value, bool withPercent) {
    engine::Label* label = _progressBarText.Get();
    if (label == nullptr)
        return;
    std::string text = text::ToString(value, "F0");
    if (withPercent)
        text += "%";
    label->text(std::move(text));
}

void ProgressBar::KillRunningUpdate() {
    _labelTween.Kill();
    _sliderTween.Kill();
}

void ProgressBar::UpdateProgressBar(float currentValue, float maxValue, bool withAnimation, float delay,
                                    bool usePercents) {
    const bool hasMaximum = maxValue > 0.0f;
    const float ratio = Ratio(currentValue, maxValue);
    const float scale = usePercents ? 100.0f : maxValue;
    // Without a maximum the bar shows 0 (and never "-0" for a negative maximum).
    const float target = hasMaximum ? ratio * scale : 0.0f;
    // The number counts on from what the fill shows now. With a fill of 0.25, a maximum of 200 and
    // a current value of 150, it runs from 50 to 150, or from 25 to 75 in percent.
    float start = 0.0f;
    if (hasMaximum) {
        if (const engine::Image* filled = _progressBarFilledImage.Get())
            start = filled->fillAmount() * scale;
    }

    // Both paths need this: an earlier tween left running would overwrite the new values.
    KillRunningUpdate();

    if (!withAnimation) {
        if (engine::Slider* slider = _progressBarSlider.Get())
            slider->value(ratio);
        WriteLabel(target, false);
        return;
    }

    // Getter and setter share this float on the heap because they outlive this call.
    auto shown = std::make_shared<float>(start);
    _labelTween = engine::DOTween::To<float>(
                      *this, [shown] { return *shown; },
                      [this, shown, usePercents](float value) {
                          *shown = value;
                          WriteLabel(value, usePercents);
                      },
                      target, AnimationSeconds)
                      .SetDelay(delay);
    if (engine::Slider* slider = _progressBarSlider.Get()) {
        _sliderTween = engine::DOValue(*slider, ratio, AnimationSeconds)
                           .SetDelay(delay)
                           .SetEase(engine::Ease::OutCubic)
                           .SetLink(*this)
                           .OnComplete([this] {
                               if (OnProgressBarUpdateEnd.HasListeners())
                                   OnProgressBarUpdateEnd.Raise();
                           });
    }
}

ProgressBar& CreateProgressBar(std::string name, engine::RectTransform& parent) {
    engine::Slider& slider = engine::ui::CreateSlider(std::move(name), parent, 0.0f);
    if (engine::Graphic* background = slider.targetGraphic())
        background->raycastTarget(false);
    engine::Image* fill = slider.fillImage();
    if (fill != nullptr)
        fill->raycastTarget(false);
    engine::Label& label = engine::ui::CreateLabel("Text", slider.rectTransform(), "0");
    engine::ui::Stretch(label.rectTransform());
    ProgressBar& bar = slider.gameObject().AddComponent<ProgressBar>();
    bar.Wire(fill, label, slider);
    return bar;
}

}  // namespace Vexmoor
