// SoftFloat ordering, the two equalities, hash codes, predicates, Abs/Min/Max/Sign and the untyped box.
#include <Pellum/Mathematics/SoftFloat.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

namespace {

using Pellum::Mathematics::ArgumentException;
using Pellum::Mathematics::Object;
using Pellum::Mathematics::SoftFloat;

// Pins how SoftFloat compares, hashes and classifies values, using hand-picked bit patterns and
// random ones checked against the hardware float. Inputs are built from raw bits, so a test can
// name an exact NaN payload or the sign of a zero. Two notions of equality run side by side: the
// operators follow IEEE 754, where a NaN is unequal even to itself, while Equals and GetHashCode
// treat NaNs as one value and CompareTo returns 0 between two of them. Equals and GetHashCode must
// change together, because equal values have to hash alike.
constexpr SoftFloat R(uint32_t raw) {
    return SoftFloat::FromRaw(raw);
}

constexpr uint32_t kPosZero = 0x00000000u;
constexpr uint32_t kNegZero = 0x80000000u;
constexpr uint32_t kOne = 0x3F800000u;
constexpr uint32_t kThree = 0x40400000u;
constexpr uint32_t kOnePointFive = 0x3FC00000u;
constexpr uint32_t kPosInf = 0x7F800000u;
constexpr uint32_t kNegInf = 0xFF800000u;
constexpr uint32_t kRawNaN = 0xFFC00000u;
constexpr uint32_t kNaNPayload = 0x7FC00001u;

// The zeros differ in their sign bit, so a plain comparison of raw values would tell them apart.
// The operators, CompareTo and Equals must agree that they are the same number.
TEST(SoftFloatCompare, SignedZerosAreEqualAndUnordered) {
    EXPECT_TRUE(R(kNegZero) == R(kPosZero));
    EXPECT_FALSE(R(kNegZero) != R(kPosZero));
    EXPECT_FALSE(R(kNegZero) < R(kPosZero));
    EXPECT_TRUE(R(kNegZero) <= R(kPosZero));
    EXPECT_TRUE(R(kNegZero) >= R(kPosZero));
    EXPECT_EQ(R(kNegZero).CompareTo(R(kPosZero)), 0);
    EXPECT_TRUE(R(kNegZero).Equals(R(kPosZero)));
}

TEST(SoftFloatCompare, NaNsCompareFalseButOrderByTheirKey) {
    const SoftFloat nan = R(kRawNaN);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(R(kOne) < nan);
    EXPECT_FALSE(nan < R(kOne));
    EXPECT_FALSE(nan > R(kOne));
    EXPECT_FALSE(nan <= nan);
    EXPECT_FALSE(R(kOne) >= nan);
    // Read as sign and magnitude, 0xFFC00000 has the magnitude 0x7FC00000, larger than infinity's
    // 0x7F800000, and a set sign bit, which puts it beyond -Inf on the negative side.
    EXPECT_EQ(nan.CompareTo(R(kNegInf)), -1);  // RawNaN's key is below -Inf
    EXPECT_EQ(R(kNegInf).CompareTo(nan), 1);
    // These two NaNs have opposite signs and sit at opposite ends of the order, so the result 0
    // can't come from comparing keys alone.
    EXPECT_EQ(nan.CompareTo(R(kNaNPayload)), 0);         // any two NaNs
    EXPECT_EQ(R(kNaNPayload).CompareTo(R(kPosInf)), 1);  // a NaN without sign bit sits above +Inf
    EXPECT_EQ(R(kOne).CompareTo(R(kNaNPayload)), -1);
}

TEST(SoftFloatCompare, InfinitiesEqualOnlyThemselves) {
    EXPECT_TRUE(R(kPosInf) == R(kPosInf));
    EXPECT_FALSE(R(kPosInf) == R(kNegInf));
    // 0xFF7FFFFF here and 0x7F7FFFFF below are the finite values of largest magnitude, one raw
    // step away from the infinities.
    EXPECT_TRUE(R(kNegInf) < R(0xFF7FFFFFu));
    EXPECT_TRUE(R(kPosInf) > R(0x7F7FFFFFu));
    EXPECT_TRUE(R(kPosInf).Equals(R(kPosInf)));
    EXPECT_FALSE(R(kPosInf).Equals(R(kNegInf)));
    EXPECT_FALSE(R(kPosInf).Equals(R(kRawNaN)));
}

// For non-NaN values the ordering and == agree with the hardware's comparisons.
TEST(SoftFloatCompare, OrderingMatchesTheHardwareForNonNaNs) {
    std::mt19937 engine(61);
    const uint32_t specials[] = {kPosZero, kNegZero, kPosInf, kNegInf, 0x00000001u, 0x80000001u, 0x7F7FFFFFu};
    for (int i = 0; i < 1'000'000; ++i) {
        uint32_t a = static_cast<uint32_t>(engine());
        // On every third pass b is a with one bit flipped, which gives close neighbours and pairs
        // that differ just in sign. Two independent random words would seldom land that near each
        // other.
        uint32_t b = i % 3 == 0 ? a ^ (1u << (engine() % 32)) : static_cast<uint32_t>(engine());
        // A random word hits one given pattern about once in 2^32 draws, so zeros, infinities and
        // the extreme magnitudes are mixed in by hand. Where i is a multiple of 77 both sides are
        // special, which lets +0 meet -0. The modulus must match the length of specials.
        if (i % 7 == 0)
            a = specials[engine() % 7];
        if (i % 11 == 0)
            b = specials[engine() % 7];
        const float fa = std::bit_cast<float>(a);
        const float fb = std::bit_cast<float>(b);
        // NaNs have to be left out because the last two checks don't hold for them: Equals is true
        // for two NaNs where the hardware == is false, and CompareTo orders a NaN against numbers
        // where the hardware finds neither side smaller.
        if (std::isnan(fa) || std::isnan(fb))
            continue;
        const SoftFloat sa = R(a);
        const SoftFloat sb = R(b);
        ASSERT_EQ(sa < sb, fa < fb) << std::hex << a << " " << b;
        ASSERT_EQ(sa > sb, fa > fb);
        ASSERT_EQ(sa <= sb, fa <= fb);
        ASSERT_EQ(sa >= sb, fa >= fb);
        ASSERT_EQ(sa == sb, fa == fb);
        ASSERT_EQ(sa != sb, fa != fb);
        ASSERT_EQ(sa.Equals(sb), fa == fb);
        ASSERT_EQ(sa.CompareTo(sb), fa < fb ? -1 : fa > fb ? 1 : 0);
    }
}

TEST(SoftFloatEquality, EveryNaNEqualsEveryNaN) {
    const uint32_t nans[] = {kRawNaN, kNaNPayload, 0x7F800001u, 0xFFFFFFFFu, 0x7FFFFFFFu};
    for (const uint32_t a : nans) {
        // The inner loop also pairs each pattern with itself, so == must be false even for
        // identical bits. The list mixes both signs, quiet and signalling NaNs, and the smallest
        // and largest fraction fields.
        for (const uint32_t b : nans) {
            EXPECT_TRUE(R(a).Equals(R(b))) << std::hex << a << " " << b;
            EXPECT_FALSE(R(a) == R(b));
            EXPECT_EQ(R(a).GetHashCode(), R(b).GetHashCode());
        }
        // Both directions are checked, since an Equals that tested just its left or right operand
        // for NaN would be asymmetric.
        EXPECT_FALSE(R(a).Equals(R(kOnePointFive)));
        EXPECT_FALSE(R(kOnePointFive).Equals(R(a)));
        EXPECT_FALSE(R(a).Equals(R(kPosInf)));
        EXPECT_FALSE(R(kPosInf).Equals(R(a)));
    }
}

TEST(SoftFloatEquality, UntypedEqualsIsFalseForTheMissingValueAndOtherTypes) {
    EXPECT_TRUE(R(kOnePointFive).Equals(Object::Box(R(kOnePointFive))));
    EXPECT_TRUE(R(kNegZero).Equals(Object::Box(R(kPosZero))));
    EXPECT_TRUE(R(kRawNaN).Equals(Object::Box(R(kNaNPayload))));
    EXPECT_FALSE(R(kOnePointFive).Equals(Object::Box(R(kOne))));
    EXPECT_FALSE(R(kOnePointFive).Equals(Object()));
    // The box must hold a SoftFloat; nothing is converted. The int 1 and the float 1.0f have the
    // same numeric value as kOne, and the boxed uint32_t even has the same bits, yet all three
    // compare unequal.
    EXPECT_FALSE(R(kOne).Equals(Object::Box(1)));
    EXPECT_FALSE(R(kOne).Equals(Object::Box(1.0f)));
    EXPECT_FALSE(R(kOne).Equals(Object::Box(kOne)));
}

TEST(SoftFloatCompare, UntypedCompareToFailsWithObj) {
    EXPECT_EQ(R(kOne).CompareTo(Object::Box(R(kThree))), -1);
    EXPECT_EQ(R(kThree).CompareTo(Object::Box(R(kOne))), 1);
    EXPECT_EQ(R(kRawNaN).CompareTo(Object::Box(R(kNaNPayload))), 0);
    // Where the untyped Equals answers false for an empty box or a foreign type, CompareTo has no
    // neutral answer and throws.
    for (const Object& bad : {Object(), Object::Box(1), Object::Box(std::string("1")), Object::Box(kOne)}) {
        try {
            R(kOne).CompareTo(bad);
            ADD_FAILURE() << "CompareTo accepted a value that is not a SoftFloat";
        } catch (const ArgumentException& e) {
            // The message is exactly the parameter name, so adding any text to it breaks this
            // check.
            EXPECT_STREQ(e.what(), "obj");
        }
    }
    // EXPECT_THROW accepts derived types too, so this holds callers' ability to catch the error as
    // the standard std::invalid_argument.
    EXPECT_THROW(R(kOne).CompareTo(Object()), std::invalid_argument);
}

TEST(SoftFloatHash, ZerosShareOneHashAndNaNsAnother) {
    EXPECT_EQ(R(kNegZero).GetHashCode(), 0);
    EXPECT_EQ(R(kPosZero).GetHashCode(), 0);
    // -4194304 is 0xFFC00000 read as a signed 32-bit integer, so NaNs hash as if they were
    // kRawNaN. Values other than zeros and NaNs hash to their own raw bits, as the lines for kOne
    // and kNegInf show.
    EXPECT_EQ(R(kRawNaN).GetHashCode(), -4194304);
    EXPECT_EQ(R(kNaNPayload).GetHashCode(), -4194304);
    EXPECT_EQ(R(0x7F800001u).GetHashCode(), -4194304);
    EXPECT_EQ(R(kOne).GetHashCode(), 1065353216);
    EXPECT_EQ(R(kNegInf).GetHashCode(), static_cast<int32_t>(kNegInf));
    EXPECT_EQ(R(0xBF800000u).GetHashCode(), static_cast<int32_t>(0xBF800000u));
}

TEST(SoftFloatHash, EqualValuesHashAlike) {
    std::mt19937 engine(62);
    for (int i = 0; i < 200'000; ++i) {
        const uint32_t a = static_cast<uint32_t>(engine());
        // Independent random pairs would almost never be equal. Odd passes flip the sign, which
        // keeps equality for zeros and NaNs; even passes force the exponent field to all ones,
        // making b a NaN or an infinity. About one a in 256 is a NaN, so some 780 of the 200,000
        // pairs reach the assertion.
        const uint32_t b = i % 2 ? a ^ 0x80000000u : static_cast<uint32_t>(engine()) | 0x7F800000u;
        if (R(a).Equals(R(b))) {
            ASSERT_EQ(R(a).GetHashCode(), R(b).GetHashCode()) << std::hex << a << " " << b;
        }
    }
}

// IsPositive and IsNegative read the sign bit alone, so they also answer for zeros and NaNs,
// whereas Sign gives 0 for both of those. In each row exactly one of nan, infinity and finite is
// true.
TEST(SoftFloatPredicates, ClassifyEveryKindOfValue) {
    struct Case {
        uint32_t raw;
        bool nan, infinity, posInf, negInf, finite, zero, positive, negative;
        int32_t sign;
    };
    const Case cases[] = {
        //  raw           NaN    Inf    +Inf   -Inf   finite zero   pos    neg    sign
        {kPosZero, false, false, false, false, true, true, true, false, 0},
        {kNegZero, false, false, false, false, true, true, false, true, 0},
        {kOne, false, false, false, false, true, false, true, false, 1},
        {0xC0400000u, false, false, false, false, true, false, false, true, -1},
        {0x00000001u, false, false, false, false, true, false, true, false, 1},
        {0x80000001u, false, false, false, false, true, false, false, true, -1},
        {kPosInf, false, true, true, false, false, false, true, false, 1},
        {kNegInf, false, true, false, true, false, false, false, true, -1},
        {kRawNaN, true, false, false, false, false, false, false, true, 0},
        {kNaNPayload, true, false, false, false, false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        const SoftFloat f = R(c.raw);
        // Adds the raw value to any failure below, which otherwise wouldn't tell which row it came
        // from.
        SCOPED_TRACE(testing::Message() << std::hex << c.raw);
        EXPECT_EQ(f.IsNaN(), c.nan);
        EXPECT_EQ(f.IsInfinity(), c.infinity);
        EXPECT_EQ(f.IsPositiveInfinity(), c.posInf);
        EXPECT_EQ(f.IsNegativeInfinity(), c.negInf);
        EXPECT_EQ(f.IsFinite(), c.finite);
        EXPECT_EQ(f.IsZero(), c.zero);
        EXPECT_EQ(f.IsPositive(), c.positive);
        EXPECT_EQ(f.IsNegative(), c.negative);
        EXPECT_EQ(f.Sign(), c.sign);
    }
}

TEST(SoftFloatFunctions, AbsKeepsNaNsAndClearsTheSignOfTheRest) {
    EXPECT_EQ(SoftFloat::Abs(R(kNegInf)).RawValue(), kPosInf);
    EXPECT_EQ(SoftFloat::Abs(R(kRawNaN)).RawValue(), kRawNaN);
    // A NaN keeps its set sign bit and its payload, so Abs can't simply mask off the top bit of
    // its input.
    EXPECT_EQ(SoftFloat::Abs(R(0xFFC00001u)).RawValue(), 0xFFC00001u);
    EXPECT_EQ(SoftFloat::Abs(R(kNegZero)).RawValue(), kPosZero);
    EXPECT_EQ(SoftFloat::Abs(R(0xC0400000u)).RawValue(), kThree);
    EXPECT_EQ(SoftFloat::Abs(R(kThree)).RawValue(), kThree);
}

TEST(SoftFloatFunctions, MinAndMaxPreferNaNsAndReturnTheSecondOnTies) {
    // The expected maximum comes before the minimum in each row.
    const struct {
        uint32_t a, b, max, min;
    } cases[] = {
        {kRawNaN, kThree, kRawNaN, kRawNaN},
        {kThree, kRawNaN, kRawNaN, kRawNaN},
        {kNaNPayload, kRawNaN, kNaNPayload, kNaNPayload},  // the first NaN wins
        {kPosZero, kNegZero, kNegZero, kNegZero},          // ties give the second
        {kNegZero, kPosZero, kPosZero, kPosZero},
        {kOne, kThree, kThree, kOne},
        {kThree, kOne, kThree, kOne},
        {kNegInf, kOne, kOne, kNegInf},
        {kPosInf, 0x7F7FFFFFu, kPosInf, 0x7F7FFFFFu},
    };
    for (const auto& c : cases) {
        // Raw values are compared because == would accept the wrong zero in the tie rows and
        // reject a correct NaN.
        EXPECT_EQ(SoftFloat::Max(R(c.a), R(c.b)).RawValue(), c.max) << std::hex << c.a << " " << c.b;
        EXPECT_EQ(SoftFloat::Min(R(c.a), R(c.b)).RawValue(), c.min) << std::hex << c.a << " " << c.b;
    }
}

// A failure here stops the build instead of the test run. The calls used must therefore stay
// constexpr.
TEST(SoftFloatCompare, UsableAtCompileTime) {
    static_assert(R(kNegZero) == R(kPosZero));
    static_assert(!(R(kRawNaN) == R(kRawNaN)));
    static_assert(R(kRawNaN).Equals(R(kNaNPayload)));
    static_assert(R(kRawNaN).CompareTo(R(kNegInf)) == -1);
    static_assert(R(kNegZero).GetHashCode() == 0);
    static_assert(SoftFloat::Max(R(kPosZero), R(kNegZero)).RawValue() == kNegZero);
}

}  // namespace
