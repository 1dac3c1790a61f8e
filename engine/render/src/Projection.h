#pragma once
// Shared by the scene and UI renderers: world points seen by a camera, as target pixels; spark offsets of
// bursts.

#include <array>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace engine::render_detail {

// A world point through `camera` onto the target: pixels and the distance in front of the camera; nothing for
// a point at or behind the near plane.
struct Projected {
    glm::vec2 pixel{0.0f};
    float depth = 0.0f;
};

inline std::optional<Projected> Project(const Camera& camera, const ScreenMapping& mapping,
                                        const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    if (!(screen.z > camera.nearClipPlane()) || !std::isfinite(screen.x) || !std::isfinite(screen.y))
        return std::nullopt;
    // The camera's screen (its pixel size) covers the whole reference screen.
    const float x = screen.x * (Canvas::kReferenceWidth / static_cast<float>(camera.pixelWidth()));
    const float y = screen.y * (Canvas::kReferenceHeight / static_cast<float>(camera.pixelHeight()));
    return Projected{mapping.ToPixels(glm::vec2(x, y)), screen.z};
}

// Where spark `index` of `count` of a burst is, as a share of the burst's radius in the camera-facing plane,
// at `progress` (0..1) through the run. The same pattern every run.
inline glm::vec2 SparkOffset(int index, int count, float progress) {
    const float turn = 6.2831853f * (static_cast<float>(index) + 0.5f * static_cast<float>(index % 2)) /
                       static_cast<float>(count);
    const float reach = (0.35f + 0.65f * static_cast<float>((index * 7) % 5) / 4.0f) * progress;
    return glm::vec2(std::cos(turn) * reach, std::sin(turn) * reach);
}

}  // namespace engine::render_detail
