/*
 * Switches a canvas group on or off by setting its alpha, interactability and raycast blocking
 * together, at once and without a fade.
 */
#include "game/common/extensions/CanvasGroupExtensions.h"

#include "engine/ui/CanvasGroup.h"

namespace CanvasGroupExtensions {

void Show(engine::CanvasGroup& canvasGroup) {
    SetOptions(canvasGroup, 1.0f, true, true);
}

void Hide(engine::CanvasGroup& canvasGroup) {
    // Clears all three, so the hidden group takes no input either.
    SetOptions(canvasGroup, 0.0f, false, false);
}

void SetOptions(engine::CanvasGroup& canvasGroup, float alpha, bool interactable, bool blocksRaycasts) {
    canvasGroup.alpha(alpha);
    canvasGroup.interactable(interactable);
    canvasGroup.blocksRaycasts(blocksRaycasts);
}

}  // namespace CanvasGroupExtensions
