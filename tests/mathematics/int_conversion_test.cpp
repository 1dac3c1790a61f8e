// Compile-time tables of what each boolean and signed type accepts implicitly and explicitly, and of the
// scalar operands its operators take: C++'s own conversions (bool to int, int to bool, unsigned to signed,
// floating point to integer) must never reach an overload the type does not have. The conversions of every
// family from the others are tabled in conv_table_test.
#include "int_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace {

using namespace mt;

// --- signed vectors and matrices
// ----------------------------------------------------------------------------

template <class T>
constexpr bool CheckIntType() {
    using Mask = typename Shape<T>::mask;
    // implicit: int32 and the narrower integers that promote to it, as the documented implicit conversion
    // from int
    static_assert(std::is_convertible_v<int32_t, T>);
    static_assert(std::is_convertible_v<int16_t, T>);
    static_assert(std::is_convertible_v<uint8_t, T>);
    // explicit only: bool, the mask of the same shape, uint32
    static_assert(!std::is_convertible_v<bool, T> && std::is_constructible_v<T, bool>);
    static_assert(!std::is_convertible_v<Mask, T> && std::is_constructible_v<T, Mask>);
    static_assert(!std::is_convertible_v<uint32_t, T> && std::is_constructible_v<T, uint32_t>);
    // explicit only: SoftFloat, and the unsigned and real types of the same shape
    using F = Family<T>;
    static_assert(!std::is_convertible_v<pm::SoftFloat, T> && std::is_constructible_v<T, pm::SoftFloat>);
    static_assert(!std::is_convertible_v<typename F::UInt, T> &&
                  std::is_constructible_v<T, typename F::UInt>);
    static_assert(!std::is_convertible_v<typename F::Float, T> &&
                  std::is_constructible_v<T, typename F::Float>);
    // nothing else
    static_assert(!std::is_constructible_v<T, int64_t>);
    static_assert(!std::is_constructible_v<T, uint64_t>);
    static_assert(!std::is_constructible_v<T, float>);
    static_assert(!std::is_constructible_v<T, double>);
    static_assert(!std::is_constructible_v<T, const char*>);
    // the value types are plain lanes
    static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>);
    static_assert(sizeof(T) == kLanes<T> * sizeof(int32_t));
    // scalar operands: int32 (or narrower) only; shifts and the indexer likewise take an int32
    static_assert(requires(T v) {
        v + 1;
        1 - v;
        v* int16_t{2};
        v << 3;
        v[0];
    });
    static_assert(!requires(T v) { v + 1u; });
    static_assert(!requires(T v) { 1u - v; });
    static_assert(!requires(T v) { v + true; });
    static_assert(!requires(T v) { v * 1.5; });
    static_assert(!requires(T v) { v / int64_t{2}; });
    static_assert(!requires(T v) { v < 1.0f; });
    static_assert(!requires(T v) { v* pm::SoftFloat::One(); });
    static_assert(!requires(T v) { v == true; });
    static_assert(!requires(T v) { v << 1u; });
    static_assert(!requires(T v) { v >> true; });
    static_assert(!requires(T v) { v[1u]; });
    static_assert(!requires(T v) { v[std::size_t{1}]; });
    // no operator<=> and no whole-value bool from ==
    static_assert(!std::is_convertible_v<decltype(T{} == T{}), bool>);
    static_assert(!requires(T v) { v <=> v; });
    // statics
    static_assert(T::zero.Equals(T(0)));
    return true;
}

static_assert(CheckIntType<pm::Int2>() && CheckIntType<pm::Int3>() && CheckIntType<pm::Int4>());
static_assert(CheckIntType<pm::Int2x2>() && CheckIntType<pm::Int2x3>() && CheckIntType<pm::Int2x4>());
static_assert(CheckIntType<pm::Int3x2>() && CheckIntType<pm::Int3x3>() && CheckIntType<pm::Int3x4>());
static_assert(CheckIntType<pm::Int4x2>() && CheckIntType<pm::Int4x3>() && CheckIntType<pm::Int4x4>());

// No conversion between shapes or families.
static_assert(!std::is_constructible_v<pm::Int3, pm::Int2>);
static_assert(!std::is_constructible_v<pm::Int2, pm::Int3>);
static_assert(!std::is_constructible_v<pm::Int4, pm::Int3>);
static_assert(!std::is_constructible_v<pm::Int3, pm::Bool2>);
static_assert(!std::is_constructible_v<pm::Int2x2, pm::Int2>);
static_assert(!std::is_constructible_v<pm::Int3x3, pm::Int2x2>);
static_assert(!std::is_constructible_v<pm::Int2x3, pm::Int3x2>);
static_assert(!std::is_constructible_v<pm::Int3x3, pm::Bool3x2>);

// Splitting constructors take the parts in order; scalar parts are int32, never uint32 or bool.
static_assert(std::is_constructible_v<pm::Int3, int32_t, pm::Int2>);
static_assert(std::is_constructible_v<pm::Int3, pm::Int2, int32_t>);
static_assert(std::is_constructible_v<pm::Int4, int32_t, int32_t, pm::Int2>);
static_assert(std::is_constructible_v<pm::Int4, int32_t, pm::Int2, int32_t>);
static_assert(std::is_constructible_v<pm::Int4, int32_t, pm::Int3>);
static_assert(std::is_constructible_v<pm::Int4, pm::Int2, int32_t, int32_t>);
static_assert(std::is_constructible_v<pm::Int4, pm::Int2, pm::Int2>);
static_assert(std::is_constructible_v<pm::Int4, pm::Int3, int32_t>);
static_assert(!std::is_constructible_v<pm::Int3, uint32_t, pm::Int2>);
static_assert(!std::is_constructible_v<pm::Int4, pm::Int3, bool>);
static_assert(!std::is_constructible_v<pm::Int2, int32_t, uint32_t>);
static_assert(!std::is_constructible_v<pm::Int2, bool, bool>);
static_assert(!std::is_constructible_v<pm::Int2, double, double>);
// Int2 has no splitting constructor: two arguments are its two lanes.
static_assert(!std::is_constructible_v<pm::Int2, pm::Int2, int32_t>);

// Element constructors: R x M int32 elements, nothing else.
static_assert(std::is_constructible_v<pm::Int2x2, int, int, int, int>);
static_assert(!std::is_constructible_v<pm::Int2x2, int, int, int, unsigned>);
static_assert(!std::is_constructible_v<pm::Int2x2, int, int, int, bool>);
static_assert(std::is_constructible_v<pm::Int3x2, int, int, int, int, int, int>);
static_assert(std::is_constructible_v<pm::Int2x2, pm::Int2, pm::Int2>);
static_assert(std::is_constructible_v<pm::Int3x4, pm::Int3, pm::Int3, pm::Int3, pm::Int3>);
static_assert(!std::is_constructible_v<pm::Int3x4, pm::Int4, pm::Int4, pm::Int4>);

// identity exists on the square signed matrices only.
template <class T>
constexpr bool HasIdentity = requires {
    T::identity;
};
static_assert(HasIdentity<pm::Int2x2> && HasIdentity<pm::Int3x3> && HasIdentity<pm::Int4x4>);
static_assert(!HasIdentity<pm::Int2x3> && !HasIdentity<pm::Int3x4> && !HasIdentity<pm::Int4x2>);
static_assert(!HasIdentity<pm::Int3> && !HasIdentity<pm::Bool3x3>);

// --- boolean vectors and matrices
// ---------------------------------------------------------------------------

template <class T>
constexpr bool CheckBoolType() {
    static_assert(std::is_convertible_v<bool, T>);
    static_assert(!std::is_constructible_v<T, int32_t>);
    static_assert(!std::is_constructible_v<T, uint32_t>);
    static_assert(!std::is_constructible_v<T, double>);
    static_assert(!std::is_constructible_v<T, const char*>);
    static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>);
    static_assert(sizeof(T) == kLanes<T>);
    static_assert(requires(T v) {
        v & true;
        false | v;
        v ^ v;
        !v;
        v == true;
        v[0];
    });
    static_assert(!requires(T v) { v & 1; });
    static_assert(!requires(T v) { 0 | v; });
    static_assert(!requires(T v) { v == 1; });
    static_assert(!requires(T v) { v + v; });
    static_assert(!requires(T v) { v < v; });
    static_assert(!requires(T v) { ~v; });
    static_assert(!requires(T v) { v[1u]; });
    static_assert(!std::is_convertible_v<decltype(T{} == T{}), bool>);
    return true;
}

static_assert(CheckBoolType<pm::Bool2>() && CheckBoolType<pm::Bool3>() && CheckBoolType<pm::Bool4>());
static_assert(CheckBoolType<pm::Bool2x2>() && CheckBoolType<pm::Bool2x3>() && CheckBoolType<pm::Bool2x4>());
static_assert(CheckBoolType<pm::Bool3x2>() && CheckBoolType<pm::Bool3x3>() && CheckBoolType<pm::Bool3x4>());
static_assert(CheckBoolType<pm::Bool4x2>() && CheckBoolType<pm::Bool4x3>() && CheckBoolType<pm::Bool4x4>());

static_assert(std::is_constructible_v<pm::Bool3, bool, pm::Bool2>);
static_assert(std::is_constructible_v<pm::Bool3, pm::Bool2, bool>);
static_assert(std::is_constructible_v<pm::Bool4, bool, bool, pm::Bool2>);
static_assert(std::is_constructible_v<pm::Bool4, bool, pm::Bool2, bool>);
static_assert(std::is_constructible_v<pm::Bool4, bool, pm::Bool3>);
static_assert(std::is_constructible_v<pm::Bool4, pm::Bool2, bool, bool>);
static_assert(std::is_constructible_v<pm::Bool4, pm::Bool2, pm::Bool2>);
static_assert(std::is_constructible_v<pm::Bool4, pm::Bool3, bool>);
static_assert(!std::is_constructible_v<pm::Bool4, int, int, int, int>);
static_assert(!std::is_constructible_v<pm::Bool3, pm::Int3>);
static_assert(!std::is_constructible_v<pm::Bool2, pm::Bool3>);
static_assert(!std::is_constructible_v<pm::Bool2x2, pm::Bool2x3>);
static_assert(std::is_constructible_v<pm::Bool2x3, bool, bool, bool, bool, bool, bool>);
static_assert(!std::is_constructible_v<pm::Bool2x3, bool, bool, bool, bool, bool, int>);
// Boolean matrices carry no statics.
template <class T>
constexpr bool HasZero = requires {
    T::zero;
};
static_assert(!HasZero<pm::Bool2x2> && !HasZero<pm::Bool4> && HasZero<pm::Int2x2> && HasZero<pm::Int4>);

TEST(Conversions, TablesHoldAtCompileTime) {
    // The tables above are static assertions; this checks the values that the accepted conversions give.
    const pm::Int2 fromUnsigned(0xFFFFFFFFu);
    EXPECT_EQ(LanesOf(fromUnsigned), (std::array<int32_t, 2>{-1, -1}));
    const pm::Int3 fromTrue(true);
    EXPECT_EQ(LanesOf(fromTrue), (std::array<int32_t, 3>{1, 1, 1}));
    const pm::Int2 fromMask(pm::Bool2(false, true));
    EXPECT_EQ(LanesOf(fromMask), (std::array<int32_t, 2>{0, 1}));
    const pm::Int4 implicitFromInt = 7;
    EXPECT_EQ(LanesOf(implicitFromInt), (std::array<int32_t, 4>{7, 7, 7, 7}));
    const pm::Bool3 implicitFromBool = true;
    EXPECT_EQ(LanesOf(implicitFromBool), (std::array<bool, 3>{true, true, true}));
    const pm::Int4 fromTopBit(0x80000000u);
    EXPECT_EQ(LanesOf(fromTopBit), (std::array<int32_t, 4>{kMin, kMin, kMin, kMin}));
    const pm::Int4 fromMask4(pm::Bool4(true, false, false, true));
    EXPECT_EQ(LanesOf(fromMask4), (std::array<int32_t, 4>{1, 0, 0, 1}));
    EXPECT_TRUE(pm::Int4(false).Equals(pm::Int4::zero));
    const pm::Int3x3 matrixFromMask(
        pm::Bool3x3(pm::Bool3(true, false, true), pm::Bool3(false), pm::Bool3(true)));
    EXPECT_EQ(LanesOf(matrixFromMask), (std::array<int32_t, 9>{1, 0, 1, 0, 0, 0, 1, 1, 1}));
    EXPECT_TRUE(pm::Int4x4(0xFFFFFFFFu).Equals(pm::Int4x4(-1)));
    EXPECT_TRUE(pm::Int4x4(true).Equals(pm::Int4x4(1)));
    EXPECT_TRUE(pm::Int4x4(false).Equals(pm::Int4x4::zero));
    // from the unsigned and real types (the real lane rules are swept in conv_lanes_test)
    EXPECT_EQ(LanesOf(pm::Int4(pm::UInt4(0xFFFFFFFFu, 0x80000000u, 7u, 0u))),
              (std::array<int32_t, 4>{-1, kMin, 7, 0}));
    EXPECT_TRUE(pm::Int2x3(pm::UInt2x3(0xFFFFFFFEu)).Equals(pm::Int2x3(-2)));
    const pm::SoftFloat minus275 = pm::SoftFloat::FromRaw(0xC0300000u);
    EXPECT_TRUE(pm::Int4x4(minus275).Equals(pm::Int4x4(-2)));
    EXPECT_TRUE(pm::Int4x4(pm::SoftFloat::NaN()).Equals(pm::Int4x4::zero));
    EXPECT_EQ(
        LanesOf(pm::Int3(pm::Float3(minus275, pm::SoftFloat::One(), pm::SoftFloat::FromRaw(0x4F000000u)))),
        (std::array<int32_t, 3>{-2, 1, kMin}));
}

}  // namespace
