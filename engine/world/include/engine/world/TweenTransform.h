#pragma once
// Tween shortcuts for engine::Transform: moves, scales, rotations, jumps and rotation shakes. Each makes a
// tween (see Tween.h) whose target is the transform: it dies with the transform's game object and
// DOKill(transform) finds it. Start values are read when the tween starts (after its delay), so a chain of
// tweens on one transform starts each from where the previous one left it.
//
//     engine::DOLocalMoveX(container, 0.0f, 0.65f).From(-1500.0f);             // from -1500, applied at once
//     engine::DOLocalRotate(spinner, {0.0f, 0.0f, -360.0f}, 2.0f, engine::RotateMode::FastBeyond360)
//         .SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
//     engine::DOJump(coin, target, 1.0f, 1, 0.35f).SetDelay(0.1f * id).OnComplete([this] { Collect(); });
//     engine::DOShakeRotation(car, 0.5f, {0.0f, 0.0f, 5.0f}, 10, 90.0f, true);

#include <glm/glm.hpp>

#include "engine/world/Tween.h"

namespace engine {

class Transform;

// How a rotation tween turns: Fast takes the shortest way to the end rotation (SetRelative: the end rotation
// is applied about the start's own axes); FastBeyond360 runs the Euler angles from the start's to the given
// ones, turning as far as they say (-360 about z is one full turn; SetRelative: the angles are added to the
// start's).
enum class RotateMode { Fast, FastBeyond360 };

// ---- position (world / local); with snapping the values are rounded to whole units ----
Tween DOMove(Transform& target, const glm::vec3& endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform& target, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform& target, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform& target, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(Transform& target, const glm::vec3& endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& target, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& target, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform& target, float endValue, float duration, bool snapping = false);

// ---- local scale: uniform (every axis to the same value), per axis, or one axis ----
Tween DOScale(Transform& target, float endValue, float duration);
Tween DOScale(Transform& target, const glm::vec3& endValue, float duration);
Tween DOScaleX(Transform& target, float endValue, float duration);
Tween DOScaleY(Transform& target, float endValue, float duration);
Tween DOScaleZ(Transform& target, float endValue, float duration);

// ---- rotation to Euler angles in degrees (world / local) ----
Tween DORotate(Transform& target, const glm::vec3& endEulerDegrees, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& target, const glm::vec3& endEulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);

// ---- jump: moves to endValue while hopping `numJumps` times (at least once) along parabolas `jumpPower`
// high (along world y for DOJump, the parent's y for DOLocalJump). The ease (out-quad by default, as for
// every value tween) sets the pace along the whole path; with Ease::Linear it is flown at a constant
// horizontal speed. ----
Tween DOJump(Transform& target, const glm::vec3& endValue, float jumpPower, int numJumps, float duration,
             bool snapping = false);
Tween DOLocalJump(Transform& target, const glm::vec3& endValue, float jumpPower, int numJumps, float duration,
                  bool snapping = false);

// ---- rotation shake: shakes the local rotation and ends exactly at the rotation it started from ----
// The shake makes n = max(2, int(vibrato * duration)) equal moves: through n - 1 extremes and back to the
// start. The first extreme points in a random direction; each next one points back the other way, turned
// aside by a random angle of up to `randomness` degrees (clamped to [0, 180]). An extreme's Euler offset
// (degrees, about the object's own axes) is that direction scaled per axis by `strength` (axes of zero
// strength never move) and, with fadeOut, by a factor falling linearly from 1 towards 0. The random
// directions are drawn from engine::Random when the shake is made. A shake runs its moves at an even pace
// (Ease::Linear) unless given another ease: its rhythm is its vibrato.
Tween DOShakeRotation(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& target, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine
