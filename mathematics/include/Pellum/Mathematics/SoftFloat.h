#pragma once
// SoftFloat: the library's real number. It holds the bit pattern of an IEEE-754 binary32 value and computes
// with integer instructions only, so the same inputs give the same output bits on every processor and
// compiler. It does not round like IEEE-754: addition, multiplication and division drop the bits that do not
// fit (for a negative intermediate value the dropped bits round its magnitude up), division and the
// conversion to int32 truncate toward zero. Overflow gives a signed infinity, invalid operations the one NaN
// 0xFFC00000; nothing in the arithmetic throws.
//
// A hardware float appears only as a carrier of bits (the explicit conversions and the text forms); no
// hardware floating-point arithmetic is done anywhere in this type.

#include <Pellum/Mathematics/Object.h>

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace text {
class Culture;
}

namespace Pellum::Mathematics {

// An index was outside the range a lookup accepts.
class IndexOutOfRangeException : public std::out_of_range {
public:
    explicit IndexOutOfRangeException(
        const std::string& message = "Index was outside the bounds of the array.")
        : std::out_of_range(message) {}
};

namespace SoftFloatTables {

// Leading-zero lookup for the de Bruijn multiply: after smearing the highest set bit down, x is 2^k - 1 for
// k = 0..32; slot ((2^k - 1) * 0x8C0B2891 mod 2^32) >> 26 holds 32 - k, every other slot -1.
constexpr std::array<int32_t, 64> MakeDebruijn32() {
    std::array<int32_t, 64> table{};
    for (auto& slot : table)
        slot = -1;
    for (uint32_t k = 0; k <= 32; ++k) {
        const uint32_t smeared = k == 32 ? 0xFFFFFFFFu : (1u << k) - 1u;
        const uint32_t index = (smeared * 0x8C0B2891u) >> 26;
        if (table[index] != -1)
            throw "de Bruijn slots collide";  // never taken; fails the constant build
        table[index] = static_cast<int32_t>(32 - k);
    }
    return table;
}

// Left shift that brings a value with the given leading-zero count up to at least bit 23, in whole bytes.
constexpr std::array<int32_t, 32> MakeNormalizeAmounts() {
    std::array<int32_t, 32> table{};
    for (int32_t count = 0; count < 32; ++count) {
        table[static_cast<size_t>(count)] = count <= 8 ? 0 : count <= 16 ? 8 : count <= 24 ? 16 : 24;
    }
    return table;
}

// Index of the highest set bit of a byte (floor of log2), -1 for 0.
constexpr std::array<int8_t, 256> MakeMsb() {
    std::array<int8_t, 256> table{};
    table[0] = -1;
    for (int32_t i = 1; i < 256; ++i) {
        int8_t bit = 0;
        while ((i >> (bit + 1)) != 0)
            ++bit;
        table[static_cast<size_t>(i)] = bit;
    }
    return table;
}

// Entry t: (t - 29) << 23 modulo 2^32, the exponent field's change for a sum whose leading bit is at bit t.
constexpr std::array<uint32_t, 32> MakeSumFieldGains() {
    std::array<uint32_t, 32> table{};
    for (uint32_t t = 0; t < 32; ++t)
        table[t] = (t << 23) - (29u << 23);
    return table;
}

}  // namespace SoftFloatTables

class SoftFloat;

namespace SoftFloatMath {
// The truncated remainder, defined with the other SoftFloatMath functions (included at the end of this file).
constexpr SoftFloat Fmod(SoftFloat x, SoftFloat y) noexcept;
}  // namespace SoftFloatMath

class SoftFloat {
public:
    // --- named constants ---------------------------------------------------------------------------------
    static constexpr uint32_t SignMask = 0x80000000u;
    static constexpr int32_t MantissaBits = 23;
    static constexpr int32_t ExponentBits = 8;
    static constexpr int32_t ExponentBias = 127;
    static constexpr uint32_t RawZero = 0x00000000u;
    static constexpr uint32_t RawNaN = 0xFFC00000u;
    static constexpr uint32_t RawPositiveInfinity = 0x7F800000u;
    static constexpr uint32_t RawNegativeInfinity = 0xFF800000u;
    static constexpr uint32_t RawOne = 0x3F800000u;
    static constexpr uint32_t RawMinusOne = 0xBF800000u;
    static constexpr uint32_t RawMaxValue = 0x7F7FFFFFu;
    static constexpr uint32_t RawMinValue = 0xFF7FFFFFu;
    static constexpr uint32_t RawEpsilon = 0x00000001u;

    // --- static tables (built at compile time, read-only) ---------------------------------------------
    static constexpr std::array<int32_t, 64> s_debruijn32 = SoftFloatTables::MakeDebruijn32();
    static constexpr std::array<int32_t, 32> s_normalizeAmounts = SoftFloatTables::MakeNormalizeAmounts();
    static constexpr std::array<int8_t, 256> s_msb = SoftFloatTables::MakeMsb();

    // --- construction and access --------------------------------------------------------------------------
    constexpr SoftFloat() noexcept = default;  // +0

    // The value with exactly these bits.
    template <std::same_as<uint32_t> T>
    constexpr explicit SoftFloat(T raw) noexcept : _rawValue(raw) {}

    // The value of an int32 (low bits dropped above 2^24, toward zero).
    template <std::same_as<int32_t> T>
    constexpr explicit SoftFloat(T value) noexcept : _rawValue(FromInt32Bits(value)) {}

    // The hardware float's 32 bits, unchanged.
    template <std::same_as<float> T>
    constexpr explicit SoftFloat(T value) noexcept : _rawValue(std::bit_cast<uint32_t>(value)) {}

    static constexpr SoftFloat FromRaw(uint32_t raw) noexcept { return SoftFloat(raw); }

    static constexpr SoftFloat FromParts(bool sign, uint32_t exponent, uint32_t mantissa) noexcept {
        return FromRaw((sign ? SignMask : 0u) | ((exponent & 0xFFu) << 23) | (mantissa & 0x7FFFFFu));
    }

    constexpr uint32_t RawValue() const noexcept { return _rawValue; }
    constexpr uint32_t RawMantissa() const noexcept { return _rawValue & 0x7FFFFFu; }
    constexpr uint8_t RawExponent() const noexcept { return static_cast<uint8_t>(_rawValue >> 23); }
    // The exponent field minus the bias, kept in 8 bits: field 0 gives -127, field 255 gives -128.
    constexpr int8_t Exponent() const noexcept {
        return static_cast<int8_t>(static_cast<uint8_t>(RawExponent() - 127u));
    }
    // The significand with its implicit bit (normal values), negated for a set sign bit.
    constexpr int32_t Mantissa() const noexcept {
        const uint32_t magnitude = RawMantissa() | (RawExponent() != 0 ? 0x800000u : 0u);
        return (_rawValue & SignMask) != 0 ? -static_cast<int32_t>(magnitude)
                                           : static_cast<int32_t>(magnitude);
    }

    // --- static read-only values ----------------------------------------------------------------------
    static constexpr SoftFloat Zero() noexcept { return FromRaw(RawZero); }
    static constexpr SoftFloat One() noexcept { return FromRaw(RawOne); }
    static constexpr SoftFloat MinusOne() noexcept { return FromRaw(RawMinusOne); }
    static constexpr SoftFloat MaxValue() noexcept { return FromRaw(RawMaxValue); }
    static constexpr SoftFloat MinValue() noexcept { return FromRaw(RawMinValue); }
    static constexpr SoftFloat Epsilon() noexcept { return FromRaw(RawEpsilon); }
    static constexpr SoftFloat NaN() noexcept { return FromRaw(RawNaN); }
    static constexpr SoftFloat PositiveInfinity() noexcept { return FromRaw(RawPositiveInfinity); }
    static constexpr SoftFloat NegativeInfinity() noexcept { return FromRaw(RawNegativeInfinity); }

    // --- bit helpers ------------------------------------------------------------------------------------
    // Count of leading zero bits: Clz(0) = 32, any negative x gives 0.
    static constexpr int32_t Clz(int32_t x) noexcept { return std::countl_zero(static_cast<uint32_t>(x)); }

    // Index of the highest set bit of b (0..255), -1 for 0; throws IndexOutOfRangeException outside 0..255.
    static constexpr int32_t BitScanReverse8(int32_t b) {
        if (b < 0 || b > 255)
            throw IndexOutOfRangeException();
        return s_msb[static_cast<size_t>(b)];
    }

    // --- conversions --------------------------------------------------------------------------------------
    static constexpr uint32_t ReinterpretFloatToInt32(float f) noexcept { return std::bit_cast<uint32_t>(f); }
    static constexpr float ReinterpretIntToFloat32(uint32_t raw) noexcept {
        return std::bit_cast<float>(raw);
    }

    constexpr explicit operator float() const noexcept { return std::bit_cast<float>(_rawValue); }
    // Truncates toward zero; |x| < 1, infinities and NaNs give 0; no saturation (bits above 31 are lost).
    constexpr explicit operator int32_t() const noexcept;

    // --- arithmetic ---------------------------------------------------------------------------------------
    friend constexpr SoftFloat operator+(SoftFloat a, SoftFloat b) noexcept { return Add(a, b); }
    friend constexpr SoftFloat operator-(SoftFloat a, SoftFloat b) noexcept {
        return Add(a, FromRaw(b._rawValue ^ SignMask));
    }
    friend constexpr SoftFloat operator-(SoftFloat a) noexcept { return FromRaw(a._rawValue ^ SignMask); }
    friend constexpr SoftFloat operator*(SoftFloat a, SoftFloat b) noexcept { return Multiply(a, b); }
    friend constexpr SoftFloat operator/(SoftFloat a, SoftFloat b) noexcept { return Divide(a, b); }
    friend constexpr SoftFloat operator%(SoftFloat a, SoftFloat b) noexcept {
        return SoftFloatMath::Fmod(a, b);
    }

    constexpr SoftFloat& operator+=(SoftFloat b) noexcept { return *this = *this + b; }
    constexpr SoftFloat& operator-=(SoftFloat b) noexcept { return *this = *this - b; }
    constexpr SoftFloat& operator*=(SoftFloat b) noexcept { return *this = *this * b; }
    constexpr SoftFloat& operator/=(SoftFloat b) noexcept { return *this = *this / b; }
    constexpr SoftFloat& operator%=(SoftFloat b) noexcept { return *this = *this % b; }

    // --- comparison and equality --------------------------------------------------------------------------
    // 0 when both are NaNs, else -1, 0 or 1 by the order key (both zeros equal, NaNs ordered by their bits).
    constexpr int32_t CompareTo(SoftFloat other) const noexcept {
        if (IsNaN() && other.IsNaN())
            return 0;
        const int32_t mine = OrderKey(_rawValue);
        const int32_t theirs = OrderKey(other._rawValue);
        return mine < theirs ? -1 : mine > theirs ? 1 : 0;
    }
    // A boxed SoftFloat compares by value; the missing value or another type throws ArgumentException("obj").
    int32_t CompareTo(const Object& obj) const;

    friend constexpr bool operator<(SoftFloat a, SoftFloat b) noexcept {
        return !a.IsNaN() && !b.IsNaN() && a.CompareTo(b) < 0;
    }
    friend constexpr bool operator>(SoftFloat a, SoftFloat b) noexcept {
        return !a.IsNaN() && !b.IsNaN() && a.CompareTo(b) > 0;
    }
    friend constexpr bool operator<=(SoftFloat a, SoftFloat b) noexcept {
        return !a.IsNaN() && !b.IsNaN() && a.CompareTo(b) <= 0;
    }
    friend constexpr bool operator>=(SoftFloat a, SoftFloat b) noexcept {
        return !a.IsNaN() && !b.IsNaN() && a.CompareTo(b) >= 0;
    }
    // Numeric equality: +0 == -0, a NaN equals nothing (itself included).
    friend constexpr bool operator==(SoftFloat a, SoftFloat b) noexcept {
        if (a.RawExponent() == 255)
            return a.IsInfinity() && a._rawValue == b._rawValue;
        return a._rawValue == b._rawValue || (a.IsZero() && b.IsZero());
    }
    friend constexpr bool operator!=(SoftFloat a, SoftFloat b) noexcept { return !(a == b); }

    // Like == except that every NaN equals every NaN, matching GetHashCode.
    constexpr bool Equals(SoftFloat other) const noexcept {
        if (RawExponent() == 255)
            return IsInfinity() ? _rawValue == other._rawValue : other.IsNaN();
        return _rawValue == other._rawValue || (IsZero() && other.IsZero());
    }
    // False for the missing value and for a box of another type.
    bool Equals(const Object& obj) const noexcept {
        const SoftFloat* value = obj.As<SoftFloat>();
        return value != nullptr && Equals(*value);
    }

    // 0 for both zeros, -4194304 (0xFFC00000) for every NaN, else the raw bits.
    constexpr int32_t GetHashCode() const noexcept {
        if (IsNaN())
            return static_cast<int32_t>(RawNaN);
        if (_rawValue == SignMask)
            return 0;
        return static_cast<int32_t>(_rawValue);
    }

    // --- classification -------------------------------------------------------------------------------
    constexpr bool IsNaN() const noexcept { return RawExponent() == 255 && RawMantissa() != 0; }
    constexpr bool IsInfinity() const noexcept { return (_rawValue & 0x7FFFFFFFu) == RawPositiveInfinity; }
    constexpr bool IsPositiveInfinity() const noexcept { return _rawValue == RawPositiveInfinity; }
    constexpr bool IsNegativeInfinity() const noexcept { return _rawValue == RawNegativeInfinity; }
    constexpr bool IsFinite() const noexcept { return RawExponent() != 255; }
    constexpr bool IsZero() const noexcept { return (_rawValue & 0x7FFFFFFFu) == 0; }
    constexpr bool IsPositive() const noexcept { return (_rawValue & SignMask) == 0; }
    constexpr bool IsNegative() const noexcept { return (_rawValue & SignMask) != 0; }
    // 0 for zeros and NaNs, -1 for a set sign bit, else 1 (infinities included).
    constexpr int32_t Sign() const noexcept {
        if (IsZero() || IsNaN())
            return 0;
        return IsNegative() ? -1 : 1;
    }

    // A NaN comes back unchanged; anything else with the sign bit cleared.
    static constexpr SoftFloat Abs(SoftFloat f) noexcept {
        return f.IsNaN() ? f : FromRaw(f._rawValue & 0x7FFFFFFFu);
    }
    // A NaN argument wins (the first one); on a tie the second argument is returned.
    static constexpr SoftFloat Max(SoftFloat val1, SoftFloat val2) noexcept {
        if (val1.IsNaN())
            return val1;
        if (val2.IsNaN())
            return val2;
        return val1.CompareTo(val2) > 0 ? val1 : val2;
    }
    static constexpr SoftFloat Min(SoftFloat val1, SoftFloat val2) noexcept {
        if (val1.IsNaN())
            return val1;
        if (val2.IsNaN())
            return val2;
        return val1.CompareTo(val2) < 0 ? val1 : val2;
    }

    // --- text ---------------------------------------------------------------------------------------------
    // The platform's number text of the hardware single with the same bits; empty format = general, a null
    // culture = the current culture.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::string ToString(const text::Culture* provider) const;
    std::string ToString(std::string_view format, const text::Culture* provider) const;
    std::string ToStringInv() const;

private:
    static constexpr int32_t OrderKey(uint32_t bits) noexcept {
        return (bits & SignMask) == 0 ? static_cast<int32_t>(bits)
                                      : -static_cast<int32_t>(bits & 0x7FFFFFFFu);
    }

    static constexpr uint32_t FromInt32Bits(int32_t value) noexcept;
    static constexpr SoftFloat Add(SoftFloat a, SoftFloat b) noexcept;
    // Add's rare paths, kept out of line so that the common one stays small: a leader that is infinite or
    // NaN, a subnormal addend or a leader field below 26 or above 253, the addend at most 25 fields below
    // (bitsA leads); and a packed sum that overflows or is subnormal.
    [[gnu::cold]] static constexpr uint32_t AddSpecial(uint32_t bitsA, uint32_t bitsB) noexcept;
    [[gnu::cold]] static constexpr uint32_t PackSumOutOfRange(uint32_t sign, uint32_t v, int32_t r) noexcept;
    // The fraction (23 bits) of the magnitude v (not 0) of a sum with six guard bits, truncated; fieldGain
    // is what the leader's field (in place) gains.
    static constexpr uint32_t SumFraction(uint32_t v, uint32_t& fieldGain) noexcept;
    static constexpr SoftFloat Multiply(SoftFloat a, SoftFloat b) noexcept;
    // Multiply's operands of which one at least is a zero, an infinity or a NaN.
    [[gnu::cold]] static constexpr uint32_t MultiplySpecial(uint32_t a, uint32_t b) noexcept;
    static constexpr SoftFloat Divide(SoftFloat a, SoftFloat b) noexcept;
    // Divide's operands of which one at least is a zero, an infinity or a NaN.
    [[gnu::cold]] static constexpr uint32_t DivideSpecial(uint32_t a, uint32_t b) noexcept;
    // The significand with the implicit bit of a finite non-zero magnitude (no sign bit) and its biased
    // exponent; a subnormal's is shifted up so that its leading bit is bit 23 (exponent 0 or below).
    static constexpr uint32_t UnpackMagnitude(uint32_t magnitude, int32_t& exponent) noexcept;
    // A result magnitude v with its leading bit at bit 23 and the biased exponent r, truncated to a finite
    // magnitude, a subnormal (its low bits dropped) or zero below field 1, or infinity from field 255 on.
    static constexpr uint32_t PackMagnitude(uint32_t v, int32_t r) noexcept;

    // What the leader's field gains (in place, modulo 2^32) when the sum's leading bit is at bit t: t - 29.
    static constexpr std::array<uint32_t, 32> s_sumFieldGain = SoftFloatTables::MakeSumFieldGains();

    uint32_t _rawValue = 0;
};

static_assert(sizeof(SoftFloat) == 4);
static_assert(std::is_trivially_copyable_v<SoftFloat>);

// --- definitions
// ---------------------------------------------------------------------------------------------

constexpr SoftFloat::operator int32_t() const noexcept {
    const uint32_t e = (static_cast<uint32_t>(RawExponent()) - 127u) & 0xFFu;
    if (e >= 128)
        return 0;  // |x| < 1, zeros, subnormals, infinities and NaNs
    const uint32_t significand = RawMantissa() | 0x800000u;
    const uint32_t magnitude = e <= 23 ? significand >> (23 - e) : significand << ((e - 23) & 31u);
    const uint32_t result = IsNegative() ? 0u - magnitude : magnitude;
    return static_cast<int32_t>(result);
}

constexpr uint32_t SoftFloat::FromInt32Bits(int32_t value) noexcept {
    if (value == INT32_MIN)
        return 0xCF000000u;
    if (value == 0)
        return RawZero;
    const int32_t magnitude = value < 0 ? -value : value;
    const int32_t c = Clz(magnitude);
    const uint32_t m = static_cast<uint32_t>(magnitude);
    const uint32_t fraction = c <= 7 ? m >> (8 - c) : m << (c - 8);
    return FromParts(value < 0, static_cast<uint32_t>(158 - c), fraction)._rawValue;
}

constexpr SoftFloat SoftFloat::Add(SoftFloat a, SoftFloat b) noexcept {
    // The operand of the larger magnitude leads. It has the larger exponent field, and between equal fields
    // the order does not change the sum, so this is the usual leader by field; and the sum, unless it is
    // zero, has the leader's sign. The two are swapped by a mask, so operands in random order cost no branch.
    // The fields stay in place (bits 23..30) throughout.
    constexpr uint32_t kField = 0x7F800000u;
    const uint32_t differ = a._rawValue ^ b._rawValue;
    const uint32_t swap = differ & (0u - static_cast<uint32_t>((a._rawValue << 1) < (b._rawValue << 1)));
    const uint32_t leader = a._rawValue ^ swap;
    const uint32_t addend = b._rawValue ^ swap;
    // One test admits the common case, a leader field from 26 to 253 and the addend's at most 25 below it
    // (so normal too): with the leader's field plus 2, wrapped to 8 bits (254 and 255 become 0 and 1),
    // lead - 28 (wrapping below 0) is below the addend's field.
    const uint32_t lead = (leader + (2u << 23)) & kField;
    const uint32_t other = addend & kField;
    if (lead - (28u << 23) >= other) [[unlikely]] {
        // An addend more than 25 fields below a finite leader cannot reach its significand.
        const uint32_t leadField = leader & kField;
        if (leadField - other > (25u << 23) && leadField != kField)
            return FromRaw(leader);
        return FromRaw(AddSpecial(leader, addend));
    }

    // The significands with their implicit bits and six guard bits, m (leader) and n (addend). The sum's
    // magnitude is m + floor(n / 2^d) for like signs; for a negative addend the shift floors -n, whose
    // magnitude rounds up; and the magnitude flips for a negative leader. With s all ones for a set sign
    // bit: floor(s n / 2^d) = ((n + s) >> d) ^ s (as floor(~x / 2^d) = ~floor(x / 2^d)), which the leader's
    // sign flips once more; s_leader ^ s_addend is the sign of a ^ b. The addend's is held 2 bits higher
    // and shifted by d + 2, the distance of `lead` and `other`.
    const uint32_t unlike = static_cast<uint32_t>(static_cast<int32_t>(differ) >> 31);
    const uint32_t leading = ((leader << 9) >> 3) + (1u << 29) + (leader >> 31);
    const uint32_t signAddend = static_cast<uint32_t>(static_cast<int32_t>(addend) >> 31);
    const uint32_t trailing = (((addend << 9) >> 1) + SignMask + (signAddend << 2)) >> ((lead - other) >> 23);
    const uint32_t v = leading + (trailing ^ unlike);
    if (v == 0)
        return Zero();
    // v is at least 32 (the leader's significand less at most half the addend's, or an exact difference of
    // multiples of 64), so the result's field is at least the leader's less 25: the sum packs onto the
    // leader's sign and field without a range check.
    uint32_t fieldGain = 0;
    const uint32_t fraction = SumFraction(v, fieldGain);
    return FromRaw((leader & (SignMask | kField)) + fieldGain + fraction);
}

constexpr uint32_t SoftFloat::AddSpecial(uint32_t bitsA, uint32_t bitsB) noexcept {
    const auto eA = static_cast<int32_t>((bitsA >> 23) & 0xFFu);
    const auto eB = static_cast<int32_t>((bitsB >> 23) & 0xFFu);
    if (eA == 255) {
        // Inf + -Inf and two different NaNs give the canonical NaN; otherwise the leader passes through.
        if (bitsA != bitsB && eB == 255)
            return RawNaN;
        return bitsA;
    }
    // A subnormal has no implicit bit and the scale of field 1.
    const int32_t exponent = eA > 1 ? eA : 1;
    const uint32_t magnitudeA = (bitsA & 0x7FFFFFu) | (eA != 0 ? 0x800000u : 0u);
    const uint32_t magnitudeB = (bitsB & 0x7FFFFFu) | (eB != 0 ? 0x800000u : 0u);
    const int32_t mA =
        (bitsA & SignMask) != 0 ? -static_cast<int32_t>(magnitudeA) : static_cast<int32_t>(magnitudeA);
    const int32_t mB =
        (bitsB & SignMask) != 0 ? -static_cast<int32_t>(magnitudeB) : static_cast<int32_t>(magnitudeB);
    const int32_t sum = ((mB * 64) >> (exponent - (eB > 1 ? eB : 1))) + mA * 64;
    // The arithmetic shift that aligned the addend floored a negative one (its magnitude rounds up).
    if (sum == 0)
        return RawZero;
    const uint32_t sign = static_cast<uint32_t>(sum) & SignMask;
    const uint32_t sumSign = 0u - (sign >> 31);
    uint32_t fieldGain = 0;
    const uint32_t fraction = SumFraction((static_cast<uint32_t>(sum) ^ sumSign) - sumSign, fieldGain);
    const uint32_t resultField = (static_cast<uint32_t>(exponent) << 23) + fieldGain;
    if (resultField - (1u << 23) < (254u << 23))
        return sign | (resultField + fraction);
    return PackSumOutOfRange(sign, fraction | 0x800000u, static_cast<int32_t>(resultField) >> 23);
}

constexpr uint32_t SoftFloat::SumFraction(uint32_t v, uint32_t& fieldGain) noexcept {
    // With the leading bit at bit `top`, a right rotation by `top` brings it to bit 0 and the bits below it
    // to the top, of which the 23 highest are the fraction (the rest are dropped).
    const uint32_t top = static_cast<uint32_t>(__builtin_clz(v)) ^ 31u;  // v is not 0
    fieldGain = s_sumFieldGain[top];
    return std::rotr(v, static_cast<int>(top)) >> 9;
}

constexpr uint32_t SoftFloat::PackSumOutOfRange(uint32_t sign, uint32_t v, int32_t r) noexcept {
    if (r >= 255)
        return sign | RawPositiveInfinity;
    if (r >= -24)
        return sign | (v >> (1 - r));
    return RawZero;
}

constexpr SoftFloat SoftFloat::Multiply(SoftFloat a, SoftFloat b) noexcept {
    const uint32_t magnitudeA = a._rawValue & 0x7FFFFFFFu;
    const uint32_t magnitudeB = b._rawValue & 0x7FFFFFFFu;
    // Zeros, infinities and NaNs leave the common path (x - 1 wraps for 0).
    if (magnitudeA - 1u >= RawMaxValue || magnitudeB - 1u >= RawMaxValue)
        return FromRaw(MultiplySpecial(a._rawValue, b._rawValue));
    const uint32_t sign = (a._rawValue ^ b._rawValue) & SignMask;
    int32_t eA = 0;
    int32_t eB = 0;
    const uint64_t product = uint64_t{UnpackMagnitude(magnitudeA, eA)} * UnpackMagnitude(magnitudeB, eB);
    // The product is floored as a signed value: a negative one's magnitude rounds up.
    const auto v = static_cast<uint32_t>((product + (sign != 0 ? 0x7FFFFFu : 0u)) >> 23);
    const uint32_t h = v >> 24;  // v is below 2^25; h is 1 when its leading bit is bit 24
    return FromRaw(sign | PackMagnitude(v >> h, eA + eB - 127 + static_cast<int32_t>(h)));
}

constexpr uint32_t SoftFloat::MultiplySpecial(uint32_t a, uint32_t b) noexcept {
    const SoftFloat x = FromRaw(a);
    const SoftFloat y = FromRaw(b);
    const uint32_t sign = (a ^ b) & SignMask;
    if (x.RawExponent() == 255) {
        if (x.IsNaN())
            return a;
        return (y.IsZero() || y.IsNaN()) ? RawNaN : sign | RawPositiveInfinity;
    }
    if (x.IsZero())
        return y.RawExponent() == 255 ? RawNaN : sign;
    if (y.RawExponent() == 255)
        return y.IsNaN() ? b : sign | RawPositiveInfinity;
    return sign;  // y is zero
}

constexpr SoftFloat SoftFloat::Divide(SoftFloat a, SoftFloat b) noexcept {
    const uint32_t magnitudeA = a._rawValue & 0x7FFFFFFFu;
    const uint32_t magnitudeB = b._rawValue & 0x7FFFFFFFu;
    // Zeros, infinities and NaNs leave the common path (x - 1 wraps for 0).
    if (magnitudeA - 1u >= RawMaxValue || magnitudeB - 1u >= RawMaxValue)
        return FromRaw(DivideSpecial(a._rawValue, b._rawValue));
    const uint32_t sign = (a._rawValue ^ b._rawValue) & SignMask;
    int32_t eA = 0;
    int32_t eB = 0;
    const uint32_t mA = UnpackMagnitude(magnitudeA, eA);
    const uint32_t mB = UnpackMagnitude(magnitudeB, eB);
    // The signed quotient truncated toward zero has the magnitude of the floored quotient of the magnitudes,
    // between 2^22 and 2^24: h is 1 when its leading bit is bit 23, else it moves up by one.
    const auto v = static_cast<uint32_t>((uint64_t{mA} << 23) / mB);
    const uint32_t h = v >> 23;
    return FromRaw(sign | PackMagnitude(v << (1u - h), static_cast<int32_t>(126 + h) + eA - eB));
}

constexpr uint32_t SoftFloat::DivideSpecial(uint32_t a, uint32_t b) noexcept {
    const SoftFloat x = FromRaw(a);
    const SoftFloat y = FromRaw(b);
    const uint32_t sign = (a ^ b) & SignMask;
    if (x.IsNaN() || y.IsNaN())
        return RawNaN;
    if (x.IsInfinity())
        return y.IsInfinity() ? RawNaN : sign | RawPositiveInfinity;
    if (x.IsZero())
        return y.IsZero() ? RawNaN : sign;
    if (y.IsInfinity())
        return sign;
    return sign | RawPositiveInfinity;  // y is zero
}

constexpr uint32_t SoftFloat::UnpackMagnitude(uint32_t magnitude, int32_t& exponent) noexcept {
    // Without a branch (a random mix of subnormal and normal operands costs no misprediction): a subnormal's
    // fraction (not 0) is shifted up until its leading bit is the implicit one, the exponent counting down
    // from 1; a normal value's shift is 0.
    const uint32_t field = magnitude >> 23;
    const uint32_t fraction = magnitude & 0x7FFFFFu;
    const int32_t shift = field == 0 ? std::countl_zero(fraction | 1u) - 8 : 0;
    exponent = (field == 0 ? 1 : static_cast<int32_t>(field)) - shift;
    return (fraction << shift) | 0x800000u;
}

constexpr uint32_t SoftFloat::PackMagnitude(uint32_t v, int32_t r) noexcept {
    // Both forms are computed and one is chosen, so a random mix of normal, subnormal and out-of-range
    // results costs no misprediction. v's implicit bit (bit 23) carries into the exponent field.
    const uint32_t normal = (static_cast<uint32_t>(r - 1) << 23) + v;
    const uint32_t drop = static_cast<uint32_t>(1 - r);
    const uint32_t subnormal = v >> (drop < 31u ? drop : 31u);
    const uint32_t finite = r >= 1 ? normal : subnormal;
    return r >= 255 ? RawPositiveInfinity : finite;
}

}  // namespace Pellum::Mathematics

// The % operator's Fmod.
#include <Pellum/Mathematics/SoftFloatMathArithmetic.h>
