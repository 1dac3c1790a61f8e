/*
 * Builds tweens that move, scale, rotate, hop or shake a Transform. Plain tweens wrap the
 * Transform's accessors in a getter and a setter, give them to a ValueTweener through MakeTween
 * and register that core with the target's address. Jumps go the same way with a subclass that
 * adds height in Evaluate. A shake has its own core, which lays out a list of Euler offsets in its
 * constructor and plays them over the rotation read in Startup. Closures and shake hold the
 * Transform by plain pointer, so it must outlive their use.
 */
#include "engine/world/TweenTransform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "TweenCore.h"
#include "engine/base/Geometry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"

namespace engine {

namespace {

// Callers name T explicitly, because it cannot be deduced from a lambda passed where a
// std::function is expected. The getter and setter are moved into the core, which owns them from
// then on.
template <TweenValue T>
Tween MakeTween(Transform& target, std::function<T()> getter, std::function<void(T)> setter,
                const T& endValue, float duration, bool snapping = false) {
    auto core =
        std::make_shared<detail::ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    // Set before registration, so the core is fully configured when RegisterTween receives it.
    core->snapping = snapping;
    return detail::RegisterTween(core, &target);
}

// One component of the world position.
Tween MoveAxis(Transform& target, int axis, float endValue, float duration, bool snapping) {
    Transform* t = &target;
    return MakeTween<float>(
        target, [t, axis] { return t->position()[axis]; },
        [t, axis](float v) {
            // The whole vector is read again on each write and one component replaced, so tweens
            // on x and y of the same Transform can run together without overwriting each other's
            // axis.
            glm::vec3 p = t->position();
            p[axis] = v;
            t->position(p);
        },
        endValue, duration, snapping);
}

// One component of the local position.
Tween LocalMoveAxis(Transform& target, int axis, float endValue, float duration, bool snapping) {
    Transform* t = &target;
    return MakeTween<float>(
        target, [t, axis] { return t->localPosition()[axis]; },
        [t, axis](float v) {
            // Same read, replace and write as in MoveAxis, here relative to the parent, so the
            // other two local components keep whatever was last written to them.
            glm::vec3 p = t->localPosition();
            p[axis] = v;
            t->localPosition(p);
        },
        endValue, duration, snapping);
}

// One component of the local scale. It takes no snapping argument, so MakeTween's default of false
// applies.
Tween ScaleAxis(Transform& target, int axis, float endValue, float duration) {
    Transform* t = &target;
    return MakeTween<float>(
        target, [t, axis] { return t->localScale()[axis]; },
        [t, axis](float v) {
            glm::vec3 s = t->localScale();
            s[axis] = v;
            t->localScale(s);
        },
        endValue, duration);
}

// A move with hops: the straight path plus, per hop, a parabola of the given height along the getter's y.
class JumpTweener final : public detail::ValueTweener<glm::vec3> {
public:
    // A jump count below 1 becomes 1, because with zero jumps the phase would stay at 0 and the
    // path would have no hop at all.
    JumpTweener(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, const glm::vec3& endValue,
                float seconds, float height, int jumps)
        : ValueTweener(std::move(get), std::move(set), endValue, seconds),
          height_(height),
          jumps_(std::max(1, jumps)) {}

    const char* KindName() const noexcept override { return "jump tween"; }

    glm::vec3 Evaluate(float eased) const override {
        glm::vec3 p = ValueTweener::Evaluate(eased);
        // The hop is added strictly between the two ends, so the start and end positions are
        // exactly those of the straight path. An easing that overshoots below 0 or above 1 also
        // stays on that path.
        if (eased > 0.0f && eased < 1.0f) {
            const float phase = eased * static_cast<float>(jumps_);
            // The fraction of the current hop. With 2 jumps, eased 0.25 gives phase 0.5 and u 0.5,
            // the top of the first hop; eased 0.5 gives phase 1 and u 0, the landing between the
            // hops.
            const float u = phase - std::floor(phase);
            const float rest = 1.0f - u;
            const float arc = 4.0f * u;
            // The product 4u(1 - u) is 0 at both ends of a hop and 1 in its middle, so height_ is
            // the exact peak above the straight path. At u = 0.25 it is 1 * 0.75 = 0.75 of the
            // height.
            const float lift = arc * rest;
            const float rise = height_ * lift;
            p.y = p.y + rise;
        }
        return p;
    }

private:
    float height_;
    int jumps_;
};

// Counterpart of MakeTween for JumpTweener; the getter and setter decide whether the hops rise
// along the world's y or the parent's.
Tween MakeJump(Transform& target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
               const glm::vec3& endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    // An infinite power times a lift of 0 is NaN, which would reach the Transform through the
    // setter, so the value is refused before a core exists.
    if (!std::isfinite(jumpPower))
        throw std::invalid_argument("DOJump: the jump power must be finite");
    auto core = std::make_shared<JumpTweener>(std::move(getter), std::move(setter), endValue, duration,
                                              jumpPower, numJumps);
    core->snapping = snapping;
    return detail::RegisterTween(core, &target);
}

// A rotation shaken along a path of Euler offsets that starts and ends at zero.
class ShakeTweener final : public detail::TweenCore {
public:
    ShakeTweener(Transform& target, float seconds, const glm::vec3& strength, int vibrato, float randomness,
                 bool fadeOut)
        : target_(&target) {
        // The duration is checked and stored before BuildPath runs, because BuildPath derives the
        // number of moves from it.
        detail::CheckTweenSeconds(seconds, "a shake's duration");
        // Tested ahead of the clamp below, since std::clamp passes a NaN through unchanged.
        if (!std::isfinite(strength.x) || !std::isfinite(strength.y) || !std::isfinite(strength.z) ||
            !std::isfinite(randomness)) {
            throw std::invalid_argument("DOShakeRotation: strength and randomness must be finite");
        }
        duration = seconds;
        // With linear easing each move between neighbouring path points takes an equal share of
        // the duration.
        ease = Ease::Linear;
        BuildPath(strength, vibrato, std::clamp(randomness, 0.0f, 180.0f), fadeOut);
    }

    const char* KindName() const noexcept override { return "shake tween"; }

    // Drops the pointer to the Transform before the base class releases its own state. Startup and
    // Render dereference target_ without a test, so neither may run after this.
    void Release() override {
        target_ = nullptr;
        TweenCore::Release();
    }

protected:
    // Remembers the rotation that the offsets are applied to. Render starts from this value and
    // not from the current rotation, so the offsets do not add up from frame to frame.
    void Startup() override { start_ = target_->localRotation(); }

    void Render(float eased, bool silent) override {
        (void)silent;
        // Both ends restore the remembered rotation itself, so no rounding from the quaternion
        // product is left behind when the shake completes or is rewound.
        if (eased <= 0.0f || eased >= 1.0f) {
            target_->localRotation(start_);
            return;
        }
        const int moves = static_cast<int>(points_.size()) - 1;
        // Maps progress to a place on the path: 11 points make 10 moves, so eased 0.25 gives s =
        // 2.5, k = 2 and u = 0.5, halfway between points 2 and 3.
        const float s = eased * static_cast<float>(moves);
        // The upper bound of moves - 1 keeps points_[k + 1] inside the vector.
        const int k = std::clamp(static_cast<int>(s), 0, moves - 1);
        const float u = s - static_cast<float>(k);
        const glm::vec3 offset = detail::TweenLerp(points_[k], points_[k + 1], u);
        // The offset is the right-hand factor, so it turns about the axes of the starting
        // rotation. The product is normalised to keep rounding from stretching the quaternion.
        target_->localRotation(geo::NormalizeQuaternion(start_ * geo::EulerToQuaternion(offset)));
    }

private:
    // Removes the axes that have no strength and rescales the rest to unit length. If nothing is
    // left of v, the mask itself gives the direction: a mask of (0, 1, 0) yields (0, 1, 0). An
    // all-zero mask yields zero, and the path then stays flat.
    static glm::vec3 MaskedDirection(const glm::vec3& v, const glm::vec3& mask) {
        const glm::vec3 d = geo::Normalize(v * mask);
        if (d != glm::vec3(0.0f))
            return d;
        return geo::Normalize(mask);
    }

    // `v` turned by `degrees` about a random axis square to it.
    static glm::vec3 TurnAside(const glm::vec3& v, float degrees) {
        const glm::vec3 probe = Random::insideUnitSphere();
        // The cross product vanishes when the probe is parallel to v or zero. The x axis is tried
        // next, and y after it for a v that lies along x.
        glm::vec3 axis = geo::Normalize(glm::cross(v, probe));
        if (axis == glm::vec3(0.0f))
            axis = geo::Normalize(glm::cross(v, glm::vec3(1.0f, 0.0f, 0.0f)));
        if (axis == glm::vec3(0.0f))
            axis = geo::Normalize(glm::cross(v, glm::vec3(0.0f, 1.0f, 0.0f)));
        return geo::Rotate(geo::AngleAxis(degrees, axis), v);
    }

    // Fills points_ with moves + 1 offsets in degrees. The first and last stay zero and the ones
    // between are the extremes. Each extreme points roughly opposite to the one before it, turned
    // aside by up to `randomness` degrees; at 0 the shake goes straight back and forth.
    void BuildPath(const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
        constexpr float kMaxMoves = 10000.0f;
        // The clamp is done in float, before the conversion to int, because converting an
        // out-of-range float is undefined. A negative vibrato ends up as 0.
        const float wanted = std::clamp(static_cast<float>(vibrato) * duration, 0.0f, kMaxMoves);
        // A vibrato of 10 over 1.5 seconds gives 15 moves and 16 points. The minimum of 2 leaves
        // one extreme between the zero ends and keeps `extremes` at 1 or more, so the division
        // below never has a zero divisor.
        const int moves = std::max(2, static_cast<int>(wanted));
        const glm::vec3 mask(strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
                             strength.z != 0.0f ? 1.0f : 0.0f);
        points_.assign(static_cast<std::size_t>(moves) + 1, glm::vec3(0.0f));
        glm::vec3 direction = MaskedDirection(Random::insideUnitSphere(), mask);
        const float extremes = static_cast<float>(moves - 1);
        for (int i = 1; i < moves; ++i) {
            if (i > 1) {
                const float turn = Random::Range(-randomness, randomness);
                // Masked again, because the turn can tip the direction into an axis that has no
                // strength.
                direction = MaskedDirection(TurnAside(-direction, turn), mask);
            }
            float amplitude = 1.0f;
            if (fadeOut) {
                // Amplitude falls linearly from the first extreme. With 5 moves there are 4
                // extremes, scaled by 1, 0.75, 0.5 and 0.25, and the closing zero point completes
                // the fade.
                const float fallen = static_cast<float>(i - 1) / extremes;
                amplitude = 1.0f - fallen;
            }
            const glm::vec3 scaled = direction * strength;
            points_[static_cast<std::size_t>(i)] = scaled * amplitude;
        }
    }

    Transform* target_;
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<glm::vec3> points_;
};

}  // namespace

// Tweens all three components of the world position as one value, unlike the single-axis forms, so
// it overwrites anything else that writes x, y or z meanwhile.
Tween DOMove(Transform& target, const glm::vec3& endValue, float duration, bool snapping) {
    Transform* t = &target;
    return MakeTween<glm::vec3>(
        target, [t] { return t->position(); }, [t](glm::vec3 v) { t->position(v); }, endValue, duration,
        snapping);
}
Tween DOMoveX(Transform& target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 0, endValue, duration, snapping);
}
Tween DOMoveY(Transform& target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 1, endValue, duration, snapping);
}
Tween DOMoveZ(Transform& target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 2, endValue, duration, snapping);
}

Tween DOLocalMove(Transform& target, const glm::vec3& endValue, float duration, bool snapping) {
    Transform* t = &target;
    return MakeTween<glm::vec3>(
        target, [t] { return t->localPosition(); }, [t](glm::vec3 v) { t->localPosition(v); }, endValue,
        duration, snapping);
}
Tween DOLocalMoveX(Transform& target, float endValue, float duration, bool snapping) {
    return LocalMoveAxis(target, 0, endValue, duration, snapping);
}
Tween DOLocalMoveY(Transform& target, float endValue, float duration, bool snapping) {
    return LocalMoveAxis(target, 1, endValue, duration, snapping);
}
Tween DOLocalMoveZ(Transform& target, float endValue, float duration, bool snapping) {
    return LocalMoveAxis(target, 2, endValue, duration, snapping);
}

// Uniform scale: the number is copied to all three components.
Tween DOScale(Transform& target, float endValue, float duration) {
    return DOScale(target, glm::vec3(endValue), duration);
}
Tween DOScale(Transform& target, const glm::vec3& endValue, float duration) {
    Transform* t = &target;
    return MakeTween<glm::vec3>(
        target, [t] { return t->localScale(); }, [t](glm::vec3 v) { t->localScale(v); }, endValue, duration);
}
Tween DOScaleX(Transform& target, float endValue, float duration) {
    return ScaleAxis(target, 0, endValue, duration);
}
Tween DOScaleY(Transform& target, float endValue, float duration) {
    return ScaleAxis(target, 1, endValue, duration);
}
Tween DOScaleZ(Transform& target, float endValue, float duration) {
    return ScaleAxis(target, 2, endValue, duration);
}

// FastBeyond360 tweens the three angles as plain numbers, so going from 0 to 720 makes two full
// turns. The other modes tween quaternions, where 720 degrees is the same rotation as 0 and whole
// turns are lost.
Tween DORotate(Transform& target, const glm::vec3& endEulerDegrees, float duration, RotateMode mode) {
    Transform* t = &target;
    if (mode == RotateMode::FastBeyond360) {
        return MakeTween<glm::vec3>(
            target, [t] { return t->eulerAngles(); }, [t](glm::vec3 v) { t->eulerAngles(v); },
            endEulerDegrees, duration);
    }
    return MakeTween<glm::quat>(
        target, [t] { return t->rotation(); }, [t](glm::quat q) { t->rotation(q); },
        geo::EulerToQuaternion(endEulerDegrees), duration);
}

// Same choice between angles and quaternions as DORotate, applied to the rotation relative to the
// parent.
Tween DOLocalRotate(Transform& target, const glm::vec3& endEulerDegrees, float duration, RotateMode mode) {
    Transform* t = &target;
    if (mode == RotateMode::FastBeyond360) {
        return MakeTween<glm::vec3>(
            target, [t] { return t->localEulerAngles(); }, [t](glm::vec3 v) { t->localEulerAngles(v); },
            endEulerDegrees, duration);
    }
    return MakeTween<glm::quat>(
        target, [t] { return t->localRotation(); }, [t](glm::quat q) { t->localRotation(q); },
        geo::EulerToQuaternion(endEulerDegrees), duration);
}

Tween DOJump(Transform& target, const glm::vec3& endValue, float jumpPower, int numJumps, float duration,
             bool snapping) {
    Transform* t = &target;
    return MakeJump(
        target, [t] { return t->position(); }, [t](glm::vec3 v) { t->position(v); }, endValue, jumpPower,
        numJumps, duration, snapping);
}

// The hops rise along the y of the local position, so a tilted parent tilts them too.
Tween DOLocalJump(Transform& target, const glm::vec3& endValue, float jumpPower, int numJumps, float duration,
                  bool snapping) {
    Transform* t = &target;
    return MakeJump(
        target, [t] { return t->localPosition(); }, [t](glm::vec3 v) { t->localPosition(v); }, endValue,
        jumpPower, numJumps, duration, snapping);
}

// The random path is drawn here, when the core is constructed, while the rotation it is applied to
// is read later in Startup.
Tween DOShakeRotation(Transform& target, float duration, const glm::vec3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    auto core = std::make_shared<ShakeTweener>(target, duration, strength, vibrato, randomness, fadeOut);
    return detail::RegisterTween(core, &target);
}

// Equal strength on the three axes; a nonzero value leaves none of them masked out.
Tween DOShakeRotation(Transform& target, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakeRotation(target, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

}  // namespace engine
