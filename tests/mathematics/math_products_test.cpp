// Math::Mul on every shape of the three lane families against a plain reference loop: element (i, j) is
// a(i, 0) * b(0, j), then + a(i, k) * b(k, j) for k = 1, 2, .. one operation at a time, left element first.
// The real operands mix NaNs of different payloads, infinities and signed zeros into ordinary values, so a
// swapped product, a regrouped sum or a skipped zero term changes bits. Then the documented examples.
#include "int_test_support.h"
#include "math_products_test_support.h"

#include <Pellum/Mathematics/MathLanes.h>
#include <Pellum/Mathematics/MathProducts.h>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace mt;
using pm::SoftFloat;
namespace Math = pm::Math;

// The lane types' arithmetic for the reference: SoftFloat's operators, and wrapping uint32 arithmetic for the
// integers (the signed lanes through their bits).
SoftFloat RefMul(SoftFloat a, SoftFloat b) {
    return a * b;
}
SoftFloat RefAdd(SoftFloat a, SoftFloat b) {
    return a + b;
}
uint32_t RefMul(uint32_t a, uint32_t b) {
    return a * b;
}
uint32_t RefAdd(uint32_t a, uint32_t b) {
    return a + b;
}
int32_t RefMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
int32_t RefAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Element (i, k) of a left operand (a vector is one row) and (k, j) of a right operand (a vector is one
// column).
template <class T>
auto LeftAt(const LaneArray<T>& lanes, std::size_t i, std::size_t k) {
    return Shape<T>::vector ? lanes[k] : lanes[At<T>(i, k)];
}
template <class T>
auto RightAt(const LaneArray<T>& lanes, std::size_t k, std::size_t j) {
    return Shape<T>::vector ? lanes[k] : lanes[At<T>(k, j)];
}

template <class T>
std::vector<uint32_t> ResultBits(const T& value) {
    if constexpr (std::is_same_v<T, SoftFloat>) {
        return {value.RawValue()};
    } else if constexpr (std::is_integral_v<T>) {
        return {static_cast<uint32_t>(value)};
    } else {
        return RawLanes(value);
    }
}

template <class Lane>
uint32_t LaneBitsOf(Lane lane) {
    return static_cast<uint32_t>(LaneBits(lane));
}

template <class A, class B>
void CheckShape(LaneSource& source) {
    using Lane = typename Shape<A>::lane;
    constexpr std::size_t rows = Shape<A>::vector ? 1 : Shape<A>::rows;
    constexpr std::size_t inner = Shape<A>::vector ? Shape<A>::rows : Shape<A>::columns;
    constexpr std::size_t columns = Shape<B>::vector ? 1 : Shape<B>::columns;
    static_assert(inner == Shape<B>::rows);

    // The result type: the left operand's rows and the right operand's columns, a scalar for two vectors.
    using Result = decltype(Math::Mul(A{}, B{}));
    if constexpr (rows == 1 && columns == 1) {
        static_assert(std::is_same_v<Result, Lane>);
    } else {
        static_assert(std::is_same_v<typename Shape<Result>::lane, Lane>);
        static_assert(Shape<Result>::rows == (rows == 1 ? columns : rows));
        static_assert(Shape<Result>::columns == (rows == 1 || columns == 1 ? 1 : columns));
    }

    SCOPED_TRACE(std::string(Shape<A>::name) + " by " + Shape<B>::name);
    for (int round = 0; round < 64; ++round) {
        const A a = source.Make<A>();
        const B b = source.Make<B>();
        const auto la = LanesOf(a);
        const auto lb = LanesOf(b);
        std::vector<uint32_t> expected;  // column by column, which is memory order for every result shape
        for (std::size_t j = 0; j < columns; ++j) {
            for (std::size_t i = 0; i < rows; ++i) {
                Lane sum = RefMul(LeftAt<A>(la, i, 0), RightAt<B>(lb, 0, j));
                for (std::size_t k = 1; k < inner; ++k)
                    sum = RefAdd(sum, RefMul(LeftAt<A>(la, i, k), RightAt<B>(lb, k, j)));
                expected.push_back(LaneBitsOf(sum));
            }
        }
        const auto actual = ResultBits(Math::Mul(a, b));
        ASSERT_EQ(actual, expected) << "round " << round;

        // The signed overload and its unsigned twin give the same bits for the same operand bits.
        if constexpr (std::is_same_v<Lane, int32_t>) {
            using UA = typename Family<A>::UInt;
            using UB = typename Family<B>::UInt;
            EXPECT_EQ(ResultBits(Math::Mul(std::bit_cast<UA>(a), std::bit_cast<UB>(b))), actual)
                << "round " << round;
        }
    }
}

template <class... T>
struct List {};

template <class A, class... B>
void CheckLeft(LaneSource& source, List<B...>) {
    (CheckShape<A, B>(source), ...);
}

template <class... A, class Rights>
void CheckAll(LaneSource& source, List<A...>, Rights rights) {
    (CheckLeft<A>(source, rights), ...);
}

// The table of shapes: for each inner size K, the four left operands with K columns against the four right
// operands with K rows.
// Pick maps a real shape to the same shape of the family under test.
template <template <class> class Pick>
void CheckFamily(uint32_t seed) {
    LaneSource source(seed);
    CheckAll(source, List<Pick<pm::Float2>, Pick<pm::Float2X2>, Pick<pm::Float3x2>, Pick<pm::Float4x2>>{},
             List<Pick<pm::Float2>, Pick<pm::Float2X2>, Pick<pm::Float2x3>, Pick<pm::Float2x4>>{});
    CheckAll(source, List<Pick<pm::Float3>, Pick<pm::Float2x3>, Pick<pm::Float3X3>, Pick<pm::Float4x3>>{},
             List<Pick<pm::Float3>, Pick<pm::Float3x2>, Pick<pm::Float3X3>, Pick<pm::Float3x4>>{});
    CheckAll(source, List<Pick<pm::Float4>, Pick<pm::Float2x4>, Pick<pm::Float3x4>, Pick<pm::Float4X4>>{},
             List<Pick<pm::Float4>, Pick<pm::Float4x2>, Pick<pm::Float4x3>, Pick<pm::Float4X4>>{});
}

template <class T>
using RealOf = typename Family<T>::Float;
template <class T>
using IntOf = typename Family<T>::Int;
template <class T>
using UIntOf = typename Family<T>::UInt;

TEST(MathProducts, EveryRealShapeFollowsTheLeftToRightRule) {
    CheckFamily<RealOf>(109u);
}
TEST(MathProducts, EverySignedShapeWrapsAndMatchesItsUnsignedTwin) {
    CheckFamily<IntOf>(111u);
}
TEST(MathProducts, EveryUnsignedShapeWraps) {
    CheckFamily<UIntOf>(112u);
}

TEST(MathProducts, Scalars) {
    EXPECT_EQ(Math::Mul(Raw(kMinusZero), Raw(kOne)).RawValue(), kMinusZero);
    EXPECT_EQ(Math::Mul(Raw(0x7FC00001u), Raw(0xFF812345u)).RawValue(),
              0x7FC00001u);  // the left NaN comes out
    EXPECT_EQ(Math::Mul(Raw(0xFF812345u), Raw(0x7FC00001u)).RawValue(), 0xFF812345u);
    EXPECT_EQ(Math::Mul(65536, 65536), 0);
    EXPECT_EQ(Math::Mul(kMin, -1), kMin);
    EXPECT_EQ(Math::Mul(0xFFFFFFFFu, 0xFFFFFFFFu), 1u);
    static_assert(std::is_same_v<decltype(Math::Mul(2, 3)), int32_t>);
    static_assert(std::is_same_v<decltype(Math::Mul(2u, 3u)), uint32_t>);
}

TEST(MathProducts, DocumentedRealExamples) {
    const SoftFloat one = Raw(kOne);
    const SoftFloat zero = Raw(0u);
    const SoftFloat minusZero = Raw(kMinusZero);
    const SoftFloat tiny = Raw(0x33800000u);  // 2^-24

    // Each 1 + 2^-24 truncates back to 1; the pairwise grouping would give the next value above 1.
    EXPECT_EQ(Math::Mul(pm::Float4(one), pm::Float4(one, tiny, tiny, tiny)).RawValue(), kOne);
    EXPECT_EQ(((one + tiny) + (tiny + tiny)).RawValue(), 0x3F800001u);

    // A sum of zero terms is +0, even when every term is -0.
    EXPECT_EQ(Math::Mul(pm::Float2(minusZero, minusZero), pm::Float2(one, one)).RawValue(), 0u);

    // A zero factor does not shorten an element: infinity times zero is the NaN, and it passes through the
    // sum.
    const pm::Float2X2 withInfinity(Raw(kInfinity), one, one, one);  // element (0, 0) infinite
    const pm::Float2X2 withZero(zero, one, one, one);                // element (0, 0) zero
    const auto product = Math::Mul(withInfinity, withZero);
    EXPECT_EQ(product.c0.x.RawValue(), kNaN);
    EXPECT_EQ(product.c1.x.RawValue(), kInfinity);
    EXPECT_EQ(product.c0.y.RawValue(), kOne);

    // The identity gives every finite lane back, except that -0 comes back +0.
    const pm::Float4 v(Raw(0x3FC00000u), minusZero, Raw(0xC2F6E979u), Raw(0x00000001u));
    EXPECT_EQ(RawLanes(Math::Mul(pm::Float4X4::identity, v)),
              (std::vector<uint32_t>{0x3FC00000u, 0u, 0xC2F6E979u, 0x00000001u}));

    // Worked forms: lane w of a row vector by a Float3x4, lane y of a Float4X4 by a column vector, c1.x of a
    // 2x2 product.
    const pm::Float3 a3(Raw(0x3F8CCCCDu), Raw(0xC0133333u), Raw(0x3E4CCCCDu));
    pm::Float3x4 b34(Raw(0x3DCCCCCDu));
    b34.c3 = pm::Float3(Raw(0x40490FDBu), Raw(0xBF000000u), Raw(0x41200000u));
    EXPECT_EQ(Math::Mul(a3, b34).w.RawValue(),
              (((a3.x * b34.c3.x) + (a3.y * b34.c3.y)) + (a3.z * b34.c3.z)).RawValue());
    pm::Float4X4 m4(Raw(0x3F8CCCCDu));
    m4.c1.y = Raw(0xC0133333u);
    m4.c3.y = Raw(0x3E4CCCCDu);
    const pm::Float4 b4(Raw(0x3DCCCCCDu), Raw(0x40490FDBu), Raw(0xBF000000u), Raw(0x41200000u));
    EXPECT_EQ(Math::Mul(m4, b4).y.RawValue(),
              ((((m4.c0.y * b4.x) + (m4.c1.y * b4.y)) + (m4.c2.y * b4.z)) + (m4.c3.y * b4.w)).RawValue());
}

TEST(MathProducts, DocumentedIntegerExamples) {
    EXPECT_EQ(Math::Mul(pm::Int2(kMax, 1), pm::Int2(2, 2)), 0);
    EXPECT_EQ(Math::Mul(pm::UInt2(0xFFFFFFFFu, 2u), pm::UInt2(0xFFFFFFFFu, 0x80000000u)), 1u);
    EXPECT_EQ(Math::Mul(pm::Int2(-1, 2), pm::Int2(-1, kMin)), 1);

    // Orientation: c0 = (1, 2), c1 = (3, 4) times c0 = (5, 6), c1 = (7, 8).
    const pm::Int2x2 a(pm::Int2(1, 2), pm::Int2(3, 4));
    const pm::Int2x2 b(pm::Int2(5, 6), pm::Int2(7, 8));
    EXPECT_EQ(LanesOf(Math::Mul(a, b)), (LaneArray<pm::Int2x2>{23, 34, 31, 46}));
    EXPECT_EQ(LanesOf(Math::Mul(pm::Int2(1, 2), b)), (LaneArray<pm::Int2>{17, 23}));
    EXPECT_EQ(LanesOf(Math::Mul(a, pm::Int2(5, 6))), (LaneArray<pm::Int2>{23, 34}));

    // Shapes that are not square.
    const pm::Int3x2 tall(pm::Int3(1, 2, 3), pm::Int3(4, 5, 6));
    const pm::Int2x3 wide(pm::Int2(1, 0), pm::Int2(0, 1), pm::Int2(1, 1));
    EXPECT_EQ(LanesOf(Math::Mul(tall, wide)), (LaneArray<pm::Int3x3>{1, 2, 3, 4, 5, 6, 5, 7, 9}));
    const pm::Int2x3 wide2(pm::Int2(1, 2), pm::Int2(3, 4), pm::Int2(5, 6));
    EXPECT_EQ(LanesOf(Math::Mul(wide2, pm::Int3(1, 1, 1))), (LaneArray<pm::Int2>{9, 12}));
    const pm::Int3x2 pick(pm::Int3(1, 0, 0), pm::Int3(0, 0, 1));
    EXPECT_EQ(LanesOf(Math::Mul(pm::Int3(1, 2, 3), pick)), (LaneArray<pm::Int2>{1, 3}));
}

// Every product is a constant expression.
static_assert(Math::Mul(pm::Int2x2(1, 3, 2, 4), pm::Int2(5, 6)).y == 34);
static_assert(Math::Mul(pm::Float2(SoftFloat(3)), pm::Float2X2::identity).x.RawValue() == 0x40400000u);

// Mul takes only pairs of one family whose inner sizes agree.
template <class A, class B>
concept CanMul = requires(A a, B b) {
    Math::Mul(a, b);
};
static_assert(CanMul<pm::Float3, pm::Float3x4>);
static_assert(!CanMul<pm::Float3, pm::Float4x3>);
static_assert(!CanMul<pm::Float2, pm::Float3>);
static_assert(!CanMul<pm::Int3, pm::UInt3>);
static_assert(!CanMul<pm::Float4X4, pm::Int4>);
static_assert(!CanMul<int32_t, uint32_t>);
static_assert(!CanMul<pm::Float4, SoftFloat>);
// The boolean types have a shape too, and still no product.
static_assert(!CanMul<pm::Bool3, pm::Bool3>);
static_assert(!CanMul<pm::Bool2x2, pm::Bool2x2>);
static_assert(!CanMul<pm::Bool2x3, pm::Bool3>);

// The library's shape table, which the products and the lane-wise functions read, agrees with the tests' own
// on every type, and maps each shape back to its type.
template <class T>
constexpr bool ShapeAgrees() {
    using S = pm::MathLanes::Shape<T>;
    return S::known && S::vector == Shape<T>::vector && S::rows == static_cast<int>(Shape<T>::rows) &&
           S::columns == static_cast<int>(Shape<T>::columns) &&
           std::is_same_v<typename S::Lane, typename Shape<T>::lane> &&
           std::is_same_v<pm::MathLanes::TypeOf<typename S::Lane, S::rows, S::columns>, T>;
}
template <class List>
struct ShapesAgree;
template <class... T>
struct ShapesAgree<::testing::Types<T...>> : std::bool_constant<(ShapeAgrees<T>() && ...)> {};
static_assert(ShapesAgree<BoolTypes>::value && ShapesAgree<IntTypes>::value &&
              ShapesAgree<UIntTypes>::value && ShapesAgree<FloatTypes>::value);
static_assert(!pm::MathLanes::Shape<SoftFloat>::known && !pm::MathLanes::Shape<int32_t>::known);

}  // namespace
