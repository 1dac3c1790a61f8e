#pragma once
// SoftFloatMath trigonometry: Sin, Cos, Tan, Hypot, Atan, Atan2, Acos, Asin.
//
// Sine and cosine use Bhaskara I's rational approximation of the sine on [0, pi] after an exact reduction
// with Fmod, so their absolute error reaches about 1.6e-3 while every result is reproducible to the bit. The
// arc functions and Hypot are the classic single-precision reductions with every floating-point operation
// replaced by the truncating SoftFloat operator, evaluated exactly as written.

#include <Pellum/Mathematics/SoftFloatMathArithmetic.h>

#include <array>
#include <cstdint>

namespace Pellum::Mathematics::SoftFloatMath {

// High and low parts of atan(0.5), atan(1), atan(1.5) and atan(inf), and the atan polynomial (raw bits).
inline constexpr std::array<uint32_t, 4> s_atanHi{0x3EED6338u, 0x3F490FDAu, 0x3F7B985Eu, 0x3FC90FDAu};
inline constexpr std::array<uint32_t, 4> s_atanLO{0x31AC3769u, 0x33222168u, 0x33140FB4u, 0x33A22168u};
inline constexpr std::array<uint32_t, 5> s_aT{0x3EAAAAA9u, 0xBE4CCA98u, 0x3E11F50Du, 0xBDDA1247u,
                                              0x3D7CAC25u};

namespace detail {

inline constexpr SoftFloat kTwoPow120Inverse = Raw(0x03800000u);  // 2^-120
inline constexpr SoftFloat kPiLo = Raw(0x33BBBD2Eu);
inline constexpr SoftFloat kPio2Hi = Raw(0x3FC90FDAu);
inline constexpr SoftFloat kPio2Lo = Raw(0x33A22168u);

// The rational function of Acos: (z * (pS0 + z * (pS1 + z * pS2))) / (1 + z * qS1).
constexpr SoftFloat AcosRational(SoftFloat z) noexcept {
    const SoftFloat p = z * (Raw(0x3E2AAA75u) + z * (Raw(0xBD2F13BAu) + z * Raw(0xBC0DD36Bu)));
    const SoftFloat q = SoftFloat::One() + z * Raw(0xBF34E5AEu);
    return p / q;
}

}  // namespace detail

// --- sine, cosine, tangent ---------------------------------------------------------------------------------

// The sine (Bhaskara I's approximation after reducing x into [0, 2 pi)). Infinities and NaNs give the NaN
// 0xFFC00000.
constexpr SoftFloat Sin(SoftFloat x) noexcept {
    using detail::Raw;
    SoftFloat t = Fmod(x, TwoPI);
    if (t.IsNegative())
        t = t + TwoPI;
    bool neg = false;
    if (!t.IsNaN() && t > PI) {
        t = TwoPI - t;
        neg = true;
    }
    const SoftFloat d = PI - t;
    const SoftFloat num = (Raw(0x41800000u) * t) * d;
    const SoftFloat den = Raw(0x42456460u) - (Raw(0x40800000u) * t) * d;
    const SoftFloat r = num / den;
    return neg ? -r : r;
}

// Sin(x + HalfPI).
constexpr SoftFloat Cos(SoftFloat x) noexcept {
    return Sin(x + HalfPI);
}

// Sin(x) / Cos(x).
constexpr SoftFloat Tan(SoftFloat x) noexcept {
    const SoftFloat sine = Sin(x);
    const SoftFloat cosine = Cos(x);
    return sine / cosine;
}

// --- hypotenuse --------------------------------------------------------------------------------------------

// sqrt(x^2 + y^2) without intermediate overflow; an infinite operand gives +Inf even beside a NaN.
constexpr SoftFloat Hypot(SoftFloat x, SoftFloat y) noexcept {
    using detail::Raw;
    uint32_t ha = x.RawValue() & 0x7FFFFFFFu;
    uint32_t hb = y.RawValue() & 0x7FFFFFFFu;
    if (hb > ha) {
        const uint32_t swap = ha;
        ha = hb;
        hb = swap;
    }
    SoftFloat a = Raw(ha);
    SoftFloat b = Raw(hb);
    if (ha - hb > 0x0F000000u)
        return a + b;  // a / b > 2^30

    int32_t k = 0;
    if (ha > 0x58800000u) {  // a > 2^50
        if (detail::ExponentField(ha) == 255) {
            if (ha == 0x7F800000u || hb == 0x7F800000u)
                return SoftFloat::PositiveInfinity();
            return a + b;
        }
        // Scale both by 2^-68, which keeps the squares below finite for every a up to MaxValue (with
        // 2^-60 they overflow from a = 2^124 on). Scaling by a power of two is exact, so wherever 2^-60 would
        // not overflow the result bits are the same.
        ha -= 0x22000000u;
        hb -= 0x22000000u;
        a = Raw(ha);
        b = Raw(hb);
        k = 68;
    }
    if (hb < 0x26800000u) {  // b < 2^-50
        if (hb <= 0x007FFFFFu) {
            if (hb == 0)
                return a;
            const SoftFloat scale = Raw(0x7E800000u);  // 2^126; ha and hb keep the unscaled bits
            a = a * scale;
            b = b * scale;
            k -= 126;
        } else {
            ha += 0x1E000000u;  // scale both by 2^60
            hb += 0x1E000000u;
            a = Raw(ha);
            b = Raw(hb);
            k -= 60;
        }
    }

    SoftFloat w = a - b;
    if (w > b) {
        const SoftFloat t1 = Raw(ha & 0xFFFFF000u);
        const SoftFloat t2 = a - t1;
        w = Sqrt(t1 * t1 - (b * (-b) - t2 * (a + t1)));
    } else {
        a = a + a;
        const SoftFloat y1 = Raw(hb & 0xFFFFF000u);
        const SoftFloat y2 = b - y1;
        const SoftFloat t1 = Raw(ha + 0x00800000u);
        const SoftFloat t2 = a - t1;
        w = Sqrt(t1 * y1 - (w * (-w) - (t1 * y2 + t2 * b)));
    }
    if (k != 0)
        return Raw(0x3F800000u + (static_cast<uint32_t>(k) << 23)) * w;
    return w;
}

// --- arc functions -----------------------------------------------------------------------------------------

// The arc tangent, in [-pi/2, pi/2]; a NaN comes back unchanged.
constexpr SoftFloat Atan(SoftFloat x) noexcept {
    using detail::Raw;
    const uint32_t sign = x.RawValue() & detail::kSignBit;
    const uint32_t ix = x.RawValue() & 0x7FFFFFFFu;
    const uint32_t field = detail::ExponentField(ix);

    if (field >= 153) {  // |x| >= 2^26, infinities, NaNs
        if (x.IsNaN())
            return x;
        const SoftFloat z = Raw(s_atanHi[3]) + detail::kTwoPow120Inverse;
        return Raw(z.RawValue() | sign);
    }

    int32_t id = -1;
    if (ix < 0x3EE00000u) {  // |x| < 0.4375
        if (field < 115)
            return x;  // |x| < 2^-12
    } else {
        const SoftFloat ax = Raw(ix);
        const SoftFloat one = SoftFloat::One();
        const SoftFloat two = Raw(0x40000000u);
        const SoftFloat threeHalves = Raw(0x3FC00000u);
        if (ix < 0x3F300000u) {  // 11/16
            id = 0;
            x = (two * ax - one) / (two + ax);
        } else if (ix < 0x3F980000u) {  // 19/16
            id = 1;
            x = (ax - one) / (ax + one);
        } else if (ix < 0x401C0000u) {  // 2.4375
            id = 2;
            x = (ax - threeHalves) / (one + threeHalves * ax);
        } else {
            id = 3;
            x = SoftFloat::MinusOne() / ax;
        }
    }

    const SoftFloat z = x * x;
    const SoftFloat w = z * z;
    const SoftFloat s1 = z * (Raw(s_aT[0]) + w * (Raw(s_aT[2]) + w * Raw(s_aT[4])));
    const SoftFloat s2 = w * (Raw(s_aT[1]) + w * Raw(s_aT[3]));
    if (id < 0)
        return x - x * (s1 + s2);
    const auto slot = static_cast<size_t>(id);
    const SoftFloat result = Raw(s_atanHi[slot]) - ((x * (s1 + s2) - Raw(s_atanLO[slot])) - x);
    return Raw(result.RawValue() | sign);
}

// The angle of the point (x, y), in [-pi, pi]; note the argument order, y first. NaNs pass through x + y.
constexpr SoftFloat Atan2(SoftFloat y, SoftFloat x) noexcept {
    using detail::Raw;
    if (x.IsNaN() || y.IsNaN())
        return x + y;
    if (x.RawValue() == 0x3F800000u)
        return Atan(y);

    const uint32_t m = ((x.RawValue() >> 30) & 2u) | (y.RawValue() >> 31);
    const uint32_t ix = x.RawValue() & 0x7FFFFFFFu;
    const uint32_t iy = y.RawValue() & 0x7FFFFFFFu;

    if (iy == 0) {
        switch (m) {
            case 0:
            case 1:
                return y;
            case 2:
                return PI;
            default:
                return -PI;
        }
    }
    if (ix == 0x7F800000u) {
        if (iy == 0x7F800000u) {
            switch (m) {
                case 0:
                    return PIOver4;
                case 1:
                    return -PIOver4;
                case 2:
                    return PITimes3Over4;
                default:
                    return -PITimes3Over4;
            }
        }
        switch (m) {
            case 0:
                return SoftFloat::Zero();
            case 1:
                return Raw(detail::kSignBit);
            case 2:
                return PI;
            default:
                return -PI;
        }
    }
    if (ix == 0 || iy == 0x7F800000u || ix + 0x0D000000u < iy) {
        return Raw(HalfPI.RawValue() | (y.RawValue() & detail::kSignBit));
    }

    SoftFloat z;
    if ((m & 2u) != 0 && iy + 0x0D000000u < ix) {
        z = SoftFloat::Zero();
    } else {
        z = Atan(SoftFloat::Abs(y / x));
    }
    switch (m) {
        case 0:
            return z;
        case 1:
            return -z;
        case 2:
            return PI - (z + detail::kPiLo);
        default:
            return (z + detail::kPiLo) - PI;
    }
}

// The arc cosine, in [0, pi]; outside [-1, 1] (and for NaNs) the NaN 0xFFC00000.
constexpr SoftFloat Acos(SoftFloat x) noexcept {
    using namespace detail;
    const SoftFloat one = SoftFloat::One();
    const SoftFloat two = Raw(0x40000000u);
    const SoftFloat half = Raw(0x3F000000u);
    const uint32_t ix = x.RawValue() & 0x7FFFFFFFu;

    if (ExponentField(ix) >= 127) {
        if (ix == 0x3F800000u) {
            if (x.IsNegative())
                return two * kPio2Hi + kTwoPow120Inverse;
            return SoftFloat::Zero();
        }
        return SoftFloat::NaN();
    }
    if ((ix >> 24) <= 0x3Eu) {  // |x| < 0.5
        if (ix <= 0x32800000u)
            return kPio2Hi + kTwoPow120Inverse;
        return kPio2Hi - (x - (kPio2Lo - x * AcosRational(x * x)));
    }
    if (x.IsNegative()) {
        const SoftFloat z = (one + x) * half;
        const SoftFloat s = Sqrt(z);
        const SoftFloat w = AcosRational(z) * s - kPio2Lo;
        return two * (kPio2Hi - (s + w));
    }
    const SoftFloat z = (one - x) * half;
    const SoftFloat s = Sqrt(z);
    const SoftFloat df = Mask(s, 0xFFFFF000u);
    const SoftFloat c = (z - df * df) / (s + df);
    const SoftFloat w = AcosRational(z) * s + c;
    return two * (df + w);
}

// HalfPI - Acos(x). Outside [-1, 1] Acos's NaN is returned as it is: the subtraction would flip its sign bit
// and give 0x7FC00000 instead of the library's one NaN.
constexpr SoftFloat Asin(SoftFloat x) noexcept {
    const SoftFloat acos = Acos(x);
    if (acos.IsNaN())
        return acos;
    return HalfPI - acos;
}

}  // namespace Pellum::Mathematics::SoftFloatMath
