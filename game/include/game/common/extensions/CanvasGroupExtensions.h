#pragma once
// Extension functions on canvas groups: show or hide a whole subtree, input rules included.

namespace engine {
class CanvasGroup;
}

namespace CanvasGroupExtensions {

// Opacity 1, interactable, blocks pointer input.
void Show(engine::CanvasGroup& canvasGroup);
// Opacity 0, not interactable, lets pointer input through to what lies below.
void Hide(engine::CanvasGroup& canvasGroup);
// Sets the opacity (clamped to [0, 1] by the group), interactability and pointer blocking in one call.
void SetOptions(engine::CanvasGroup& canvasGroup, float alpha, bool interactable, bool blocksRaycasts);

}  // namespace CanvasGroupExtensions
