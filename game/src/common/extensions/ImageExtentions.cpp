/*
 * Reads and writes the alpha of a colour or an image, leaving red, green and blue as they are.
 */
#include "game/common/extensions/ImageExtentions.h"

#include "engine/ui/Image.h"

namespace ImageExtentions {

void SetTransparency(engine::Color& thisColor, float value) noexcept {
    thisColor.a = value;
}

void SetTransparency(engine::Image& thisColor, float value) {
    // Edits a copy of the image's colour, so the change takes effect only when it is set back.
    engine::Color color = thisColor.color();
    SetTransparency(color, value);
    thisColor.color(color);
}

float GetTransparency(const engine::Color& thisColor) noexcept {
    return thisColor.a;
}

float GetTransparency(const engine::Image& thisColor) {
    return GetTransparency(thisColor.color());
}

}  // namespace ImageExtentions
