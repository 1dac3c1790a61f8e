// Every operator of every signed vector and matrix, in all its forms, applies the lane rule of IntLanes.h to
// each lane with the operands in the written order (the rules themselves are pinned in int_lanes_test).
#include "int_test_support.h"

#include <Pellum/Mathematics/IntLanes.h>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using namespace mt;
namespace IntLanes = pm::IntLanes;

// Left and right operands: lane e of the left meets lane e of the right, so the first lanes pair
// INT_MIN with -1 and a value with a zero divisor.
constexpr std::array<int32_t, 16> kLeft = {kMin, -7,       7,    kMax, 65536, -8, 0,   1,
                                           -1,   12345678, kMin, 33,   -33,   2,  100, -100};
// Lane 4 multiplies 65536 by 65536, which is 2^32 and leaves 0 in the low 32 bits, and lane 10
// divides kMin by zero. A two-lane type reads just the first two pairs at offset 0, which is why
// the hardest divisions stand first.
constexpr std::array<int32_t, 16> kRight = {-1, 0, -2, 1, 65536, 3, kMin, 33, 40, -7, 0, -1, 7, kMax, -3, 31};
// Each scalar is used on both sides of an operator, so 0 and -1 serve as divisors and kMin and
// kMax as dividends too.
constexpr int32_t kScalars[] = {0, -1, 3, kMin, kMax, 33};

// Lane e takes source[(e + offset) % 16], so a sixteen-lane matrix at offset 5 reads entries 5 to
// 15 and then wraps to entries 0 to 4.
template <class T>
T Make(const std::array<int32_t, 16>& source, std::size_t offset = 0) {
    LaneArray<T> lanes{};
    for (std::size_t e = 0; e < lanes.size(); ++e)
        lanes[e] = source[(e + offset) % source.size()];
    return FromLanes<T>(lanes);
}

template <class T>
class IntOperators : public ::testing::Test {};
TYPED_TEST_SUITE(IntOperators, IntTypes, TypeNames);

// Checks the three forms of one binary operator against the rule, lane by lane.
template <class T, class Op, class Rule>
void CheckBinary(const char* what, Op op, Rule rule) {
    SCOPED_TRACE(what);
    // Both operands move by the same offset, which keeps the written pairs together. The second
    // pass gives small types new pairs: Int2 meets pairs 0 and 1 first, then 5 and 6.
    for (std::size_t offset : {std::size_t{0}, std::size_t{5}}) {
        const T lhs = Make<T>(kLeft, offset);
        const T rhs = Make<T>(kRight, offset);
        const auto l = LanesOf(lhs);
        const auto r = LanesOf(rhs);
        const auto both = LanesOf(op(lhs, rhs));
        for (std::size_t e = 0; e < l.size(); ++e)
            EXPECT_EQ(both[e], rule(l[e], r[e])) << "lane " << e;
        // The scalar goes on each side in turn because a form that swapped its operands would
        // still pass for + or * but not for -, /, % or <.
        for (int32_t s : kScalars) {
            const auto right = LanesOf(op(lhs, s));
            const auto left = LanesOf(op(s, rhs));
            for (std::size_t e = 0; e < l.size(); ++e) {
                EXPECT_EQ(right[e], rule(l[e], s)) << "lane " << e << " with scalar " << s << " on the right";
                EXPECT_EQ(left[e], rule(s, r[e])) << "lane " << e << " with scalar " << s << " on the left";
            }
        }
    }
}

TYPED_TEST(IntOperators, ArithmeticAndBitOperators) {
    using T = TypeParam;
    // The lambda's parameters are auto because CheckBinary calls it with vector and vector, vector
    // and scalar, and scalar and vector, which are three different instantiations.
    CheckBinary<T>(
        "*", [](auto a, auto b) { return a * b; }, IntLanes::Mul);
    CheckBinary<T>(
        "+", [](auto a, auto b) { return a + b; }, IntLanes::Add);
    CheckBinary<T>(
        "-", [](auto a, auto b) { return a - b; }, IntLanes::Sub);
    CheckBinary<T>(
        "/", [](auto a, auto b) { return a / b; }, IntLanes::Div);
    CheckBinary<T>(
        "%", [](auto a, auto b) { return a % b; }, IntLanes::Rem);
    CheckBinary<T>(
        "&", [](auto a, auto b) { return a & b; }, IntLanes::And);
    CheckBinary<T>(
        "|", [](auto a, auto b) { return a | b; }, IntLanes::Or);
    CheckBinary<T>(
        "^", [](auto a, auto b) { return a ^ b; }, IntLanes::Xor);
}

TYPED_TEST(IntOperators, ComparisonsGiveTheMaskOfTheSameShape) {
    using T = TypeParam;
    using Mask = typename Shape<T>::mask;
    // These are checked while compiling, once for each operand form, so a comparison that returned
    // one bool for the whole value would stop the build.
    static_assert(std::is_same_v<decltype(T{} < T{}), Mask>);
    static_assert(std::is_same_v<decltype(T{} == 0), Mask>);
    static_assert(std::is_same_v<decltype(0 != T{}), Mask>);
    // The result is a mask type, and LanesOf reads it as bool lanes through the mask's own Shape.
    CheckBinary<T>(
        "<", [](auto a, auto b) { return a < b; }, IntLanes::Lt);
    CheckBinary<T>(
        "<=", [](auto a, auto b) { return a <= b; }, IntLanes::Le);
    CheckBinary<T>(
        ">", [](auto a, auto b) { return a > b; }, IntLanes::Gt);
    CheckBinary<T>(
        ">=", [](auto a, auto b) { return a >= b; }, IntLanes::Ge);
    CheckBinary<T>(
        "==", [](auto a, auto b) { return a == b; }, IntLanes::Eq);
    CheckBinary<T>(
        "!=", [](auto a, auto b) { return a != b; }, IntLanes::Ne);
}

TYPED_TEST(IntOperators, UnaryOperatorsAndSteps) {
    using T = TypeParam;
    // Lane 0 is kMin, so negation and decrement both meet the wrap at the edge of the range in
    // every type.
    const T v = Make<T>(kLeft);
    const auto l = LanesOf(v);
    const auto neg = LanesOf(-v);
    const auto pos = LanesOf(+v);
    const auto inv = LanesOf(~v);
    for (std::size_t e = 0; e < l.size(); ++e) {
        EXPECT_EQ(neg[e], IntLanes::Neg(l[e]));
        EXPECT_EQ(pos[e], l[e]);
        EXPECT_EQ(inv[e], IntLanes::Not(l[e]));
    }
    T a = v;
    // The postfix form must return the value from before the step, while the prefix form below
    // must return the stepped one.
    const T before = a++;
    EXPECT_EQ(LanesOf(before), l);
    T b = v;
    const T after = ++b;
    EXPECT_EQ(LanesOf(after), LanesOf(b));
    for (std::size_t e = 0; e < l.size(); ++e) {
        EXPECT_EQ(LanesOf(a)[e], IntLanes::Inc(l[e]));
        EXPECT_EQ(LanesOf(b)[e], IntLanes::Inc(l[e]));
    }
    T c = v;
    EXPECT_EQ(LanesOf(c--), l);
    T d = v;
    --d;
    for (std::size_t e = 0; e < l.size(); ++e) {
        EXPECT_EQ(LanesOf(c)[e], IntLanes::Dec(l[e]));
        EXPECT_EQ(LanesOf(d)[e], IntLanes::Dec(l[e]));
    }
}

TYPED_TEST(IntOperators, ShiftsTakeACount) {
    using T = TypeParam;
    const T v = Make<T>(kLeft);
    const auto l = LanesOf(v);
    // C++ leaves a shift by a count outside 0 to 31 undefined, so the rule must define it: the low
    // five bits count, making 33 act as 1, -1 as 31, 40 as 8 and kMin as 0.
    for (int32_t n : {0, 1, 5, 31, 32, 33, -1, 40, kMin}) {
        const auto left = LanesOf(v << n);
        const auto right = LanesOf(v >> n);
        T assigned = v;
        assigned <<= n;
        T assignedRight = v;
        assignedRight >>= n;
        for (std::size_t e = 0; e < l.size(); ++e) {
            EXPECT_EQ(left[e], IntLanes::Shl(l[e], n)) << "count " << n;
            EXPECT_EQ(right[e], IntLanes::Shr(l[e], n)) << "count " << n;
        }
        EXPECT_EQ(LanesOf(assigned), left);
        EXPECT_EQ(LanesOf(assignedRight), right);
    }
}

TYPED_TEST(IntOperators, CompoundAssignmentMatchesTheOperator) {
    using T = TypeParam;
    const T lhs = Make<T>(kLeft);
    const T rhs = Make<T>(kRight);
    // v is set back to lhs before each operator, since compound assignment overwrites it. The
    // binary results used as expectations are checked against the rules in the tests above.
    T v = lhs;
    v *= rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs * rhs));
    v = lhs;
    v += rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs + rhs));
    v = lhs;
    v -= 7;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs - 7));
    v = lhs;
    v /= rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs / rhs));
    v = lhs;
    v %= rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs % rhs));
    v = lhs;
    v &= rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs & rhs));
    v = lhs;
    v |= rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs | rhs));
    v = lhs;
    // XOR with -1 flips all 32 bits of a lane, so the scalar form has to agree with ~.
    v ^= -1;
    EXPECT_EQ(LanesOf(v), LanesOf(~lhs));
}

TYPED_TEST(IntOperators, NarrowIntegerScalarsActAsInt32) {
    using T = TypeParam;
    const T v = Make<T>(kLeft);
    const int16_t s16 = -3;
    const uint8_t u8 = 200;
    EXPECT_EQ(LanesOf(v * s16), LanesOf(v * -3));
    // 200 does not fit a signed byte, where it would read as -56, so this shows that the scalar is
    // widened by value.
    EXPECT_EQ(LanesOf(u8 - v), LanesOf(200 - v));
    EXPECT_EQ(LanesOf(v << static_cast<int8_t>(-1)), LanesOf(v << 31));
}

// The matrices' operators work element by element, `*` included: not the matrix product.
TEST(IntMatrixOperators, ProductIsElementWise) {
    const pm::Int2x2 m(pm::Int2(5, 6), pm::Int2(7, 8));
    // The identity's lanes are 1, 0, 0, 1 and m's are 5, 6, 7, 8, giving 5, 0, 0, 8. A matrix
    // product would have returned m unchanged.
    const pm::Int2x2 p = pm::Int2x2::identity * m;
    EXPECT_EQ(LanesOf(p), (std::array<int32_t, 4>{5, 0, 0, 8}));
    EXPECT_TRUE((pm::Int4x4::identity * pm::Int4x4::identity).Equals(pm::Int4x4::identity));
    const pm::Int3x4 any = Make<pm::Int3x4>(kLeft);
    EXPECT_TRUE((any * pm::Int3x4::zero).Equals(pm::Int3x4::zero));
}

TEST(IntMatrixOperators, DivisionByZeroInEveryForm) {
    // A zero divisor gives quotient 0 and leaves the dividend as the remainder, so 7 / 0 is 0 and
    // 7 % 0 is 7.
    const pm::Int4x4 sevens(7);
    EXPECT_TRUE((sevens / 0).Equals(pm::Int4x4::zero));
    EXPECT_TRUE((sevens % 0).Equals(sevens));
    EXPECT_TRUE((5 / pm::Int4x4::zero).Equals(pm::Int4x4::zero));
    EXPECT_TRUE((5 % pm::Int4x4::zero).Equals(pm::Int4x4(5)));
    const pm::Int3x3 any = Make<pm::Int3x3>(kLeft);
    EXPECT_TRUE((any / pm::Int3x3::zero).Equals(pm::Int3x3::zero));
    EXPECT_TRUE((any % pm::Int3x3::zero).Equals(any));
}

TEST(IntMatrixOperators, ComparisonWithAScalar) {
    const pm::Int3x2 m(pm::Int3(1, 2, 3), pm::Int3(4, 5, 6));
    const pm::Bool3x2 gt = m > 3;
    EXPECT_TRUE(gt.Equals(pm::Bool3x2(pm::Bool3(false, false, false), pm::Bool3(true, true, true))));
    // The comparison must be signed: read as unsigned, -1 would be the largest value and the mask
    // would be all false.
    EXPECT_TRUE((pm::Int4x4(-1) < 0).Equals(pm::Bool4x4(true)));
}

}  // namespace
