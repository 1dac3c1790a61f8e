/*
 * Turns raw 32-bit draws into ints, floats and points in a sphere, and supplies those draws from a
 * seeded generator or a script of fixed results. RandomSource holds the mappings; SeededRandom
 * only adds the generator, while ScriptedRandom replaces the mappings and checks each scripted
 * result against the call that takes it. The static Random calls work on the current session's
 * state under its mutex and draw from the override if one is set, else from the built-in
 * generator.
 */
#include "engine/platform/Random.h"

#include <mutex>

#include "SessionState.h"
#include "engine/platform/Session.h"

namespace engine {

// ---- RandomSource: exact mappings from raw 32-bit draws ----

int RandomSource::NextInt(int minInclusive, int maxExclusive) {
    // Lemire's multiply-and-reject: unbiased, one draw almost always.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The high half of the product is the offset and the low half decides on rejection. With span
    // 6 and draw 0x80000000 the product is 3 * 2^32: the offset would be 3, but the low half 0 is
    // under the threshold 4, so another draw is taken.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // 0u - span wraps to 2^32 - span, which has the same remainder as 2^32 itself without
        // needing 64 bits; for 6 it is 4. The division is reached only when low is below span.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    // Added in 64 bits because the offset can exceed the int maximum when the range spans most of
    // the int values.
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

float RandomSource::NextValue() {
    // k in [0, 2^23 - 1]; both k and the divisor are exact floats and the quotient is one rounded division,
    // so the result is the same everywhere, and k = 0 and k = 2^23 - 1 give exactly 0 and 1.
    const std::uint32_t k = NextUInt32() >> 9;
    return static_cast<float>(k) / 8388607.0f;
}

// Blends the bounds with one draw: t = 0 gives min and t = 1 gives max. Rounding can push the sum
// slightly past a bound, so it is clamped, and ordering the bounds first lets min be the larger
// one.
float RandomSource::NextFloat(float min, float max) {
    const float t = NextValue();
    const float a = 1.0f - t;
    const float fromMin = a * min;
    const float fromMax = t * max;
    const float r = fromMin + fromMax;
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    if (r < lo)
        return lo;
    if (r > hi)
        return hi;
    return r;
}

// Draws points in the cube from -1 to 1 until one lies in the sphere. The sphere fills about 52%
// of the cube, so it takes about two rounds of three draws on average, and the number of draws
// used varies from call to call.
glm::vec3 RandomSource::NextInsideUnitSphere() {
    for (;;) {
        const float x = NextValue() * 2.0f - 1.0f;
        const float y = NextValue() * 2.0f - 1.0f;
        const float z = NextValue() * 2.0f - 1.0f;
        const float xx = x * x;
        const float yy = y * y;
        const float zz = z * z;
        if (xx + yy + zz <= 1.0f)
            return glm::vec3(x, y, z);
    }
}

// ---- SeededRandom ----

namespace {

// Advances x through the reference, so successive calls on one variable give different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be from 1 to 31; with 0 the right shift would be by the full width, which is undefined.
constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

SeededRandom::SeededRandom(std::uint32_t seed) {
    Seed(seed);
}

// Spreads the 32-bit seed over 128 bits of state, so that neighbouring seeds start from very
// different states.
void SeededRandom::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // From an all-zero state every step gives zero again, so that state must not occur.
    if (state_ == State{})
        state_[0] = 1;
}

void SeededRandom::SetState(const State& state) {
    if (state == State{}) {
        // A zero state is replaced by the one that seed 0 produces, so the generator never gets
        // stuck.
        Seed(0);
        return;
    }
    state_ = state;
}

std::uint32_t SeededRandom::NextUInt32() {
    // One step of xoshiro128**. The result is taken from the state before the update, and the
    // order of the xors matters because later ones use words already changed.
    const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

// ---- ScriptedRandom ----

ScriptedRandom& ScriptedRandom::PushInt(int value) {
    script_.emplace_back(value);
    return *this;
}
ScriptedRandom& ScriptedRandom::PushFloat(float value) {
    script_.emplace_back(value);
    return *this;
}
ScriptedRandom& ScriptedRandom::PushVector(const glm::vec3& value) {
    script_.emplace_back(value);
    return *this;
}
ScriptedRandom& ScriptedRandom::PushUInt32(std::uint32_t value) {
    // The wrapper type keeps raw words apart from scripted ints, so neither can be taken in place
    // of the other.
    script_.emplace_back(Word{value});
    return *this;
}

namespace {
const char* KindName(std::size_t index) {
    // The numbers are positions in the Entry variant and have to follow the order of its
    // alternatives.
    switch (index) {
        case 0:
            return "an int";
        case 1:
            return "a float";
        case 2:
            return "a vector";
        default:
            return "a raw word";
    }
}
}  // namespace

// Removes and returns the front entry if it has the type the call needs. An empty script or
// another type throws and leaves the script unchanged, so a test fails at the first call out of
// order.
template <class T>
T ScriptedRandom::Take(const char* call) {
    if (script_.empty()) {
        throw ScriptedRandomError(std::string("ScriptedRandom: ") + call +
                                  " was called but the script is empty");
    }
    const Entry& next = script_.front();
    if (!std::holds_alternative<T>(next)) {
        throw ScriptedRandomError(std::string("ScriptedRandom: ") + call +
                                  " was called but the next scripted result is " + KindName(next.index()));
    }
    T value = std::get<T>(next);
    script_.pop_front();
    return value;
}

std::uint32_t ScriptedRandom::NextUInt32() {
    return Take<Word>("NextUInt32()").bits;
}

int ScriptedRandom::NextInt(int minInclusive, int maxExclusive) {
    const int v = Take<int>("Range(int, int)");
    // Take has already removed the entry, so a value out of range is used up even though the call
    // throws.
    if (v < minInclusive || v >= maxExclusive) {
        throw ScriptedRandomError("ScriptedRandom: scripted int " + std::to_string(v) + " is outside Range(" +
                                  std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    }
    return v;
}

float ScriptedRandom::NextValue() {
    const float v = Take<float>("value()");
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(v >= 0.0f && v <= 1.0f)) {
        throw ScriptedRandomError("ScriptedRandom: scripted value " + std::to_string(v) +
                                  " is outside [0, 1]");
    }
    return v;
}

float ScriptedRandom::NextFloat(float min, float max) {
    const float v = Take<float>("Range(float, float)");
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    // The bounds may come in either order and both are allowed, matching RandomSource::NextFloat.
    if (!(v >= lo && v <= hi)) {
        throw ScriptedRandomError("ScriptedRandom: scripted float " + std::to_string(v) +
                                  " is outside Range(" + std::to_string(min) + ", " + std::to_string(max) +
                                  ")");
    }
    return v;
}

glm::vec3 ScriptedRandom::NextInsideUnitSphere() {
    const glm::vec3 v = Take<glm::vec3>("insideUnitSphere()");
    const float xx = v.x * v.x;
    const float yy = v.y * v.y;
    const float zz = v.z * v.z;
    // The margin admits unit vectors whose squared length comes out slightly above 1 through float
    // rounding.
    if (!(xx + yy + zz <= 1.0f + 1e-5f)) {
        throw ScriptedRandomError("ScriptedRandom: scripted vector is outside the unit sphere");
    }
    return v;
}

// ---- Random: the current session's generator ----

namespace {

detail::RandomState& R() {
    return Session::Current().randomState();
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    // Seeds the built-in generator even while an override is set; the override is not touched.
    r.builtIn->Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns before any draw, so it neither advances the generator nor
    // uses up a scripted entry.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    // The mutex stays held during the draw, since drawing changes the source's state.
    RandomSource& source = r.override ? *r.override : *r.builtIn;
    return source.NextInt(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    RandomSource& source = r.override ? *r.override : *r.builtIn;
    return source.NextFloat(minInclusive, maxInclusive);
}

float Random::value() {
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    RandomSource& source = r.override ? *r.override : *r.builtIn;
    return source.NextValue();
}

glm::vec3 Random::insideUnitSphere() {
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    RandomSource& source = r.override ? *r.override : *r.builtIn;
    return source.NextInsideUnitSphere();
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    // Null brings the built-in generator back. It goes on from where it stopped, because draws
    // from an override do not advance it.
    r.override = std::move(source);
}

void Random::ResetSource() {
    SetSource(nullptr);
}

std::shared_ptr<RandomSource> Random::Source() {
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    if (r.override)
        return r.override;
    return r.builtIn;
}

// Reads the built-in generator even under an override. Passing the result to SetState later
// repeats the same sequence of draws.
SeededRandom::State Random::GetState() {
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    return r.builtIn->GetState();
}

void Random::SetState(const SeededRandom::State& state) {
    detail::RandomState& r = R();
    std::lock_guard lock(r.mutex);
    r.builtIn->SetState(state);
}

}  // namespace engine
