// The unsigned lane rules (UIntLanes.h), pinned by a table of the cases that set them apart from the signed
// ones and swept against 64-bit hardware arithmetic; then every operator of every unsigned vector and matrix,
// in all its forms, applies them lane by lane with the operands in the written order.
#include "int_test_support.h"

#include <Pellum/Mathematics/UIntLanes.h>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace {

using namespace mt;
namespace UIntLanes = pm::UIntLanes;

// 2^31 has just the sign bit of an int32 set and is its own negation modulo 2^32. kAll is 2^32 -
// 1, the bits of -1.
constexpr uint32_t kTop = 0x80000000u;
constexpr uint32_t kAll = 0xFFFFFFFFu;

// --- the lane rules ---------------------------------------------------------------------------------------

using Rule = uint32_t (*)(uint32_t, uint32_t);

// One row of the table. Rules with a single operand ignore b, so their rows put 0 there.
struct LaneCase {
    const char* rule;
    Rule apply;
    uint32_t a;
    uint32_t b;
    uint32_t expected;
};

// The table holds plain function pointers with two operands, so the one-operand rules need an
// adapter that drops the second.
constexpr uint32_t Neg(uint32_t a, uint32_t) {
    return UIntLanes::Neg(a);
}
constexpr uint32_t Inc(uint32_t a, uint32_t) {
    return UIntLanes::Inc(a);
}
constexpr uint32_t Dec(uint32_t a, uint32_t) {
    return UIntLanes::Dec(a);
}
// The table stores the count as a uint32_t and the cast turns it back into the signed count the
// rule takes, so 0xFFFFFFFF arrives as -1.
constexpr uint32_t Shl(uint32_t a, uint32_t n) {
    return UIntLanes::Shl(a, static_cast<int32_t>(n));
}
constexpr uint32_t Shr(uint32_t a, uint32_t n) {
    return UIntLanes::Shr(a, static_cast<int32_t>(n));
}
// The answer comes back as a uint32_t, so the expected column of a comparison row holds 0 or 1.
constexpr uint32_t Lt(uint32_t a, uint32_t b) {
    return UIntLanes::Lt(a, b);
}
constexpr uint32_t Ge(uint32_t a, uint32_t b) {
    return UIntLanes::Ge(a, b);
}

// Expected values are worked out by hand. For example, 65536 * 65536 is 2^32, whose low 32 bits
// are 0, and (2^32 - 1)^2 is 2^64 - 2^33 + 1, whose low 32 bits are 1. Dividing 2^31 by 0xFFFFFFFF
// gives 0, where the same bits read as signed would be the overflowing -2^31 / -1.
const LaneCase kCases[] = {
    // wrapping arithmetic
    {"Add", UIntLanes::Add, kAll, 1u, 0u},
    {"Sub", UIntLanes::Sub, 0u, 1u, kAll},
    {"Sub", UIntLanes::Sub, 3u, 5u, 0xFFFFFFFEu},
    {"Mul", UIntLanes::Mul, 65536u, 65536u, 0u},
    {"Mul", UIntLanes::Mul, kAll, kAll, 1u},
    {"Neg", Neg, 1u, 0, kAll},
    {"Neg", Neg, 0u, 0, 0u},
    {"Neg", Neg, kTop, 0, kTop},
    {"Inc", Inc, kAll, 0, 0u},
    {"Dec", Dec, 0u, 0, kAll},
    // unsigned division: no overflowing quotient, a zero divisor gives 0 and leaves the dividend
    {"Div", UIntLanes::Div, 5u, 2u, 2u},
    {"Div", UIntLanes::Div, 7u, 0u, 0u},
    {"Div", UIntLanes::Div, kAll, 2u, 2147483647u},
    {"Div", UIntLanes::Div, kTop, kAll, 0u},
    {"Div", UIntLanes::Div, kAll, kAll, 1u},
    {"Div", UIntLanes::Div, 0u, 0u, 0u},
    {"Rem", UIntLanes::Rem, 5u, 2u, 1u},
    {"Rem", UIntLanes::Rem, 7u, 0u, 7u},
    {"Rem", UIntLanes::Rem, kAll, 10u, 5u},
    {"Rem", UIntLanes::Rem, kTop, kAll, kTop},
    {"Rem", UIntLanes::Rem, 7u, 3u, 1u},
    // logical shifts, count modulo 32 (the count is an int32: 0xFFFFFFFF is -1)
    {"Shr", Shr, kTop, 31u, 1u},
    {"Shr", Shr, kAll, 28u, 15u},
    {"Shr", Shr, kAll, 32u, kAll},
    {"Shr", Shr, kTop, kAll, 1u},
    {"Shl", Shl, 1u, 31u, kTop},
    {"Shl", Shl, 1u, 33u, 2u},
    {"Shl", Shl, 5u, 32u, 5u},
    // unsigned order: 0xFFFFFFFF is the largest lane, 2^31 lies above 2^31 - 1
    {"Lt", Lt, kAll, 1u, 0u},
    {"Lt", Lt, 1u, kAll, 1u},
    {"Lt", Lt, kTop, 0x7FFFFFFFu, 0u},
    {"Ge", Ge, kTop, 0x7FFFFFFFu, 1u},
};

// EXPECT rather than ASSERT lets the rows after a mismatch still run, and the message names the
// rule and its operands.
TEST(UIntLanes, TheCasesThatPinTheRules) {
    for (const LaneCase& c : kCases) {
        EXPECT_EQ(c.apply(c.a, c.b), c.expected) << c.rule << "(" << c.a << ", " << c.b << ")";
    }
}

// The seed is fixed, so a failing pair comes up again on the next run. ASSERT ends the sweep at
// the first mismatch instead of flooding the log.
TEST(UIntLanes, SweepAgainstSixtyFourBitArithmetic) {
    std::mt19937 random(20240613u);
    std::uniform_int_distribution<uint32_t> any;
    for (int i = 0; i < 200000; ++i) {
        // Uniform 32-bit values are almost all huge, so some are shifted down to get small
        // operands too: at i = 28 the shift is 28 and a lies in 0 to 15.
        const uint32_t a = i % 7 == 0 ? any(random) >> (i % 32) : any(random);
        // A random zero would turn up about once in 2^32 draws, so zero divisors are forced. At i
        // = 11 b is 0, while at i = 55 the test for 5 comes first and b is a shifted value.
        const uint32_t b = i % 5 == 0 ? any(random) >> (i % 32) : i % 11 == 0 ? 0u : any(random);
        const uint64_t a64 = a;
        const uint64_t b64 = b;
        ASSERT_EQ(UIntLanes::Add(a, b), static_cast<uint32_t>((a64 + b64) & 0xFFFFFFFFu));
        // Adding 2^32 - b keeps the 64-bit sum from going below zero. For 3 - 5 it is 3 +
        // 4294967291 = 4294967294, or 0xFFFFFFFE; for b = 0 the extra 2^32 is masked away.
        ASSERT_EQ(UIntLanes::Sub(a, b), static_cast<uint32_t>((a64 + (0x100000000u - b64)) & 0xFFFFFFFFu));
        ASSERT_EQ(UIntLanes::Mul(a, b), static_cast<uint32_t>((a64 * b64) & 0xFFFFFFFFu));
        // The zero test must come before the 64-bit division, which is undefined for a zero
        // divisor. The same holds for the remainder below.
        ASSERT_EQ(UIntLanes::Div(a, b), b == 0 ? 0u : static_cast<uint32_t>(a64 / b64));
        ASSERT_EQ(UIntLanes::Rem(a, b), b == 0 ? a : static_cast<uint32_t>(a64 % b64));
        ASSERT_EQ(UIntLanes::Lt(a, b), a64 < b64);
        ASSERT_EQ(UIntLanes::Ge(a, b), a64 >= b64);
        const int32_t n = static_cast<int32_t>(b);
        // Taking b modulo 32 on the unsigned value gives the low five bits of n, also when n is
        // negative: b = 0xFFFFFFFF is n = -1 and shifts by 31. A 32-bit value shifted by at most
        // 31 still fits in 64 bits, so the mask alone does the wrapping.
        ASSERT_EQ(UIntLanes::Shl(a, n), static_cast<uint32_t>((a64 << (b % 32)) & 0xFFFFFFFFu));
        ASSERT_EQ(UIntLanes::Shr(a, n), static_cast<uint32_t>(a64 >> (b % 32)));
    }
}

// --- the operators of every unsigned type ------------------------------------------------------------------

// Left and right operands: lane e of the left meets lane e of the right, among them zero divisors, the
// largest lane and 2^31.
constexpr std::array<uint32_t, 16> kLeft = {kAll, 7u,  5u,          kTop, 65536u, 0u,   1u, 12345678u,
                                            kTop, 33u, 4000000000u, 2u,   100u,   kAll, 9u, 0x7FFFFFFFu};
// Read together with kLeft by index: 1, 7 and 14 have zero divisors, 3 is 2^31 against 0xFFFFFFFF,
// and 4 and 9 are equal pairs for == and !=. Reordering one array alone breaks these pairs.
constexpr std::array<uint32_t, 16> kRight = {2u,          0u,  3u, kAll, 65536u, 7u,  kTop, 0u,
                                             0x7FFFFFFFu, 33u, 3u, kAll, 7u,     10u, 0u,   kTop};
// Zero on the right makes the divisor zero in the whole value at once. The values 2^31, 0xFFFFFFFF
// and 33 also occur in the operand arrays, so equality with a scalar can hold.
constexpr uint32_t kScalars[] = {0u, 1u, 3u, kTop, kAll, 33u};

// Fills the lanes from source starting at offset and wrapping after 16 entries. With offset 5,
// lane 0 takes entry 5 and lane 11 of a 4x4 matrix takes entry 0.
template <class T>
T Make(const std::array<uint32_t, 16>& source, std::size_t offset = 0) {
    LaneArray<T> lanes{};
    for (std::size_t e = 0; e < lanes.size(); ++e)
        lanes[e] = source[(e + offset) % source.size()];
    return FromLanes<T>(lanes);
}

// The fixture is empty; it exists so that the tests below are instantiated once per type in
// UIntTypes.
template <class T>
class UIntOperators : public ::testing::Test {};
TYPED_TEST_SUITE(UIntOperators, UIntTypes, TypeNames);

// Checks the three forms of one binary operator against the rule, lane by lane.
template <class T, class Op, class LaneRule>
void CheckBinary(const char* what, Op op, LaneRule rule) {
    // The failure messages give just the lane and scalar, so the trace adds which operator was
    // being checked.
    SCOPED_TRACE(what);
    // A two-lane type would see just the first two entries at offset 0; offset 5 adds 0 against 7
    // and 1 against 2^31. Both sides use the same offset, which keeps the pairs together.
    for (std::size_t offset : {std::size_t{0}, std::size_t{5}}) {
        const T lhs = Make<T>(kLeft, offset);
        const T rhs = Make<T>(kRight, offset);
        const auto l = LanesOf(lhs);
        const auto r = LanesOf(rhs);
        // The result type is left open because arithmetic gives T back and comparisons give a
        // mask.
        const auto both = LanesOf(op(lhs, rhs));
        for (std::size_t e = 0; e < l.size(); ++e)
            EXPECT_EQ(both[e], rule(l[e], r[e])) << "lane " << e;
        // The scalar goes on both sides to catch swapped operands. With s = 3 and right lane 2, s
        // - rhs must be 1; the swapped form would give 0xFFFFFFFF.
        for (uint32_t s : kScalars) {
            const auto right = LanesOf(op(lhs, s));
            const auto left = LanesOf(op(s, rhs));
            for (std::size_t e = 0; e < l.size(); ++e) {
                EXPECT_EQ(right[e], rule(l[e], s)) << "lane " << e << " with scalar " << s << " on the right";
                EXPECT_EQ(left[e], rule(s, r[e])) << "lane " << e << " with scalar " << s << " on the left";
            }
        }
    }
}

TYPED_TEST(UIntOperators, ArithmeticAndBitOperators) {
    using T = TypeParam;
    // The generic lambda is instantiated for value with value, value with scalar and scalar with
    // value, so one call covers the three overloads.
    CheckBinary<T>(
        "*", [](auto a, auto b) { return a * b; }, UIntLanes::Mul);
    CheckBinary<T>(
        "+", [](auto a, auto b) { return a + b; }, UIntLanes::Add);
    CheckBinary<T>(
        "-", [](auto a, auto b) { return a - b; }, UIntLanes::Sub);
    CheckBinary<T>(
        "/", [](auto a, auto b) { return a / b; }, UIntLanes::Div);
    CheckBinary<T>(
        "%", [](auto a, auto b) { return a % b; }, UIntLanes::Rem);
    CheckBinary<T>(
        "&", [](auto a, auto b) { return a & b; }, UIntLanes::And);
    CheckBinary<T>(
        "|", [](auto a, auto b) { return a | b; }, UIntLanes::Or);
    CheckBinary<T>(
        "^", [](auto a, auto b) { return a ^ b; }, UIntLanes::Xor);
}

TYPED_TEST(UIntOperators, ComparisonsAreUnsignedAndGiveTheMaskOfTheSameShape) {
    using T = TypeParam;
    using Mask = typename Shape<T>::mask;
    // Checked at compile time, one assertion per operand form, since the lane checks below would
    // accept another type with the same lane values.
    static_assert(std::is_same_v<decltype(T{} < T{}), Mask>);
    static_assert(std::is_same_v<decltype(T{} == 0u), Mask>);
    static_assert(std::is_same_v<decltype(0u != T{}), Mask>);
    // Lane 0 alone tells the two orders apart: at offset 0 it compares 0xFFFFFFFF with 2, which is
    // false here but would be true for -1 < 2.
    CheckBinary<T>(
        "<", [](auto a, auto b) { return a < b; }, UIntLanes::Lt);
    CheckBinary<T>(
        "<=", [](auto a, auto b) { return a <= b; }, UIntLanes::Le);
    CheckBinary<T>(
        ">", [](auto a, auto b) { return a > b; }, UIntLanes::Gt);
    CheckBinary<T>(
        ">=", [](auto a, auto b) { return a >= b; }, UIntLanes::Ge);
    CheckBinary<T>(
        "==", [](auto a, auto b) { return a == b; }, UIntLanes::Eq);
    CheckBinary<T>(
        "!=", [](auto a, auto b) { return a != b; }, UIntLanes::Ne);
}

TYPED_TEST(UIntOperators, UnaryOperatorsAndSteps) {
    using T = TypeParam;
    const T v = Make<T>(kLeft);
    const auto l = LanesOf(v);
    // Lane 0 is 0xFFFFFFFF, so it negates to 1 and inverts to 0, which separates the two
    // operators.
    const auto neg = LanesOf(-v);
    const auto pos = LanesOf(+v);
    const auto inv = LanesOf(~v);
    for (std::size_t e = 0; e < l.size(); ++e) {
        EXPECT_EQ(neg[e], UIntLanes::Neg(l[e]));
        EXPECT_EQ(pos[e], l[e]);
        EXPECT_EQ(inv[e], UIntLanes::Not(l[e]));
    }
    // The postfix form must return the old lanes while a itself moves on. Lane 0 wraps from
    // 0xFFFFFFFF to 0.
    T a = v;
    EXPECT_EQ(LanesOf(a++), l);
    T b = v;
    // Relies on a having been stepped by the line above: prefix and postfix must end at the same
    // value.
    EXPECT_EQ(LanesOf(++b), LanesOf(a));
    T c = v;
    EXPECT_EQ(LanesOf(c--), l);
    T d = v;
    EXPECT_EQ(LanesOf(--d), LanesOf(c));
    // The forms were compared with one another so far; this ties the stepped values to the lane
    // rule, and through them b and d as well.
    for (std::size_t e = 0; e < l.size(); ++e) {
        EXPECT_EQ(LanesOf(a)[e], UIntLanes::Inc(l[e]));
        EXPECT_EQ(LanesOf(c)[e], UIntLanes::Dec(l[e]));
    }
}

TYPED_TEST(UIntOperators, ShiftsTakeAnInt32Count) {
    using T = TypeParam;
    const T v = Make<T>(kLeft);
    const auto l = LanesOf(v);
    // The counts reduce to their low five bits: 32 and the smallest int32 act as 0, 33 as 1, 40 as
    // 8 and -1 as 31.
    for (int32_t n : {0, 1, 5, 28, 31, 32, 33, -1, 40, std::numeric_limits<int32_t>::min()}) {
        const auto left = LanesOf(v << n);
        const auto right = LanesOf(v >> n);
        // The assigning forms work on copies because v is the operand for the later counts too.
        T assigned = v;
        assigned <<= n;
        T assignedRight = v;
        assignedRight >>= n;
        for (std::size_t e = 0; e < l.size(); ++e) {
            EXPECT_EQ(left[e], UIntLanes::Shl(l[e], n)) << "count " << n;
            EXPECT_EQ(right[e], UIntLanes::Shr(l[e], n)) << "count " << n;
        }
        EXPECT_EQ(LanesOf(assigned), left);
        EXPECT_EQ(LanesOf(assignedRight), right);
    }
}

TYPED_TEST(UIntOperators, CompoundAssignmentMatchesTheOperator) {
    using T = TypeParam;
    const T lhs = Make<T>(kLeft);
    const T rhs = Make<T>(kRight);
    // The expected side uses the binary operators, which have their own test against the lane
    // rules. v is reset to lhs before each step so that results do not build up.
    T v = lhs;
    v *= rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs * rhs));
    v = lhs;
    v -= 7u;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs - 7u));
    v = lhs;
    v /= rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs / rhs));
    v = lhs;
    v %= rhs;
    EXPECT_EQ(LanesOf(v), LanesOf(lhs % rhs));
    v = lhs;
    // Flipping all 32 bits with a scalar equals the complement, so this checks the assignment
    // against a different operator.
    v ^= kAll;
    EXPECT_EQ(LanesOf(v), LanesOf(~lhs));
}

// --- the documented examples
// --------------------------------------------------------------------------------

TEST(UIntVectorExamples, DivisionRemainderAndWrapping) {
    EXPECT_EQ(LanesOf(pm::UInt2(5u, 7u) / pm::UInt2(2u, 0u)), (std::array<uint32_t, 2>{2u, 0u}));
    // With the quotient 0 from above, quotient * divisor + remainder still gives the dividend for
    // a zero divisor: 0 * 0 + 7 = 7.
    EXPECT_EQ(LanesOf(pm::UInt2(5u, 7u) % pm::UInt2(2u, 0u)), (std::array<uint32_t, 2>{1u, 7u}));
    EXPECT_EQ(LanesOf(7u / pm::UInt2(0u, 3u)), (std::array<uint32_t, 2>{0u, 2u}));
    EXPECT_EQ(LanesOf(7u % pm::UInt2(0u, 3u)), (std::array<uint32_t, 2>{7u, 1u}));
    // 1 - 5 is -4, which wraps to 2^32 - 4 = 0xFFFFFFFC.
    EXPECT_EQ(LanesOf(pm::UInt3(1u, 2u, 3u) - 5u),
              (std::array<uint32_t, 3>{0xFFFFFFFCu, 0xFFFFFFFDu, 0xFFFFFFFEu}));
    EXPECT_EQ(LanesOf(-pm::UInt2(1u, 0u)), (std::array<uint32_t, 2>{kAll, 0u}));
    // z is a copy, so stepping it leaves the static zero intact for the last comparison.
    pm::UInt4 z = pm::UInt4::zero;
    --z;
    EXPECT_TRUE(z.Equals(pm::UInt4(kAll)));
    ++z;
    EXPECT_TRUE(z.Equals(pm::UInt4::zero));
}

TEST(UIntVectorExamples, ShiftsAndComparisons) {
    EXPECT_TRUE((pm::UInt2(kTop) >> 31).Equals(pm::UInt2(1u)));
    EXPECT_TRUE((pm::UInt3(123u, kTop, kAll) >> 32).Equals(pm::UInt3(123u, kTop, kAll)));
    EXPECT_TRUE((pm::UInt3(123u, kTop, kAll) << 32).Equals(pm::UInt3(123u, kTop, kAll)));
    // A count of -1 acts as 31, so the 2 is shifted out completely, while 1 shifted left lands on
    // the top bit.
    EXPECT_TRUE((pm::UInt2(2u) >> -1).Equals(pm::UInt2(0u)));
    EXPECT_TRUE((pm::UInt2(1u) << -1).Equals(pm::UInt2(kTop)));
    // As signed lanes the first pair would be -1 < 1 and true; as unsigned ones 4294967295 is the
    // larger.
    const pm::Bool2 lt = pm::UInt2(kAll, 1u) < pm::UInt2(1u, 2u);
    EXPECT_FALSE(lt.X);
    EXPECT_TRUE(lt.Y);
    EXPECT_TRUE((pm::UInt4(0u, 1u, kTop, kAll) > 1u).Equals(pm::Bool4(false, false, true, true)));
}

TEST(UIntMatrixExamples, ElementWiseOperators) {
    // Multiplication goes element by element, and 0 and 1 are their own squares, so the identity
    // stays as it is.
    EXPECT_TRUE((pm::UInt2x2::identity * pm::UInt2x2::identity).Equals(pm::UInt2x2::identity));
    EXPECT_TRUE((pm::UInt4x4::identity * pm::UInt4x4::identity).Equals(pm::UInt4x4::identity));
    EXPECT_TRUE((Make<pm::UInt3x4>(kLeft) * pm::UInt3x4::zero).Equals(pm::UInt3x4::zero));
    const pm::UInt4x4 sevens(7u);
    // A zero divisor does not throw for matrices either: the quotient is 0 and the remainder keeps
    // the 7.
    EXPECT_TRUE((sevens / 0u).Equals(pm::UInt4x4::zero));
    EXPECT_TRUE((sevens % 0u).Equals(sevens));
    EXPECT_TRUE((5u / pm::UInt3x3::zero).Equals(pm::UInt3x3::zero));
    EXPECT_TRUE((5u % pm::UInt3x3::zero).Equals(pm::UInt3x3(5u)));
    EXPECT_TRUE((pm::UInt2x3(kAll) / 2u).Equals(pm::UInt2x3(2147483647u)));
    EXPECT_TRUE((pm::UInt2x3(kAll) % 10u).Equals(pm::UInt2x3(5u)));
    EXPECT_TRUE((pm::UInt4x2(kTop) >> 31).Equals(pm::UInt4x2(1u)));
    EXPECT_TRUE((pm::UInt4x2(kAll) >> 28).Equals(pm::UInt4x2(15u)));
    EXPECT_TRUE((pm::UInt4x2(1u) << 31).Equals(pm::UInt4x2(kTop)));
    // 33 modulo 32 is 1, so both sides are 18. In the next line -1 acts as 31 and both sides are
    // 0.
    EXPECT_TRUE((pm::UInt4x2(9u) << 33).Equals(pm::UInt4x2(9u) << 1));
    EXPECT_TRUE((pm::UInt4x2(9u) >> -1).Equals(pm::UInt4x2(9u) >> 31));
    EXPECT_TRUE((-pm::UInt3x2(1u)).Equals(pm::UInt3x2(kAll)));
    pm::UInt2x4 z = pm::UInt2x4::zero;
    --z;
    EXPECT_TRUE(z.Equals(pm::UInt2x4(kAll)));
    // 3 - 5 is -2, which wraps to 2^32 - 2.
    EXPECT_TRUE((3u - pm::UInt4x3(5u)).Equals(pm::UInt4x3(4294967294u)));
    EXPECT_TRUE((pm::UInt3x3(kAll) > 0u).Equals(pm::Bool3x3(true)));
    // 2147483648 is one above the scalar. A signed comparison would see -2^31 and answer true.
    EXPECT_TRUE((pm::UInt2x2(kTop) < 2147483647u).Equals(pm::Bool2x2(false)));
}

}  // namespace
