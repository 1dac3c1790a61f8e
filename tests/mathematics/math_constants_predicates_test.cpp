// Math's named constants, reinterpretations, Bitmask and predicates on the documented bit patterns.
#include "math_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace MathTest;
namespace Math = PM::Math;

// Checks values whose exact bits matter: the constants, the casts between real and integer types,
// and the predicates that sort bit patterns into classes. Reals are compared through RawValue,
// since NaN payloads and the sign of zero would be lost in a numeric comparison. Bitmask gets its
// own test and then serves to check a whole IsPow2 vector at once.
TEST(MathConstants, AreTheirFixedBitPatterns) {
    const struct {
        const char* name;
        SoftFloat value;
        uint32_t raw;
    } cases[] = {
        {"FloatMinNormal", Math::FloatMinNormal, 0x00800000u},
        {"E", Math::E, 0x402DF854u},
        {"Log2E", Math::Log2E, 0x3FB8AA3Bu},
        {"Log10E", Math::Log10E, 0x3EDE5BD9u},
        {"Ln2", Math::Ln2, 0x3F317218u},
        {"Ln10", Math::Ln10, 0x40135D8Eu},
        {"PI", Math::PI, 0x40490FDBu},
        {"PIHalf", Math::PIHalf, 0x3FC90FDBu},
        {"PIOver4", Math::PIOver4, 0x3F490FDBu},
        {"TwoPI", Math::TwoPI, 0x40C90FDBu},
        {"Sqrt2", Math::Sqrt2, 0x3FB504F3u},
        {"Epsilon", Math::Epsilon, 0x34000000u},
        {"Infinity", Math::Infinity, 0x7F800000u},
        {"NaN", Math::NaN, 0xFFC00000u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.RawValue(), c.raw) << c.name;
    // Math::Epsilon is 2^-23, the gap between 1 and the next float, and must not be swapped for
    // SoftFloat's constant of the same name.
    EXPECT_NE(Math::Epsilon.RawValue(), SoftFloat::Epsilon().RawValue());
    // These two are compared as plain unsigned integers, without RawValue. The first is
    // 0x3C8EFA35, which as a float is about 0.01745.
    EXPECT_EQ(Math::Deg2Rad, 1016003125u);
    EXPECT_EQ(Math::Rad2Deg, 1113927393u);
}

TEST(MathReinterpret, CopiesBitsAndNeverConverts) {
    // The integer 1 becomes the smallest subnormal, not 1.0; a numeric conversion would give
    // 0x3F800000.
    EXPECT_EQ(Math::AsFloat(1).RawValue(), 1u);
    EXPECT_EQ(Math::AsFloat(0xBF800000u).RawValue(), 0xBF800000u);
    // 1065353216 is 0x3F800000, the pattern of 1.0.
    EXPECT_EQ(Math::AsInt(SoftFloat::One()), 1065353216);
    EXPECT_EQ(Math::AsUInt(-1), 0xFFFFFFFFu);
    EXPECT_EQ(Math::AsInt(0x80000000u), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Math::AsLong(~uint64_t{0}), -1);
    EXPECT_EQ(Math::AsULong(std::numeric_limits<int64_t>::min()), uint64_t{1} << 63);

    const PM::Int2 lanes = Math::AsInt(PM::Float2(SoftFloat::One(), R(0x80000000u)));
    EXPECT_EQ(lanes.x, 0x3F800000);
    EXPECT_EQ(lanes.y, std::numeric_limits<int32_t>::min());
    const PM::UInt3 unsigned_lanes = Math::AsUInt(PM::Int3(-1, 0, 7));
    EXPECT_EQ(unsigned_lanes.x, 0xFFFFFFFFu);
    EXPECT_EQ(unsigned_lanes.z, 7u);

    // Round trips keep NaN payloads and signs and the negative zero.
    Bits bits(101);
    // Each random pattern goes out through both the signed and the unsigned integer type, and has
    // to return bit for bit.
    for (int i = 0; i < 2000; ++i) {
        const SoftFloat x = bits.Real();
        ASSERT_EQ(Math::AsFloat(Math::AsInt(x)).RawValue(), x.RawValue());
        ASSERT_EQ(Math::AsFloat(Math::AsUInt(x)).RawValue(), x.RawValue());
    }
    // The four lanes are a NaN with a payload, -0, a NaN with every bit set and the smallest
    // subnormal, patterns that arithmetic or a conversion could alter.
    const PM::Float4 v(R(0x7FC01234u), R(0x80000000u), R(0xFFFFFFFFu), R(0x00000001u));
    const PM::Float4 back = Math::AsFloat(Math::AsUInt(v));
    EXPECT_EQ(back.x.RawValue(), 0x7FC01234u);
    EXPECT_EQ(back.y.RawValue(), 0x80000000u);
    EXPECT_EQ(back.z.RawValue(), 0xFFFFFFFFu);
    EXPECT_EQ(back.w.RawValue(), 0x00000001u);
}

TEST(MathReinterpret, BitmaskPacksTheLanes) {
    // Lane x is bit 0 and lane w is bit 3, so true in x and z gives 1 + 4 = 5.
    EXPECT_EQ(Math::Bitmask(PM::Bool4(true, false, true, false)), 5);
    EXPECT_EQ(Math::Bitmask(PM::Bool4(true)), 15);
    EXPECT_EQ(Math::Bitmask(PM::Bool4(false)), 0);
    EXPECT_EQ(Math::Bitmask(PM::Bool4(false, false, false, true)), 8);
}

TEST(MathPredicates, RealClassesByExponentAndFraction) {
    // IsInf holds as soon as the exponent bits are all ones, whatever the fraction, so it is the
    // exact opposite of IsFinite here. IsNaN also needs a nonzero fraction; a caller that wants
    // infinities alone has to combine IsInf with !IsNaN.
    const struct {
        uint32_t raw;
        bool finite, inf, nan;
    } cases[] = {
        {0x00000000u, true, false, false}, {0x80000000u, true, false, false},  // both zeros
        {0x00000001u, true, false, false}, {0x7F7FFFFFu, true, false, false},  // subnormal, largest finite
        {0x7F800000u, false, true, false}, {0xFF800000u, false, true, false},  // infinities
        {0xFFC00000u, false, true, true},  {0x7F800001u, false, true, true},   // NaNs: IsInf holds too
        {0xFF800001u, false, true, true},  {0x7FFFFFFFu, false, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Math::IsFinite(R(c.raw)), c.finite) << std::hex << c.raw;
        EXPECT_EQ(Math::IsInf(R(c.raw)), c.inf) << std::hex << c.raw;
        EXPECT_EQ(Math::IsNaN(R(c.raw)), c.nan) << std::hex << c.raw;
    }
    EXPECT_FALSE(Math::IsNaN(Math::Infinity));
    // The first lane is a NaN with only the lowest fraction bit set, one step away from the
    // infinity in the second lane.
    const PM::Bool3 mask = Math::IsNaN(PM::Float3(R(0x7F800001u), Math::Infinity, SoftFloat::One()));
    EXPECT_TRUE(mask.x);
    EXPECT_FALSE(mask.y);
    EXPECT_FALSE(mask.z);
}

TEST(MathPredicates, IsPow2OfSignedAndUnsigned) {
    // The signed minimum has a single bit set yet is negative, so it is not a power of two, while
    // the same pattern 0x80000000 in the unsigned table is. Zero fails in both, although the usual
    // x & (x - 1) test alone would accept it.
    const struct {
        int32_t value;
        bool pow2;
    } signed_cases[] = {
        {0, false}, {-4, false},        {std::numeric_limits<int32_t>::min(), false}, {1, true}, {2, true},
        {6, false}, {0x40000000, true}, {std::numeric_limits<int32_t>::max(), false}};
    for (const auto& c : signed_cases)
        EXPECT_EQ(Math::IsPow2(c.value), c.pow2) << c.value;
    const struct {
        uint32_t value;
        bool pow2;
    } unsigned_cases[] = {{0u, false}, {1u, true}, {6u, false}, {0x80000000u, true}, {0xFFFFFFFFu, false}};
    for (const auto& c : unsigned_cases)
        EXPECT_EQ(Math::IsPow2(c.value), c.pow2) << c.value;
    const PM::Bool4 lanes = Math::IsPow2(PM::Int4(0, 1, -4, 8));
    // Only 1 and 8 are powers of two. They sit in lanes y and w, which are bits 1 and 3.
    EXPECT_EQ(Math::Bitmask(lanes), 0b1010);
}

}  // namespace
