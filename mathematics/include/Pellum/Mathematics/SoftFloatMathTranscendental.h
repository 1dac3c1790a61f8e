#pragma once
// SoftFloatMath exponentials, logarithms and powers: Exp, Scalbn, Log, Log2, Pow.
//
// These are the classic single-precision reductions and polynomials with every floating-point operation
// replaced by the truncating SoftFloat operator, evaluated exactly as written (innermost parentheses first,
// chains of + and - left to right, x - y being x + (-y)); changing the order changes the result bits.

#include <Pellum/Mathematics/SoftFloatMathArithmetic.h>

#include <array>
#include <cstdint>

namespace Pellum::Mathematics::SoftFloatMath {

namespace detail {

// Exp
inline constexpr SoftFloat kExpLn2Hi = Raw(0x3F317200u);
inline constexpr SoftFloat kExpLn2Lo = Raw(0x35BFBE8Eu);
inline constexpr SoftFloat kInvLn2 = Raw(0x3FB8AA3Bu);
inline constexpr SoftFloat kExpP1 = Raw(0x3E2AAA8Fu);
inline constexpr SoftFloat kExpP2 = Raw(0xBB355215u);

// Log, Log2
inline constexpr SoftFloat kLogLn2Hi = Raw(0x3F317180u);
inline constexpr SoftFloat kLogLn2Lo = Raw(0x3717F7D1u);
inline constexpr SoftFloat kLg1 = Raw(0x3F2AAAAAu);
inline constexpr SoftFloat kLg2 = Raw(0x3ECCCE13u);
inline constexpr SoftFloat kLg3 = Raw(0x3E91E9EEu);
inline constexpr SoftFloat kLg4 = Raw(0x3E789E26u);
inline constexpr SoftFloat kIvLn2Hi = Raw(0x3FB8B000u);
inline constexpr SoftFloat kIvLn2Lo = Raw(0xB9389AD4u);

// Pow
inline constexpr SoftFloat kTwo24 = Raw(0x4B800000u);
inline constexpr SoftFloat kHuge = Raw(0x7149F2CAu);
inline constexpr SoftFloat kTiny = Raw(0x0DA24260u);
inline constexpr SoftFloat kL1 = Raw(0x3F19999Au);
inline constexpr SoftFloat kL2 = Raw(0x3EDB6DB7u);
inline constexpr SoftFloat kL3 = Raw(0x3EAAAAABu);
inline constexpr SoftFloat kL4 = Raw(0x3E8BA305u);
inline constexpr SoftFloat kL5 = Raw(0x3E6C3255u);
inline constexpr SoftFloat kL6 = Raw(0x3E53F142u);
inline constexpr SoftFloat kPowP1 = Raw(0x3E2AAAABu);
inline constexpr SoftFloat kPowP2 = Raw(0xBB360B61u);
inline constexpr SoftFloat kPowP3 = Raw(0x388AB355u);
inline constexpr SoftFloat kPowP4 = Raw(0xB5DDEA0Eu);
inline constexpr SoftFloat kPowP5 = Raw(0x3331BB4Cu);
inline constexpr SoftFloat kLg2Full = Raw(0x3F317218u);
inline constexpr SoftFloat kLg2Low = Raw(0x35BFBE8Cu);
inline constexpr SoftFloat kOvt = Raw(0x3338AA3Cu);
inline constexpr SoftFloat kCp = Raw(0x3F76384Fu);
inline constexpr SoftFloat kCpHigh = Raw(0x3F764000u);
inline constexpr SoftFloat kCpLow = Raw(0xB8F623C6u);
inline constexpr SoftFloat kIvLn2High = Raw(0x3FB8AA00u);
inline constexpr SoftFloat kIvLn2Low = Raw(0x36ECA570u);
inline constexpr std::array<SoftFloat, 2> kDpHigh{Raw(0x00000000u), Raw(0x3F15C000u)};
inline constexpr std::array<SoftFloat, 2> kDpLow{Raw(0x00000000u), Raw(0x35D1CFDCu)};
inline constexpr std::array<SoftFloat, 2> kBp{Raw(0x3F800000u), Raw(0x3FC00000u)};

inline constexpr SoftFloat kHalf = Raw(0x3F000000u);
inline constexpr SoftFloat kMinusHalf = Raw(0xBF000000u);
inline constexpr SoftFloat kTwo = Raw(0x40000000u);
inline constexpr SoftFloat kThree = Raw(0x40400000u);

// The shared first half of Log and Log2: either a finished result (special arguments) or x reduced to
// f = x' - 1 with x' in [sqrt(2)/2, sqrt(2)) and x = x' * 2^k, with the pieces of the polynomial.
struct LogReduction {
    bool done;
    SoftFloat result;  // when done
    int32_t k;
    SoftFloat f, s, hfsq, r;
};

constexpr LogReduction ReduceLog(SoftFloat x) noexcept {
    LogReduction out{};
    int32_t k = 0;
    if (x.RawValue() < 0x00800000u || x.IsNegative()) {
        if (x.IsZero())
            return {true, Raw(0xFF800000u), 0, {}, {}, {}, {}};
        if (x.IsNegative())
            return {true, SoftFloat::NaN(), 0, {}, {}, {}, {}};
        x = x * Raw(0x4C000000u);  // subnormal: scale up by 2^25
        k = -25;
    } else if (x.RawValue() > 0x7F7FFFFFu) {
        return {true, x, 0, {}, {}, {}, {}};  // +Inf, or a NaN with the sign bit clear
    } else if (x.RawValue() == 0x3F800000u) {
        return {true, SoftFloat::Zero(), 0, {}, {}, {}, {}};
    }

    const uint32_t ix = x.RawValue() + 0x004AFB0Du;  // 0x3F800000 - 0x3F3504F3
    k += static_cast<int32_t>(ix >> 23) - 127;
    x = Raw((ix & 0x7FFFFFu) + 0x3F3504F3u);

    out.done = false;
    out.k = k;
    out.f = x - SoftFloat::One();
    out.s = out.f / (kTwo + out.f);
    const SoftFloat z = out.s * out.s;
    const SoftFloat w = z * z;
    const SoftFloat t1 = w * (kLg2 + w * kLg4);
    const SoftFloat t2 = z * (kLg1 + w * kLg3);
    out.r = t2 + t1;
    out.hfsq = (kHalf * out.f) * out.f;
    return out;
}

}  // namespace detail

// --- scaling and exponential -------------------------------------------------------------------------------

// x * 2^n, by at most three multiplications by powers of two (so large |n| overflow to +-Inf or underflow to
// a zero or subnormal on the way, as the products give).
constexpr SoftFloat Scalbn(SoftFloat x, int32_t n) noexcept {
    SoftFloat y = x;
    if (n > 127) {
        y = x * detail::Raw(0x7F000000u);
        if (n > 254) {
            y = y * detail::Raw(0x7F000000u);
            n = n > 381 ? 127 : n - 254;
        } else {
            n = n - 127;
        }
    } else if (n < -126) {
        y = x * (detail::Raw(0x00800000u) * detail::Raw(0x4B800000u));
        if (n < -228) {
            y = y * (detail::Raw(0x00800000u) * detail::Raw(0x4B800000u));
            n = n < -330 ? -126 : n + 204;
        } else {
            n = n + 102;
        }
    }
    return y * detail::Raw(0x3F800000u + (static_cast<uint32_t>(n) << 23));
}

// e^x. A NaN comes back unchanged; large arguments overflow to +Inf, very negative ones give +0.
constexpr SoftFloat Exp(SoftFloat x) noexcept {
    using namespace detail;
    const uint32_t hx = x.RawValue() & 0x7FFFFFFFu;
    const bool negative = x.IsNegative();

    if (hx >= 0x42AEAC50u) {
        if (hx > 0x7F800000u)
            return x;
        if (hx >= 0x42B17218u && !negative)
            return x * Raw(0x7F000000u);
        if (negative && hx >= 0x42CFF1B5u)
            return SoftFloat::Zero();
    }

    int32_t k = 0;
    SoftFloat hi;
    SoftFloat lo;
    if (hx > 0x3EB17218u) {
        if (hx > 0x3F851592u) {
            k = static_cast<int32_t>(kInvLn2 * x + (negative ? kHalf : kMinusHalf));
        } else {
            k = negative ? -1 : 1;
        }
        const SoftFloat kf(k);
        hi = x - kf * kExpLn2Hi;
        lo = kf * kExpLn2Lo;
        x = hi - lo;
    } else if (hx > 0x39000000u) {
        k = 0;
        hi = x;
        lo = SoftFloat::Zero();
    } else {
        return SoftFloat::One() + x;
    }

    const SoftFloat xx = x * x;
    const SoftFloat c = x - xx * (kExpP1 + xx * kExpP2);
    const SoftFloat y = SoftFloat::One() + (((x * c) / (kTwo - c) - lo) + hi);
    if (k == 0)
        return y;
    return Scalbn(y, k);
}

// --- logarithms --------------------------------------------------------------------------------------------

// The natural logarithm. Zeros give -Inf, negative values (and NaNs with the sign bit set) the NaN
// 0xFFC00000, +Inf and NaNs with the sign bit clear come back unchanged.
constexpr SoftFloat Log(SoftFloat x) noexcept {
    using namespace detail;
    const LogReduction red = ReduceLog(x);
    if (red.done)
        return red.result;
    const SoftFloat dk(red.k);
    return (((red.s * (red.hfsq + red.r) + dk * kLogLn2Lo) - red.hfsq) + red.f) + dk * kLogLn2Hi;
}

// The base-2 logarithm, with the special cases of Log; exact for powers of two.
constexpr SoftFloat Log2(SoftFloat x) noexcept {
    using namespace detail;
    const LogReduction red = ReduceLog(x);
    if (red.done)
        return red.result;
    const SoftFloat hi = Mask(red.f - red.hfsq, 0xFFFFF000u);
    const SoftFloat lo = ((red.f - hi) - red.hfsq) + red.s * (red.hfsq + red.r);
    return (((lo + hi) * kIvLn2Lo + lo * kIvLn2Hi) + hi * kIvLn2Hi) + SoftFloat(red.k);
}

// --- power -------------------------------------------------------------------------------------------------

// x^y. y = +-0 or x = +1 give 1 (even for NaNs); any other NaN operand, and a negative base with a
// non-integral exponent, give the NaN 0xFFC00000; overflow gives +-Inf, underflow +-0 or a subnormal.
constexpr SoftFloat Pow(SoftFloat x, SoftFloat y) noexcept {
    using namespace detail;
    const SoftFloat one = SoftFloat::One();
    const uint32_t hx = x.RawValue();
    const uint32_t hy = y.RawValue();
    const uint32_t ix0 = hx & 0x7FFFFFFFu;
    const uint32_t iy = hy & 0x7FFFFFFFu;
    const bool xNegative = (hx & kSignBit) != 0;
    const bool yNegative = (hy & kSignBit) != 0;

    if (iy == 0 || hx == 0x3F800000u)
        return one;
    if (ix0 > 0x7F800000u || iy > 0x7F800000u)
        return SoftFloat::NaN();

    // yisint: 0 y not an integer, 1 an odd integer, 2 an even integer (only worked out for negative x).
    int32_t yisint = 0;
    if (xNegative) {
        if (iy >= 0x4B800000u) {
            yisint = 2;
        } else if (iy >= 0x3F800000u) {
            const uint32_t e = (iy >> 23) - 127u;
            const uint32_t j = iy >> (23u - e);
            if ((j << (23u - e)) == iy)
                yisint = 2 - static_cast<int32_t>(j & 1u);
        }
    }

    if (iy == 0x3F800000u)
        return yNegative ? one / x : x;
    if (iy == 0x7F800000u) {
        if (ix0 == 0x3F800000u)
            return one;
        if (ix0 > 0x3F800000u)
            return yNegative ? SoftFloat::Zero() : y;
        return yNegative ? -y : SoftFloat::Zero();
    }
    if (hy == 0x3F000000u && !xNegative)
        return Sqrt(x);
    if (hy == 0x40000000u)
        return x * x;

    // |x| (x is no NaN here). Built from the masked bits rather than through SoftFloat::Abs: with Abs, g++ 12
    // at -O2/-O3 (PRE with jump threading) reused the unmasked exponent for negative x in the log2 step
    // below.
    SoftFloat ax = Raw(ix0);
    if (ix0 == 0 || ix0 == 0x7F800000u || ix0 == 0x3F800000u) {
        SoftFloat z = ax;
        if (yNegative)
            z = one / z;
        if (xNegative) {
            if (ix0 == 0x3F800000u && yisint == 0) {
                z = (z - z) / (z - z);
            } else if (yisint == 1) {
                z = -z;
            }
        }
        return z;
    }

    if (xNegative && yisint == 0)
        return SoftFloat::NaN();
    const SoftFloat sn = xNegative && yisint == 1 ? SoftFloat::MinusOne() : one;

    SoftFloat t1;
    SoftFloat t2;
    if (iy > 0x4D000000u) {
        // |y| > 2^27: overflow or underflow unless x is within a few ulps of 1.
        if (ix0 < 0x3F7FFFF8u)
            return yNegative ? (sn * kHuge) * kHuge : (sn * kTiny) * kTiny;
        if (ix0 > 0x3F800007u)
            return !yNegative ? (sn * kHuge) * kHuge : (sn * kTiny) * kTiny;
        const SoftFloat t = ax - one;
        const SoftFloat w = (t * t) * (kHalf - t * (Raw(0x3EAAAAABu) - t * Raw(0x3E800000u)));
        const SoftFloat u = kIvLn2High * t;
        const SoftFloat v = t * kIvLn2Low - w * kInvLn2;
        t1 = Mask(u + v, 0xFFFFF000u);
        t2 = v - (t1 - u);
    } else {
        // log2(ax) = n + log2(ax') in extra precision, t1 + t2.
        int32_t n = 0;
        uint32_t ix = ix0;
        if (ix < 0x00800000u) {
            ax = ax * kTwo24;
            n = -24;
            ix = ax.RawValue();
        }
        n = n + static_cast<int32_t>(ix >> 23) - 127;
        const uint32_t j = ix & 0x7FFFFFu;
        ix = j | 0x3F800000u;
        uint32_t k = 0;
        if (j <= 0x1CC471u) {
            k = 0;
        } else if (j < 0x5DB3D7u) {
            k = 1;
        } else {
            k = 0;
            n = n + 1;
            ix = ix - 0x00800000u;
        }
        ax = Raw(ix);

        SoftFloat u = ax - kBp[k];
        SoftFloat v = one / (ax + kBp[k]);
        const SoftFloat s = u * v;
        const SoftFloat s_h = Mask(s, 0xFFFFF000u);
        SoftFloat t_h = Raw((((ix >> 1) & 0xFFFFF000u) | 0x20000000u) + 0x00400000u + (k << 21));
        SoftFloat t_l = ax - (t_h - kBp[k]);
        const SoftFloat s_l = v * ((u - s_h * t_h) - s_h * t_l);

        SoftFloat s2 = s * s;
        SoftFloat r = (s2 * s2) * (kL1 + s2 * (kL2 + s2 * (kL3 + s2 * (kL4 + s2 * (kL5 + s2 * kL6)))));
        r = r + s_l * (s_h + s);
        s2 = s_h * s_h;
        t_h = Mask((kThree + s2) + r, 0xFFFFF000u);
        t_l = r - ((t_h - kThree) - s2);

        u = s_h * t_h;
        v = s_l * t_h + t_l * s;
        const SoftFloat p_h = Mask(u + v, 0xFFFFF000u);
        const SoftFloat p_l = v - (p_h - u);
        const SoftFloat z_h = kCpHigh * p_h;
        const SoftFloat z_l = (kCpLow * p_h + p_l * kCp) + kDpLow[k];

        const SoftFloat t(n);
        t1 = Mask(((z_h + z_l) + kDpHigh[k]) + t, 0xFFFFF000u);
        t2 = z_l - (((t1 - t) - kDpHigh[k]) - z_h);
    }

    // y * log2(x) = p_h + p_l, with y split into a short head y1 and a tail.
    const SoftFloat y1 = Mask(y, 0xFFFFF000u);
    const SoftFloat p_l = (y - y1) * t1 + y * t2;
    SoftFloat p_h = y1 * t1;
    SoftFloat z = p_l + p_h;
    const uint32_t zBits = z.RawValue();
    const int32_t j = static_cast<int32_t>(zBits);

    if (j > 0x43000000) {
        return (sn * kHuge) * kHuge;
    } else if (j == 0x43000000) {
        if (p_l + kOvt > z - p_h)
            return (sn * kHuge) * kHuge;
    } else if ((zBits & 0x7FFFFFFFu) > 0x43160000u) {
        return (sn * kTiny) * kTiny;
    } else if (zBits == 0xC3160000u) {
        if (p_l <= z - p_h)
            return (sn * kTiny) * kTiny;
    }

    // 2^(p_h + p_l) = 2^n * 2^(p_h + p_l - n) with n the nearest integer to z.
    const uint32_t i = zBits & 0x7FFFFFFFu;
    int32_t n = 0;
    if (i > 0x3F000000u) {
        const uint32_t k = ((i >> 23) - 127u) & 31u;
        const uint32_t m = zBits + (0x00800000u >> ((k + 1u) & 31u));
        const uint32_t k2 = (((m & 0x7FFFFFFFu) >> 23) - 127u) & 31u;
        const SoftFloat t = Raw(m & ~(0x007FFFFFu >> k2));
        n = static_cast<int32_t>(((m & 0x007FFFFFu) | 0x00800000u) >> ((23u - k2) & 31u));
        if (j < 0)
            n = -n;
        p_h = p_h - t;
    }
    SoftFloat t = Mask(p_l + p_h, 0xFFFF8000u);
    const SoftFloat u = t * kExpLn2Hi;
    const SoftFloat v = (p_l - (t - p_h)) * kLg2Full + t * kLg2Low;
    z = u + v;
    const SoftFloat w = v - (z - u);
    t = z * z;
    const SoftFloat t1b = z - t * (kPowP1 + t * (kPowP2 + t * (kPowP3 + t * (kPowP4 + t * kPowP5))));
    const SoftFloat r = (z * t1b) / (t1b - kTwo) - (w + z * w);
    z = one - (r - z);

    const uint32_t jj = z.RawValue() + (static_cast<uint32_t>(n) << 23);
    if (static_cast<int32_t>(jj) < 0x00800000) {
        z = Scalbn(z, n);
    } else {
        z = Raw(jj);
    }
    return sn * z;
}

}  // namespace Pellum::Mathematics::SoftFloatMath
