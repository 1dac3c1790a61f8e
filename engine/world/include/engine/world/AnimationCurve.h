#pragma once
// A curve of keyed values over time with cubic Hermite segments: each key has a value and the slopes on its
// two sides. Between keys the value follows the Hermite polynomial of the two keys' values and facing slopes;
// outside the keyed span the curve holds the first or the last value. An infinite slope makes the segment a
// step that keeps the left key's value until the right key.
//
// In JSON a curve is {"keys": [{"time": t, "value": v, "inTangent": a, "outTangent": b}, ...]} (a bare array
// of keys is read too; missing tangents read 0).

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; keys at a time already taken are dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Inserts the key in time order and returns its index; -1 (and nothing added) when a key already sits at
    // that time or the time is not finite.
    int AddKey(const Keyframe& key);
    // A key with flat (zero) tangents.
    int AddKey(float time, float value);
    // Replaces key `index` (re-sorting by time); returns the key's new index, or -1 when the index is out of
    // range or the new time collides with another key.
    int MoveKey(std::size_t index, const Keyframe& key);
    void RemoveKey(std::size_t index);
    void Clear() { keys_.clear(); }

    const std::vector<Keyframe>& Keys() const noexcept { return keys_; }
    std::size_t Length() const noexcept { return keys_.size(); }
    const Keyframe& operator[](std::size_t index) const;

    // The curve's value at time t (0 for a curve without keys).
    float Evaluate(float t) const;

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped curve with flat ends between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The value `value` from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

void to_json(nlohmann::json& j, const Keyframe& key);
void from_json(const nlohmann::json& j, Keyframe& key);
void to_json(nlohmann::json& j, const AnimationCurve& curve);
void from_json(const nlohmann::json& j, AnimationCurve& curve);

}  // namespace engine
