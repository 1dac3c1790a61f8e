#pragma once
// A value bar: a slider whose fill shows a share of a maximum, with a label. Health bars, the wave bar and
// the copies bar of an item card use it; an update is immediate or animated (0.75 s, after an optional
// delay).
//
// A maximum of 0 or less shows an empty bar and 0 (a share of nothing is nothing). A new update stops the
// animation still running from the previous one, so two quick updates never fight over the bar.

#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/world/Tween.h"

namespace Vexmoor {

class ProgressBar : public engine::Component {
public:
    static constexpr float AnimationSeconds = 0.75f;

    // Raised when an animated update has reached its end.
    engine::Event<> OnProgressBarUpdateEnd;

    // Shows `currentValue` of `maxValue`. The label shows the value (with `usePercents`: the share as a
    // percentage) with no decimals; an animated update counts the label up or down and follows it with "%"
    // when `usePercents`.
    void UpdateProgressBar(float currentValue, float maxValue, bool withAnimation, float delay,
                           bool usePercents);

    // The share `currentValue` / `maxValue` that a bar shows: 0 for a maximum of 0 or less and for a share
    // that is not a number.
    static float Ratio(float currentValue, float maxValue);

    engine::Image* FilledImage() const noexcept { return _progressBarFilledImage.Get(); }
    engine::Label* Text() const noexcept { return _progressBarText.Get(); }
    engine::Slider* BarSlider() const noexcept { return _progressBarSlider.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Image> filledImage, engine::Handle<engine::Label> text,
              engine::Handle<engine::Slider> slider) noexcept {
        _progressBarFilledImage = filledImage;
        _progressBarText = text;
        _progressBarSlider = slider;
    }

private:
    void WriteLabel(float value, bool withPercent);
    void KillRunningUpdate();

    engine::Handle<engine::Image> _progressBarFilledImage;
    engine::Handle<engine::Label> _progressBarText;
    engine::Handle<engine::Slider> _progressBarSlider;
    engine::Tween _labelTween;
    engine::Tween _sliderTween;
};

// A ready-made bar under `parent`: a slider that takes no touches (its background and its filled "Fill"
// image), with a stretched label "Text" over it. The bar's node is the slider's.
ProgressBar& CreateProgressBar(std::string name, engine::RectTransform& parent);

}  // namespace Vexmoor
