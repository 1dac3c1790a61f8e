#pragma once
// engine::Image: a sprite drawn in the node's rect, tinted by its colour. A Filled image draws only the part
// given by its fill amount (clamped to [0, 1]; NaN reads as 0), cut horizontally, vertically or radially from
// its fill origin. Without a sprite the image is a plain rectangle of its colour.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
const char* ImageTypeName(ImageType type) noexcept;
const char* FillMethodName(FillMethod method) noexcept;

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::shared_ptr<const Sprite> sprite, Color color = Color::white);

    const std::shared_ptr<const Sprite>& sprite() const noexcept { return sprite_; }
    void sprite(std::shared_ptr<const Sprite> value) noexcept { sprite_ = std::move(value); }

    ImageType type() const noexcept { return type_; }
    void type(ImageType value) noexcept { type_ = value; }
    FillMethod fillMethod() const noexcept { return fillMethod_; }
    void fillMethod(FillMethod value) noexcept { fillMethod_ = value; }
    // 0: left / bottom / the first corner or edge of a radial fill (the window layer interprets it per
    // method).
    int fillOrigin() const noexcept { return fillOrigin_; }
    void fillOrigin(int value) noexcept { fillOrigin_ = value; }
    bool fillClockwise() const noexcept { return fillClockwise_; }
    void fillClockwise(bool value) noexcept { fillClockwise_ = value; }
    float fillAmount() const noexcept { return fillAmount_; }
    void fillAmount(float value) noexcept;
    bool preserveAspect() const noexcept { return preserveAspect_; }
    void preserveAspect(bool value) noexcept { preserveAspect_ = value; }

    const char* kind() const override { return "Image"; }

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
