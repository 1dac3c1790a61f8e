#pragma once
// The rules of one real lane, written once; every real vector and matrix applies them lane by lane. Each
// arithmetic result is exactly one SoftFloat operation with the operands in the order written (the left
// operand on the left, also for * and +); % is SoftFloatMath::Fmod; unary - flips bit 31 and nothing else.
// The ordered comparisons are false where either lane is a NaN and treat -0 and +0 as equal; == is
// SoftFloat's == (a NaN equals nothing, +0 equals -0) and != its negation. No lane operation fails.

#include <Pellum/Mathematics/Lanes.h>
#include <Pellum/Mathematics/SoftFloat.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace text {
class Culture;
}

namespace Pellum::Mathematics::FloatLanes {

// The raw bit pattern, which the hash reads: +0 and -0, and NaNs of different payloads, differ.
constexpr uint32_t Bits(SoftFloat a) noexcept {
    return a.RawValue();
}
// SoftFloat::One where true, SoftFloat::Zero (+0) where false.
constexpr SoftFloat FromBool(bool b) noexcept {
    return b ? SoftFloat::One() : SoftFloat::Zero();
}

constexpr SoftFloat Add(SoftFloat a, SoftFloat b) noexcept {
    return a + b;
}
// The SoftFloat difference: the sum of a and b with its sign bit flipped.
constexpr SoftFloat Sub(SoftFloat a, SoftFloat b) noexcept {
    return a - b;
}
constexpr SoftFloat Mul(SoftFloat a, SoftFloat b) noexcept {
    return a * b;
}
constexpr SoftFloat Div(SoftFloat a, SoftFloat b) noexcept {
    return a / b;
}
constexpr SoftFloat Rem(SoftFloat a, SoftFloat b) noexcept {
    return SoftFloatMath::Fmod(a, b);
}
constexpr SoftFloat Neg(SoftFloat a) noexcept {
    return -a;
}

constexpr bool Lt(SoftFloat a, SoftFloat b) noexcept {
    return a < b;
}
constexpr bool Le(SoftFloat a, SoftFloat b) noexcept {
    return a <= b;
}
constexpr bool Gt(SoftFloat a, SoftFloat b) noexcept {
    return a > b;
}
constexpr bool Ge(SoftFloat a, SoftFloat b) noexcept {
    return a >= b;
}
constexpr bool Eq(SoftFloat a, SoftFloat b) noexcept {
    return a == b;
}
constexpr bool Ne(SoftFloat a, SoftFloat b) noexcept {
    return !(a == b);
}

// The per-type hash: base + sum of k[e] * raw bits of lane e over the lanes in memory order, modulo 2^32.
template <std::size_t N>
constexpr uint32_t Hash(uint32_t base, const uint32_t (&k)[N], const SoftFloat (&lanes)[N]) noexcept {
    return Lanes::LinearHash(base, k, lanes, Bits);
}

// Formats every lane with SoftFloat's text form under `format` and `provider` (empty format: general; null
// provider: the current culture), then fills the template's placeholders with the texts in the order given.
// A format the text library rejects fails there with its FormatException.
std::string Text(std::string_view templ, std::string_view format, const text::Culture* provider,
                 std::initializer_list<SoftFloat> lanes);

}  // namespace Pellum::Mathematics::FloatLanes
