#pragma once
// The rules of one signed 32-bit integer lane, written once; every signed vector and matrix applies them
// lane by lane. Arithmetic wraps modulo 2^32 (computed in uint32, so no signed overflow), a zero divisor
// gives the quotient 0 and leaves the dividend as the remainder, -2147483648 / -1 gives -2147483648 with
// remainder 0, shift counts keep their low five bits and >> is arithmetic. No lane operation fails.

#include <Pellum/Mathematics/Lanes.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

namespace text {
class Culture;
}

namespace Pellum::Mathematics::IntLanes {

// The argument kind of the signed types' scalar parameters, and of every shift count (see Lanes.h).
template <class T>
concept Scalar = Lanes::Int32Arg<T>;

constexpr uint32_t Bits(int32_t a) noexcept {
    return static_cast<uint32_t>(a);
}
constexpr int32_t FromBits(uint32_t bits) noexcept {
    return static_cast<int32_t>(bits);
}
constexpr int32_t FromBool(bool b) noexcept {
    return b ? 1 : 0;
}

constexpr int32_t Add(int32_t a, int32_t b) noexcept {
    return FromBits(Bits(a) + Bits(b));
}
constexpr int32_t Sub(int32_t a, int32_t b) noexcept {
    return FromBits(Bits(a) - Bits(b));
}
constexpr int32_t Mul(int32_t a, int32_t b) noexcept {
    return FromBits(Bits(a) * Bits(b));
}

constexpr int32_t Div(int32_t a, int32_t b) noexcept {
    if (b == 0)
        return 0;
    if (a == std::numeric_limits<int32_t>::min() && b == -1)
        return a;
    return a / b;
}

// a - (a / b) * b with the quotient above, wrapping: the sign of the dividend, the dividend itself for a
// zero divisor, 0 for -2147483648 % -1.
constexpr int32_t Rem(int32_t a, int32_t b) noexcept {
    return Sub(a, Mul(Div(a, b), b));
}

constexpr int32_t Neg(int32_t a) noexcept {
    return FromBits(0u - Bits(a));
}
constexpr int32_t Inc(int32_t a) noexcept {
    return Add(a, 1);
}
constexpr int32_t Dec(int32_t a) noexcept {
    return Sub(a, 1);
}

constexpr int32_t Not(int32_t a) noexcept {
    return FromBits(~Bits(a));
}
constexpr int32_t And(int32_t a, int32_t b) noexcept {
    return FromBits(Bits(a) & Bits(b));
}
constexpr int32_t Or(int32_t a, int32_t b) noexcept {
    return FromBits(Bits(a) | Bits(b));
}
constexpr int32_t Xor(int32_t a, int32_t b) noexcept {
    return FromBits(Bits(a) ^ Bits(b));
}

// Only the low five bits of the count are used: 32 shifts by 0, 33 by 1, -1 by 31.
constexpr uint32_t ShiftCount(int32_t n) noexcept {
    return Bits(n) & 31u;
}
constexpr int32_t Shl(int32_t a, int32_t n) noexcept {
    return FromBits(Bits(a) << ShiftCount(n));
}
// Arithmetic: the vacated bits take copies of the sign bit.
constexpr int32_t Shr(int32_t a, int32_t n) noexcept {
    return a >> ShiftCount(n);
}

constexpr bool Lt(int32_t a, int32_t b) noexcept {
    return a < b;
}
constexpr bool Le(int32_t a, int32_t b) noexcept {
    return a <= b;
}
constexpr bool Gt(int32_t a, int32_t b) noexcept {
    return a > b;
}
constexpr bool Ge(int32_t a, int32_t b) noexcept {
    return a >= b;
}
constexpr bool Eq(int32_t a, int32_t b) noexcept {
    return a == b;
}
constexpr bool Ne(int32_t a, int32_t b) noexcept {
    return a != b;
}

// The per-type hash: base + sum of k[e] * bits(lane e) over the lanes in memory order, modulo 2^32.
template <std::size_t N>
constexpr uint32_t Hash(uint32_t base, const uint32_t (&k)[N], const int32_t (&lanes)[N]) noexcept {
    return Lanes::LinearHash(base, k, lanes, Bits);
}

// Formats every lane with the text library's int32 formatting under `format` and `provider` (empty format:
// general; null provider: the current culture), then fills the template's placeholders with the texts in
// the order given. A format the text library rejects fails there with its FormatException.
std::string Text(std::string_view templ, std::string_view format, const text::Culture* provider,
                 std::initializer_list<int32_t> lanes);

}  // namespace Pellum::Mathematics::IntLanes
