#pragma once
// Math's lane-wise predicates on raw bits. With e the exponent field: IsFinite is e != 255, IsInf its exact
// complement e == 255 (so true for every NaN as well as both infinities), IsNaN (raw & 0x7FFFFFFF) >
// 0x7F800000. IsPow2 of an int wants x > 0 with one bit set, of a uint exactly one bit set. Vectors give the
// boolean mask.

#include <Pellum/Mathematics/MathLanes.h>

#include <cstdint>

namespace Pellum::Mathematics::Math {

constexpr bool IsFinite(SoftFloat x) noexcept {
    return ((x.RawValue() >> 23) & 0xFFu) != 255u;
}
constexpr bool IsInf(SoftFloat x) noexcept {
    return ((x.RawValue() >> 23) & 0xFFu) == 255u;
}
constexpr bool IsNaN(SoftFloat x) noexcept {
    return (x.RawValue() & 0x7FFFFFFFu) > 0x7F800000u;
}

template <MathLanes::RealVector V>
constexpr MathLanes::Rebind<V, bool> IsFinite(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, bool>>([](SoftFloat lane) { return IsFinite(lane); }, x);
}
template <MathLanes::RealVector V>
constexpr MathLanes::Rebind<V, bool> IsInf(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, bool>>([](SoftFloat lane) { return IsInf(lane); }, x);
}
template <MathLanes::RealVector V>
constexpr MathLanes::Rebind<V, bool> IsNaN(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, bool>>([](SoftFloat lane) { return IsNaN(lane); }, x);
}

constexpr bool IsPow2(MathLanes::Int32 auto x) noexcept {
    return x > 0 && (static_cast<uint32_t>(x) & (static_cast<uint32_t>(x) - 1u)) == 0u;
}
constexpr bool IsPow2(MathLanes::UInt32 auto x) noexcept {
    return x != 0u && (x & (x - 1u)) == 0u;
}
template <MathLanes::IntegerVector V>
constexpr MathLanes::Rebind<V, bool> IsPow2(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, bool>>([](auto lane) { return IsPow2(lane); }, x);
}

}  // namespace Pellum::Mathematics::Math
