// How an integer lane takes its value from a real one: the signed rule (SoftFloat's own conversion, which
// wraps) and the unsigned rule (truncating and saturating), over a table of special values and a strided
// sweep of bit patterns against a reference computed independently with hardware doubles; then which rule
// each of the 24 integer types applies to one SoftFloat and to the real type of its shape, and the irregular
// UInt2x2 and UInt2x4.
#include "conv_reference.h"
#include "int_test_support.h"

#include <Pellum/Mathematics/LaneConversions.h>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

using namespace mt;
namespace LaneConversions = pm::LaneConversions;

// --- the rules on special values
// ----------------------------------------------------------------------------

struct SpecialValue {
    uint32_t bits;
    const char* what;
    int32_t signedLane;
    uint32_t unsignedLane;
};

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

const SpecialValue kSpecials[] = {
    {0x00000000u, "+0", 0, 0u},
    {0x80000000u, "-0", 0, 0u},
    {0x00000001u, "smallest subnormal", 0, 0u},
    {0x80000001u, "smallest negative subnormal", 0, 0u},
    {0x007FFFFFu, "largest subnormal", 0, 0u},
    {0x3F666666u, "0.9", 0, 0u},
    {0xBF666666u, "-0.9", 0, 0u},
    {0xBF000000u, "-0.5", 0, 0u},
    {0x3F800000u, "1", 1, 1u},
    {0xBF800000u, "-1", -1, 0xFFFFFFFFu},
    {0xBFC00000u, "-1.5", -1, 0xFFFFFFFFu},
    {0x4039999Au, "2.9", 2, 2u},
    {0xC039999Au, "-2.9", -2, 0xFFFFFFFEu},
    {0x40300000u, "2.75", 2, 2u},
    {0xC0300000u, "-2.75", -2, 0xFFFFFFFEu},
    {0x4B800001u, "2^24 + 2", 16777218, 16777218u},
    {0x4EFFFFFFu, "2^31 - 128", 2147483520, 2147483520u},
    {0x4F000000u, "2^31", kIntMin, 0x80000000u},
    {0xCF000000u, "-2^31", kIntMin, 0x80000000u},
    {0x4F32D05Eu, "3e9", -1294967296, 3000000000u},
    {0xCF32D05Eu, "-3e9", 1294967296, 0x80000000u},
    {0x4F7FFFFFu, "2^32 - 256", -256, 0xFFFFFF00u},
    {0x4F800000u, "2^32", 0, 0xFFFFFFFFu},
    {0xCF800000u, "-2^32", 0, 0x80000000u},
    {0x4F9502F9u, "5e9", 705032704, 0xFFFFFFFFu},
    {0x5B000000u, "2^55", 8388608, 0xFFFFFFFFu},
    {0x7F7FFFFFu, "largest finite", -256, 0xFFFFFFFFu},
    {0x7F800000u, "+inf", 0, 0xFFFFFFFFu},
    {0xFF800000u, "-inf", 0, 0x80000000u},
    {0x7FC00000u, "NaN", 0, 0u},
    {0xFFC00000u, "the canonical NaN", 0, 0u},
    {0x7F800001u, "NaN with the smallest payload", 0, 0u},
};

TEST(LaneRules, SpecialValues) {
    for (const SpecialValue& v : kSpecials) {
        SCOPED_TRACE(v.what);
        EXPECT_EQ(LaneConversions::SignedFromReal(Raw(v.bits)), v.signedLane);
        EXPECT_EQ(LaneConversions::UnsignedFromReal(Raw(v.bits)), v.unsignedLane);
        EXPECT_EQ(LaneConversions::UnsignedFromRealBySignedRule(Raw(v.bits)),
                  static_cast<uint32_t>(v.signedLane));
        // the references agree with the table, so the sweep below checks against the same rules
        EXPECT_EQ(ReferenceSigned(v.bits), v.signedLane);
        EXPECT_EQ(ReferenceUnsigned(v.bits), v.unsignedLane);
    }
}

TEST(LaneRules, TheRulesAgreeFromMinus2To31UpToBelow2To32AndForNaNs) {
    for (const SpecialValue& v : kSpecials) {
        const float f = std::bit_cast<float>(v.bits);
        const bool agree = std::isnan(f) || (f >= -2147483648.0f && f < 4294967296.0f);
        EXPECT_EQ(static_cast<uint32_t>(v.signedLane) == v.unsignedLane, agree) << v.what;
    }
}

// Every exponent and sign with the fraction edges, then a stride through all 2^32 patterns.
std::vector<uint32_t> SweepPatterns() {
    std::vector<uint32_t> patterns;
    for (uint32_t sign = 0; sign < 2; ++sign) {
        for (uint32_t exponent = 0; exponent < 256; ++exponent) {
            for (uint32_t fraction : {0x000000u, 0x000001u, 0x000002u, 0x3FFFFFu, 0x400000u, 0x400001u,
                                      0x7FFFFEu, 0x7FFFFFu, 0x2AAAAAu, 0x555555u}) {
                patterns.push_back((sign << 31) | (exponent << 23) | fraction);
            }
        }
    }
    uint32_t bits = 0x12345678u;
    for (uint32_t i = 0; i < (1u << 21); ++i) {
        patterns.push_back(bits);
        bits += 0x9E3779B1u;  // odd, so the stride visits every residue before repeating
    }
    return patterns;
}

TEST(LaneRules, StridedSweepAgainstTheReferences) {
    std::size_t failures = 0;
    for (uint32_t bits : SweepPatterns()) {
        const int32_t s = LaneConversions::SignedFromReal(Raw(bits));
        const uint32_t u = LaneConversions::UnsignedFromReal(Raw(bits));
        if (s != ReferenceSigned(bits) || u != ReferenceUnsigned(bits)) {
            ADD_FAILURE() << std::hex << "bits 0x" << bits << ": signed " << s << " (reference "
                          << ReferenceSigned(bits) << "), unsigned " << u << " (reference "
                          << ReferenceUnsigned(bits) << ")";
            if (++failures == 20)
                return;
        }
    }
}

// --- which rule every integer type applies
// --------------------------------------------------------------------

template <class T>
class LaneRulesOfTheTypes : public ::testing::Test {};
using IntegerTypes =
    ::testing::Types<pm::Int2, pm::Int3, pm::Int4, pm::Int2x2, pm::Int2x3, pm::Int2x4, pm::Int3x2, pm::Int3x3,
                     pm::Int3x4, pm::Int4x2, pm::Int4x3, pm::Int4x4, pm::UInt2, pm::UInt3, pm::UInt4,
                     pm::UInt2x2, pm::UInt2x3, pm::UInt2x4, pm::UInt3x2, pm::UInt3x3, pm::UInt3x4,
                     pm::UInt4x2, pm::UInt4x3, pm::UInt4x4>;
TYPED_TEST_SUITE(LaneRulesOfTheTypes, IntegerTypes, TypeNames);

// The lane rule of one SoftFloat into T: signed for the signed types and for UInt2x2 and UInt2x4 (their
// bits read as unsigned), unsigned for the other unsigned types.
template <class T>
constexpr bool kSignedFromOneReal = std::is_same_v<typename Shape<T>::lane, int32_t> ||
                                    std::is_same_v<T, pm::UInt2x2> || std::is_same_v<T, pm::UInt2x4>;

template <class T>
uint32_t ExpectedFromOneReal(const SpecialValue& v) {
    return kSignedFromOneReal<T> ? static_cast<uint32_t>(v.signedLane) : v.unsignedLane;
}

// From the real type of the same shape every unsigned type, UInt2x2 and UInt2x4 included, takes the unsigned
// rule.
template <class T>
uint32_t ExpectedFromRealShape(const SpecialValue& v) {
    return std::is_same_v<typename Shape<T>::lane, int32_t> ? static_cast<uint32_t>(v.signedLane)
                                                            : v.unsignedLane;
}

TYPED_TEST(LaneRulesOfTheTypes, FromOneSoftFloatAndFromTheRealTypeOfTheShape) {
    using T = TypeParam;
    using Real = typename Family<T>::Float;
    for (const SpecialValue& v : kSpecials) {
        SCOPED_TRACE(v.what);
        const T fromScalar(Raw(v.bits));
        const T fromReal(Real(Raw(v.bits)));
        for (uint32_t lane : RawLanes(fromScalar))
            EXPECT_EQ(lane, ExpectedFromOneReal<T>(v));
        for (uint32_t lane : RawLanes(fromReal))
            EXPECT_EQ(lane, ExpectedFromRealShape<T>(v));
        // the explicit conversions give what the constructors build
        EXPECT_EQ(RawLanes(static_cast<T>(Raw(v.bits))), RawLanes(fromScalar));
        EXPECT_EQ(RawLanes(static_cast<T>(Real(Raw(v.bits)))), RawLanes(fromReal));
    }
}

// Each element of the real value converts by itself into the element at the same place.
TYPED_TEST(LaneRulesOfTheTypes, ARealValueConvertsElementByElementInPlace) {
    using T = TypeParam;
    using Real = typename Family<T>::Float;
    LaneArray<Real> lanes{};
    for (std::size_t e = 0; e < lanes.size(); ++e)
        lanes[e] = Raw(kSpecials[(e * 7 + 3) % std::size(kSpecials)].bits);
    const auto converted = RawLanes(T(FromLanes<Real>(lanes)));
    for (std::size_t e = 0; e < lanes.size(); ++e) {
        EXPECT_EQ(converted[e], ExpectedFromRealShape<T>(kSpecials[(e * 7 + 3) % std::size(kSpecials)])) << e;
    }
}

// --- the documented examples
// --------------------------------------------------------------------------------

TEST(LaneRuleExamples, Float3x2ToInt3x2) {
    const pm::Float3x2 m(pm::Float3(Raw(0x3FC00000u), Raw(0xBFC00000u), Raw(0x40FCCCCDu)),
                         pm::Float3(Raw(0x7FC00000u), Raw(0x40000000u), Raw(0x80000000u)));
    const pm::Int3x2 i(m);
    EXPECT_EQ(LanesOf(i), (std::array<int32_t, 6>{1, -1, 7, 0, 2, 0}));
}

TEST(LaneRuleExamples, Float3x2ToUInt3x2InStorageOrder) {
    const pm::Float3x2 m(pm::Float3(Raw(0xBFC00000u), Raw(0x40300000u), Raw(0x7FC00000u)),
                         pm::Float3(Raw(0x7F800000u), Raw(0xFF800000u), Raw(0x3F000000u)));
    EXPECT_EQ(LanesOf(pm::UInt3x2(m)),
              (std::array<uint32_t, 6>{4294967295u, 2u, 0u, 4294967295u, 2147483648u, 0u}));
}

TEST(LaneRuleExamples, Float3ToUInt3LaneByLane) {
    const pm::Float3 v(Raw(0xBFC00000u), Raw(0x40300000u), Raw(0x7FC00000u));
    EXPECT_EQ(LanesOf(pm::UInt3(v)), (std::array<uint32_t, 3>{0xFFFFFFFFu, 2u, 0u}));
}

TEST(LaneRuleExamples, TheTwoRowUnsignedMatricesWithTwoAndFourColumnsFromOneSoftFloat) {
    const pm::SoftFloat inf = pm::SoftFloat::PositiveInfinity();
    const pm::SoftFloat fiveBillion = Raw(0x4F9502F9u);
    EXPECT_TRUE(pm::UInt2x2(inf).Equals(pm::UInt2x2::zero));
    EXPECT_TRUE(pm::UInt2x4(inf).Equals(pm::UInt2x4::zero));
    EXPECT_TRUE(pm::UInt2x3(inf).Equals(pm::UInt2x3(0xFFFFFFFFu)));
    EXPECT_TRUE(pm::UInt2x2(fiveBillion).Equals(pm::UInt2x2(705032704u)));
    EXPECT_TRUE(pm::UInt2x4(fiveBillion).Equals(pm::UInt2x4(705032704u)));
    EXPECT_TRUE(pm::UInt2x3(fiveBillion).Equals(pm::UInt2x3(0xFFFFFFFFu)));
    // ... while a real matrix of the same value takes the unsigned rule in every shape.
    EXPECT_TRUE(pm::UInt2x2(pm::Float2X2(inf)).Equals(pm::UInt2x2(0xFFFFFFFFu)));
    EXPECT_TRUE(pm::UInt2x4(pm::Float2x4(Raw(0x4F800000u))).Equals(pm::UInt2x4(0xFFFFFFFFu)));
    EXPECT_TRUE(pm::UInt2x2(Raw(0xCF32D05Eu)).Equals(pm::UInt2x2(1294967296u)));
    EXPECT_TRUE(pm::UInt3x3(Raw(0xCF32D05Eu)).Equals(pm::UInt3x3(2147483648u)));
}

}  // namespace
