#pragma once
// Math's reductions of a vector to one value (Any, All, MinComponent, MaxComponent, SumComponents), Select,
// the six unit directions and the four interleaves of two Float4. Lanes move bit for bit.
//
// A lane is set when it is true (boolean), not 0 (integer), or has a raw bit other than the sign bit set
// (real: +0 and -0 are not set, NaNs and infinities are). The real component reductions use Math::Min and
// Math::Max (a NaN is passed over, a tie returns the second operand) grouped Min(Min(x, y), Min(z, w)) for
// four lanes; the real sum of four lanes is (x + y) + (z + w).

#include <Pellum/Mathematics/MathArithmetic.h>
#include <Pellum/Mathematics/MathLanes.h>

#include <cstdint>

namespace Pellum::Mathematics::MathLanes {

constexpr bool IsSet(bool lane) noexcept {
    return lane;
}
constexpr bool IsSet(int32_t lane) noexcept {
    return lane != 0;
}
constexpr bool IsSet(uint32_t lane) noexcept {
    return lane != 0u;
}
constexpr bool IsSet(SoftFloat lane) noexcept {
    return (lane.RawValue() & 0x7FFFFFFFu) != 0u;
}

// Lanes combined by `pair` as pair(x, y) for two lanes, pair(pair(x, y), z) for three and
// pair(pair(x, y), pair(z, w)) for four.
template <Vector V, class Pair>
constexpr LaneOf<V> PairwiseReduce(V v, Pair pair) noexcept {
    const auto l = ToArray(v);
    if constexpr (LaneCount<V> == 2)
        return pair(l[0], l[1]);
    else if constexpr (LaneCount<V> == 3)
        return pair(pair(l[0], l[1]), l[2]);
    else
        return pair(pair(l[0], l[1]), pair(l[2], l[3]));
}

}  // namespace Pellum::Mathematics::MathLanes

namespace Pellum::Mathematics::Math {

template <MathLanes::Vector V>
constexpr bool Any(V x) noexcept {
    for (const auto lane : MathLanes::ToArray(x))
        if (MathLanes::IsSet(lane))
            return true;
    return false;
}
template <MathLanes::Vector V>
constexpr bool All(V x) noexcept {
    for (const auto lane : MathLanes::ToArray(x))
        if (!MathLanes::IsSet(lane))
            return false;
    return true;
}

// b when c is true, a when it is false; with a lane mask, lane by lane.
template <class T>
requires MathLanes::ScalarInteger<T> || std::same_as<T, SoftFloat> || MathLanes::NumericVector<T>
constexpr T Select(T a, T b, bool c) noexcept {
    return c ? b : a;
}
template <MathLanes::NumericVector V>
constexpr V Select(V a, V b, MathLanes::Rebind<V, bool> c) noexcept {
    return MathLanes::Map<V>([](auto la, auto lb, bool lc) { return lc ? lb : la; }, a, b, c);
}

template <MathLanes::NumericVector V>
constexpr MathLanes::LaneOf<V> MinComponent(V x) noexcept {
    return MathLanes::PairwiseReduce(x, [](auto a, auto b) { return Min(a, b); });
}
template <MathLanes::NumericVector V>
constexpr MathLanes::LaneOf<V> MaxComponent(V x) noexcept {
    return MathLanes::PairwiseReduce(x, [](auto a, auto b) { return Max(a, b); });
}
// Integer lanes wrap (any grouping gives the same bits); real lanes are grouped (x + y) + (z + w).
template <MathLanes::NumericVector V>
constexpr MathLanes::LaneOf<V> SumComponents(V x) noexcept {
    return MathLanes::PairwiseReduce(x, [](auto a, auto b) { return MathLanes::Add(a, b); });
}

// --- the unit directions: +0 in the other lanes, never -0 ---
constexpr Mathematics::Float3 Up() noexcept {
    return Mathematics::Float3(SoftFloat::Zero(), SoftFloat::One(), SoftFloat::Zero());
}
constexpr Mathematics::Float3 Down() noexcept {
    return Mathematics::Float3(SoftFloat::Zero(), -SoftFloat::One(), SoftFloat::Zero());
}
constexpr Mathematics::Float3 Forward() noexcept {
    return Mathematics::Float3(SoftFloat::Zero(), SoftFloat::Zero(), SoftFloat::One());
}
constexpr Mathematics::Float3 Back() noexcept {
    return Mathematics::Float3(SoftFloat::Zero(), SoftFloat::Zero(), -SoftFloat::One());
}
constexpr Mathematics::Float3 Left() noexcept {
    return Mathematics::Float3(-SoftFloat::One(), SoftFloat::Zero(), SoftFloat::Zero());
}
constexpr Mathematics::Float3 Right() noexcept {
    return Mathematics::Float3(SoftFloat::One(), SoftFloat::Zero(), SoftFloat::Zero());
}

// --- interleaves of two Float4 ---
constexpr Mathematics::Float4 Unpacklo(Mathematics::Float4 a, Mathematics::Float4 b) noexcept {
    return Mathematics::Float4(a.x, b.x, a.y, b.y);
}
constexpr Mathematics::Float4 Unpackhi(Mathematics::Float4 a, Mathematics::Float4 b) noexcept {
    return Mathematics::Float4(a.z, b.z, a.w, b.w);
}
constexpr Mathematics::Float4 Movelh(Mathematics::Float4 a, Mathematics::Float4 b) noexcept {
    return Mathematics::Float4(a.x, a.y, b.x, b.y);
}
constexpr Mathematics::Float4 Movehl(Mathematics::Float4 a, Mathematics::Float4 b) noexcept {
    return Mathematics::Float4(b.z, b.w, a.z, a.w);
}

}  // namespace Pellum::Mathematics::Math
