#pragma once
// How one lane crosses between the signed, unsigned and real families, written once; every constructor and
// conversion of a vector or matrix from another family applies these lane by lane.
//
// - int32 <-> uint32: the 32 bits are kept.
// - int32 -> SoftFloat: SoftFloat's conversion from int32 (exact up to 2^24, low bits dropped above).
// - uint32 -> SoftFloat: the 32 bits read as int32, then converted as an int32 (0xFFFFFFFF gives -1).
// - SoftFloat -> int32 (the signed rule): SoftFloat's own conversion to int32, truncation toward zero that
//   wraps from 2^31 on and gives 0 for NaNs, infinities and magnitudes below 1.
// - SoftFloat -> uint32 (the unsigned rule): the bits read as a binary32 number f, truncated toward zero; a
//   NaN gives 0, a negative f keeps the two's-complement bits of its truncation, saturated at -2^31, any
//   other f (both zeros included) saturates at 2^32 - 1. Computed on the bits alone, with no floating-point
//   instruction, so every processor gives the same lanes.

#include <Pellum/Mathematics/IntLanes.h>
#include <Pellum/Mathematics/SoftFloat.h>

#include <cstdint>

namespace Pellum::Mathematics::LaneConversions {

constexpr uint32_t UnsignedFromSigned(int32_t v) noexcept {
    return IntLanes::Bits(v);
}
constexpr int32_t SignedFromUnsigned(uint32_t v) noexcept {
    return IntLanes::FromBits(v);
}

constexpr SoftFloat RealFromSigned(int32_t v) noexcept {
    return SoftFloat(v);
}
constexpr SoftFloat RealFromUnsigned(uint32_t v) noexcept {
    return RealFromSigned(SignedFromUnsigned(v));
}

// The signed rule: 2.9 gives 2, -2.9 gives -2, 2^31 gives -2^31, 5e9 gives 705032704, NaN and +-inf give 0.
constexpr int32_t SignedFromReal(SoftFloat v) noexcept {
    return static_cast<int32_t>(v);
}

// The signed rule with its 32 bits read as uint32: what UInt2x2 and UInt2x4 take from one SoftFloat.
constexpr uint32_t UnsignedFromRealBySignedRule(SoftFloat v) noexcept {
    return UnsignedFromSigned(SignedFromReal(v));
}

// The unsigned rule: -0.5 and -0 give 0, -1.5 gives 0xFFFFFFFF, 2^31 gives 0x80000000, 2^32 and +inf give
// 0xFFFFFFFF, -2^31 and below and -inf give 0x80000000, NaNs give 0.
constexpr uint32_t UnsignedFromReal(SoftFloat v) noexcept {
    const uint32_t bits = v.RawValue();
    const bool negative = (bits & SoftFloat::SignMask) != 0;
    const uint32_t exponent = (bits >> 23) & 0xFFu;
    const uint32_t fraction = bits & 0x7FFFFFu;
    if (exponent == 255) {
        if (fraction != 0)
            return 0u;                                // NaN, either sign
        return negative ? 0x80000000u : 0xFFFFFFFFu;  // -inf, +inf
    }
    if (exponent < 127)
        return 0u;  // magnitude below 1: zeros, subnormals
    // The truncated magnitude is at least 2^31 from exponent 158 on and at least 2^32 from 159 on.
    if (negative && exponent >= 158)
        return 0x80000000u;
    if (!negative && exponent >= 159)
        return 0xFFFFFFFFu;
    const uint32_t significand = fraction | 0x800000u;
    // Exponents up to 158 shift left by at most 8 bits: the magnitude still fits in 32 bits.
    const uint32_t magnitude =
        exponent <= 150 ? significand >> (150 - exponent) : significand << (exponent - 150);
    return negative ? 0u - magnitude : magnitude;
}

}  // namespace Pellum::Mathematics::LaneConversions
