/*
 * Turns a loop's linear fraction into an eased one and gives each ease a printable name.
 * EvaluateEase handles both ends before choosing a curve, so the formulas only see values strictly
 * between 0 and 1.
 */
#include "engine/world/TweenEase.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;

float Cube(float x) noexcept {
    const float square = x * x;
    return square * x;
}
}  // namespace

float EvaluateEase(Ease ease, float t) noexcept {
    // Written as a negated comparison because NaN fails every ordering test. Returning exact ends
    // also keeps sine and cosine rounding out of the final value.
    if (!(t > 0.0f))
        return 0.0f;  // also NaN
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad: {
            const float u = 1.0f - t;
            return 1.0f - u * u;
        }
        case Ease::InOutQuad: {
            if (t < 0.5f) {
                const float square = t * t;
                return 2.0f * square;
            }
            // Mirrors the first half: 0.75 gives u = 0.5 and a result of 0.875, matching 0.125 at
            // 0.25.
            const float u = 2.0f - 2.0f * t;
            const float half = (u * u) / 2.0f;
            return 1.0f - half;
        }
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic: {
            if (t < 0.5f)
                return 4.0f * Cube(t);
            // At 0.5, u is 1 and the result 0.5, so the halves join without a jump.
            const float u = 2.0f - 2.0f * t;
            const float half = Cube(u) / 2.0f;
            return 1.0f - half;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine: {
            // The cosine falls from 1 to -1, which the next step rescales to 0 to 1.
            const float c = std::cos(kPi * t);
            return (1.0f - c) / 2.0f;
        }
    }
    // A value outside the listed eases behaves as linear.
    return t;
}

const char* EaseName(Ease ease) noexcept {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
    }
    return "Unknown";
}

}  // namespace engine
