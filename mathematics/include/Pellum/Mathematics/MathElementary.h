#pragma once
// Math's elementary functions of SoftFloat and of the real vectors (lane by lane, lanes x, y, z, w). Most
// hand each lane to the SoftFloatMath function of the same name and add nothing; eight are small formulas of
// their own, each SoftFloat step in the order written:
//   Frac x - Floor(x)      Modf i = Trunc(x), x - i     Rcp One / x           Rsqrt One / Sqrt(x)
//   Sign One, -One or Zero (a NaN and both zeros give +0)
//   Exp2 Exp(x) * Ln2      Exp10 Exp(x) * Ln10          Log10 Log(x) * Log10E
// Exp2 and Exp10 scale the result, not the argument: Exp2(0) is Ln2 itself.

#include <Pellum/Mathematics/MathConstants.h>
#include <Pellum/Mathematics/MathLanes.h>
#include <Pellum/Mathematics/SoftFloatMath.h>

namespace Pellum::Mathematics::Math {

// --- the functions that forward each lane to SoftFloatMath ---
template <MathLanes::RealFamily T>
constexpr T Sin(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Sin(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Cos(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Cos(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Tan(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Tan(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Asin(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Asin(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Acos(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Acos(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Atan(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Atan(l); }, x);
}
// y first, x second, in every lane.
template <MathLanes::RealFamily T>
constexpr T Atan2(T y, T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat ly, SoftFloat lx) { return SoftFloatMath::Atan2(ly, lx); }, y,
                                  x);
}
template <MathLanes::RealFamily T>
constexpr T Floor(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Floor(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Ceil(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Ceil(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Round(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Round(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Trunc(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Trunc(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Sqrt(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Sqrt(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Exp(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Exp(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Log(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Log(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Log2(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Log2(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Pow(T x, T y) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat lx, SoftFloat ly) { return SoftFloatMath::Pow(lx, ly); }, x,
                                  y);
}
template <MathLanes::RealFamily T>
constexpr T Fmod(T x, T y) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat lx, SoftFloat ly) { return SoftFloatMath::Fmod(lx, ly); }, x,
                                  y);
}

// --- the formulas of their own ---
template <MathLanes::RealFamily T>
constexpr T Frac(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return l - SoftFloatMath::Floor(l); }, x);
}
// Stores the integer part Trunc(x) to i first and returns x - i, which keeps the sign of x.
template <MathLanes::RealFamily T>
constexpr T Modf(T x, T& i) noexcept {
    i = Trunc(x);
    return MathLanes::Lanewise<T>([](SoftFloat l, SoftFloat t) { return l - t; }, x, i);
}
template <MathLanes::RealFamily T>
constexpr T Rcp(T x) noexcept {
    const SoftFloat one = SoftFloat::One();
    return MathLanes::Lanewise<T>([one](SoftFloat l) { return one / l; }, x);
}
// A true division by the square root: Rsqrt(-0) is -infinity, Rsqrt(-1) the NaN.
template <MathLanes::RealFamily T>
constexpr T Rsqrt(T x) noexcept {
    const SoftFloat one = SoftFloat::One();
    return MathLanes::Lanewise<T>([one](SoftFloat l) { return one / SoftFloatMath::Sqrt(l); }, x);
}
template <MathLanes::RealFamily T>
constexpr T Sign(T x) noexcept {
    return MathLanes::Lanewise<T>(
        [](SoftFloat l) {
            if (l > SoftFloat::Zero())
                return SoftFloat::One();
            if (l < SoftFloat::Zero())
                return -SoftFloat::One();
            return SoftFloat::Zero();
        },
        x);
}
template <MathLanes::RealFamily T>
constexpr T Exp2(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Exp(l) * Ln2; }, x);
}
template <MathLanes::RealFamily T>
constexpr T Exp10(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Exp(l) * Ln10; }, x);
}
template <MathLanes::RealFamily T>
constexpr T Log10(T x) noexcept {
    return MathLanes::Lanewise<T>([](SoftFloat l) { return SoftFloatMath::Log(l) * Log10E; }, x);
}

}  // namespace Pellum::Mathematics::Math
