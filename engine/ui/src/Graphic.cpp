/*
 * Gives UI graphics their rect, their root canvas and the color they are finally shown in,
 * combined from their own color, a selectable's tint and the fading of canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void Graphic::Awake() {
    RectOf(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectOf(gameObject());
}

Canvas* Graphic::canvas() const {
    return FindRootCanvas(gameObject());
}

Color Graphic::DisplayColor() const {
    Color shown = color_;
    // The tint applies only while the selectable still names this graphic as its target; a
    // leftover source has no effect.
    if (const Selectable* source = tintSource_.Get(); source != nullptr && source->targetGraphic() == this)
        shown = shown * source->CurrentTint();
    const float faded = shown.a * rendererAlpha_;
    shown.a = faded * CanvasGroup::GroupAlpha(gameObject());
    return shown;
}

bool Graphic::IsRaycastLocationValid(const glm::vec2& localPoint) const {
    (void)localPoint;
    return true;
}

}  // namespace engine
