/*
 * Stores keyframes sorted by time and evaluates them as a cubic Hermite curve, holding the end
 * values outside the key range. Keys enter through one insertion routine that refuses non-finite
 * and duplicate times, so neighbouring keys are always a positive time apart and evaluation can
 * divide by that gap. The factory functions and the JSON reader build their curves through the
 * same path.
 */
#include "engine/world/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // Keys may come in any order. Of two with the same time the first one stays and the later one
    // is dropped without an error.
    for (const Keyframe& key : keys)
        AddKey(key);
}

// Returns the index where the key landed, or -1 if its time is not finite or already taken.
// Existing keys are never overwritten.
int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time))
        return -1;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time)
        return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

// The old key is taken out first, so a key can keep its own time while its value changes. If the
// new time is refused, the old key goes back to its old index and the curve is unchanged.
int AnimationCurve::MoveKey(std::size_t index, const Keyframe& key) {
    if (index >= keys_.size())
        return -1;
    const Keyframe old = keys_[index];
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    const int placed = AddKey(key);
    if (placed < 0) {
        keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(index), old);
    }
    return placed;
}

void AnimationCurve::RemoveKey(std::size_t index) {
    if (index >= keys_.size())
        throw std::out_of_range("AnimationCurve::RemoveKey: index out of range");
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

const Keyframe& AnimationCurve::operator[](std::size_t index) const {
    if (index >= keys_.size())
        throw std::out_of_range("AnimationCurve: key index out of range");
    return keys_[index];
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty())
        return 0.0f;
    if (std::isnan(t))
        return std::numeric_limits<float>::quiet_NaN();
    if (t <= keys_.front().time)
        return keys_.front().value;
    if (t >= keys_.back().time)
        return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float time, const Keyframe& k) { return time < k.time; });
    // The two end checks above leave t strictly between the first and last key, so next has a key
    // before it and is not end().
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // A non-finite tangent on either side makes a stepped segment: the left value holds until the
    // next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent))
        return k0.value;

    const float dt = k1.time - k0.time;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time; scaling by dt fits them to s, which runs from 0 to 1.
    // For Linear(0, 0, 2, 4) at t = 1 the slope is 2, both scaled tangents are 4, and the sum is
    // 0.5 + 2 - 0.5 = 2.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below and could not hold two keys, so the end value is
    // dropped.
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void to_json(nlohmann::json& j, const Keyframe& key) {
    j = nlohmann::json{{"time", key.time},
                       {"value", key.value},
                       {"inTangent", key.inTangent},
                       {"outTangent", key.outTangent}};
}

// Time and value are required and throw when missing; absent tangents read as 0, which is flat.
void from_json(const nlohmann::json& j, Keyframe& key) {
    key.time = j.at("time").get<float>();
    key.value = j.at("value").get<float>();
    key.inTangent = j.value("inTangent", 0.0f);
    key.outTangent = j.value("outTangent", 0.0f);
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
    j = nlohmann::json{{"keys", curve.Keys()}};
}

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    const nlohmann::json& keys = j.is_array() ? j : j.at("keys");
    curve = AnimationCurve(keys.get<std::vector<Keyframe>>());
}

}  // namespace engine
