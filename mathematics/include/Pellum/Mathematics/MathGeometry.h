#pragma once
// Math's vector geometry: lengths and distances, normalisation with and without a guard, the cross product,
// reflection, refraction, projection, face-forward, the step functions, SinCos and the angle units. Every
// real step is one SoftFloat operation in the order and with the operands written below; Dot is Math::Dot
// (strictly left to right). A distance is taken of y - x, the second argument minus the first.
//
// Only NormalizeSafe, ProjectSafe and Refract guard their results, each returning its fallback whole;
// everything else gives what the arithmetic gives (Normalize of the zero vector is the NaN in every lane).

#include <Pellum/Mathematics/MathArithmetic.h>
#include <Pellum/Mathematics/MathConstants.h>
#include <Pellum/Mathematics/MathElementary.h>
#include <Pellum/Mathematics/MathLanes.h>
#include <Pellum/Mathematics/MathPredicates.h>
#include <Pellum/Mathematics/MathReductions.h>

namespace Pellum::Mathematics::Math {

// --- lengths and distances ---
constexpr SoftFloat Length(SoftFloat x) noexcept {
    return SoftFloat::Abs(x);
}
template <MathLanes::RealVector V>
constexpr SoftFloat Length(V x) noexcept {
    return SoftFloatMath::Sqrt(Dot(x, x));
}
constexpr SoftFloat LengthSqr(SoftFloat x) noexcept {
    return x * x;
}
template <MathLanes::RealVector V>
constexpr SoftFloat LengthSqr(V x) noexcept {
    return Dot(x, x);
}
template <MathLanes::RealFamily T>
constexpr SoftFloat Distance(T x, T y) noexcept {
    return Length(y - x);
}
template <MathLanes::RealFamily T>
constexpr SoftFloat DistanceSqr(T x, T y) noexcept {
    return LengthSqr(y - x);
}

// --- normalisation ---
// r = Rsqrt(Dot(x, x)), then r * each lane (r the left operand). No guard.
template <MathLanes::RealVector V>
constexpr V Normalize(V x) noexcept {
    return Rsqrt(Dot(x, x)) * x;
}
// Each lane times r (the lane the left operand) when Dot(x, x) > FloatMinNormal, else defaultvalue whole.
template <MathLanes::RealVector V>
constexpr V NormalizeSafe(V x, V defaultvalue = V{}) noexcept {
    const SoftFloat d = Dot(x, x);
    const SoftFloat r = Rsqrt(d);
    return d > FloatMinNormal ? x * r : defaultvalue;
}

// --- cross product: the lane of x the left operand of every product ---
constexpr Mathematics::Float3 Cross(Mathematics::Float3 x, Mathematics::Float3 y) noexcept {
    return Mathematics::Float3(x.y * y.z - x.z * y.y, x.z * y.x - x.x * y.z, x.x * y.y - x.y * y.x);
}

// --- reflection, refraction, projection, orientation ---
// i - ((two * n) * Dot(i, n)), lane by lane.
template <MathLanes::RealVector V>
constexpr V Reflect(V i, V n) noexcept {
    const SoftFloat d = Dot(i, n);
    return i - (SoftFloat::FromRaw(0x40000000u) * n) * d;
}
// k = One - (eta * eta) * (One - ni * ni) with ni = Dot(n, i); the zero vector when k is a NaN or below 0,
// else (eta * i) - ((eta * ni + Sqrt(k)) * n).
template <MathLanes::RealVector V>
constexpr V Refract(V i, V n, SoftFloat eta) noexcept {
    const SoftFloat one = SoftFloat::One();
    const SoftFloat ni = Dot(n, i);
    const SoftFloat k = one - (eta * eta) * (one - ni * ni);
    if (k.IsNaN() || k < SoftFloat::Zero())
        return V{};
    const SoftFloat f = eta * ni + SoftFloatMath::Sqrt(k);
    return eta * i - f * n;
}
// (Dot(a, b) / Dot(b, b)) * b.
template <MathLanes::RealVector V>
constexpr V Project(V a, V b) noexcept {
    return (Dot(a, b) / Dot(b, b)) * b;
}
// The projection when all its lanes are finite, else defaultValue whole.
template <MathLanes::RealVector V>
constexpr V ProjectSafe(V a, V b, V defaultValue = V{}) noexcept {
    const V p = Project(a, b);
    return All(IsFinite(p)) ? p : defaultValue;
}
// n when Dot(ng, i) is a NaN or below 0, else -n (every sign bit flipped).
template <MathLanes::RealVector V>
constexpr V FaceForward(V n, V i, V ng) noexcept {
    return Dot(ng, i) >= SoftFloat::Zero() ? -n : n;
}

// --- step functions, per lane ---
// t = Saturate((x - a) / (b - a)), then (t * t) * (three - two * t).
template <MathLanes::RealFamily T>
constexpr T Smoothstep(T a, T b, T x) noexcept {
    return MathLanes::Lanewise<T>(
        [](SoftFloat la, SoftFloat lb, SoftFloat lx) {
            const SoftFloat t = Saturate((lx - la) / (lb - la));
            return (t * t) * (SoftFloat::FromRaw(0x40400000u) - SoftFloat::FromRaw(0x40000000u) * t);
        },
        a, b, x);
}
// One where x >= y, else Zero (a NaN in either gives Zero).
template <MathLanes::RealFamily T>
constexpr T Step(T y, T x) noexcept {
    return MathLanes::Lanewise<T>(
        [](SoftFloat ly, SoftFloat lx) { return lx >= ly ? SoftFloat::One() : SoftFloat::Zero(); }, y, x);
}

// --- sine and cosine together, angle units ---
template <MathLanes::RealFamily T>
constexpr void SinCos(T x, T& s, T& c) noexcept {
    s = Sin(x);
    c = Cos(x);
}
// Each lane times the constant (the lane the left operand).
template <MathLanes::RealFamily T>
constexpr T Radians(T x) noexcept {
    return x * SoftFloat::FromRaw(Deg2Rad);
}
template <MathLanes::RealFamily T>
constexpr T Degrees(T x) noexcept {
    return x * SoftFloat::FromRaw(Rad2Deg);
}

}  // namespace Pellum::Mathematics::Math
