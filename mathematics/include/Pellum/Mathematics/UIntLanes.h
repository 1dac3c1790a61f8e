#pragma once
// The rules of one unsigned 32-bit integer lane, written once; every unsigned vector and matrix applies them
// lane by lane. Arithmetic wraps modulo 2^32, division and remainder are unsigned (a zero divisor gives the
// quotient 0 and leaves the dividend as the remainder), comparisons are unsigned (0xFFFFFFFF is the largest
// lane), shift counts keep their low five bits and >> fills with zeros. No lane operation fails.

#include <Pellum/Mathematics/IntLanes.h>
#include <Pellum/Mathematics/Lanes.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace text {
class Culture;
}

namespace Pellum::Mathematics::UIntLanes {

// The argument kind of the unsigned types' scalar parameters: exactly uint32 (see Lanes.h).
template <class T>
concept Scalar = Lanes::UInt32Arg<T>;

constexpr uint32_t Bits(uint32_t a) noexcept {
    return a;
}
constexpr uint32_t FromBool(bool b) noexcept {
    return b ? 1u : 0u;
}

constexpr uint32_t Add(uint32_t a, uint32_t b) noexcept {
    return a + b;
}
constexpr uint32_t Sub(uint32_t a, uint32_t b) noexcept {
    return a - b;
}
constexpr uint32_t Mul(uint32_t a, uint32_t b) noexcept {
    return a * b;
}

// The truncated unsigned quotient; a zero divisor gives 0.
constexpr uint32_t Div(uint32_t a, uint32_t b) noexcept {
    return b == 0 ? 0u : a / b;
}

// a - (a / b) * b with the quotient above: the unsigned remainder, the dividend itself for a zero divisor.
constexpr uint32_t Rem(uint32_t a, uint32_t b) noexcept {
    return Sub(a, Mul(Div(a, b), b));
}

constexpr uint32_t Neg(uint32_t a) noexcept {
    return 0u - a;
}
constexpr uint32_t Inc(uint32_t a) noexcept {
    return Add(a, 1u);
}
constexpr uint32_t Dec(uint32_t a) noexcept {
    return Sub(a, 1u);
}

constexpr uint32_t Not(uint32_t a) noexcept {
    return ~a;
}
constexpr uint32_t And(uint32_t a, uint32_t b) noexcept {
    return a & b;
}
constexpr uint32_t Or(uint32_t a, uint32_t b) noexcept {
    return a | b;
}
constexpr uint32_t Xor(uint32_t a, uint32_t b) noexcept {
    return a ^ b;
}

// The count is an int32 and only its low five bits are used (the signed lanes' rule): 32 shifts by 0, 33 by
// 1, -1 by 31.
constexpr uint32_t Shl(uint32_t a, int32_t n) noexcept {
    return a << IntLanes::ShiftCount(n);
}
// Logical: the vacated high bits are zeros.
constexpr uint32_t Shr(uint32_t a, int32_t n) noexcept {
    return a >> IntLanes::ShiftCount(n);
}

constexpr bool Lt(uint32_t a, uint32_t b) noexcept {
    return a < b;
}
constexpr bool Le(uint32_t a, uint32_t b) noexcept {
    return a <= b;
}
constexpr bool Gt(uint32_t a, uint32_t b) noexcept {
    return a > b;
}
constexpr bool Ge(uint32_t a, uint32_t b) noexcept {
    return a >= b;
}
constexpr bool Eq(uint32_t a, uint32_t b) noexcept {
    return a == b;
}
constexpr bool Ne(uint32_t a, uint32_t b) noexcept {
    return a != b;
}

// The per-type hash: base + sum of k[e] * lane e over the lanes in memory order, modulo 2^32.
template <std::size_t N>
constexpr uint32_t Hash(uint32_t base, const uint32_t (&k)[N], const uint32_t (&lanes)[N]) noexcept {
    return Lanes::LinearHash(base, k, lanes, Bits);
}

// Formats every lane with the text library's uint32 formatting under `format` and `provider` (empty format:
// general; null provider: the current culture), then fills the template's placeholders with the texts in
// the order given. A format the text library rejects fails there with its FormatException.
std::string Text(std::string_view templ, std::string_view format, const text::Culture* provider,
                 std::initializer_list<uint32_t> lanes);

}  // namespace Pellum::Mathematics::UIntLanes
