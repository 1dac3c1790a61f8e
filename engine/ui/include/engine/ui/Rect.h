#pragma once
// engine::Rect: an axis-aligned rectangle given by its lower-left corner and its size (y up).

#include <glm/glm.hpp>

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    glm::vec2 min() const { return glm::vec2(x, y); }
    glm::vec2 max() const { return glm::vec2(xMax(), yMax()); }
    glm::vec2 size() const { return glm::vec2(width, height); }
    glm::vec2 center() const { return glm::vec2(x + width * 0.5f, y + height * 0.5f); }

    // Lower edges inclusive, upper edges exclusive, so that rectangles sharing an edge never both contain a
    // point.
    bool Contains(const glm::vec2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
