/*
 * Small game helpers: number conversions, a weighted random pick, the main direction of a drag,
 * and a layer change for a whole object tree. They keep no state of their own.
 */
#include "game/common/helpers/Utils.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"

namespace Vexmoor::Utils {

// A percentage on top of the whole: 25 gives 1.25, and -100 gives 0.
float GetMultiplierFromPercent(float percent) {
    const float fraction = percent / 100.0f;
    return fraction + 1.0f;
}

float GetAttackPerSecond(float value) {
    // The two factors of 60 cancel out, leaving 1 / value: 2 gives 60 / 120 = 0.5.
    const float perMinute = value * 60.0f;
    return 60.0f / perMinute;
}

namespace {
bool IsDrawable(float weight) {
    return weight > 0.0f;
}  // false for NaN too
}  // namespace

int GetRandomWeightedIndex(std::span<const float> weights) {
    if (weights.empty())
        return -1;

    // The first infinite weight wins without a draw, as dividing infinity by an infinite sum would
    // give NaN.
    const float infinity = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] == infinity)
            return static_cast<int>(i);
    }

    float sum = 0.0f;
    int lastDrawable = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float weight = weights[i];
        if (weight >= 0.0f)
            sum = sum + weight;
        if (IsDrawable(weight))
            lastDrawable = static_cast<int>(i);
    }

    // Walks the running shares until they reach r. Weights 1 and 3 give shares 0.25 and 0.75, so r
    // = 0.5 passes index 0 and picks index 1.
    const float r = engine::Random::value();
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float weight = weights[i];
        if (!IsDrawable(weight))
            continue;
        const float share = weight / sum;
        running = running + share;
        if (r <= running)
            return static_cast<int>(i);
    }
    // Rounding left r above the running total (r = 1), or nothing is drawable at all.
    return lastDrawable;
}

DraggedDirection GetDragDirection(const glm::vec3& dragVector) {
    // The longer axis decides; a tie counts as vertical, and a zero drag gives Down.
    if (std::fabs(dragVector.x) > std::fabs(dragVector.y)) {
        return dragVector.x > 0.0f ? DraggedDirection::Right : DraggedDirection::Left;
    }
    return dragVector.y > 0.0f ? DraggedDirection::Up : DraggedDirection::Down;
}

void SetLayerRecursively(engine::GameObject& obj, int newLayer) {
    obj.layer(newLayer);
    for (engine::GameObject* child : obj.children())
        SetLayerRecursively(*child, newLayer);
}

}  // namespace Vexmoor::Utils
