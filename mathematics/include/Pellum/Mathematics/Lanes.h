#pragma once
// What every boolean, integer and real vector and matrix shares: the scalar argument kinds their overloads
// accept, the failure of an indexer outside the lanes, the linear hash of the lanes' bits, and the filling of
// a text template.
//
// Scalar parameters are constrained so that C++'s implicit conversions never pick another overload than the
// one a caller means: an int32 parameter takes int32 and the narrower integers that promote to it (never
// bool, uint32, wider integers or floating point), a uint32 parameter exactly uint32, a bool parameter
// exactly bool.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Pellum::Mathematics::Lanes {

template <class T>
concept Int32Arg = std::same_as<T, int32_t> ||
    (std::integral<T> && !std::same_as<T, bool> && sizeof(T) < sizeof(int32_t));

template <class T>
concept UInt32Arg = std::same_as<T, uint32_t>;

template <class T>
concept BoolArg = std::same_as<T, bool>;

static_assert(sizeof(bool) == 1, "boolean lanes are one byte each");

// The per-type hash of the integer and real types: base + the sum of k[e] * bits(lane e) over the lanes in
// memory order, every product and sum modulo 2^32. `bits` gives a lane's 32-bit pattern.
template <std::size_t N, class Lane, class Bits>
constexpr uint32_t LinearHash(uint32_t base, const uint32_t (&k)[N], const Lane (&lanes)[N],
                              Bits bits) noexcept {
    uint32_t sum = base;
    for (std::size_t e = 0; e < N; ++e)
        sum += k[e] * bits(lanes[e]);
    return sum;
}

// Throws std::out_of_range naming the index and the number of lanes (or columns) of the value.
[[noreturn]] void ThrowIndexOutOfRange(int32_t index, int32_t count);

// Fills the numbered placeholders {0}, {1}, ... of a text template with the given texts or booleans by the
// text library's composite formatting (booleans are written "True" and "False"). Takes 1 to 16 arguments.
std::string FillTemplate(std::string_view templ, std::initializer_list<std::string> args);
std::string FillTemplate(std::string_view templ, std::initializer_list<bool> args);

}  // namespace Pellum::Mathematics::Lanes
