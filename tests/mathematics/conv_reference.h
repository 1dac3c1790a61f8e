#pragma once
// Independent references for the two lane rules by which an integer lane takes its value from a real one,
// evaluated with hardware doubles (the tests' own arithmetic, never the library's).

#include <bit>
#include <cmath>
#include <cstdint>

namespace mt {

// The unsigned rule as stated, evaluated on the hardware: a NaN gives 0; below zero the truncation is clamped
// at -2^31 and its two's-complement bits are taken; otherwise the truncation is clamped at 2^32 - 1.
inline uint32_t ReferenceUnsigned(uint32_t bits) {
    const double f = static_cast<double>(std::bit_cast<float>(bits));
    if (std::isnan(f))
        return 0u;
    double t = std::trunc(f);
    if (f < 0.0) {
        if (t < -2147483648.0)
            t = -2147483648.0;
        return static_cast<uint32_t>(static_cast<int64_t>(t));
    }
    if (t > 4294967295.0)
        t = 4294967295.0;
    return static_cast<uint32_t>(t);
}

// The signed rule: 0 for NaNs and infinities; the exact truncated value modulo 2^32 while it fits in 55 bits
// (computed through int64); above that the significand's shift count itself wraps modulo 32.
inline int32_t ReferenceSigned(uint32_t bits) {
    const float f = std::bit_cast<float>(bits);
    if (!std::isfinite(f))
        return 0;
    const uint32_t exponent = (bits >> 23) & 0xFFu;
    uint32_t magnitude = 0;
    if (exponent < 182) {
        magnitude =
            static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(std::trunc(std::fabs(f)))));
    } else {
        magnitude = ((bits & 0x7FFFFFu) | 0x800000u) << ((exponent - 150u) & 31u);
    }
    const uint32_t result = (bits & 0x80000000u) != 0 ? 0u - magnitude : magnitude;
    return static_cast<int32_t>(result);
}

}  // namespace mt
