#pragma once
// Test helpers for the Math function library: raw-bit construction and reading of SoftFloat values and of
// the lanes of any vector, so expectations are written as bit patterns.

#include <Pellum/Mathematics.h>

#include <bit>
#include <cstdint>
#include <random>

namespace MathTest {

namespace PM = Pellum::Mathematics;
using PM::SoftFloat;

inline constexpr SoftFloat R(uint32_t raw) {
    return SoftFloat::FromRaw(raw);
}
inline constexpr SoftFloat F(int32_t value) {
    return SoftFloat(value);
}

// The 32 bits of one lane value (a bool as 0 or 1).
inline constexpr uint32_t BitsOf(bool v) {
    return v ? 1u : 0u;
}
inline constexpr uint32_t BitsOf(int32_t v) {
    return static_cast<uint32_t>(v);
}
inline constexpr uint32_t BitsOf(uint32_t v) {
    return v;
}
inline constexpr uint32_t BitsOf(SoftFloat v) {
    return v.RawValue();
}

// Values that probe the special cases, then random bit patterns.
inline constexpr uint32_t kSpecialBits[] = {
    0x00000000u, 0x80000000u, 0x3F800000u, 0xBF800000u, 0x7F800000u, 0xFF800000u, 0xFFC00000u, 0x7FC00001u,
    0x00000001u, 0x807FFFFFu, 0x7F7FFFFFu, 0x4B800000u, 0x3F000000u, 0xC0200000u, 0x40490FDBu, 0x00800000u,
};

class Bits {
public:
    explicit Bits(uint32_t seed) : engine_(seed) {}
    // A special value one time in four, else random bits (real lanes: half of them of moderate magnitude).
    uint32_t Next() {
        const uint32_t pick = engine_();
        if (pick % 4 == 0)
            return kSpecialBits[(pick >> 8) % std::size(kSpecialBits)];
        const uint32_t bits = engine_();
        if (pick % 4 == 1)
            return (bits & 0x807FFFFFu) | ((0x70u + (bits >> 24) % 32u) << 23);
        return bits;
    }
    SoftFloat Real() { return R(Next()); }
    int32_t Int() { return static_cast<int32_t>(Next()); }
    uint32_t UInt() { return Next(); }
    bool Bool() { return (engine_() & 1u) != 0; }
    template <class L>
    L Lane() {
        if constexpr (std::same_as<L, SoftFloat>)
            return Real();
        else if constexpr (std::same_as<L, int32_t>)
            return Int();
        else if constexpr (std::same_as<L, uint32_t>)
            return UInt();
        else
            return Bool();
    }
    template <class V>
    V Vector() {
        return [&]<int... I>(std::integer_sequence<int, I...>) {
            typename PM::MathLanes::LaneOf<V> lanes[] = {
                (static_cast<void>(I), Lane<PM::MathLanes::LaneOf<V>>())...};
            return V{lanes[I]...};
        }
        (std::make_integer_sequence<int, PM::MathLanes::LaneCount<V>>{});
    }

private:
    std::mt19937 engine_;
};

}  // namespace MathTest
