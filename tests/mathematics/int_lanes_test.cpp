// The rules of one signed integer lane (IntLanes.h): one table of the cases that pin them, and a sweep
// against 64-bit hardware arithmetic as an independent reference.
#include <Pellum/Mathematics/IntLanes.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

namespace IntLanes = Pellum::Mathematics::IntLanes;

// The one value whose negation does not fit in 32 bits, so Neg, Mul by -1 and Div by -1 are all
// expected to give it back unchanged.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

using Rule = int32_t (*)(int32_t, int32_t);

// One row of the rule table: apply(a, b) must equal expected, and rule is only the label printed
// on failure. One-operand rules ignore b, and their rows put 0 there.
struct LaneCase {
    const char* rule;
    Rule apply;
    int32_t a;
    int32_t b;
    int32_t expected;
};

// Neg, Inc, Dec and Not take one operand, so these wrappers add an ignored second parameter to fit
// the Rule pointer that the table stores.
constexpr int32_t Neg(int32_t a, int32_t) {
    return IntLanes::Neg(a);
}
constexpr int32_t Inc(int32_t a, int32_t) {
    return IntLanes::Inc(a);
}
constexpr int32_t Dec(int32_t a, int32_t) {
    return IntLanes::Dec(a);
}
constexpr int32_t Not(int32_t a, int32_t) {
    return IntLanes::Not(a);
}

// Rows sit on the edges where rules differ. A shift count keeps its low five bits, so -1 acts as
// 31 and 1 shifted left by -1 gives kMin. Shr rounds down while Div truncates: -7 shifted right by
// 1 is -4, but -7 / 2 is -3.
const LaneCase kCases[] = {
    // wrapping arithmetic
    {"Add", IntLanes::Add, kMax, 1, kMin},
    {"Add", IntLanes::Add, kMin, -1, kMax},
    {"Add", IntLanes::Add, -5, 3, -2},
    {"Sub", IntLanes::Sub, kMin, 1, kMax},
    {"Sub", IntLanes::Sub, 0, kMin, kMin},
    {"Mul", IntLanes::Mul, 65536, 65536, 0},
    {"Mul", IntLanes::Mul, kMin, -1, kMin},
    {"Mul", IntLanes::Mul, kMax, kMax, 1},
    {"Mul", IntLanes::Mul, -3, 7, -21},
    {"Neg", Neg, kMin, 0, kMin},
    {"Neg", Neg, 5, 0, -5},
    {"Inc", Inc, kMax, 0, kMin},
    {"Dec", Dec, kMin, 0, kMax},
    // division truncates toward zero; zero divisor; INT_MIN / -1
    {"Div", IntLanes::Div, 7, 2, 3},
    {"Div", IntLanes::Div, -7, 2, -3},
    {"Div", IntLanes::Div, 7, -2, -3},
    {"Div", IntLanes::Div, -7, -2, 3},
    {"Div", IntLanes::Div, 7, 0, 0},
    {"Div", IntLanes::Div, -7, 0, 0},
    {"Div", IntLanes::Div, 0, 0, 0},
    {"Div", IntLanes::Div, kMin, -1, kMin},
    {"Div", IntLanes::Div, kMin, 1, kMin},
    {"Div", IntLanes::Div, kMin, 2, -1073741824},
    {"Div", IntLanes::Div, kMax, -1, -kMax},
    // remainder: sign of the dividend; zero divisor leaves the dividend; INT_MIN % -1 is 0
    {"Rem", IntLanes::Rem, 7, 2, 1},
    {"Rem", IntLanes::Rem, -7, 2, -1},
    {"Rem", IntLanes::Rem, 7, -2, 1},
    {"Rem", IntLanes::Rem, -7, -2, -1},
    {"Rem", IntLanes::Rem, 7, 0, 7},
    {"Rem", IntLanes::Rem, -7, 0, -7},
    {"Rem", IntLanes::Rem, kMin, 0, kMin},
    {"Rem", IntLanes::Rem, kMin, -1, 0},
    {"Rem", IntLanes::Rem, 7, 3, 1},
    // bits
    {"And", IntLanes::And, 0x0F0F, 0x00FF, 0x000F},
    {"Or", IntLanes::Or, kMin, 1, kMin + 1},
    {"Xor", IntLanes::Xor, -1, 0x0F, -16},
    {"Not", Not, 0, 0, -1},
    {"Not", Not, kMin, 0, kMax},
    // shifts: count modulo 32; >> arithmetic
    {"Shl", IntLanes::Shl, 1, 31, kMin},
    {"Shl", IntLanes::Shl, 1, 32, 1},
    {"Shl", IntLanes::Shl, 1, 33, 2},
    {"Shl", IntLanes::Shl, 1, -1, kMin},
    {"Shl", IntLanes::Shl, 1 << 30, 1, kMin},
    {"Shl", IntLanes::Shl, -8, 1, -16},
    {"Shl", IntLanes::Shl, 3, kMin, 3},
    {"Shr", IntLanes::Shr, -8, 1, -4},
    {"Shr", IntLanes::Shr, -1, 40, -1},
    {"Shr", IntLanes::Shr, 1 << 30, 31, 0},
    {"Shr", IntLanes::Shr, kMin, 31, -1},
    {"Shr", IntLanes::Shr, kMin, 32, kMin},
    {"Shr", IntLanes::Shr, kMin, -1, -1},
    {"Shr", IntLanes::Shr, -7, 1, -4},
    {"Shr", IntLanes::Shr, 7, 33, 3},
};

TEST(IntLanes, RuleTable) {
    for (const LaneCase& c : kCases) {
        // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
        EXPECT_EQ(c.apply(c.a, c.b), c.expected) << c.rule << "(" << c.a << ", " << c.b << ")";
    }
}

// Operands followed by the expected result of each comparison; the initializers below are
// positional, so the order of the flags matters.
struct CompareCase {
    int32_t a;
    int32_t b;
    bool lt, le, gt, ge, eq, ne;
};

TEST(IntLanes, ComparisonsAreSigned) {
    // The rows with mixed signs tell signed from unsigned order: as unsigned bits, -1 and kMin
    // would compare above 1 and kMax.
    const CompareCase cases[] = {
        {-1, 1, true, true, false, false, false, true},
        {kMin, kMax, true, true, false, false, false, true},
        {kMax, kMin, false, false, true, true, false, true},
        {0, 0, false, true, false, true, true, false},
        {-1, -1, false, true, false, true, true, false},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(IntLanes::Lt(c.a, c.b), c.lt);
        EXPECT_EQ(IntLanes::Le(c.a, c.b), c.le);
        EXPECT_EQ(IntLanes::Gt(c.a, c.b), c.gt);
        EXPECT_EQ(IntLanes::Ge(c.a, c.b), c.ge);
        EXPECT_EQ(IntLanes::Eq(c.a, c.b), c.eq);
        EXPECT_EQ(IntLanes::Ne(c.a, c.b), c.ne);
    }
}

TEST(IntLanes, ConversionsKeepTheBits) {
    EXPECT_EQ(IntLanes::FromBits(0xFFFFFFFFu), -1);
    EXPECT_EQ(IntLanes::FromBits(0x80000000u), kMin);
    EXPECT_EQ(IntLanes::Bits(-1), 0xFFFFFFFFu);
    // True becomes 1, not a mask with all bits set.
    EXPECT_EQ(IntLanes::FromBool(true), 1);
    EXPECT_EQ(IntLanes::FromBool(false), 0);
}

TEST(IntLanes, HashIsBasePlusWeightedBits) {
    // 0x10 + 3 * 1 + 5 * bits(-1) = 0x10 + 3 + 5 * 0xFFFFFFFF = 0x0E modulo 2^32
    EXPECT_EQ(IntLanes::Hash(0x10u, {3u, 5u}, {1, -1}), 0x0Eu);
    // With all lanes zero the weights contribute nothing, so the base comes back unchanged.
    EXPECT_EQ(IntLanes::Hash(0xABCDu, {3u, 5u, 7u}, {0, 0, 0}), 0xABCDu);
}

// The same rules against 64-bit hardware arithmetic on random operands.
TEST(IntLanes, MatchWideArithmeticOnRandomOperands) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 rng(20240611u);
    std::uniform_int_distribution<int32_t> any(kMin, kMax);
    // Narrow enough to hit 0 and -1 often, yet wide enough to give negative shift counts and
    // counts above 31.
    std::uniform_int_distribution<int32_t> small(-40, 40);
    // Reduces a 64-bit result modulo 2^32 and reads it as signed: 2^31 becomes kMin. Going through
    // unsigned types makes the reduction explicit.
    auto wrap = [](int64_t v) {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
    };
    for (int i = 0; i < 20000; ++i) {
        const int32_t a = any(rng);
        // Every third round draws a small b, since the full range would almost never produce a
        // zero divisor or -1.
        const int32_t b = (i % 3 == 0) ? small(rng) : any(rng);
        // Widening must come before the arithmetic: 64 bits hold every sum, difference and product
        // of two lanes, the largest product being 2^62.
        const int64_t wa = a;
        const int64_t wb = b;
        ASSERT_EQ(IntLanes::Add(a, b), wrap(wa + wb));
        ASSERT_EQ(IntLanes::Sub(a, b), wrap(wa - wb));
        ASSERT_EQ(IntLanes::Mul(a, b), wrap(wa * wb));
        const int64_t q = b == 0 ? 0 : wa / wb;  // 64-bit: INT_MIN / -1 is 2^31, which wraps to INT_MIN
        ASSERT_EQ(IntLanes::Div(a, b), wrap(q));
        // Uses the unwrapped quotient. For kMin and -1, q is 2^31 and the remainder is -2^31 +
        // 2^31 = 0; for a zero divisor q is 0, which leaves the dividend.
        ASSERT_EQ(IntLanes::Rem(a, b), wrap(wa - q * wb));
        const int32_t count = b & 31;
        ASSERT_EQ(IntLanes::Shl(a, b), wrap(static_cast<int64_t>(static_cast<uint64_t>(wa) << count)));
        // arithmetic shift: floor division by 2^count
        const int64_t divisor = int64_t{1} << count;
        // Division truncates toward zero, so negative values are negated, rounded up and negated
        // back. For -7 and count 1: -((7 + 2 - 1) / 2) = -4. Negating kMin is fine here because wa
        // has 64 bits.
        const int64_t floored = wa >= 0 ? wa / divisor : -((-wa + divisor - 1) / divisor);
        ASSERT_EQ(IntLanes::Shr(a, b), wrap(floored));
    }
}

}  // namespace
