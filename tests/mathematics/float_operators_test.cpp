// Every operator of every real vector and matrix, in all its forms, is exactly one SoftFloat operation per
// lane with the operands in the written order: the lanes below pair NaNs of different payloads with zeros,
// infinities and each other, where SoftFloat passes an operand on by its position, so a swapped operand
// shows. Then the NaN and signed-zero behaviour of the comparisons, and the documented examples.
#include "int_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace mt;
using pm::SoftFloat;

// Turns a float literal into a SoftFloat for the readable examples; NaNs, infinities and signed
// zeros go through Raw instead, so their exact bits are spelled out.
SoftFloat S(float f) {
    return SoftFloat(f);
}

constexpr uint32_t kNaN = 0xFFC00000u;       // the one NaN the operations make
constexpr uint32_t kQuietNaN = 0x7FC00001u;  // a NaN with a payload and the sign bit clear
// The sign is set, the top fraction bit is clear and the payload differs from kQuietNaN, so when
// these two meet, the result bits show which operand was passed on.
constexpr uint32_t kNegativeNaN = 0xFF812345u;

// Read kLeft and kRight as pairs by index: entry 0 is NaN with +0, entry 1 the same with the sides
// exchanged, entry 6 two different NaNs, entry 8 -inf with +inf, entry 11 is 7 with 2. Moving an
// entry in one table without the other breaks its pair.
constexpr std::array<uint32_t, 16> kLeft = {
    kQuietNaN,   0x00000000u, 0x7F800000u, 0x80000000u, 0x3F8CCCCDu, 0xBF8CCCCDu, kNegativeNaN, 0x40400000u,
    0xFF800000u, 0x00000001u, 0x7F7FFFFFu, 0x40E00000u, 0xC0E00000u, 0x3F800000u, 0x80000000u,  0x4B800001u};
constexpr std::array<uint32_t, 16> kRight = {
    0x00000000u, kQuietNaN,   0x80000000u, 0x7F800000u, 0x40400000u, 0x40400000u, kQuietNaN,   kNegativeNaN,
    0x7F800000u, 0x80000001u, 0x7F7FFFFFu, 0x40000000u, 0xC0000000u, 0x00000000u, 0x00000000u, 0x3F000000u};
constexpr uint32_t kScalars[] = {0x00000000u, 0x80000000u, kQuietNaN, 0x7F800000u, 0xC0000000u, 0x3F8CCCCDu};

// Fills T's lanes in storage order from the table, starting at offset and wrapping at 16: a
// sixteen-lane type with offset 8 reads entries 8 to 15 and then 0 to 7.
template <class T>
T Make(const std::array<uint32_t, 16>& source, std::size_t offset = 0) {
    LaneArray<T> lanes{};
    for (std::size_t e = 0; e < lanes.size(); ++e)
        lanes[e] = Raw(source[(e + offset) % source.size()]);
    return FromLanes<T>(lanes);
}

template <class T>
class FloatOperators : public ::testing::Test {};
TYPED_TEST_SUITE(FloatOperators, FloatTypes, TypeNames);

// The two Bits overloads let CheckBinary handle arithmetic and comparisons alike. Comparing raw
// bits matters because a NaN is unequal to itself and -0 equals +0 under ==, so a value comparison
// would reject right NaNs and miss a wrong zero sign.
uint32_t Bits(SoftFloat f) {
    return f.RawValue();
}
uint32_t Bits(bool b) {
    return b ? 1u : 0u;
}

// Takes a mask as well as a real value, since the lane type picks the Bits overload; a true mask
// lane becomes 1.
template <class T>
std::vector<uint32_t> ResultLanes(const T& value) {
    std::vector<uint32_t> out;
    for (const auto& lane : LanesOf(value))
        out.push_back(Bits(lane));
    return out;
}

// Checks the three forms of one binary operator against the SoftFloat operation on the lanes, bit for bit.
template <class T, class Op>
void CheckBinary(const char* what, Op op) {
    SCOPED_TRACE(what);
    // Both sides use the same offset, so the pairs stay together. A two-lane type meets pairs 0-1,
    // 3-4 and 8-9; types with eight or more lanes meet all sixteen.
    for (std::size_t offset : {std::size_t{0}, std::size_t{3}, std::size_t{8}}) {
        const T lhs = Make<T>(kLeft, offset);
        const T rhs = Make<T>(kRight, offset);
        const auto l = LanesOf(lhs);
        const auto r = LanesOf(rhs);
        const auto both = ResultLanes(op(lhs, rhs));
        for (std::size_t e = 0; e < l.size(); ++e) {
            // The same generic op runs first on whole values and here on two SoftFloats, so the
            // scalar operator is the reference. This proves agreement with SoftFloat, not that
            // SoftFloat itself is right.
            EXPECT_EQ(both[e], Bits(op(l[e], r[e])))
                << std::hex << "lane " << e << ": " << l[e].RawValue() << ", " << r[e].RawValue();
        }
        // Each scalar goes on the right of lhs and on the left of rhs, so the two mixed forms are
        // checked separately; for - / % and for NaN operands, exchanging the sides would change
        // the bits.
        for (uint32_t bits : kScalars) {
            const SoftFloat s = Raw(bits);
            const auto right = ResultLanes(op(lhs, s));
            const auto left = ResultLanes(op(s, rhs));
            for (std::size_t e = 0; e < l.size(); ++e) {
                EXPECT_EQ(right[e], Bits(op(l[e], s)))
                    << std::hex << "lane " << e << ", scalar " << bits << " right";
                EXPECT_EQ(left[e], Bits(op(s, r[e])))
                    << std::hex << "lane " << e << ", scalar " << bits << " left";
            }
        }
    }
}

TYPED_TEST(FloatOperators, ArithmeticIsOneSoftFloatOperationPerLaneInTheWrittenOrder) {
    using T = TypeParam;
    // The lane-by-lane expectation also holds for the matrix types, so * must be the element-wise
    // product there, never the linear-algebra one.
    CheckBinary<T>("*", [](auto a, auto b) { return a * b; });
    CheckBinary<T>("+", [](auto a, auto b) { return a + b; });
    CheckBinary<T>("-", [](auto a, auto b) { return a - b; });
    CheckBinary<T>("/", [](auto a, auto b) { return a / b; });
    CheckBinary<T>("%", [](auto a, auto b) { return a % b; });
}

TYPED_TEST(FloatOperators, ComparisonsGiveTheMaskOfTheSameShape) {
    using T = TypeParam;
    using Mask = typename Shape<T>::mask;
    // These pin the result type at compile time, with the scalar on either side, because the lane
    // checks below would accept any type whose lanes convert to the same bits.
    static_assert(std::is_same_v<decltype(T{} < T{}), Mask>);
    static_assert(std::is_same_v<decltype(T{} == SoftFloat{}), Mask>);
    static_assert(std::is_same_v<decltype(SoftFloat{} != T{}), Mask>);
    CheckBinary<T>("<", [](auto a, auto b) { return a < b; });
    CheckBinary<T>("<=", [](auto a, auto b) { return a <= b; });
    CheckBinary<T>(">", [](auto a, auto b) { return a > b; });
    CheckBinary<T>(">=", [](auto a, auto b) { return a >= b; });
    CheckBinary<T>("==", [](auto a, auto b) { return a == b; });
    CheckBinary<T>("!=", [](auto a, auto b) { return a != b; });
}

TYPED_TEST(FloatOperators, NaNAndSignedZeroInTheComparisons) {
    using T = TypeParam;
    // One-argument construction puts the same value in every lane, so each comparison must come
    // out all false or all true and can be checked against a uniform mask.
    const T nan(Raw(kQuietNaN));
    const T plusZero(Raw(0x00000000u));
    const T minusZero(Raw(0x80000000u));
    const T one(SoftFloat::One());
    using Mask = typename Shape<T>::mask;
    const Mask none(false);
    const Mask all(true);
    // a NaN lane: every ordered comparison false whichever side holds it, == false, != true
    for (const T& other : {nan, one, plusZero}) {
        // The NaN alternates between the left and right side from line to line, and other also
        // takes the value nan, which covers NaN against NaN.
        EXPECT_TRUE((nan < other).Equals(none));
        EXPECT_TRUE((other <= nan).Equals(none));
        EXPECT_TRUE((nan > other).Equals(none));
        EXPECT_TRUE((other >= nan).Equals(none));
        EXPECT_TRUE((nan == other).Equals(none));
        EXPECT_TRUE((other != nan).Equals(all));
    }
    // Equals follows == on the lanes rather than their bits, so a value holding a NaN is not equal
    // even to itself.
    EXPECT_FALSE(nan.Equals(nan));
    // -0 and +0: equal, neither below the other
    EXPECT_TRUE((minusZero == plusZero).Equals(all));
    EXPECT_TRUE((minusZero != plusZero).Equals(none));
    EXPECT_TRUE((minusZero < plusZero).Equals(none));
    EXPECT_TRUE((minusZero <= plusZero).Equals(all));
    EXPECT_TRUE((plusZero >= minusZero).Equals(all));
    EXPECT_TRUE(minusZero.Equals(plusZero));
}

TYPED_TEST(FloatOperators, UnaryMinusFlipsTheSignBitOnly) {
    using T = TypeParam;
    const T v = Make<T>(kLeft);
    const auto before = RawLanes(v);
    const auto after = RawLanes(-v);
    // NaN lanes are included: 0x7FC00001 must become 0xFFC00001 with its payload intact.
    for (std::size_t e = 0; e < before.size(); ++e)
        EXPECT_EQ(after[e], before[e] ^ 0x80000000u) << e;
    // Checked on raw bits because Equals treats -0 and +0 as the same. Negation written as zero
    // minus the value would fail here, since 0 - 0 gives +0.
    EXPECT_EQ(RawLanes(-T::zero), std::vector<uint32_t>(kLanes<T>, 0x80000000u));
    EXPECT_TRUE((T::zero == -T::zero).Equals(typename Shape<T>::mask(true)));
    EXPECT_TRUE(T::zero.Equals(-T::zero));
}

TYPED_TEST(FloatOperators, CompoundAssignmentMatchesTheOperator) {
    using T = TypeParam;
    const T lhs = Make<T>(kLeft);
    const T rhs = Make<T>(kRight);
    // v is reset to lhs before each operator so that results do not build up. The comparisons use
    // raw lanes because kLeft starts with a NaN, which would make Equals false even for identical
    // bits.
    T v = lhs;
    v *= rhs;
    EXPECT_EQ(RawLanes(v), RawLanes(lhs * rhs));
    v = lhs;
    v += rhs;
    EXPECT_EQ(RawLanes(v), RawLanes(lhs + rhs));
    v = lhs;
    v -= SoftFloat::One();
    EXPECT_EQ(RawLanes(v), RawLanes(lhs - SoftFloat::One()));
    v = lhs;
    v /= rhs;
    EXPECT_EQ(RawLanes(v), RawLanes(lhs / rhs));
    v = lhs;
    v %= rhs;
    EXPECT_EQ(RawLanes(v), RawLanes(lhs % rhs));
}

// --- the documented examples
// --------------------------------------------------------------------------------

std::vector<uint32_t> RawOf(std::initializer_list<float> values) {
    std::vector<uint32_t> raw;
    for (float f : values)
        raw.push_back(S(f).RawValue());
    return raw;
}

TEST(FloatVectorExamples, ArithmeticWithScalarsOnEitherSide) {
    const pm::Float3 v(S(1), S(2), S(3));
    EXPECT_EQ(RawLanes(v + pm::Float3(S(10), S(20), S(30))), RawOf({11, 22, 33}));
    EXPECT_EQ(RawLanes(S(10) - v), RawOf({9, 8, 7}));
    EXPECT_EQ(RawLanes(v - S(1)), RawOf({0, 1, 2}));
    EXPECT_EQ(RawLanes(v / S(2)), RawOf({0.5f, 1, 1.5f}));
    EXPECT_EQ(RawLanes(S(1) / pm::Float3(S(1), S(2), S(4))), RawOf({1, 0.5f, 0.25f}));
    // The remainder takes the sign of the dividend: 7 % 2 is 1, -7 % 2 is -1 and 7 % -2 is 1.
    EXPECT_EQ(RawLanes(pm::Float3(S(7), S(-7), S(7)) % pm::Float3(S(2), S(2), S(-2))), RawOf({1, -1, 1}));

    const pm::Float4 w(S(1), S(2), S(3), S(4));
    EXPECT_EQ(RawLanes(w + pm::Float4(S(10), S(20), S(30), S(40))), RawOf({11, 22, 33, 44}));
    EXPECT_EQ(RawLanes(S(10) - w), RawOf({9, 8, 7, 6}));
    EXPECT_EQ(RawLanes(w - S(1)), RawOf({0, 1, 2, 3}));
    EXPECT_EQ(RawLanes(w / S(2)), RawOf({0.5f, 1, 1.5f, 2}));
    EXPECT_EQ(RawLanes(S(1) / pm::Float4(S(1), S(2), S(4), S(8))), RawOf({1, 0.5f, 0.25f, 0.125f}));
    EXPECT_EQ(RawLanes(pm::Float4(S(7), S(-7), S(7), S(-7)) % pm::Float4(S(2), S(2), S(-2), S(-2))),
              RawOf({1, -1, 1, -1}));
    // A remainder by zero makes a new NaN, so the bits must be exactly kNaN.
    EXPECT_EQ(RawLanes(pm::Float4(S(5)) % S(0)), std::vector<uint32_t>(4, kNaN));

    const pm::Float2 u(S(1), S(2));
    EXPECT_EQ(RawLanes(u - S(10)), RawOf({-9, -8}));
    EXPECT_EQ(RawLanes(S(10) - u), RawOf({9, 8}));
    EXPECT_EQ(RawLanes(u * pm::Float2(S(3), S(4))), RawOf({3, 8}));
    EXPECT_EQ(RawLanes(S(1) / pm::Float2(S(2), S(4))), RawOf({0.5f, 0.25f}));
}

TEST(FloatVectorExamples, SubtractionAndNegationOfSpecialLanes) {
    const pm::Float3 inf(Raw(0x7F800000u), S(1), S(1));
    // inf - inf makes a new NaN with the sign bit set, while 1 - 1 in the other lanes gives +0.
    EXPECT_EQ(RawLanes(inf - inf), (std::vector<uint32_t>{kNaN, 0u, 0u}));
    // -0 minus +0 is expected to be +0. IEEE 754 arithmetic rounding to nearest gives -0 here, so
    // hardware floats cannot stand in as the reference for this case.
    EXPECT_EQ(RawLanes(pm::Float3(Raw(0x80000000u)) - pm::Float3(Raw(0u))), std::vector<uint32_t>(3, 0u));
    // A NaN on the right of a minus comes through with its sign flipped, 0xFFC00000 to 0x7FC00000,
    // as if the right operand were negated and then added.
    EXPECT_EQ(RawLanes(S(1) - pm::Float3(Raw(kNaN), S(0), S(0))).front(), 0x7FC00000u);
    const pm::Float4 special(Raw(0u), Raw(0x80000000u), Raw(0x7F800000u), Raw(kNaN));
    EXPECT_EQ(RawLanes(-special), (std::vector<uint32_t>{0x80000000u, 0u, 0xFF800000u, 0x7FC00000u}));
    EXPECT_EQ(RawLanes(-pm::Float3(Raw(kNaN), Raw(0u), S(1))),
              (std::vector<uint32_t>{0x7FC00000u, 0x80000000u, 0xBF800000u}));
}

TEST(FloatVectorExamples, ComparisonsWithNaNAndZeros) {
    const pm::Float4 a(S(1), Raw(kQuietNaN), Raw(0x80000000u), Raw(0x7F800000u));
    const pm::Float4 b(S(2), S(2), Raw(0u), Raw(0x7F800000u));
    EXPECT_TRUE((a < b).Equals(pm::Bool4(true, false, false, false)));
    // Lanes 2 and 3 differ from the < mask above: -0 <= +0 and inf <= inf hold, although neither
    // is strictly less.
    EXPECT_TRUE((a <= b).Equals(pm::Bool4(true, false, true, true)));
    EXPECT_TRUE((a == b).Equals(pm::Bool4(false, false, true, true)));
    EXPECT_TRUE((a != b).Equals(pm::Bool4(true, true, false, false)));
    EXPECT_FALSE(a.Equals(a));
    const pm::Float4 c(S(1), S(2), S(3), S(4));
    // == reports lane by lane, here lanes 0 and 2, while Equals below gives a single bool that
    // needs all lanes to match.
    EXPECT_TRUE((c == pm::Float4(S(1), S(0), S(3), S(0))).Equals(pm::Bool4(true, false, true, false)));
    EXPECT_FALSE(c.Equals(pm::Float4(S(1), S(0), S(3), S(0))));
    const pm::Bool2 lt = pm::Float2(S(1), Raw(kQuietNaN)) < pm::Float2(S(2), S(2));
    EXPECT_TRUE(lt.X);
    EXPECT_FALSE(lt.Y);
    const pm::Bool2 ne = pm::Float2(S(1), Raw(kQuietNaN)) != pm::Float2(S(2), S(2));
    EXPECT_TRUE(ne.X);
    EXPECT_TRUE(ne.Y);
    const pm::Float3 n(Raw(kQuietNaN), S(1), S(2));
    EXPECT_TRUE((n == n).Equals(pm::Bool3(false, true, true)));
    EXPECT_TRUE((n != n).Equals(pm::Bool3(true, false, false)));
    EXPECT_FALSE(n.Equals(n));
}

// The arguments run along the rows, whereas storage and the two-vector mask constructor go by
// columns.
pm::Float2X2 Rows2(float a, float b, float c, float d) {
    return pm::Float2X2(S(a), S(b), S(c), S(d));
}

TEST(FloatMatrixExamples, ElementWiseProductAndScalarForms) {
    const pm::Float2X2 m = Rows2(1, 2, 3, 4);
    // Element by element 1*5, 2*6, 3*7, 4*8 gives 5, 12, 21, 32; a linear-algebra product would
    // give 19, 22, 43, 50.
    EXPECT_TRUE((m * Rows2(5, 6, 7, 8)).Equals(Rows2(5, 12, 21, 32)));
    EXPECT_TRUE((m - S(1)).Equals(Rows2(0, 1, 2, 3)));
    EXPECT_TRUE((S(1) - m).Equals(Rows2(0, -1, -2, -3)));
    EXPECT_TRUE((S(12) / m).Equals(Rows2(12, 6, 4, 3)));
    EXPECT_TRUE((m < S(2)).Equals(pm::Bool2x2(pm::Bool2(true, false), pm::Bool2(false, false))));
    // 3 and 4 pass, and they form the second row. Since the mask is built from columns, each
    // column reads false, true.
    EXPECT_TRUE((S(2) < m).Equals(pm::Bool2x2(pm::Bool2(false, true), pm::Bool2(false, true))));
    // a finite matrix times zero gives zeros, -0 where the element was negative, equal to zero by Equals
    const pm::Float2x3 f(S(1), S(-2), S(3), S(-4), S(5), S(-6));
    const pm::Float2x3 p = f * pm::Float2x3::zero;
    EXPECT_TRUE(p.Equals(pm::Float2x3::zero));
    // The lanes come out column by column, so f is visited as 1, -4, -2, 5, 3, -6 and the negative
    // elements leave -0 at places 1, 2 and 5.
    EXPECT_EQ(RawLanes(p), (std::vector<uint32_t>{0u, 0x80000000u, 0x80000000u, 0u, 0u, 0x80000000u}));
}

TEST(FloatMatrixExamples, SubtractionOfSpecialElements) {
    EXPECT_EQ(RawLanes(pm::Float4x3(Raw(0x80000000u)) - pm::Float4x3(Raw(0u))),
              std::vector<uint32_t>(12, 0u));
    EXPECT_EQ(RawLanes(pm::Float3x2(Raw(0x7F800000u)) - Raw(0x7F800000u)), std::vector<uint32_t>(6, kNaN));
    pm::Float2x4 m(S(3));
    m.c2.y = Raw(kNaN);
    const auto d = RawLanes(S(1) - m);
    // Column 2, row 1 of a two-row matrix is lane 2*2 + 1 = 5 in storage order. The NaN is the
    // right operand, so its sign flips.
    EXPECT_EQ(d[5], 0x7FC00000u);
    EXPECT_EQ(d[0], S(-2).RawValue());
    // elements do not influence each other: a NaN, an infinity or a zero divisor stays in its element
    const auto q = RawLanes(pm::Float2X2(S(1), S(0), Raw(kNaN), S(4)) / pm::Float2X2(S(2)));
    // Storage order puts the NaN second, ahead of the 0 from the first row. As the left operand of
    // a division it keeps its bits, unlike the subtraction above.
    EXPECT_EQ(q, (std::vector<uint32_t>{S(0.5f).RawValue(), kNaN, 0u, S(2).RawValue()}));
}

TEST(FloatMatrixExamples, ANaNElementInTheComparisons) {
    pm::Float3X3 m = pm::Float3X3::identity;
    m.c1.z = Raw(kQuietNaN);
    EXPECT_FALSE(m.Equals(m));
    const pm::Bool3x3 eq = m == m;
    const pm::Bool3x3 ne = m != m;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // The first index is the column and the second the row, so c1.z is at j = 1, i = 2.
            const bool atNaN = j == 1 && i == 2;
            EXPECT_EQ(eq[j][i], !atNaN);
            EXPECT_EQ(ne[j][i], atNaN);
            EXPECT_FALSE((m < m)[j][i]);
            // Each element is compared with itself, so <= and >= hold everywhere except at the
            // NaN, and < holds nowhere.
            EXPECT_EQ((m <= m)[j][i], !atNaN);
            EXPECT_EQ((m >= m)[j][i], !atNaN);
        }
    }
}

}  // namespace
