// The real vectors and matrices as values: constructors against column-major storage, the conversions from
// booleans and integers, statics, equality with its NaN and signed-zero rules, the untyped box, the indexer,
// the hash of the raw bits with its constants, swizzle examples and the text forms.
#include "int_test_support.h"

#include <gtest/gtest.h>

#include <text/Composite.h>
#include <text/Culture.h>
#include <text/Format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mt;
using pm::SoftFloat;

// Every argument used in this file, small whole numbers and multiples of one half, is exact in
// binary32, so no rounding enters through this helper.
SoftFloat S(float f) {
    return SoftFloat(f);
}

// Raw bits of 1.0 in binary32: sign 0, biased exponent 127, mantissa 0. Expectations compare such
// raw words because a comparison of floats could not tell +0 from -0 and would fail on NaN.
constexpr uint32_t kOne = 0x3F800000u;

// Empty fixture; it only carries the type parameter. Each TYPED_TEST on it is compiled and run
// once per entry of FloatTypes, so a body has to work for vectors and matrices alike and takes
// lane counts and positions from kLanes, Shape and At.
template <class T>
class FloatValues : public ::testing::Test {};
TYPED_TEST_SUITE(FloatValues, FloatTypes, TypeNames);

// Lane e (memory order) holds (e + 1) * 1.5, negative in the odd lanes.
template <class T>
T Distinct() {
    LaneArray<T> lanes{};
    for (std::size_t e = 0; e < lanes.size(); ++e) {
        // No two lanes share a magnitude, so a swapped, repeated or dropped lane shows up, and so
        // does a lost sign. With 16 lanes the largest is 24; all of them are exact in float, e.g.
        // 1.5, -3, 4.5, -6.
        const float magnitude = static_cast<float>(e + 1) * 1.5f;
        lanes[e] = S(e % 2 ? -magnitude : magnitude);
    }
    return FromLanes<T>(lanes);
}

// Expands the array into one constructor call with a separate argument per lane, in array order,
// so a single test body can reach element constructors that take different numbers of arguments.
template <class T, std::size_t... I>
T FromElements(const std::array<SoftFloat, kLanes<T>>& args, std::index_sequence<I...>) {
    return T(args[I]...);
}

TYPED_TEST(FloatValues, ElementConstructorTakesRowsAndStoresColumns) {
    using T = TypeParam;
    // Argument k will hold k + 1. No argument is zero, so an element that the constructor failed
    // to store cannot pass for a default lane.
    std::array<SoftFloat, kLanes<T>> args{};
    for (std::size_t k = 0; k < args.size(); ++k)
        args[k] = SoftFloat(static_cast<int32_t>(k) + 1);
    const auto lanes = RawLanes(FromElements<T>(args, std::make_index_sequence<kLanes<T>>{}));
    for (std::size_t k = 0; k < args.size(); ++k) {
        // Arguments arrive row by row, so k splits into row k / columns and column k % columns,
        // while the lanes lie column by column. In Float3x2, argument 3 is row 1, column 1; with
        // three rows per column it is stored in lane 4.
        EXPECT_EQ(lanes[At<T>(k / Shape<T>::columns, k % Shape<T>::columns)], args[k].RawValue())
            << "argument " << k;
    }
}

TYPED_TEST(FloatValues, BroadcastZeroAndTheConversionsFromBooleansAndIntegers) {
    using T = TypeParam;
    using F = Family<T>;
    // A NaN with payload bits set: arithmetic or a conversion on the way into the lanes might
    // replace the payload, while a plain copy keeps it.
    const SoftFloat nan = Raw(0x7FC01234u);
    EXPECT_EQ(RawLanes(T(nan)), std::vector<uint32_t>(kLanes<T>, 0x7FC01234u));  // copied bit for bit
    // Copy initialisation on purpose: the line stops compiling if the constructor from SoftFloat
    // becomes explicit.
    const T implicitly = SoftFloat::One();
    EXPECT_EQ(RawLanes(implicitly), std::vector<uint32_t>(kLanes<T>, kOne));
    // The raw comparison demands +0 in each lane, for the static and for value initialisation;
    // Equals would let -0 through.
    EXPECT_EQ(RawLanes(T::zero), std::vector<uint32_t>(kLanes<T>, 0u));
    EXPECT_EQ(RawLanes(T{}), std::vector<uint32_t>(kLanes<T>, 0u));
    EXPECT_EQ(RawLanes(T(true)), std::vector<uint32_t>(kLanes<T>, kOne));  // not identity
    EXPECT_EQ(RawLanes(T(false)), std::vector<uint32_t>(kLanes<T>, 0u));
    // int32 through SoftFloat's conversion, uint32 through the same bits read as int32
    EXPECT_EQ(RawLanes(T(16777217)), std::vector<uint32_t>(kLanes<T>, 0x4B800000u));
    // -2^31 is a power of two and converts exactly: sign bit set, biased exponent 127 + 31 = 158,
    // mantissa 0.
    EXPECT_EQ(RawLanes(T(std::numeric_limits<int32_t>::min())),
              std::vector<uint32_t>(kLanes<T>, 0xCF000000u));
    EXPECT_EQ(RawLanes(T(0)), std::vector<uint32_t>(kLanes<T>, 0u));
    // Read as int32, 0xFFFFFFFF is -1 and, on the next line, 0x80000000 is -2^31. A conversion
    // that kept the unsigned value would give about 4.29e9 and 2^31 instead.
    EXPECT_EQ(RawLanes(T(0xFFFFFFFFu)), std::vector<uint32_t>(kLanes<T>, 0xBF800000u));
    EXPECT_EQ(RawLanes(T(0x80000000u)), std::vector<uint32_t>(kLanes<T>, 0xCF000000u));
    EXPECT_EQ(RawLanes(T(3000000000u)), std::vector<uint32_t>(kLanes<T>, 0xCE9A5F44u));  // 3e9 - 2^32
    // The expected float is the neighbour below 2^31, although 2^31 itself is nearer to the input.
    // A native cast in the default rounding mode would give 0x4F000000, so it cannot stand in for
    // SoftFloat's conversion here.
    EXPECT_EQ(RawLanes(T(2147483647)), std::vector<uint32_t>(kLanes<T>, 0x4EFFFFFFu));   // 2^31 - 128

    // lane by lane from the mask, the signed and the unsigned types of the shape, each in its place
    LaneArray<typename F::Bool> mask{};
    LaneArray<typename F::Int> ints{};
    LaneArray<typename F::UInt> uints{};
    // The three sources differ from lane to lane, so a value landing in the wrong place is
    // noticed: true in lanes 1, 4, 7 and so on; -3000, -2000, -1000, 0, 1000 and upwards; and the
    // unsigned values counting down from the top of the range.
    for (std::size_t e = 0; e < mask.size(); ++e) {
        mask[e] = e % 3 == 1;
        ints[e] = static_cast<int32_t>(e) * 1000 - 3000;
        uints[e] = 0xFFFFFFFFu - static_cast<uint32_t>(e);
    }
    const auto fromMask = RawLanes(T(FromLanes<typename F::Bool>(mask)));
    const auto fromInts = RawLanes(T(FromLanes<typename F::Int>(ints)));
    const auto fromUInts = RawLanes(T(FromLanes<typename F::UInt>(uints)));
    for (std::size_t e = 0; e < mask.size(); ++e) {
        EXPECT_EQ(fromMask[e], mask[e] ? kOne : 0u) << e;
        EXPECT_EQ(fromInts[e], SoftFloat(ints[e]).RawValue()) << e;
        // The source lane 0xFFFFFFFF - e has the bits of the int32 value -1 - e; lane 2 holds
        // 0xFFFFFFFD and must become -3.
        EXPECT_EQ(fromUInts[e], SoftFloat(-1 - static_cast<int32_t>(e)).RawValue()) << e;
    }
}

TYPED_TEST(FloatValues, EqualityAndTheUntypedBox) {
    using T = TypeParam;
    using F = Family<T>;
    const T a = Distinct<T>();
    auto lanes = LanesOf(a);
    // Only the last lane differs, so a comparison that leaves out the end of the value, such as
    // the last column of a matrix, would wrongly report equality.
    lanes.back() = lanes.back() + SoftFloat::One();
    // The third argument is a value of a foreign type, varied over three calls: the integer type
    // of the family, its boolean type and a lone scalar.
    CheckEquality(a, FromLanes<T>(lanes), typename F::Int(1));
    CheckEquality(a, FromLanes<T>(lanes), typename F::Bool(true));
    CheckEquality(a, FromLanes<T>(lanes), SoftFloat::One());
}

// Equals applies SoftFloat's == lane by lane: a NaN lane makes a value unequal to itself, +0 equals -0.
TYPED_TEST(FloatValues, EqualsWithNaNAndSignedZeroLanes) {
    using T = TypeParam;
    // The loop puts the special value into one lane at a time and keeps the others ordinary, so
    // each lane has to take part in the result on its own.
    const T a = Distinct<T>();
    for (std::size_t e = 0; e < kLanes<T>; ++e) {
        auto lanes = LanesOf(a);
        lanes[e] = Raw(0x7FC00000u);
        const T withNaN = FromLanes<T>(lanes);
        // The same object stands on both sides, which rules out a shortcut by address or by raw
        // bits inside Equals. The boxed form below has to follow the same rule.
        EXPECT_FALSE(withNaN.Equals(withNaN)) << e;
        EXPECT_FALSE(withNaN.Equals(pm::Object::Box(withNaN))) << e;
        // The array is reused: this overwrites the NaN in lane e, and the next assignment changes
        // nothing but the sign bit of that lane.
        lanes[e] = Raw(0u);
        const T plus = FromLanes<T>(lanes);
        lanes[e] = Raw(0x80000000u);
        const T minus = FromLanes<T>(lanes);
        // These two values are equal yet hash differently, as the next expectation pins down. Code
        // that keys a hash container on such values has to settle the sign of zero first.
        EXPECT_TRUE(plus.Equals(minus)) << e;
        // every multiplier is odd: one lane's sign moves the hash by exactly 2^31
        EXPECT_EQ(static_cast<uint32_t>(plus.GetHashCode()) ^ static_cast<uint32_t>(minus.GetHashCode()),
                  0x80000000u);
    }
}

TYPED_TEST(FloatValues, Indexer) {
    using T = TypeParam;
    CheckIndexer(Distinct<T>());
}

// The hash is the base plus K(e) * raw bits(e) over the lanes in memory order, with every constant an odd
// prime and no multiplier repeated within a type; GetHashCode is the same 32 bits.
TYPED_TEST(FloatValues, HashIsLinearInTheRawBits) {
    using T = TypeParam;
    namespace Math = pm::Math;
    // With all raw bits zero, each product in the sum vanishes and the base is left.
    const uint32_t base = Math::Hash(T::zero);
    EXPECT_TRUE(IsOddPrime(base));
    std::vector<uint32_t> k;
    for (std::size_t e = 0; e < kLanes<T>; ++e) {
        LaneArray<T> unit{};
        unit[e] = Raw(1u);  // the smallest subnormal: raw bits 1
        // Unsigned subtraction undoes the wrap-around of the sum. For Float2, lane 0 hashes to
        // 0xDCDD5341 + 0xFA3A3285 = 0xD71785C6 modulo 2^32, and taking the base away gives
        // 0xFA3A3285 back.
        k.push_back(Math::Hash(FromLanes<T>(unit)) - base);
        EXPECT_TRUE(IsOddPrime(k.back())) << "K(" << e << ")";
        // Compares with the earlier multipliers only, which covers each pair once when the outer
        // loop is done.
        for (std::size_t f = 0; f < e; ++f)
            EXPECT_NE(k[f], k[e]) << "K(" << f << ") and K(" << e << ")";
        EXPECT_NE(k[e], base);
    }
    // The multipliers were measured with a single bit set. Predicting the hash of a value with
    // many bits set in all lanes shows that the lanes really add up and that none of them
    // influences another.
    const T v = Distinct<T>();
    const auto raw = RawLanes(v);
    uint32_t expected = base;
    for (std::size_t e = 0; e < raw.size(); ++e)
        expected += k[e] * raw[e];
    EXPECT_EQ(Math::Hash(v), expected);
    EXPECT_EQ(v.GetHashCode(), static_cast<int32_t>(expected));
    // Checked at compile time, so zero, Hash and GetHashCode must all stay usable in constant
    // expressions.
    static_assert(T::zero.GetHashCode() == static_cast<int32_t>(Math::Hash(T::zero)));
    // NaNs with different payloads hash differently, the same NaN alike
    EXPECT_NE(T(Raw(0x7FC00000u)).GetHashCode(), T(Raw(0x7FC00001u)).GetHashCode());
    // Equals would call these two values unequal, but the hash sees just the bits and therefore
    // agrees.
    EXPECT_EQ(T(Raw(0x7FC00001u)).GetHashCode(), T(Raw(0x7FC00001u)).GetHashCode());
}

// Formats each lane by itself through the scalar formatter and keeps the order given, which is
// memory order for the callers here. The suffix is added after formatting, so neither the format
// string nor the culture affects it.
std::vector<std::string> LaneTexts(const std::vector<SoftFloat>& lanes, std::string_view format,
                                   const text::Culture* culture) {
    std::vector<std::string> texts;
    for (SoftFloat lane : lanes)
        texts.push_back(text::ToString(static_cast<float>(lane), format, culture) + "f");
    return texts;
}

TYPED_TEST(FloatValues, TextFormsFillTheTemplateRowByRowWithTheLetterF) {
    using T = TypeParam;
    const T v = Distinct<T>();
    const auto lanesArray = LanesOf(v);
    const std::vector<SoftFloat> lanes(lanesArray.begin(), lanesArray.end());
    const text::Culture* invariant = &text::Culture::Invariant();
    {
        // The current culture is set inside this block only, because ToString without arguments is
        // the one call here that depends on it; the calls after the block name their culture.
        const text::ScopedCulture current(*invariant);
        EXPECT_EQ(v.ToString(), ExpectedText<T>(LaneTexts(lanes, "", invariant)));
    }
    EXPECT_EQ(v.ToString("", invariant), ExpectedText<T>(LaneTexts(lanes, "", invariant)));
    EXPECT_EQ(v.ToString("F2", invariant), ExpectedText<T>(LaneTexts(lanes, "F2", invariant)));
    EXPECT_EQ(v.ToString("F1", invariant), ExpectedText<T>(LaneTexts(lanes, "F1", invariant)));
    EXPECT_THROW((void)v.ToString("D2", invariant), text::FormatException);  // no integer format on reals
    // The part after the colon in the format item has to reach the lanes as their own format, and
    // the text around the item stays as it is.
    EXPECT_EQ(text::Format(invariant, "<{0:F2}>", v),
              "<" + ExpectedText<T>(LaneTexts(lanes, "F2", invariant)) + ">");
    // A null provider is the current culture; the template's own characters are never localised.
    const text::ScopedCulture german(*text::Culture::Find("de-DE"));
    EXPECT_EQ(v.ToString(), ExpectedText<T>(LaneTexts(lanes, "", text::Culture::Find("de-DE"))));
    EXPECT_EQ(T(S(1.5f)).ToString("F1", nullptr),
              ExpectedText<T>(std::vector<std::string>(kLanes<T>, "1,5f")));
}

// --- the documented examples
// --------------------------------------------------------------------------------

struct HashConstants {
    // The hash of the value with raw bits 1 in lane e, 0 elsewhere.
    std::function<uint32_t(std::size_t)> unitHash;
    // Hash of the all-zero value, the constant term of the sum.
    uint32_t base;
    // One multiplier per lane in memory order. The test loops over the length of this list, so a
    // row with too few entries would leave the remaining lanes unchecked without failing.
    std::vector<uint32_t> k;
    // Goes into the failure trace, since the rows share one loop.
    const char* name;
};

// Hides the type behind a common signature, so that vectors and matrices of different sizes can
// sit in one table.
template <class T>
std::function<uint32_t(std::size_t)> UnitHash() {
    return [](std::size_t e) {
        LaneArray<T> lanes{};
        // An index beyond the last lane is allowed and leaves the value all zero, so the function
        // returns the base.
        if (e < lanes.size())
            lanes[e] = Raw(1u);
        return pm::Math::Hash(FromLanes<T>(lanes));
    };
}

TEST(FloatHashConstants, MatchThePublishedTables) {
    const HashConstants tables[] = {
        {UnitHash<pm::Float2>(), 0xDCDD5341u, {0xFA3A3285u, 0xAD55999Du}, "Float2"},
        {UnitHash<pm::Float3>(), 0xD75513F9u, {0x9B13B92Du, 0x4ABF0813u, 0x86068063u}, "Float3"},
        {UnitHash<pm::Float4>(), 0xAF836EE1u, {0xE69626FFu, 0xBD010EEBu, 0x9CEDE1D1u, 0x43BE0B51u}, "Float4"},
        {UnitHash<pm::Float2X2>(),
         0xCF6EBA1Du,
         {0x9C9F0823u, 0x5A9CA13Bu, 0xAFCDD5EFu, 0xA88D187Du},
         "Float2X2"},
        {UnitHash<pm::Float3x4>(),
         0xE121E6ADu,
         {0xF9EA92D5u, 0xC2FAFCB9u, 0x616E9CA1u, 0xC5C5394Bu, 0xCAE78587u, 0x7A1541C9u, 0xF83BD927u,
          0x6A243BCBu, 0x509B84C9u, 0x91D13847u, 0x52F7230Fu, 0xCF286E83u},
         "Float3x4"},
        {UnitHash<pm::Float4X4>(),
         0x52F7230Fu,
         {0xC4B1493Fu, 0xBA0966D3u, 0xAFBEE253u, 0x5B419C01u, 0x515D90F5u, 0xEC9F68F3u, 0xF9EA92D5u,
          0xC2FAFCB9u, 0x616E9CA1u, 0xC5C5394Bu, 0xCAE78587u, 0x7A1541C9u, 0xF83BD927u, 0x6A243BCBu,
          0x509B84C9u, 0x91D13847u},
         "Float4X4"},
    };
    for (const HashConstants& t : tables) {
        SCOPED_TRACE(t.name);
        // 99 is larger than any lane count in the table, so this asks for the hash of zero.
        EXPECT_EQ(t.unitHash(99), t.base);
        for (std::size_t e = 0; e < t.k.size(); ++e)
            EXPECT_EQ(t.unitHash(e) - t.base, t.k[e]) << "lane " << e;
    }
    EXPECT_EQ(pm::Math::Hash(pm::Float2(Raw(0u), Raw(0u))), 0xDCDD5341u);
    // The multiplier is odd, so the sign bit adds 2^31 modulo 2^32: 0xDCDD5341 becomes 0x5CDD5341.
    EXPECT_EQ(pm::Math::Hash(pm::Float2(Raw(0x80000000u), Raw(0u))), 0x5CDD5341u);
    // Both lanes hold 0x3F800000, which is 127 * 2^23, so only the low nine bits of the summed
    // multipliers count. The sum 0xA78FCC22 ends in 34; 34 * 127 modulo 512 is 222; 222 * 2^23 is
    // 0x6F000000, and adding that to the base gives 0x4BDD5341.
    EXPECT_EQ(pm::Math::Hash(pm::Float2(SoftFloat::One())), 0x4BDD5341u);
}

TEST(FloatHashConstants, ZeroIdentityAndNegatedZero) {
    // GetHashCode returns the 32 bits as a signed number: the base 0xCF6EBA1D reads as -814826979.
    EXPECT_EQ(pm::Float2X2::zero.GetHashCode(), -814826979);
    EXPECT_EQ(pm::Float3X3::zero.GetHashCode(), 1338588197);
    EXPECT_EQ(pm::Float4X4::zero.GetHashCode(), 1391928079);
    // The ones sit in lanes 0 and 3, whose multipliers end in 35 and 125 in their low nine bits.
    // 160 * 127 modulo 512 is 352, which adds 0xB0000000 to the base and gives 0x7F6EBA1D.
    EXPECT_EQ(pm::Float2X2::identity.GetHashCode(), 2137963037);
    EXPECT_EQ(pm::Float3X3::identity.GetHashCode(), 910769189);
    // The same number as for zero, and rightly so. The multipliers of the diagonal lanes 0, 5, 10
    // and 15 end in 319, 243, 391 and 71 in their low nine bits; these add up to 1024, a multiple
    // of 512, so the contribution of the four ones vanishes modulo 2^32.
    EXPECT_EQ(pm::Float4X4::identity.GetHashCode(), 1391928079);
    EXPECT_EQ(pm::Float2x3::zero.GetHashCode(), -2121685373);
    // an even number of -0 elements hashes like zero, an odd number differs by 2^31
    EXPECT_EQ((-pm::Float2X2::zero).GetHashCode(), pm::Float2X2::zero.GetHashCode());
    EXPECT_EQ((-pm::Float4X4::zero).GetHashCode(), pm::Float4X4::zero.GetHashCode());
    // Nine lanes each add 2^31; eight of them cancel in pairs and one remains.
    EXPECT_EQ(static_cast<uint32_t>((-pm::Float3X3::zero).GetHashCode()),
              static_cast<uint32_t>(pm::Float3X3::zero.GetHashCode()) ^ 0x80000000u);
    // The shapes from here on have 6, 8, 6, 12, 8 and 12 lanes, all even, so the sign bits cancel.
    EXPECT_EQ((-pm::Float2x3::zero).GetHashCode(), pm::Float2x3::zero.GetHashCode());
    EXPECT_EQ((-pm::Float2x4::zero).GetHashCode(), pm::Float2x4::zero.GetHashCode());
    EXPECT_EQ((-pm::Float3x2::zero).GetHashCode(), pm::Float3x2::zero.GetHashCode());
    EXPECT_EQ((-pm::Float3x4::zero).GetHashCode(), pm::Float3x4::zero.GetHashCode());
    EXPECT_EQ((-pm::Float4x2::zero).GetHashCode(), pm::Float4x2::zero.GetHashCode());
    EXPECT_EQ((-pm::Float4x3::zero).GetHashCode(), pm::Float4x3::zero.GetHashCode());
    pm::Float4X4 m = pm::Float4X4::zero;
    m.c0.x = Raw(0x80000000u);
    EXPECT_TRUE(m.Equals(pm::Float4X4::zero));
    EXPECT_EQ(static_cast<uint32_t>(m.GetHashCode()),
              static_cast<uint32_t>(pm::Float4X4::zero.GetHashCode()) ^ 0x80000000u);
}

TEST(FloatVectorExamples, ConstructorsSwizzlesAndIndexer) {
    EXPECT_EQ(RawLanes(pm::Float3(S(1), pm::Float2(S(2), S(3)))), RawLanes(pm::Float3(S(1), S(2), S(3))));
    EXPECT_EQ(RawLanes(pm::Float3(pm::Float2(S(1), S(2)), S(3))), RawLanes(pm::Float3(S(1), S(2), S(3))));
    // The value that the mixed constructors below must all reproduce, whichever way the four
    // components are split into scalars and smaller vectors.
    const pm::Float4 v(S(1), S(2), S(3), S(4));
    EXPECT_TRUE(pm::Float4(S(1), S(2), pm::Float2(S(3), S(4))).Equals(v));
    EXPECT_TRUE(pm::Float4(S(1), pm::Float2(S(2), S(3)), S(4)).Equals(v));
    EXPECT_TRUE(pm::Float4(S(1), pm::Float3(S(2), S(3), S(4))).Equals(v));
    EXPECT_TRUE(pm::Float4(pm::Float2(S(1), S(2)), S(3), S(4)).Equals(v));
    EXPECT_TRUE(pm::Float4(pm::Float2(S(1), S(2)), pm::Float2(S(3), S(4))).Equals(v));
    EXPECT_TRUE(pm::Float4(pm::Float3(S(1), S(2), S(3)), S(4)).Equals(v));
    EXPECT_TRUE(v.wzyx().Equals(pm::Float4(S(4), S(3), S(2), S(1))));
    // A swizzle that is read may repeat a component, and its result may be shorter or longer than
    // the source.
    EXPECT_TRUE(v.xxyy().Equals(pm::Float4(S(1), S(1), S(2), S(2))));
    EXPECT_TRUE(v.zw().Equals(pm::Float2(S(3), S(4))));
    EXPECT_TRUE(v.yyy().Equals(pm::Float3(S(2))));
    pm::Float4 a = v;
    // A written swizzle hands out its argument in the order of the letters: w gets 10, z 20, y 30
    // and x 40, which reads 40, 30, 20, 10 in memory.
    a.wzyx(pm::Float4(S(10), S(20), S(30), S(40)));
    EXPECT_TRUE(a.Equals(pm::Float4(S(40), S(30), S(20), S(10))));
    a = v;
    // Components that are not named keep their value; here y and w stay 2 and 4.
    a.xz(pm::Float2(S(7), S(8)));
    EXPECT_TRUE(a.Equals(pm::Float4(S(7), S(2), S(8), S(4))));
    a = v;
    // The letters are destinations, not sources: w = 5, x = 6, y = 7, and z keeps 3.
    a.wxy(pm::Float3(S(5), S(6), S(7)));
    EXPECT_TRUE(a.Equals(pm::Float4(S(6), S(7), S(3), S(5))));
    EXPECT_EQ(v[3].RawValue(), S(4).RawValue());
    a = v;
    a[2] = S(9);
    EXPECT_TRUE(a.Equals(pm::Float4(S(1), S(2), S(9), S(4))));
    pm::Float3 b(S(1), S(2), S(3));
    // z = 1, x = 2, y = 3, hence (2, 3, 1). Reading the letters as sources would give (3, 1, 2),
    // so this case tells the two directions apart.
    b.zxy(pm::Float3(S(1), S(2), S(3)));
    EXPECT_TRUE(b.Equals(pm::Float3(S(2), S(3), S(1))));
    b = pm::Float3(S(1), S(2), S(3));
    b.zy(pm::Float2(S(1), S(2)));
    EXPECT_TRUE(b.Equals(pm::Float3(S(1), S(2), S(1))));
    EXPECT_TRUE(pm::Float3(S(1), S(2), S(3)).xzyx().Equals(pm::Float4(S(1), S(3), S(2), S(1))));
    pm::Float2 c(S(1), S(2));
    c.yx(pm::Float2(S(1), S(2)));
    EXPECT_TRUE(c.Equals(pm::Float2(S(2), S(1))));
    EXPECT_TRUE(pm::Float2(S(1), S(2)).yxx().Equals(pm::Float3(S(2), S(1), S(1))));
    EXPECT_TRUE(pm::Float2(S(1), S(2)).xyyx().Equals(pm::Float4(S(1), S(2), S(2), S(1))));
}

TEST(FloatVectorExamples, ConversionsFromTheIntegerVectors) {
    EXPECT_EQ(RawLanes(pm::Float4(pm::Int4(1, -1, 2147483647, std::numeric_limits<int32_t>::min()))),
              (std::vector<uint32_t>{kOne, 0xBF800000u, 0x4EFFFFFFu, 0xCF000000u}));
    EXPECT_EQ(RawLanes(pm::Float4(pm::UInt4(3000000000u, 0x80000000u, 0x7FFFFFFFu, 7u))),
              (std::vector<uint32_t>{0xCE9A5F44u, 0xCF000000u, 0x4EFFFFFFu, S(7).RawValue()}));
    // Initialised with = so that the conversion from the unsigned vector has to be implicit; the
    // scalar below demands the same of a plain uint32_t.
    const pm::Float2 fromUInt = pm::UInt2(1u, 0xFFFFFFFFu);
    EXPECT_EQ(RawLanes(fromUInt), (std::vector<uint32_t>{kOne, 0xBF800000u}));
    const pm::Float2 fromTop = 0x80000000u;
    EXPECT_EQ(RawLanes(fromTop), (std::vector<uint32_t>{0xCF000000u, 0xCF000000u}));
    EXPECT_EQ(RawLanes(pm::Float3(pm::UInt3(0xFFFFFFFFu))), std::vector<uint32_t>(3, 0xBF800000u));
    EXPECT_EQ(RawLanes(pm::Float3(pm::Bool3(true, false, true))), (std::vector<uint32_t>{kOne, 0u, kOne}));
    EXPECT_EQ(RawLanes(pm::Float2(pm::Bool2(false, true))), (std::vector<uint32_t>{0u, kOne}));
    EXPECT_EQ(RawLanes(pm::Float4(pm::Bool4(true, false, false, true))),
              (std::vector<uint32_t>{kOne, 0u, 0u, kOne}));
}

TEST(FloatVectorExamples, EqualsTheBoxAndText) {
    EXPECT_TRUE(
        pm::Float4(S(1), S(2), S(3), S(4)).Equals(pm::Object::Box(pm::Float4(S(1), S(2), S(3), S(4)))));
    EXPECT_THROW((void)pm::Float4::zero.Equals(pm::Object::Box(pm::Float3::zero)), pm::InvalidCastException);
    // Int4 has as many lanes of the same width as Float4, yet the box is refused: the exact type
    // decides, not the layout.
    EXPECT_THROW((void)pm::Float4::zero.Equals(pm::Object::Box(pm::Int4::zero)), pm::InvalidCastException);
    EXPECT_THROW((void)pm::Float3::zero.Equals(pm::Object::Box(pm::Float2::zero)), pm::InvalidCastException);
    EXPECT_THROW((void)pm::Float2::zero.Equals(pm::Object::Box(pm::Float3::zero)), pm::InvalidCastException);
    // An empty box is reported by a different exception than a box holding the wrong type.
    EXPECT_THROW((void)pm::Float2::zero.Equals(pm::Object()), pm::NullReferenceException);
    const pm::Float2 p(Raw(0u), S(5));
    const pm::Float2 m(Raw(0x80000000u), S(5));
    // The operator == answers lane by lane with a Bool2, whereas Equals on the next line gives a
    // single bool.
    EXPECT_TRUE((p == m).Equals(pm::Bool2(true, true)));
    EXPECT_TRUE(p.Equals(m));
    EXPECT_NE(p.GetHashCode(), m.GetHashCode());

    const text::Culture* invariant = &text::Culture::Invariant();
    const pm::Float4 v(S(1), S(-2), S(0.5f), S(4));
    EXPECT_EQ(v.ToString("", invariant), "Float4(1f, -2f, 0.5f, 4f)");
    EXPECT_EQ(v.ToString("F2", invariant), "Float4(1.00f, -2.00f, 0.50f, 4.00f)");
    {
        const text::ScopedCulture current(*invariant);
        EXPECT_EQ(v.ToString(), "Float4(1f, -2f, 0.5f, 4f)");
    }
    EXPECT_EQ(pm::Float3(S(1), S(-2), S(3)).ToString("F2", invariant), "Float3(1.00f, -2.00f, 3.00f)");
    EXPECT_EQ(pm::Float2(S(1), S(-2)).ToString("F2", invariant), "Float2(1.00f, -2.00f)");
}

TEST(FloatMatrixExamples, ElementOrderIndexerAndText) {
    // Element k has the value k, so the numbers in the expected texts are also the positions of
    // the constructor arguments.
    std::array<SoftFloat, 16> n{};
    for (int32_t k = 0; k < 16; ++k)
        n[static_cast<std::size_t>(k)] = SoftFloat(k);
    const pm::Float4X4 m(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11], n[12],
                         n[13], n[14], n[15]);
    // Column 0 takes every fourth argument, starting with the first: 0, 4, 8, 12.
    EXPECT_TRUE(m.c0.Equals(pm::Float4(n[0], n[4], n[8], n[12])));
    EXPECT_TRUE(m.c3.Equals(pm::Float4(n[3], n[7], n[11], n[15])));
    // The indexer of a matrix selects a column, not a row.
    EXPECT_TRUE(m[2].Equals(pm::Float4(n[2], n[6], n[10], n[14])));
    // Stays in force to the end of the test, so the later calls without a culture or with nullptr
    // use it as well.
    const text::ScopedCulture current(text::Culture::Invariant());
    EXPECT_EQ(m.ToString(),
              "Float4x4(0f, 1f, 2f, 3f,  4f, 5f, 6f, 7f,  8f, 9f, 10f, 11f,  12f, 13f, 14f, 15f)");
    const pm::Float3X3 t(n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9]);
    EXPECT_TRUE(t.c1.Equals(pm::Float3(n[2], n[5], n[8])));
    EXPECT_EQ(t.ToString(), "Float3x3(1f, 2f, 3f,  4f, 5f, 6f,  7f, 8f, 9f)");
    EXPECT_EQ(pm::Float2X2::identity.ToString(), "Float2x2(1f, 0f,  0f, 1f)");
    // Built from columns (1, 2) and (3, 4), but the text runs along the rows, so it starts with 1
    // and 3. Two spaces mark the start of a new row.
    EXPECT_EQ(pm::Float2X2(pm::Float2(n[1], n[2]), pm::Float2(n[3], n[4])).ToString(),
              "Float2x2(1f, 3f,  2f, 4f)");
    EXPECT_EQ(pm::Float2X2::identity.ToString("F2", nullptr), "Float2x2(1.00f, 0.00f,  0.00f, 1.00f)");
    const pm::Float4x2 f(pm::Float4(n[1], n[2], n[3], n[4]), pm::Float4(n[5], n[6], n[7], n[8]));
    EXPECT_EQ(f.ToString("F1", nullptr), "Float4x2(1.0f, 5.0f,  2.0f, 6.0f,  3.0f, 7.0f,  4.0f, 8.0f)");
    // Four rows of three: the column stride in the argument list is 3 here and 4 for the Float3x4
    // below, so mixing up the two dimensions fails in one of them.
    const pm::Float4x3 g(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11]);
    EXPECT_TRUE(g.c0.Equals(pm::Float4(n[0], n[3], n[6], n[9])));
    EXPECT_TRUE(g.c1.Equals(pm::Float4(n[1], n[4], n[7], n[10])));
    EXPECT_TRUE(g.c2.Equals(pm::Float4(n[2], n[5], n[8], n[11])));
    EXPECT_EQ(g.ToString(), "Float4x3(0f, 1f, 2f,  3f, 4f, 5f,  6f, 7f, 8f,  9f, 10f, 11f)");
    const pm::Float3x4 h(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11]);
    EXPECT_TRUE(h.c0.Equals(pm::Float3(n[0], n[4], n[8])));
    EXPECT_TRUE(h.c3.Equals(pm::Float3(n[3], n[7], n[11])));
    EXPECT_EQ(h.ToString(), "Float3x4(0f, 1f, 2f, 3f,  4f, 5f, 6f, 7f,  8f, 9f, 10f, 11f)");
    const pm::Float2x3 k(n[1], n[2], n[3], n[4], n[5], n[6]);
    EXPECT_TRUE(k.c0.Equals(pm::Float2(n[1], n[4])));
    EXPECT_TRUE(k.c2.Equals(pm::Float2(n[3], n[6])));
    const pm::Float3x2 l(n[1], n[2], n[3], n[4], n[5], n[6]);
    EXPECT_TRUE(l.c0.Equals(pm::Float3(n[1], n[3], n[5])));
    EXPECT_TRUE(l.c1.Equals(pm::Float3(n[2], n[4], n[6])));

    pm::Float4x2 w = pm::Float4x2::zero;
    w[1] = pm::Float4(n[1], n[2], n[3], n[4]);
    EXPECT_TRUE(w.c0.Equals(pm::Float4::zero));
    EXPECT_TRUE(w.c1.Equals(pm::Float4(n[1], n[2], n[3], n[4])));
    // Writes one component through the indexer. It has to yield a reference to the stored column;
    // with a copy, c0 would remain zero.
    w[0].y = n[9];
    EXPECT_EQ(RawLanes(w.c0), (std::vector<uint32_t>{0u, n[9].RawValue(), 0u, 0u}));
}

TEST(FloatMatrixExamples, StaticsAndConversionsFromMasks) {
    // Lanes of 4x4 in memory order: the diagonal falls on 0, 5, 10 and 15.
    EXPECT_EQ(RawLanes(pm::Float4X4::identity),
              (std::vector<uint32_t>{kOne, 0, 0, 0, 0, kOne, 0, 0, 0, 0, kOne, 0, 0, 0, 0, kOne}));
    EXPECT_EQ(RawLanes(pm::Float3X3::identity), (std::vector<uint32_t>{kOne, 0, 0, 0, kOne, 0, 0, 0, kOne}));
    EXPECT_EQ(RawLanes(pm::Float2X2::identity), (std::vector<uint32_t>{kOne, 0, 0, kOne}));
    EXPECT_FALSE(pm::Float3X3(true).Equals(pm::Float3X3::identity));
    const pm::Float2X2 fromMask(pm::Bool2x2(pm::Bool2(true, false), pm::Bool2(false, true)));
    EXPECT_EQ(RawLanes(fromMask), RawLanes(pm::Float2X2::identity));
    pm::Bool2x3 one(false);
    // Column 1, row 1 of a matrix with two rows is lane 1 * 2 + 1 = 3, where the single one is
    // expected.
    one.c1.Y = true;
    EXPECT_EQ(RawLanes(pm::Float2x3(one)), (std::vector<uint32_t>{0, 0, 0, kOne, 0, 0}));
    // 16777217 is 2^24 + 1, one bit more than a float's 24-bit significand holds; the lowest bit
    // is lost and 2^24 remains.
    EXPECT_EQ(RawLanes(pm::Float3x4(pm::Int3x4(16777217))), std::vector<uint32_t>(12, 0x4B800000u));
    EXPECT_EQ(RawLanes(pm::Float3x4(pm::UInt3x4(0xFFFFFFFFu))), std::vector<uint32_t>(12, 0xBF800000u));
    EXPECT_EQ(RawLanes(pm::Float3x4(pm::Bool3x4(true))), std::vector<uint32_t>(12, kOne));
    EXPECT_EQ(RawLanes(pm::Float3x4(3000000000u)), std::vector<uint32_t>(12, 0xCE9A5F44u));
}

TEST(FloatMatrixExamples, UntypedEqualsOfAnotherTypeFails) {
    EXPECT_TRUE(pm::Float4X4::identity.Equals(pm::Object::Box(pm::Float4X4::identity)));
    EXPECT_THROW((void)pm::Float4X4::identity.Equals(pm::Object()), pm::NullReferenceException);
    EXPECT_THROW((void)pm::Float4X4::identity.Equals(pm::Object::Box(pm::Float4::zero)),
                 pm::InvalidCastException);
    EXPECT_THROW((void)pm::Float4X4::identity.Equals(pm::Object::Box(pm::Float3X3::zero)),
                 pm::InvalidCastException);
    // Both types have six real lanes, but a transposed shape is still another type.
    EXPECT_THROW((void)pm::Float2x3::zero.Equals(pm::Object::Box(pm::Float3x2::zero)),
                 pm::InvalidCastException);
    EXPECT_THROW((void)pm::Float2x3::zero.Equals(pm::Object()), pm::NullReferenceException);
    EXPECT_TRUE(pm::Float2x3::zero.Equals(pm::Object::Box(pm::Float2x3(SoftFloat::Zero()))));
    // A matching shape does not help either when the element type differs, as with the boolean and
    // integer matrices here.
    EXPECT_THROW((void)pm::Float2X2::zero.Equals(pm::Object::Box(pm::Bool2x2(false))),
                 pm::InvalidCastException);
    EXPECT_THROW((void)pm::Float2X2::zero.Equals(pm::Object::Box(pm::Int2x2::zero)),
                 pm::InvalidCastException);
}

}  // namespace
