/*
 * Builds tweens for UI components by giving DOTween::To a getter, a setter, an end value and a
 * duration. No start value is passed in; the getter supplies the component's current one. The
 * closures capture the target by reference, so they are valid only while that component exists.
 */
#include "engine/ui/UiTweens.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {

Tween DOFade(CanvasGroup& target, float endValue, float duration) {
    return DOTween::To<float>(
        target, [&target] { return target.alpha(); }, [&target](float v) { target.alpha(v); }, endValue,
        duration);
}

Tween DOFade(Graphic& target, float endValue, float duration) {
    return DOTween::To<float>(
        target, [&target] { return target.alpha(); }, [&target](float v) { target.alpha(v); }, endValue,
        duration);
}

// Goes through a vec4 so that all four channels are tweened together. Alpha is included: pass the
// current alpha in endValue to change the colour alone.
Tween DOColor(Graphic& target, const Color& endValue, float duration) {
    return DOTween::To<glm::vec4>(
        target,
        [&target] {
            const Color c = target.color();
            return glm::vec4(c.r, c.g, c.b, c.a);
        },
        [&target](glm::vec4 v) { target.color(Color(v.x, v.y, v.z, v.w)); },
        glm::vec4(endValue.r, endValue.g, endValue.b, endValue.a), duration);
}

Tween DOFillAmount(Image& target, float endValue, float duration) {
    return DOTween::To<float>(
        target, [&target] { return target.fillAmount(); }, [&target](float v) { target.fillAmount(v); },
        endValue, duration);
}

// Snapping rounds only what is written, not the tween's own value: 2.4 is written as 2 and 2.6 as
// 3, so a fractional endValue is rounded too.
Tween DOValue(Slider& target, float endValue, float duration, bool snapping) {
    return DOTween::To<float>(
        target, [&target] { return target.value(); },
        [&target, snapping](float v) { target.value(snapping ? std::round(v) : v); }, endValue, duration);
}

// Each step writes both axes, so a change made to either one meanwhile is overwritten.
Tween DOAnchorPos(RectTransform& target, const glm::vec2& endValue, float duration) {
    return DOTween::To<glm::vec2>(
        target, [&target] { return target.anchoredPosition(); },
        [&target](glm::vec2 v) { target.anchoredPosition(v); }, endValue, duration);
}

// The setter reads y afresh at each write instead of keeping the starting one, so this can run
// alongside DOAnchorPosY without either undoing the other.
Tween DOAnchorPosX(RectTransform& target, float endValue, float duration) {
    return DOTween::To<float>(
        target, [&target] { return target.anchoredPosition().x; },
        [&target](float x) { target.anchoredPosition(glm::vec2(x, target.anchoredPosition().y)); }, endValue,
        duration);
}

// Mirrors DOAnchorPosX: x is re-read at each write and passed through unchanged.
Tween DOAnchorPosY(RectTransform& target, float endValue, float duration) {
    return DOTween::To<float>(
        target, [&target] { return target.anchoredPosition().y; },
        [&target](float y) { target.anchoredPosition(glm::vec2(target.anchoredPosition().x, y)); }, endValue,
        duration);
}

Tween DOSizeDelta(RectTransform& target, const glm::vec2& endValue, float duration) {
    return DOTween::To<glm::vec2>(
        target, [&target] { return target.sizeDelta(); }, [&target](glm::vec2 v) { target.sizeDelta(v); },
        endValue, duration);
}

// endValue reaches the setter as given, with no range check here.
Tween DOVerticalNormalizedPos(ScrollRect& target, float endValue, float duration) {
    return DOTween::To<float>(
        target, [&target] { return target.verticalNormalizedPosition(); },
        [&target](float v) { target.verticalNormalizedPosition(v); }, endValue, duration);
}

}  // namespace engine
