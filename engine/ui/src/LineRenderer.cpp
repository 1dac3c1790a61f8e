/*
 * Holds the points of a line in a resizable array, and throws on a negative count or an index
 * outside the array instead of touching memory beyond it.
 */
#include "engine/ui/LineRenderer.h"

#include <stdexcept>
#include <string>

namespace engine {

void LineRenderer::positionCount(int count) {
    if (count < 0)
        throw std::invalid_argument("LineRenderer: the position count must not be negative");
    // Growing appends points at zero, and shrinking drops points from the end.
    positions_.resize(static_cast<std::size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("LineRenderer: no position " + std::to_string(index));
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("LineRenderer: no position " + std::to_string(index));
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace engine
