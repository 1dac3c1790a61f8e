#pragma once
// Extension functions on the transparency of a drawn colour: an image's colour, or any colour value a sprite
// is drawn with. Red, green and blue are always kept.

#include "engine/ui/Color.h"

namespace engine {
class Image;
}

namespace ImageExtentions {

// Sets the alpha of `thisColor` to `value`, as given (no clamping: the drawing side clamps).
void SetTransparency(engine::Color& thisColor, float value) noexcept;
void SetTransparency(engine::Image& thisColor, float value);

// The alpha of the colour.
float GetTransparency(const engine::Color& thisColor) noexcept;
float GetTransparency(const engine::Image& thisColor);

}  // namespace ImageExtentions
