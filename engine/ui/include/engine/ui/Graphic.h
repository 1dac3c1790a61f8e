#pragma once
// engine::Graphic: the base of the UI's drawn elements (Image, Label). A graphic has a colour, may be a
// raycast target (what pointer input hits, see Raycast.h), and carries a renderer alpha that control
// transitions use (a toggle's check mark fades to 0 when off). A disabled graphic is neither drawn nor hit.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Color.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas;
class RectTransform;
class Selectable;

class Graphic : public Component {
public:
    Color color() const noexcept { return color_; }
    void color(const Color& value) noexcept { color_ = value; }
    // Only the alpha channel of the colour.
    float alpha() const noexcept { return color_.a; }
    void alpha(float value) noexcept { color_.a = value; }

    bool raycastTarget() const noexcept { return raycastTarget_; }
    void raycastTarget(bool value) noexcept { raycastTarget_ = value; }

    float rendererAlpha() const noexcept { return rendererAlpha_; }
    void rendererAlpha(float value) noexcept { rendererAlpha_ = value; }

    RectTransform& rectTransform() const;
    // The root canvas the graphic belongs to, or nullptr.
    Canvas* canvas() const;

    // The colour the window layer draws: the colour times the tint of the control that uses this graphic
    // (dimmed while that control is not interactable), with the alpha also times the renderer alpha and the
    // group alpha.
    Color DisplayColor() const;

    // Whether a local point inside the rect takes pointer input (the whole rect by default).
    virtual bool IsRaycastLocationValid(const glm::vec2& localPoint) const;

    // The kind shown by the UI snapshot ("Image", "Label").
    virtual const char* kind() const = 0;

protected:
    Graphic() = default;
    void Awake() override;

private:
    friend class Selectable;

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    float rendererAlpha_ = 1.0f;
    Handle<Selectable> tintSource_;
};

}  // namespace engine
