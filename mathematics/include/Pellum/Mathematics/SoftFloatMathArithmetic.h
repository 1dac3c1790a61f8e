#pragma once
// SoftFloatMath constants and the functions that work mostly on the bits: the truncated remainder Fmod
// (also SoftFloat's % operator), the rounded remainder Remquo/Remainder, the integral roundings Round, Floor,
// Ceil, Trunc, and the correctly rounded Sqrt.

#include <Pellum/Mathematics/SoftFloat.h>

#include <array>
#include <bit>
#include <cstdint>

namespace Pellum::Mathematics::SoftFloatMath {

// --- named constants -------------------------------------------------------------------------------------
inline constexpr SoftFloat PI = SoftFloat::FromRaw(0x40490FDBu);             // pi
inline constexpr SoftFloat HalfPI = SoftFloat::FromRaw(0x3FC90FDBu);         // pi / 2
inline constexpr SoftFloat TwoPI = SoftFloat::FromRaw(0x40C90FDBu);          // 2 pi
inline constexpr SoftFloat PIOver4 = SoftFloat::FromRaw(0x3F490FDBu);        // pi / 4
inline constexpr SoftFloat PITimes3Over4 = SoftFloat::FromRaw(0x4016CBE4u);  // 3 pi / 4

namespace detail {

constexpr uint32_t kSignBit = 0x80000000u;

constexpr SoftFloat Raw(uint32_t bits) noexcept {
    return SoftFloat::FromRaw(bits);
}

// The value whose bits are v's bits & m (splitting a value into a short head and a tail).
constexpr SoftFloat Mask(SoftFloat v, uint32_t m) noexcept {
    return Raw(v.RawValue() & m);
}

constexpr uint32_t ExponentField(uint32_t bits) noexcept {
    return (bits >> 23) & 0xFFu;
}

// The significand and exponent of a finite non-zero value as the remainder loops use them: a normal value
// gives (fraction | 2^23, field); a subnormal one is shifted up until its leading bit is bit 23, the exponent
// counting down from 0 once per shift (so it ends at 0 or below). The sign bit is shifted out.
struct Unpacked {
    uint32_t significand;
    int32_t exponent;
};

constexpr Unpacked UnpackForRemainder(uint32_t bits) noexcept {
    int32_t exponent = static_cast<int32_t>(ExponentField(bits));
    if (exponent != 0)
        return {(bits & 0x7FFFFFu) | 0x800000u, exponent};
    for (uint32_t probe = bits << 9; (probe >> 31) == 0; probe <<= 1)
        --exponent;
    return {bits << static_cast<uint32_t>(1 - exponent), exponent};
}

// Packs a significand with its leading bit at bit 23 (or a smaller one for exponent <= 0) back into bits.
constexpr uint32_t PackFromRemainder(uint32_t significand, int32_t exponent) noexcept {
    if (exponent > 0)
        return (significand - 0x800000u) | (static_cast<uint32_t>(exponent) << 23);
    return significand >> static_cast<uint32_t>(1 - exponent);
}

}  // namespace detail

// --- remainders ------------------------------------------------------------------------------------------

// x - trunc(x / y) * y, exact, with the sign of x; an exact zero remainder is +0 whatever x's sign. A zero
// y, an infinite or NaN x, or a NaN y give the NaN 0xFFC00000.
constexpr SoftFloat Fmod(SoftFloat x, SoftFloat y) noexcept {
    const uint32_t ux = x.RawValue();
    const uint32_t uy = y.RawValue();
    if ((uy << 1) == 0 || detail::ExponentField(ux) == 255 || y.IsNaN())
        return (x * y) / (x * y);

    if ((ux << 1) <= (uy << 1)) {
        if ((ux << 1) == (uy << 1))
            return SoftFloat::Zero();
        return x;
    }

    auto [mx, ex] = detail::UnpackForRemainder(ux);
    const auto [my, ey] = detail::UnpackForRemainder(uy);

    for (; ex > ey; --ex) {
        const uint32_t i = mx - my;
        if ((i >> 31) == 0) {
            if (i == 0)
                return SoftFloat::Zero();
            mx = i;
        }
        mx <<= 1;
    }
    const uint32_t i = mx - my;
    if ((i >> 31) == 0) {
        if (i == 0)
            return SoftFloat::Zero();
        mx = i;
    }
    for (; (mx >> 23) == 0; --ex)
        mx <<= 1;

    return detail::Raw(detail::PackFromRemainder(mx, ex) | (ux & detail::kSignBit));
}

// remainder = x - n * y with n = x / y rounded to the nearest integer (ties to even); quotient = the low 31
// bits of n with the sign of x / y. Invalid operands (zero y, infinite or NaN x, NaN y) give the NaN
// 0xFFC00000 and the quotient 0.
constexpr void Remquo(SoftFloat x, SoftFloat y, SoftFloat& remainder, int32_t& quotient) noexcept {
    const uint32_t ux = x.RawValue();
    const uint32_t uy = y.RawValue();
    const bool xNegative = (ux & detail::kSignBit) != 0;
    const bool yNegative = (uy & detail::kSignBit) != 0;

    quotient = 0;
    if ((uy << 1) == 0 || detail::ExponentField(ux) == 255 || y.IsNaN()) {
        const SoftFloat product = x * y;
        remainder = product / product;
        return;
    }
    if ((ux << 1) == 0) {
        remainder = x;
        return;
    }

    auto [mx, ex] = detail::UnpackForRemainder(ux);
    const auto [my, ey] = detail::UnpackForRemainder(uy);
    uint32_t q = 0;

    if (ex < ey && ex + 1 != ey) {
        remainder = x;
        return;
    }
    if (ex + 1 != ey) {
        for (; ex > ey; --ex) {
            const uint32_t i = mx - my;
            if ((i >> 31) == 0) {
                mx = i;
                ++q;
            }
            mx <<= 1;
            q <<= 1;
        }
        const uint32_t i = mx - my;
        if ((i >> 31) == 0) {
            mx = i;
            ++q;
        }
        if (mx == 0) {
            ex = -30;
        } else {
            for (; (mx >> 23) == 0; --ex)
                mx <<= 1;
        }
    }

    // Decide between |x| reduced and that minus |y|.
    SoftFloat r = detail::Raw(detail::PackFromRemainder(mx, ex));
    const SoftFloat ay = detail::Raw(uy & 0x7FFFFFFFu);
    const SoftFloat twice = SoftFloat::FromRaw(0x40000000u) * r;
    if (ex == ey || (ex + 1 == ey && (twice > ay || (twice == ay && (q & 1u) != 0)))) {
        r = r + (-ay);
        ++q;
    }
    q &= 0x7FFFFFFFu;
    quotient = xNegative != yNegative ? -static_cast<int32_t>(q) : static_cast<int32_t>(q);
    remainder = xNegative ? -r : r;
}

// The remainder of Remquo; the quotient is dropped.
constexpr SoftFloat Remainder(SoftFloat x, SoftFloat y) noexcept {
    SoftFloat remainder;
    int32_t quotient = 0;
    Remquo(x, y, remainder, quotient);
    return remainder;
}

// --- integral roundings ------------------------------------------------------------------------------------

// x rounded to the nearest integral value, halves away from zero; |x| < 0.5 gives +0 for either sign.
constexpr SoftFloat Round(SoftFloat x) noexcept {
    const uint32_t field = detail::ExponentField(x.RawValue());
    if (field >= 150)
        return x;  // |x| >= 2^23, infinities, NaNs
    if (field < 126)
        return SoftFloat::Zero();

    const SoftFloat a = detail::Raw(x.RawValue() & 0x7FFFFFFFu);
    // With the truncating addition this is floor(a) - a, in (-1, 0].
    const SoftFloat y = ((a + detail::Raw(0x4B000000u)) + detail::Raw(0xCB000000u)) + (-a);
    SoftFloat r;
    if (y > detail::Raw(0x3F000000u)) {
        r = (y + a) + detail::Raw(0xBF800000u);
    } else if (y <= detail::Raw(0xBF000000u)) {
        r = (y + a) + detail::Raw(0x3F800000u);
    } else {
        r = y + a;
    }
    return x.IsNegative() ? -r : r;
}

// The largest integral value not above x; -0 stays -0, a negative value above -1 gives -1.
constexpr SoftFloat Floor(SoftFloat x) noexcept {
    uint32_t bits = x.RawValue();
    const int32_t e = static_cast<int32_t>(detail::ExponentField(bits)) - 127;
    if (e >= 23)
        return x;
    if (e < 0) {
        if ((bits >> 31) == 0)
            return SoftFloat::Zero();
        if ((bits << 1) != 0)
            return SoftFloat::MinusOne();
        return x;
    }
    const uint32_t m = 0x7FFFFFu >> e;
    if ((bits & m) == 0)
        return x;
    if ((bits >> 31) != 0)
        bits += m;
    return detail::Raw(bits & ~m);
}

// The smallest integral value not below x; a negative value above -1 (and -0) gives -0.
constexpr SoftFloat Ceil(SoftFloat x) noexcept {
    uint32_t bits = x.RawValue();
    const int32_t e = static_cast<int32_t>(detail::ExponentField(bits)) - 127;
    if (e >= 23)
        return x;
    if (e < 0) {
        if ((bits >> 31) != 0)
            return detail::Raw(detail::kSignBit);
        if ((bits << 1) != 0)
            return SoftFloat::One();
        return x;
    }
    const uint32_t m = 0x7FFFFFu >> e;
    if ((bits & m) == 0)
        return x;
    if ((bits >> 31) == 0)
        bits += m;
    return detail::Raw(bits & ~m);
}

// x rounded toward zero, keeping its sign.
constexpr SoftFloat Trunc(SoftFloat x) noexcept {
    const uint32_t bits = x.RawValue();
    const uint32_t field = detail::ExponentField(bits);
    if (field >= 150)
        return x;
    const uint32_t m = field > 126 ? 0xFFFFFFFFu >> (field - 118) : 0x7FFFFFFFu;
    if ((bits & m) == 0)
        return x;
    return detail::Raw(bits & ~m);
}

// --- square root -----------------------------------------------------------------------------------------

namespace detail {

// floor(sqrt(n)) by bisection, for building tables at compile time.
constexpr uint64_t FloorSqrt(uint64_t n) noexcept {
    uint64_t low = 0;
    uint64_t high = uint64_t{1} << 32;
    while (high - low > 1) {
        const uint64_t mid = low + (high - low) / 2;
        if (mid * mid <= n)
            low = mid;
        else
            high = mid;
    }
    return low;
}

// Chords of sqrt(a) and 1/sqrt(a) for a in [1, 4) cut into 192 slices of width 1/64 (slot i - 64 covers
// [i/64, (i+1)/64)): the start values and the rises over the slice, sqrt at 2^24 scale, 1/sqrt at 2^31 scale.
// The chords are within 2^-17 and 2^-15 of the functions.
struct SqrtSlice {
    uint32_t root;
    uint32_t rootRise;
    uint32_t reciprocal;
    uint32_t reciprocalFall;
};

constexpr std::array<SqrtSlice, 192> MakeSqrtSlices() {
    std::array<SqrtSlice, 192> table{};
    // sqrt(k / 64) 2^24 = sqrt(k 2^42); 2^31 / sqrt(k / 64) = 2^34 / sqrt(k) = 8 sqrt(2^62 / k).
    const auto root = [](uint64_t k) { return FloorSqrt(k << 42); };
    const auto reciprocal = [](uint64_t k) { return 8 * FloorSqrt((uint64_t{1} << 62) / k); };
    for (uint64_t i = 64; i < 256; ++i) {
        table[static_cast<size_t>(i - 64)] = {
            static_cast<uint32_t>(root(i)), static_cast<uint32_t>(root(i + 1) - root(i)),
            static_cast<uint32_t>(reciprocal(i)), static_cast<uint32_t>(reciprocal(i) - reciprocal(i + 1))};
    }
    return table;
}

inline constexpr std::array<SqrtSlice, 192> kSqrtSlices = MakeSqrtSlices();

}  // namespace detail

// The square root, correctly rounded to nearest (integer arithmetic only, never consulting a hardware
// rounding mode). Zeros come back unchanged; a negative value, -Inf and every NaN give the NaN 0xFFC00000.
constexpr SoftFloat Sqrt(SoftFloat x) noexcept {
    const uint32_t bits = x.RawValue();
    if (bits - 1u >= 0x7F7FFFFFu) {  // zeros, negative values, infinities and NaNs
        if (detail::ExponentField(bits) == 255)
            return x.IsPositiveInfinity() ? x : SoftFloat::NaN();
        if (x.IsZero())
            return x;
        return SoftFloat::NaN();
    }
    // A subnormal's fraction is shifted up until its leading bit is the implicit one, the exponent counting
    // down from field 1 (no branch: a random mix of subnormal and normal inputs costs no misprediction).
    const uint32_t field = detail::ExponentField(bits);
    const uint32_t fraction = bits & 0x7FFFFFu;
    const int32_t shift = field == 0 ? std::countl_zero(fraction | 1u) - 8 : 0;  // fraction is not 0 there
    const int32_t m = (field == 0 ? 1 : static_cast<int32_t>(field)) - shift - 127;

    // a = A / 2^24 in [1, 4): the significand, doubled for an odd exponent, so that sqrt(a) in [1, 2) carries
    // the result's significand. The result is the integer nearest to sqrt(a) * 2^23 = sqrt(A * 2^22).
    const uint64_t A = static_cast<uint64_t>((fraction << shift) | 0x800000u) << (1 + (m & 1));

    // s0 ~ sqrt(a) (2^24 scale) and y ~ 1/sqrt(a) (2^31 scale) from the slice's chords, computed side by
    // side; one coupled step s = s0 + y (a - s0^2) / 2 then leaves an error far below one unit.
    const detail::SqrtSlice& slice = detail::kSqrtSlices[static_cast<size_t>((A >> 18) - 64)];
    const uint64_t offset = A & 0x3FFFFu;  // position in the slice, 2^24 scale
    const auto s0 = static_cast<int64_t>(slice.root + ((slice.rootRise * offset) >> 18));
    const auto y = static_cast<int64_t>(slice.reciprocal - ((slice.reciprocalFall * offset) >> 18));
    const int64_t residual = static_cast<int64_t>(A << 24) - s0 * s0;  // exact, at 2^48 scale
    const int64_t s2 = s0 + ((y * (residual >> 8)) >> 48);
    // At most one step away from the nearest integer at 2^23 scale: r is it exactly when
    // r^2 - r < A 2^22 <= r^2 + r.
    int64_t r = (s2 + 1) >> 1;
    const int64_t e = static_cast<int64_t>(A << 22) - r * r;
    r += static_cast<int64_t>(e > r) - static_cast<int64_t>(e <= -r);

    const uint32_t head = ((static_cast<uint32_t>(m) << 22) + 0x3F000000u) & 0xFF800000u;
    return detail::Raw(head + static_cast<uint32_t>(r));
}

}  // namespace Pellum::Mathematics::SoftFloatMath
