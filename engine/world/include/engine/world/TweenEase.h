#pragma once
// Easing curves of the tween service: each maps a tween's time fraction t in [0, 1] to its value fraction.
//
// Every curve gives exactly 0 at t = 0 and exactly 1 at t = 1 and rises monotonically in between, so a tween
// always starts at its start value and lands on its end value. Tweens use Ease::OutQuad unless told
// otherwise; sequences and rotation shakes run linearly unless told otherwise (see Tween.h,
// TweenTransform.h).

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// The eased fraction of `t` (clamped to [0, 1]; NaN reads as 0). Single precision, one operation at a time.
float EvaluateEase(Ease ease, float t) noexcept;

// "Linear", "OutQuad", ...
const char* EaseName(Ease ease) noexcept;

}  // namespace engine
