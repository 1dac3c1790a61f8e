// Math's integer bit operations: the de Bruijn tables in their documented slot order, the documented edge
// values, and every operation over random operands against a plain bit-by-bit reference loop.
#include "math_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using namespace MathTest;
namespace Math = PM::Math;
namespace Tables = PM::MathTables;

// Pins the bit operations from two independent sides: literal expected values, and slow Ref loops
// that share no tables with Math. CheckType feeds edge patterns and then seeded random values to
// CheckAgainstReference, which runs one value and one rotation count through the scalar
// operations. The references work on the unsigned counterpart of the type, so their right shifts
// bring in zeros even when the operand under test is signed. The last tests cover the vector
// overloads and Compress, which the reference loops do not reach.
TEST(MathBitTables, HoldTheDocumentedSlotOrder) {
    EXPECT_EQ(Tables::s_debruijn32,
              (std::array<int32_t, 32>{0, 31, 9, 30, 3, 8,  13, 29, 2,  5,  7,  21, 12, 24, 28, 19,
                                       1, 10, 4, 14, 6, 22, 25, 20, 11, 15, 23, 26, 16, 27, 17, 18}));
    EXPECT_EQ(Tables::s_debruijnCtz32,
              (std::array<int32_t, 32>{31, 0,  27, 1,  28, 13, 23, 2, 29, 21, 19, 14, 24, 16, 3, 7,
                                       30, 26, 12, 22, 20, 18, 15, 6, 25, 11, 17, 5,  10, 4,  9, 8}));
    // Only the first eight slots of the 64-bit tables are compared literally; the counting loop
    // below covers the rest of s_debruijn64.
    const int32_t lzc64[] = {63, 0, 58, 1, 59, 47, 53, 2};
    const int32_t ctz64[] = {63, 0, 1, 52, 2, 6, 53, 26};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Tables::s_debruijn64[i], lzc64[i]) << i;
        EXPECT_EQ(Tables::s_debruijnCtz64[i], ctz64[i]) << i;
    }
    // Every slot is hit exactly once.
    std::array<int, 64> seen{};
    for (int32_t v : Tables::s_debruijn64)
        ++seen[v];
    // Counts of exactly one across 64 counters mean the table is a permutation of 0 to 63; a
    // duplicate would leave another counter at 0.
    for (int count : seen)
        EXPECT_EQ(count, 1);
}

// --- plain references, one bit at a time ---
template <class U>
int RefCountBits(U v) {
    int n = 0;
    for (; v != 0; v >>= 1)
        n += static_cast<int>(v & 1u);
    return n;
}
template <class U>
int RefLeadingZeroes(U v) {
    int n = 0;
    // The index is a signed int so that it can reach -1 and end the loop. An input of 0 therefore
    // counts the full width, 32 or 64.
    for (int bit = sizeof(U) * 8 - 1; bit >= 0 && ((v >> bit) & 1u) == 0; --bit)
        ++n;
    return n;
}
template <class U>
int RefTrailingZeroes(U v) {
    int n = 0;
    // The bound is tested before the shift, so 0 counts the full width without ever shifting by
    // it.
    for (unsigned bit = 0; bit < sizeof(U) * 8 && ((v >> bit) & 1u) == 0; ++bit)
        ++n;
    return n;
}
template <class U>
U RefReverse(U v) {
    U r = 0;
    // Bit i lands at width - 1 - i; in 32 bits, bit 0 moves to bit 31.
    for (unsigned bit = 0; bit < sizeof(U) * 8; ++bit)
        r |= static_cast<U>(static_cast<U>((v >> bit) & 1u) << (sizeof(U) * 8 - 1 - bit));
    return r;
}
template <class U>
U RefRotateLeft(U v, int n) {
    const unsigned width = sizeof(U) * 8;
    // C++ remainders keep the sign of the dividend, so the width is added and the remainder taken
    // again. For 32 bits, n = -3 goes -3, 29, 29, and n = -64 goes 0, 32, 0.
    const unsigned k =
        static_cast<unsigned>(((n % static_cast<int>(width)) + static_cast<int>(width)) % width);
    // Turning one bit per step means a count of 0 does no shift at all, where a single-step
    // formula would have to shift by the full width.
    for (unsigned i = 0; i < k; ++i)
        v = static_cast<U>(v << 1 | v >> (width - 1));
    return v;
}
template <class U>
U RefCeilPow2(U v) {  // the smallest power of two >= v, wrapping to 0 beyond the top bit; 0 stays 0
    if (v == 0)
        return 0;
    U p = 1;
    // The p != 0 test ends the loop after an overflow. For 0x80000001, p reaches 0x80000000, is
    // still too small, and shifts out to 0; without the test it would stay 0 forever.
    while (p != 0 && p < v)
        p = static_cast<U>(p << 1);
    return p;
}
int RefFloorLog2(uint32_t v) {
    return v == 0 ? -1 : 31 - RefLeadingZeroes(v);
}
int RefCeilLog2(uint32_t v) {
    // Subtracting 1 makes exact powers come out right: 4 gives 3, with 30 leading zeros, so 2,
    // while 5 gives 4, with 29, so 3. For 0 the subtraction wraps to all ones and the result is
    // 32.
    return v == 1 ? 0 : 32 - RefLeadingZeroes(static_cast<uint32_t>(v - 1u));
}

// Takes the reference input, and the results that have type T, through U so that signed and
// unsigned operands share the same loops. A failing ASSERT leaves only this function, so CheckType
// carries on with its next value.
template <class T>
void CheckAgainstReference(T x, int n) {
    using U = std::make_unsigned_t<T>;
    const U u = static_cast<U>(x);
    ASSERT_EQ(Math::CountBits(x), RefCountBits(u)) << +u;
    ASSERT_EQ(Math::LeadingZeroesCount(x), RefLeadingZeroes(u)) << +u;
    ASSERT_EQ(Math::TrailingZeroesCount(x), RefTrailingZeroes(u)) << +u;
    ASSERT_EQ(static_cast<U>(Math::ReverseBits(x)), RefReverse(u)) << +u;
    ASSERT_EQ(static_cast<U>(Math::RotateBitsLeft(x, n)), RefRotateLeft(u, n)) << +u << " " << n;
    // A right rotation by n is checked as a left rotation by -n, which also puts negative counts
    // through the reference.
    ASSERT_EQ(static_cast<U>(Math::RotateBitsRight(x, n)), RefRotateLeft(u, -n)) << +u << " " << n;
    ASSERT_EQ(static_cast<U>(Math::CeilPow2(x)), RefCeilPow2(u)) << +u;
    // The logarithm references take uint32_t, so 64-bit types skip them.
    if constexpr (sizeof(T) == 4) {
        ASSERT_EQ(Math::FloorLog2(x), RefFloorLog2(u)) << u;
        ASSERT_EQ(Math::CeilLog2(x), RefCeilLog2(u)) << u;
    }
}

template <class T>
void CheckType(uint32_t seed) {
    using U = std::make_unsigned_t<T>;
    // The last pattern, 2^(width - 2) + 1, makes CeilPow2 land exactly on the top bit, which is
    // the minimum value for a signed type. The all-ones pattern makes it wrap to 0.
    const U edges[] = {U{0},
                       U{1},
                       static_cast<U>(~U{0}),
                       static_cast<U>(U{1} << (sizeof(U) * 8 - 1)),
                       U{2},
                       U{3},
                       U{12},
                       static_cast<U>((U{1} << (sizeof(U) * 8 - 2)) + 1u)};
    for (U e : edges)
        for (int n : {0, 1, -1, 3, -3, 31, 32, 33, 63, 64, -64})
            CheckAgainstReference(static_cast<T>(e), n);
    std::mt19937_64 random(seed);
    for (int i = 0; i < 3000; ++i) {
        // The shift below is always smaller than the width and so well defined. Without it nearly
        // all random values would have their top bits in use, and long runs of leading zeros would
        // hardly be tested.
        U v = static_cast<U>(random());
        v >>= random() % (sizeof(U) * 8);  // every bit length
        // Rotation counts run from -100 to 99, beyond the width in both directions for 32 and 64
        // bits.
        CheckAgainstReference(static_cast<T>(v), static_cast<int>(random() % 200) - 100);
    }
}

TEST(MathBitOps, EveryOperationMatchesAPlainLoop) {
    CheckType<int32_t>(1);
    CheckType<uint32_t>(2);
    CheckType<int64_t>(3);
    CheckType<uint64_t>(4);
}

TEST(MathBitOps, DocumentedEdgeValues) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(Math::LeadingZeroesCount(0), 32);
    EXPECT_EQ(Math::LeadingZeroesCount(uint64_t{0}), 64);
    EXPECT_EQ(Math::LeadingZeroesCount(1u), 31);
    EXPECT_EQ(Math::LeadingZeroesCount(int64_t{1}), 63);
    EXPECT_EQ(Math::LeadingZeroesCount(0x80000000u), 0);
    EXPECT_EQ(Math::LeadingZeroesCount(int64_t{-7}), 0);
    EXPECT_EQ(Math::LeadingZeroesCount(uint64_t{1} << 32), 31);
    EXPECT_EQ(Math::TrailingZeroesCount(0), 32);
    EXPECT_EQ(Math::TrailingZeroesCount(int64_t{0}), 64);
    EXPECT_EQ(Math::TrailingZeroesCount(12u), 2);
    EXPECT_EQ(Math::TrailingZeroesCount(0x80000000u), 31);
    EXPECT_EQ(Math::TrailingZeroesCount(uint64_t{1} << 63), 63);
    EXPECT_EQ(Math::CountBits(-1), 32);
    EXPECT_EQ(Math::CountBits(int64_t{-1}), 64);
    EXPECT_EQ(Math::ReverseBits(1u), 0x80000000u);
    EXPECT_EQ(Math::ReverseBits(1), kMin);
    EXPECT_EQ(Math::ReverseBits(uint64_t{1}), uint64_t{1} << 63);
    EXPECT_EQ(Math::RotateBitsLeft(0x12345678u, 32), 0x12345678u);
    EXPECT_EQ(Math::RotateBitsLeft(0x12345678u, -3), Math::RotateBitsRight(0x12345678u, 3));
    // The single top bit travels down 31 places to bit 0. An arithmetic shift would drag copies of
    // the sign along and give -1.
    EXPECT_EQ(Math::RotateBitsRight(kMin, 31), 1);  // logical, also for int
    EXPECT_EQ(Math::CeilPow2(0), 0);
    EXPECT_EQ(Math::CeilPow2(3), 4);
    EXPECT_EQ(Math::CeilPow2((1 << 30) + 1), kMin);
    EXPECT_EQ(Math::CeilPow2(0x80000001u), 0u);
    // -5 is read as 0xFFFFFFFB, which lies above the top power 2^31, so the result wraps to 0.
    // kMin is itself 2^31 when unsigned and stays as it is.
    EXPECT_EQ(Math::CeilPow2(-5), 0);
    EXPECT_EQ(Math::CeilPow2(kMin), kMin);
    EXPECT_EQ(Math::CeilPow2((int64_t{1} << 62) + 1), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Math::CeilPow2((uint64_t{1} << 63) + 1), 0u);
    const struct {
        uint32_t x;
        int32_t ceil_log2, floor_log2;
    } logs[] = {{0u, 32, -1},          {1u, 0, 0},           {2u, 1, 1}, {3u, 2, 1}, {4u, 2, 2}, {5u, 3, 2},
                {0x80000000u, 31, 31}, {0xFFFFFFFFu, 32, 31}};
    for (const auto& c : logs) {
        EXPECT_EQ(Math::CeilLog2(c.x), c.ceil_log2) << c.x;
        EXPECT_EQ(Math::FloorLog2(c.x), c.floor_log2) << c.x;
    }
    // Negative operands are also read as unsigned: 0xFFFFFFFD lies between 2^31 and 2^32, hence 32
    // here and 31 for FloorLog2.
    EXPECT_EQ(Math::CeilLog2(-3), 32);
    EXPECT_EQ(Math::CeilLog2(kMin), 31);
    EXPECT_EQ(Math::FloorLog2(-3), 31);
}

TEST(MathBitOps, VectorsGoLaneByLaneAndCountsAreInts) {
    const PM::Int4 counts = Math::CountBits(PM::UInt4(0u, 1u, 0xFFFFFFFFu, 0x80000001u));
    EXPECT_EQ(counts.x, 0);
    EXPECT_EQ(counts.z, 32);
    EXPECT_EQ(counts.w, 2);
    const PM::Int3 lz = Math::LeadingZeroesCount(PM::Int3(0, 1, -1));
    EXPECT_EQ(lz.x, 32);
    EXPECT_EQ(lz.y, 31);
    EXPECT_EQ(lz.z, 0);
    // The second lane's top bit comes back in at bit 0 of the same lane, so nothing carries into a
    // neighbour.
    const PM::UInt2 rotated = Math::RotateBitsLeft(PM::UInt2(1u, 0x80000000u), 1);
    EXPECT_EQ(rotated.x, 2u);
    EXPECT_EQ(rotated.y, 1u);
    const PM::Int2 logs = Math::FloorLog2(PM::UInt2(0u, 5u));
    EXPECT_EQ(logs.x, -1);
    EXPECT_EQ(logs.y, 2);
}

// Compress writes the lanes whose mask is true from the given index on and returns the index after
// the last one written. An all-false mask returns the index unchanged and leaves the array alone.
TEST(MathCompress, AppendsTheMaskedLanesInOrder) {
    int32_t ints[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Math::Compress(ints, 1, PM::Int4(10, 20, 30, 40), PM::Bool4(false)), 1);
    EXPECT_EQ(ints[1], -1);
    EXPECT_EQ(Math::Compress(ints, 1, PM::Int4(10, 20, 30, 40), PM::Bool4(true, false, true, false)), 3);
    EXPECT_EQ(ints[1], 10);
    EXPECT_EQ(ints[2], 30);
    // Two lanes were selected, so the slot after them must keep its old -1.
    EXPECT_EQ(ints[3], -1);
    uint32_t uints[4] = {};
    EXPECT_EQ(Math::Compress(uints, 0, PM::UInt4(1u, 2u, 3u, 0xFFFFFFFFu), PM::Bool4(true)), 4);
    EXPECT_EQ(uints[3], 0xFFFFFFFFu);
    float floats[4] = {};
    // A NaN with a payload and the smallest subnormal are the selected lanes, and they are
    // compared as bits to show that they reach the float array unaltered.
    const PM::Float4 v(R(0x80000000u), R(0x7FC01234u), R(0x3F800000u), R(1u));
    EXPECT_EQ(Math::Compress(floats, 0, v, PM::Bool4(false, true, false, true)), 2);
    EXPECT_EQ(std::bit_cast<uint32_t>(floats[0]), 0x7FC01234u);
    EXPECT_EQ(std::bit_cast<uint32_t>(floats[1]), 1u);
}

}  // namespace
