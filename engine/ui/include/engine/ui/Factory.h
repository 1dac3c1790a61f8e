#pragma once
// engine::ui: builders of ready-made UI nodes, so that game code assembles screens in a few lines:
//
//     engine::Canvas& canvas = engine::ui::CreateCanvas("Game", engine::RenderMode::ScreenSpaceCamera);
//     engine::RectTransform& dialog = engine::ui::CreateNode("Dialog", canvas.rectTransform());
//     engine::ui::Stretch(dialog);
//     engine::ui::CreateBackdrop("Backdrop", dialog);                  // blocks every press below the dialog
//     engine::Button& close = engine::ui::CreateButton("Close", dialog, "Close");
//     engine::ui::Place(close.rectTransform(), {0.5f, 0.0f}, {0.0f, 120.0f}, {300.0f, 100.0f});
//
// A new node sits in the middle of its parent, 100 x 100, unless placed. Nodes are created active in the
// current runtime (the parent's).

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Button;
class Image;
class Label;
class RectTransform;
class ScrollRect;
class Slider;
class TextInput;
class Toggle;
class Transform;
class UIParticle;

namespace ui {

// A bare rect node.
RectTransform& CreateNode(std::string name, RectTransform& parent);

// Pins the node to one anchor point of its parent: the node's pivot at `anchor` (0..1 each) plus `position`,
// its size `size`. The pivot becomes `pivot`.
void Place(RectTransform& rect, const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
           const glm::vec2& pivot = glm::vec2(0.5f));
// Stretches the node over its parent, less the insets.
void Stretch(RectTransform& rect, const RectOffset& insets = {});

// A root canvas (a new root object, or a child of `parent`).
Canvas& CreateCanvas(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay, int sortingOrder = 0,
                     Transform* parent = nullptr);

Image& CreateImage(std::string name, RectTransform& parent, std::shared_ptr<const Sprite> sprite = nullptr,
                   Color color = Color::white);
// A label that is not a raycast target.
Label& CreateLabel(std::string name, RectTransform& parent, std::string text = {});
// A full-screen (parent-filling) raycast image: a modal dialog's backdrop.
Image& CreateBackdrop(std::string name, RectTransform& parent, Color color = Color(0.0f, 0.0f, 0.0f, 0.6f));

// An image with a button, and a stretched child label "Text" when `text` is given.
Button& CreateButton(std::string name, RectTransform& parent, std::string text = {},
                     std::shared_ptr<const Sprite> sprite = nullptr);
// A background image with the toggle, and a stretched child image "Checkmark" as its check mark.
Toggle& CreateToggle(std::string name, RectTransform& parent, bool isOn = false);
// A background image with the slider, and a stretched child image "Fill" (Filled, horizontal) as its fill.
Slider& CreateSlider(std::string name, RectTransform& parent, float value = 0.0f);
// A background image with the text input, a stretched child label "Text" and a placeholder label
// "Placeholder".
TextInput& CreateTextInput(std::string name, RectTransform& parent, std::string placeholder = {});
// A vertical scroll view: the scroll rect with its background image, a stretched "Viewport" that clips (with
// a clear raycast image, so drags anywhere in the view scroll it) and a "Content" rect anchored to the
// viewport's top edge across its width. With `list`, the content is a vertical list whose height follows its
// rows.
ScrollRect& CreateScrollView(std::string name, RectTransform& parent, bool list = true);
// A UI particle effect of the given duration (its particle system does not play on awake).
UIParticle& CreateParticle(std::string name, RectTransform& parent, float duration = 1.0f, bool loop = false);

}  // namespace ui
}  // namespace engine
