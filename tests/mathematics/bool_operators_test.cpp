// Every operator of every boolean vector and matrix, in all its forms, works lane by lane, and the documented
// examples of the boolean logic.
#include "int_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using namespace mt;

// Checks the operators of each boolean type against plain bool logic applied to one lane at a
// time. FromPattern turns the low bits of a number into a value, bit e for lane e. CheckBinary
// applies an operator to such values, and to a scalar on either side, and compares each lane with
// a rule on two bools. The typed tests repeat this for the types in BoolTypes, and the last test
// spells out a few results.
template <class T>
T FromPattern(uint32_t pattern) {
    LaneArray<T> lanes{};
    for (std::size_t e = 0; e < lanes.size(); ++e)
        lanes[e] = ((pattern >> e) & 1u) != 0;
    return FromLanes<T>(lanes);
}

template <class T>
class BoolOperators : public ::testing::Test {};
TYPED_TEST_SUITE(BoolOperators, BoolTypes, TypeNames);

// op is called with two values, with a scalar on the right and with one on the left, so it must be
// generic; rule gives the expected answer for one lane.
template <class T, class Op, class Rule>
void CheckBinary(const char* what, Op op, Rule rule) {
    SCOPED_TRACE(what);
    for (uint32_t pattern : {0xA5F3u, 0x0000u, 0xFFFFu, 0x3C96u}) {
        const T lhs = FromPattern<T>(pattern);
        // Derived so that the two sides differ: 0x0000 gives 0x1234, whose bit 2 is set, so false
        // meets true in lane 2 where the type has one.
        const T rhs = FromPattern<T>(pattern * 7u + 0x1234u);
        const auto l = LanesOf(lhs);
        const auto r = LanesOf(rhs);
        const auto both = LanesOf(op(lhs, rhs));
        for (std::size_t e = 0; e < l.size(); ++e)
            EXPECT_EQ(both[e], rule(l[e], r[e])) << "lane " << e;
        for (bool s : {false, true}) {
            const auto right = LanesOf(op(lhs, s));
            const auto left = LanesOf(op(s, rhs));
            for (std::size_t e = 0; e < l.size(); ++e) {
                EXPECT_EQ(right[e], rule(l[e], s)) << "lane " << e << " scalar " << s << " on the right";
                EXPECT_EQ(left[e], rule(s, r[e])) << "lane " << e << " scalar " << s << " on the left";
            }
        }
    }
}

TYPED_TEST(BoolOperators, LogicAndEqualityLaneByLane) {
    using T = TypeParam;
    // Comparison yields a value with lanes, not one bool. This is fixed at compile time, for a
    // scalar on the left as well.
    static_assert(std::is_same_v<decltype(T{} == T{}), T>);
    static_assert(std::is_same_v<decltype(true != T{}), T>);
    CheckBinary<T>(
        "&", [](auto a, auto b) { return a & b; }, [](bool a, bool b) { return a && b; });
    CheckBinary<T>(
        "|", [](auto a, auto b) { return a | b; }, [](bool a, bool b) { return a || b; });
    CheckBinary<T>(
        "^", [](auto a, auto b) { return a ^ b; }, [](bool a, bool b) { return a != b; });
    CheckBinary<T>(
        "==", [](auto a, auto b) { return a == b; }, [](bool a, bool b) { return a == b; });
    CheckBinary<T>(
        "!=", [](auto a, auto b) { return a != b; }, [](bool a, bool b) { return a != b; });
}

TYPED_TEST(BoolOperators, NegationAndCompoundAssignment) {
    using T = TypeParam;
    const T v = FromPattern<T>(0xA5F3u);
    const T w = FromPattern<T>(0x3C96u);
    const auto l = LanesOf(v);
    const auto n = LanesOf(!v);
    for (std::size_t e = 0; e < l.size(); ++e)
        EXPECT_EQ(n[e], !l[e]);
    T a = v;
    a &= w;
    EXPECT_EQ(LanesOf(a), LanesOf(v & w));
    a = v;
    a |= w;
    EXPECT_EQ(LanesOf(a), LanesOf(v | w));
    a = v;
    // Exclusive or with true flips each lane, so the result must match the negation checked above.
    a ^= true;
    EXPECT_EQ(LanesOf(a), LanesOf(!v));
}

TEST(BoolOperators, Examples) {
    // Equals folds the lanes into the single bool that EXPECT_TRUE needs.
    EXPECT_TRUE((pm::Bool4(true) == false).Equals(pm::Bool4(false)));
    EXPECT_TRUE((pm::Bool4(true, false, true, false) != pm::Bool4(true, true, true, true))
                    .Equals(pm::Bool4(false, true, false, true)));
    EXPECT_TRUE((!pm::Bool3(true, false, false)).Equals(pm::Bool3(false, true, true)));
    EXPECT_TRUE((pm::Bool3x3(false) ^ true).Equals(pm::Bool3x3(true)));
    EXPECT_TRUE((pm::Bool4x2(true) == pm::Bool4x2(false)).Equals(pm::Bool4x2(false)));
}

}  // namespace
