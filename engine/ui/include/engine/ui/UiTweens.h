#pragma once
// Tween shortcuts for UI targets, on the engine's tween service (see engine/Tween.h): each tween dies with
// its target and DOKill(target) finds it.
//
//     engine::DOFade(group, 1.0f, 0.25f).OnComplete([this] { Blink(); });   // canvas-group alpha
//     engine::DOFade(frame, 1.0f, 0.25f).SetLoops(-1, engine::LoopType::Yoyo); // an image's colour alpha
//     engine::DOFillAmount(cooldownTint, 0.0f, 10.0f).SetEase(engine::Ease::Linear);
//     engine::DOValue(slider, ratio, 0.75f).SetEase(engine::Ease::OutCubic);

#include <glm/glm.hpp>

#include "engine/ui/Color.h"
#include "engine/world/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// A canvas group's alpha (clamped to [0, 1] as every set of it).
Tween DOFade(CanvasGroup& target, float endValue, float duration);
// The alpha of a graphic's colour (an image, a label).
Tween DOFade(Graphic& target, float endValue, float duration);
// A graphic's whole colour.
Tween DOColor(Graphic& target, const Color& endValue, float duration);
Tween DOFillAmount(Image& target, float endValue, float duration);
// A slider's value (notifying its listeners on every step); with snapping the value is rounded to whole
// numbers.
Tween DOValue(Slider& target, float endValue, float duration, bool snapping = false);
Tween DOAnchorPos(RectTransform& target, const glm::vec2& endValue, float duration);
Tween DOAnchorPosX(RectTransform& target, float endValue, float duration);
Tween DOAnchorPosY(RectTransform& target, float endValue, float duration);
Tween DOSizeDelta(RectTransform& target, const glm::vec2& endValue, float duration);
// A scroll view's vertical normalized position.
Tween DOVerticalNormalizedPos(ScrollRect& target, float endValue, float duration);

}  // namespace engine
