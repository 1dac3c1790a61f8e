#pragma once
// engine::Sprite: a named sprite asset. Headless, a sprite is a named colour swatch with a nominal pixel
// size; the window layer may later map the name to real artwork. Images and UI particles share sprites by
// pointer.

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/Color.h"

namespace engine {

class Sprite {
public:
    Sprite(std::string name, Color swatch, glm::vec2 size = glm::vec2(100.0f, 100.0f));

    const std::string& name() const noexcept { return name_; }
    Color swatch() const noexcept { return swatch_; }
    glm::vec2 size() const noexcept { return size_; }

    static std::shared_ptr<const Sprite> Create(std::string name, Color swatch,
                                                glm::vec2 size = glm::vec2(100.0f, 100.0f));
    // The sprite resource at `path` (see Resources): a JSON object {"color": "#RRGGBBAA", "size": [w, h]},
    // both fields optional (white, 100 x 100), named after the last component of the path. nullptr when there
    // is no such resource; a malformed file throws ResourceLoadError.
    static std::shared_ptr<const Sprite> Load(std::string_view path);

private:
    std::string name_;
    Color swatch_;
    glm::vec2 size_;
};

}  // namespace engine
