#pragma once
// The rules of one boolean lane, written once; every boolean vector and matrix applies them lane by lane.

#include <Pellum/Mathematics/Lanes.h>

#include <cstddef>
#include <cstdint>

namespace Pellum::Mathematics::BoolLanes {

// The argument kind of the boolean types' scalar parameters: exactly bool (see Lanes.h).
template <class T>
concept Scalar = Lanes::BoolArg<T>;

constexpr bool Eq(bool a, bool b) noexcept {
    return a == b;
}
constexpr bool Ne(bool a, bool b) noexcept {
    return a != b;
}
constexpr bool Not(bool a) noexcept {
    return !a;
}
constexpr bool And(bool a, bool b) noexcept {
    return a && b;
}
constexpr bool Or(bool a, bool b) noexcept {
    return a || b;
}
constexpr bool Xor(bool a, bool b) noexcept {
    return a != b;
}

// The per-type hash: base + the sum of delta[e] over the lanes e that are true, modulo 2^32.
template <std::size_t N>
constexpr uint32_t Hash(uint32_t base, const uint32_t (&delta)[N], const bool (&lanes)[N]) noexcept {
    uint32_t sum = base;
    for (std::size_t e = 0; e < N; ++e)
        sum += lanes[e] ? delta[e] : 0u;
    return sum;
}

}  // namespace Pellum::Mathematics::BoolLanes
