#pragma once
// Shared helpers of the SoftFloatMath tests: raw-bit construction, hardware-float references (tests only),
// a reproducible bit-pattern generator, and a barrier that keeps the compiler from folding a call at compile
// time (so run-time results can be compared with constant-evaluated ones).

#include <Pellum/Mathematics/SoftFloatMath.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace sfm_test {

using Pellum::Mathematics::SoftFloat;

inline constexpr SoftFloat R(uint32_t bits) {
    return SoftFloat::FromRaw(bits);
}
inline SoftFloat F(float value) {
    return SoftFloat::FromRaw(std::bit_cast<uint32_t>(value));
}
inline float H(SoftFloat value) {
    return std::bit_cast<float>(value.RawValue());
}
inline uint32_t B(float value) {
    return std::bit_cast<uint32_t>(value);
}

inline std::string Hex(uint32_t bits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(bits));
    return buffer;
}

// Hides a value from the optimizer: the call below it runs with an operand unknown at compile time.
inline uint32_t Opaque(uint32_t bits) {
    volatile uint32_t v = bits;
    return v;
}

// splitmix64: a small reproducible generator; the same seed gives the same inputs on every run and machine.
class Bits {
public:
    explicit constexpr Bits(uint64_t seed) : state_(seed) {}
    constexpr uint64_t Next64() {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    constexpr uint32_t Next() { return static_cast<uint32_t>(Next64() >> 32); }
    // A value in [0, n).
    constexpr uint32_t Below(uint32_t n) { return static_cast<uint32_t>((Next64() >> 32) % n); }
    // Random finite bits (no infinity, no NaN), either sign.
    constexpr uint32_t Finite() {
        for (;;) {
            const uint32_t bits = Next();
            if (((bits >> 23) & 0xFFu) != 255)
                return bits;
        }
    }
    // A finite value with its exponent field drawn from [lo, hi] and a random fraction and sign.
    constexpr uint32_t WithField(uint32_t lo, uint32_t hi) {
        const uint32_t field = lo + Below(hi - lo + 1);
        return (Next() & 0x807FFFFFu) | (field << 23);
    }

private:
    uint64_t state_;
};

inline bool IsNaNBits(uint32_t bits) {
    return (bits & 0x7F800000u) == 0x7F800000u && (bits & 0x7FFFFFu) != 0;
}

}  // namespace sfm_test
