#pragma once
// Math's component-wise arithmetic: Min, Max, Clamp, Saturate, Abs, Lerp, Unlerp, Remap, Mad and Dot. Each
// rule is written once on one lane; the vector overloads apply it to the lanes x, y, z, w in order
// (MathLanes.h). Integers wrap modulo 2^32 (2^64 for the 64-bit types). Every real step is one SoftFloat
// operation in the order written, except Mad on three hardware floats, which is a rounded single-precision
// multiply followed by a rounded add.
//
// Min and Max on real values pass over a NaN (a NaN second argument gives the first argument, else a NaN
// first argument gives the second) and return the second argument on a tie, +0 against -0 included; Clamp,
// Saturate and everything else built on them inherit this.

#include <Pellum/Mathematics/MathLanes.h>

#include <cstdint>

namespace Pellum::Mathematics::Math {

// --- Min, Max ---
template <MathLanes::ScalarInteger T>
constexpr T Min(T x, T y) noexcept {
    return x < y ? x : y;
}
template <MathLanes::ScalarInteger T>
constexpr T Max(T x, T y) noexcept {
    return x > y ? x : y;
}
constexpr SoftFloat Min(SoftFloat x, SoftFloat y) noexcept {
    if (y.IsNaN())
        return x;
    if (x.IsNaN())
        return y;
    return x.CompareTo(y) < 0 ? x : y;
}
constexpr SoftFloat Max(SoftFloat x, SoftFloat y) noexcept {
    if (y.IsNaN())
        return x;
    if (x.IsNaN())
        return y;
    return x.CompareTo(y) > 0 ? x : y;
}
template <MathLanes::NumericVector V>
constexpr V Min(V x, V y) noexcept {
    return MathLanes::Map<V>([](auto a, auto b) { return Min(a, b); }, x, y);
}
template <MathLanes::NumericVector V>
constexpr V Max(V x, V y) noexcept {
    return MathLanes::Map<V>([](auto a, auto b) { return Max(a, b); }, x, y);
}

// --- Clamp, Saturate: the lower bound applied last, so a > b gives a ---
template <class T>
requires MathLanes::ScalarInteger<T> || std::same_as<T, SoftFloat> || MathLanes::NumericVector<T>
constexpr T Clamp(T x, T a, T b) noexcept {
    return Max(a, Min(b, x));
}
template <MathLanes::RealFamily T>
constexpr T Saturate(T x) noexcept {
    return Clamp(x, T(SoftFloat::Zero()), T(SoftFloat::One()));
}

// --- Abs: integers by (-x) > x ? -x : x with wrapping negation (the minimum stays itself); reals clear the
// sign bit except on a NaN ---
template <class T>
requires std::same_as<T, int32_t> || std::same_as<T, int64_t>
constexpr T Abs(T x) noexcept {
    const T negated = MathLanes::Neg(x);
    return negated > x ? negated : x;
}
constexpr SoftFloat Abs(SoftFloat x) noexcept {
    return SoftFloat::Abs(x);
}
template <class V>
requires MathLanes::IntVector<V> || MathLanes::RealVector<V>
constexpr V Abs(V x) noexcept {
    return MathLanes::Map<V>([](auto a) { return Abs(a); }, x);
}

// --- Lerp x + s * (y - x), Unlerp (x - a) / (b - a), Remap Lerp(c, d, Unlerp(a, b, x)) ---
constexpr SoftFloat Lerp(SoftFloat x, SoftFloat y, SoftFloat s) noexcept {
    return x + s * (y - x);
}
template <MathLanes::RealVector V>
constexpr V Lerp(V x, V y, SoftFloat s) noexcept {
    return MathLanes::Map<V>([s](SoftFloat a, SoftFloat b) { return Lerp(a, b, s); }, x, y);
}
template <MathLanes::RealVector V>
constexpr V Lerp(V x, V y, V s) noexcept {
    return MathLanes::Map<V>([](auto... l) { return Lerp(l...); }, x, y, s);
}

template <MathLanes::RealFamily T>
constexpr T Unlerp(T a, T b, T x) noexcept {
    return MathLanes::Lanewise<T>(
        [](SoftFloat la, SoftFloat lb, SoftFloat lx) { return (lx - la) / (lb - la); }, a, b, x);
}
template <MathLanes::RealFamily T>
constexpr T Remap(T a, T b, T c, T d, T x) noexcept {
    return Lerp(c, d, Unlerp(a, b, x));
}

// --- Mad a * b + c ---
template <class T>
requires MathLanes::ScalarInteger<T> || MathLanes::IntegerVector<T>
constexpr T Mad(T a, T b, T c) noexcept {
    return MathLanes::Lanewise<T>(
        [](auto la, auto lb, auto lc) { return MathLanes::Add(MathLanes::Mul(la, lb), lc); }, a, b, c);
}
template <MathLanes::RealVector V>
constexpr V Mad(V a, V b, V c) noexcept {
    return MathLanes::Map<V>([](SoftFloat la, SoftFloat lb, SoftFloat lc) { return la * lb + lc; }, a, b, c);
}
// The platform's single precision, two rounded operations: the product is stored as a float before the add,
// so no build flag can fuse the two into one multiply-add.
inline float Mad(std::same_as<float> auto a, std::same_as<float> auto b,
                 std::same_as<float> auto c) noexcept {
    volatile float product = a * b;
    return product + c;
}

// --- Dot: integers wrap; reals sum strictly left to right, the first argument's lane the left operand ---
template <class T>
requires MathLanes::Int32<T> || MathLanes::UInt32<T> || std::same_as<T, SoftFloat>
constexpr T Dot(T x, T y) noexcept {
    return MathLanes::Mul(x, y);
}
template <MathLanes::NumericVector V>
constexpr MathLanes::LaneOf<V> Dot(V x, V y) noexcept {
    const auto a = MathLanes::ToArray(x);
    const auto b = MathLanes::ToArray(y);
    MathLanes::LaneOf<V> sum = MathLanes::Mul(a[0], b[0]);
    for (std::size_t l = 1; l < a.size(); ++l)
        sum = MathLanes::Add(sum, MathLanes::Mul(a[l], b[l]));
    return sum;
}

}  // namespace Pellum::Mathematics::Math
