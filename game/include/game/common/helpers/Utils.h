#pragma once
// Small numeric and random helpers of the game.

#include <glm/vec3.hpp>

#include <span>

namespace engine {
class GameObject;
}

namespace Vexmoor::Utils {

enum class DraggedDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

// percent / 100 + 1: the multiplier of a bonus given in percent (25 gives 1.25).
float GetMultiplierFromPercent(float percent);

// The seconds between two attacks at `value` attacks per second: 60 / (value x 60).
float GetAttackPerSecond(float value);

// An index drawn with a probability proportional to its weight; weights that are 0 or less (or NaN) are never
// drawn. The first weight that is positive infinity wins without a draw. Otherwise one real is drawn from
// engine::Random::value(). Where rounding of the running total leaves the draw past the end, the last index
// with a positive weight is returned. -1 for an empty list or when no weight is positive.
int GetRandomWeightedIndex(std::span<const float> weights);

// Right or Left by the sign of x when |x| > |y|, otherwise Up when y > 0, else Down.
DraggedDirection GetDragDirection(const glm::vec3& dragVector);

// Puts `obj` and, depth first, every descendant on the render layer `newLayer` (0 to 31; others throw
// std::out_of_range before anything changes).
void SetLayerRecursively(engine::GameObject& obj, int newLayer);

}  // namespace Vexmoor::Utils
