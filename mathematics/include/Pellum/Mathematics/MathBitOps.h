#pragma once
// Math's integer bit operations on int, uint, long, ulong and, lane by lane, the Int and UInt vectors (Int
// lanes follow the int overload, UInt lanes the uint one; counts and logarithms give Int vectors for both).
// All of it is exact integer work that wraps. The zero counts and logarithms find the highest or lowest set
// bit by smearing, one multiplication by a de Bruijn constant and one read of the tables below, written once
// at compile time. Compress appends the lanes of a four-lane vector chosen by a mask to a caller's array.

#include <Pellum/Mathematics/MathLanes.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Pellum::Mathematics::MathTables {

inline constexpr uint32_t kDebruijn32 = 0x076BE629u;
inline constexpr uint64_t kDebruijn64 = 0x07EDD5E59A4E28C2ull;
inline constexpr uint32_t kDebruijnCtz32 = 0x0EF96A62u;
inline constexpr uint64_t kDebruijnCtz64 = 0x045FBAC7992A70DAull;

// slot ((2^k * 0x076BE629) mod 2^32) >> 27 <- 32 - k for k = 1..32 (k = 32 gives slot 0 <- 0).
constexpr std::array<int32_t, 32> MakeDebruijn32() {
    std::array<int32_t, 32> table{};
    for (int k = 1; k <= 32; ++k) {
        const uint32_t power = k == 32 ? 0u : (1u << k);
        table[(power * kDebruijn32) >> 27] = 32 - k;
    }
    return table;
}
// slot ((2^k * multiplier) mod 2^64) >> 58 <- k for k = 0..63.
constexpr std::array<int32_t, 64> MakeDebruijn64(uint64_t multiplier) {
    std::array<int32_t, 64> table{};
    for (int k = 0; k < 64; ++k)
        table[((uint64_t{1} << k) * multiplier) >> 58] = k;
    return table;
}
// slot ((2^k * 0x0EF96A62) mod 2^32) >> 27 <- k for k = 0..31.
constexpr std::array<int32_t, 32> MakeDebruijnCtz32() {
    std::array<int32_t, 32> table{};
    for (int k = 0; k < 32; ++k)
        table[((1u << k) * kDebruijnCtz32) >> 27] = k;
    return table;
}

inline constexpr std::array<int32_t, 32> s_debruijn32 = MakeDebruijn32();
inline constexpr std::array<int32_t, 64> s_debruijn64 = MakeDebruijn64(kDebruijn64);
inline constexpr std::array<int32_t, 32> s_debruijnCtz32 = MakeDebruijnCtz32();
inline constexpr std::array<int32_t, 64> s_debruijnCtz64 = MakeDebruijn64(kDebruijnCtz64);

// v with every bit below its highest set bit also set (logical shifts).
constexpr uint32_t Smear(uint32_t v) noexcept {
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v;
}
constexpr uint64_t Smear(uint64_t v) noexcept {
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    v |= v >> 32;
    return v;
}
// The s_debruijn32 entry of a smeared value s (32 - the bit length of s): ((s + 1) * C) >> 27, s + 1
// wrapping.
constexpr int32_t Debruijn32Entry(uint32_t smeared) noexcept {
    return s_debruijn32[((smeared + 1u) * kDebruijn32) >> 27];
}

template <MathLanes::ScalarInteger T>
using Unsigned = std::make_unsigned_t<T>;

// Stores the lanes of val whose mask lane is set from output[index] on (a float receives a lane's raw bits)
// and returns the index after the last one stored.
template <class Element, class V>
constexpr int32_t Compress(Element* output, int32_t index, V val, Mathematics::Bool4 mask) noexcept {
    const auto lanes = MathLanes::ToArray(val);
    const bool take[] = {mask.x, mask.y, mask.z, mask.w};
    for (std::size_t l = 0; l < 4; ++l) {
        if (!take[l])
            continue;
        if constexpr (std::is_same_v<Element, float>)
            output[index] = std::bit_cast<float>(lanes[l].RawValue());
        else
            output[index] = lanes[l];
        ++index;
    }
    return index;
}

}  // namespace Pellum::Mathematics::MathTables

namespace Pellum::Mathematics::Math {

// --- population count ---
template <MathLanes::ScalarInteger T>
constexpr int32_t CountBits(T x) noexcept {
    using U = MathTables::Unsigned<T>;
    U v = static_cast<U>(x);
    if constexpr (sizeof(U) == 4) {
        v = v - ((v >> 1) & 0x55555555u);
        v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
        return static_cast<int32_t>(((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u >> 24);
    } else {
        v = v - ((v >> 1) & 0x5555555555555555ull);
        v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
        return static_cast<int32_t>(((v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full) * 0x0101010101010101ull >> 56);
    }
}

// --- leading and trailing zero counts ---
template <MathLanes::ScalarInteger T>
constexpr int32_t LeadingZeroesCount(T x) noexcept {
    using U = MathTables::Unsigned<T>;
    const U v = static_cast<U>(x);
    if constexpr (sizeof(U) == 4) {
        if (v == 0u)
            return 32;
        return MathTables::Debruijn32Entry(MathTables::Smear(v));
    } else {
        if (v == 0u)
            return 64;
        const uint64_t s = MathTables::Smear(v);
        const uint64_t top = s - (s >> 1);
        return 63 - MathTables::s_debruijn64[(top * MathTables::kDebruijn64) >> 58];
    }
}
// Zero reaches slot 0 (31 or 63) and adds one: 32 or 64.
template <MathLanes::ScalarInteger T>
constexpr int32_t TrailingZeroesCount(T x) noexcept {
    using U = MathTables::Unsigned<T>;
    const U v = static_cast<U>(x);
    const U lowest = v & static_cast<U>(U{0} - v);
    const int32_t zero = v == 0u ? 1 : 0;
    if constexpr (sizeof(U) == 4)
        return MathTables::s_debruijnCtz32[(lowest * MathTables::kDebruijnCtz32) >> 27] + zero;
    else
        return MathTables::s_debruijnCtz64[(lowest * MathTables::kDebruijnCtz64) >> 58] + zero;
}

// --- bit reversal and rotation (logical shifts also for the signed types) ---
template <MathLanes::ScalarInteger T>
constexpr T ReverseBits(T x) noexcept {
    using U = MathTables::Unsigned<T>;
    U v = static_cast<U>(x);
    if constexpr (sizeof(U) == 4) {
        v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
        v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
        v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
        v = (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
    } else {
        v = ((v >> 1) & 0x5555555555555555ull) | ((v & 0x5555555555555555ull) << 1);
        v = ((v >> 2) & 0x3333333333333333ull) | ((v & 0x3333333333333333ull) << 2);
        v = ((v >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((v & 0x0F0F0F0F0F0F0F0Full) << 4);
        v = ((v >> 8) & 0x00FF00FF00FF00FFull) | ((v & 0x00FF00FF00FF00FFull) << 8);
        v = ((v >> 16) & 0x0000FFFF0000FFFFull) | ((v & 0x0000FFFF0000FFFFull) << 16);
        v = (v >> 32) | (v << 32);
    }
    return static_cast<T>(v);
}
// Only the low 5 (64-bit: 6) bits of n count.
template <MathLanes::ScalarInteger T>
constexpr T RotateBitsLeft(T x, MathLanes::Int32 auto n) noexcept {
    using U = MathTables::Unsigned<T>;
    constexpr uint32_t mask = sizeof(U) * 8 - 1;
    const uint32_t count = static_cast<uint32_t>(n);
    const U v = static_cast<U>(x);
    return static_cast<T>(static_cast<U>(v << (count & mask)) | static_cast<U>(v >> ((0u - count) & mask)));
}
template <MathLanes::ScalarInteger T>
constexpr T RotateBitsRight(T x, MathLanes::Int32 auto n) noexcept {
    using U = MathTables::Unsigned<T>;
    constexpr uint32_t mask = sizeof(U) * 8 - 1;
    const uint32_t count = static_cast<uint32_t>(n);
    const U v = static_cast<U>(x);
    return static_cast<T>(static_cast<U>(v >> (count & mask)) | static_cast<U>(v << ((0u - count) & mask)));
}

// --- powers of two and logarithms ---
// x - 1 smeared, plus 1, all wrapping: 0 gives 0, anything above the top power of two gives 0 (unsigned) or
// the minimum (signed).
template <MathLanes::ScalarInteger T>
constexpr T CeilPow2(T x) noexcept {
    using U = MathTables::Unsigned<T>;
    return static_cast<T>(static_cast<U>(MathTables::Smear(static_cast<U>(static_cast<U>(x) - 1u)) + 1u));
}
// The bit length of x - 1 (wrapping): 1 gives 0, 0 gives 32.
template <class T>
requires MathLanes::Int32<T> || MathLanes::UInt32<T>
constexpr int32_t CeilLog2(T x) noexcept {
    const uint32_t v = static_cast<uint32_t>(x);
    if (v == 1u)
        return 0;
    return 32 - MathTables::Debruijn32Entry(MathTables::Smear(v - 1u));
}
// The position of the highest set bit; 0 gives -1.
template <class T>
requires MathLanes::Int32<T> || MathLanes::UInt32<T>
constexpr int32_t FloorLog2(T x) noexcept {
    const uint32_t v = static_cast<uint32_t>(x);
    if (v == 0u)
        return -1;
    return 31 - MathTables::Debruijn32Entry(MathTables::Smear(v));
}

// --- the vector overloads: the scalar rule of the lane type in every lane ---
template <MathLanes::IntegerVector V>
constexpr MathLanes::Rebind<V, int32_t> CountBits(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, int32_t>>([](auto l) { return CountBits(l); }, x);
}
template <MathLanes::IntegerVector V>
constexpr MathLanes::Rebind<V, int32_t> LeadingZeroesCount(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, int32_t>>([](auto l) { return LeadingZeroesCount(l); }, x);
}
template <MathLanes::IntegerVector V>
constexpr MathLanes::Rebind<V, int32_t> TrailingZeroesCount(V v) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, int32_t>>([](auto l) { return TrailingZeroesCount(l); }, v);
}
template <MathLanes::IntegerVector V>
constexpr MathLanes::Rebind<V, int32_t> CeilLog2(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, int32_t>>([](auto l) { return CeilLog2(l); }, x);
}
template <MathLanes::IntegerVector V>
constexpr MathLanes::Rebind<V, int32_t> FloorLog2(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, int32_t>>([](auto l) { return FloorLog2(l); }, x);
}
template <MathLanes::IntegerVector V>
constexpr V ReverseBits(V x) noexcept {
    return MathLanes::Map<V>([](auto l) { return ReverseBits(l); }, x);
}
template <MathLanes::IntegerVector V>
constexpr V CeilPow2(V x) noexcept {
    return MathLanes::Map<V>([](auto l) { return CeilPow2(l); }, x);
}
template <MathLanes::IntegerVector V>
constexpr V RotateBitsLeft(V x, MathLanes::Int32 auto n) noexcept {
    return MathLanes::Map<V>([n](auto l) { return RotateBitsLeft(l, n); }, x);
}
template <MathLanes::IntegerVector V>
constexpr V RotateBitsRight(V x, MathLanes::Int32 auto n) noexcept {
    return MathLanes::Map<V>([n](auto l) { return RotateBitsRight(l, n); }, x);
}

// --- Compress: the lanes whose mask lane is true, in order x, y, z, w, stored from output[index] on ---
// The caller's array must have room for as many elements as the mask has true lanes. Returns the new index.
inline int32_t Compress(int32_t* output, int32_t index, Mathematics::Int4 val,
                        Mathematics::Bool4 mask) noexcept {
    return MathTables::Compress(output, index, val, mask);
}
inline int32_t Compress(uint32_t* output, int32_t index, Mathematics::UInt4 val,
                        Mathematics::Bool4 mask) noexcept {
    return MathTables::Compress(output, index, val, mask);
}
// Each SoftFloat lane's raw bits, which a float reads as the same value.
inline int32_t Compress(float* output, int32_t index, Mathematics::Float4 val,
                        Mathematics::Bool4 mask) noexcept {
    return MathTables::Compress(output, index, val, mask);
}

}  // namespace Pellum::Mathematics::Math
