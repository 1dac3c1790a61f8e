/*
 * Supplies an image's constructor, its checked fill amount and the text names of its type and fill
 * enums.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* ImageTypeName(ImageType type) noexcept {
    switch (type) {
        case ImageType::Simple:
            return "simple";
        case ImageType::Sliced:
            return "sliced";
        case ImageType::Tiled:
            return "tiled";
        case ImageType::Filled:
            return "filled";
    }
    // Reached only by a value outside the listed cases, such as a cast integer, which then reads
    // as "simple".
    return "simple";
}

const char* FillMethodName(FillMethod method) noexcept {
    switch (method) {
        case FillMethod::Horizontal:
            return "horizontal";
        case FillMethod::Vertical:
            return "vertical";
        case FillMethod::Radial90:
            return "radial90";
        case FillMethod::Radial180:
            return "radial180";
        case FillMethod::Radial360:
            return "radial360";
    }
    return "horizontal";
}

Image::Image(std::shared_ptr<const Sprite> sprite, Color color) : sprite_(std::move(sprite)) {
    // The parameter hides the setter of the same name, so the call needs `this`.
    this->color(color);
}

void Image::fillAmount(float value) noexcept {
    // The amount stays within 0..1: 1.5 is stored as 1, and NaN, which clamping would pass on, as
    // 0.
    fillAmount_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
