#pragma once
// engine::LineRenderer: a line through a list of points (two by default), in world space or in the object's
// local space, with a width and a colour at each end. Headless it only holds the points for the window layer.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class LineRenderer : public Component {
public:
    LineRenderer() = default;

    int positionCount() const noexcept { return static_cast<int>(positions_.size()); }
    // Grows with zero points or drops the last ones; std::invalid_argument for a negative count.
    void positionCount(int count);
    // std::out_of_range outside [0, positionCount).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;

    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;

private:
    std::vector<glm::vec3> positions_{glm::vec3(0.0f), glm::vec3(0.0f)};
};

}  // namespace engine
