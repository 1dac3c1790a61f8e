#pragma once
// The platform's random numbers: the current session's generator (see Session.h) behind a static API.
//
// The built-in source is xoshiro128** seeded through splitmix64, with exact integer-to-real mappings, so a
// seed gives the same sequence on every machine and build. Tests can replace the source with a ScriptedRandom
// that returns exact, pre-set results in order.
//
// Ranges: Range(int, int) excludes its upper bound (and returns min without drawing when max <= min);
// Range(float, float) and value() include both ends.

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

// Where the random API draws from. Every call of the API asks the source for one result; a source built on
// raw 32-bit draws overrides NextUInt32 only and inherits the mappings.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual std::uint32_t NextUInt32() = 0;
    // Uniform integer in [minInclusive, maxExclusive); called only with maxExclusive > minInclusive.
    virtual int NextInt(int minInclusive, int maxExclusive);
    // Uniform real in [0, 1], both ends included (23 random bits, k / (2^23 - 1)).
    virtual float NextValue();
    // Uniform real between min and max, both included (either order).
    virtual float NextFloat(float min, float max);
    // Uniform point in the unit ball.
    virtual glm::vec3 NextInsideUnitSphere();
};

// xoshiro128**: small, fast, and the same sequence everywhere for a seed.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 0);
    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt32() override;

    using State = std::array<std::uint32_t, 4>;
    State GetState() const noexcept { return state_; }
    // A state of all zeros is replaced by the state of seed 0 (xoshiro cannot leave the zero state).
    void SetState(const State& state);

private:
    State state_{};
};

// Thrown by ScriptedRandom when the script is empty or its next entry does not fit the call.
class ScriptedRandomError : public std::logic_error {
public:
    explicit ScriptedRandomError(const std::string& message) : std::logic_error(message) {}
};

// A source that returns pre-set results in order: each Range/value/insideUnitSphere call takes the next
// entry, which must be of the matching kind (an int for Range(int, int), a float for Range(float, float) and
// value(), a vector for insideUnitSphere, a raw word for NextUInt32) and inside the call's range.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom& PushInt(int value);
    ScriptedRandom& PushFloat(float value);
    ScriptedRandom& PushVector(const glm::vec3& value);
    ScriptedRandom& PushUInt32(std::uint32_t value);

    std::size_t Remaining() const noexcept { return script_.size(); }
    void Clear() noexcept { script_.clear(); }

    std::uint32_t NextUInt32() override;
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextValue() override;
    float NextFloat(float min, float max) override;
    glm::vec3 NextInsideUnitSphere() override;

private:
    struct Word {
        std::uint32_t bits;
    };
    using Entry = std::variant<int, float, glm::vec3, Word>;

    template <class T>
    T Take(const char* call);

    std::deque<Entry> script_;
};

class Random {
public:
    Random() = delete;

    // Reseeds the built-in generator (a scripted source set with SetSource stays in charge until
    // ResetSource).
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static glm::vec3 insideUnitSphere();

    // Replaces the source every call draws from; null restores the built-in generator.
    static void SetSource(std::shared_ptr<RandomSource> source);
    static void ResetSource();
    static std::shared_ptr<RandomSource> Source();

    // The state of the built-in generator (for saving and restoring a sequence).
    static SeededRandom::State GetState();
    static void SetState(const SeededRandom::State& state);

    // Range(int, int) for a double-typed or unsigned argument would convert silently: refused.
    template <class A, class B>
    static int Range(A, B) = delete;
};

}  // namespace engine
