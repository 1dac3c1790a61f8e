#pragma once
// The named real constants of Math, each a fixed SoftFloat bit pattern (the binary32 value nearest to the
// exact value), and the two raw angle factors that Radians and Degrees take as SoftFloat bits.

#include <Pellum/Mathematics/SoftFloat.h>

#include <cstdint>

namespace Pellum::Mathematics::Math {

inline constexpr SoftFloat FloatMinNormal = SoftFloat::FromRaw(0x00800000u);  // 2^-126
inline constexpr SoftFloat E = SoftFloat::FromRaw(0x402DF854u);
inline constexpr SoftFloat Log2E = SoftFloat::FromRaw(0x3FB8AA3Bu);
inline constexpr SoftFloat Log10E = SoftFloat::FromRaw(0x3EDE5BD9u);
inline constexpr SoftFloat Ln2 = SoftFloat::FromRaw(0x3F317218u);
inline constexpr SoftFloat Ln10 = SoftFloat::FromRaw(0x40135D8Eu);
inline constexpr SoftFloat PI = SoftFloat::FromRaw(0x40490FDBu);
inline constexpr SoftFloat PIHalf = SoftFloat::FromRaw(0x3FC90FDBu);
inline constexpr SoftFloat PIOver4 = SoftFloat::FromRaw(0x3F490FDBu);
inline constexpr SoftFloat TwoPI = SoftFloat::FromRaw(0x40C90FDBu);
inline constexpr SoftFloat Sqrt2 = SoftFloat::FromRaw(0x3FB504F3u);
// 2^-23, the gap between 1 and the next value; not SoftFloat::Epsilon(), the smallest subnormal.
inline constexpr SoftFloat Epsilon = SoftFloat::FromRaw(0x34000000u);
inline constexpr SoftFloat Infinity = SoftFloat::FromRaw(0x7F800000u);
// The one quiet NaN that every invalid SoftFloat operation produces (sign bit set).
inline constexpr SoftFloat NaN = SoftFloat::FromRaw(0xFFC00000u);

// Raw bits of the binary32 values nearest to pi / 180 and 180 / pi.
inline constexpr uint32_t Deg2Rad = 0x3C8EFA35u;
inline constexpr uint32_t Rad2Deg = 0x42652EE1u;

}  // namespace Pellum::Mathematics::Math
