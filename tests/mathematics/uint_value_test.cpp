// The unsigned vectors and matrices as values: constructors against column-major storage, conversions from
// the boolean and signed families, statics, equality and the untyped box, the indexer, the hash with its
// constants, swizzle examples and the text forms.
#include "int_test_support.h"

#include <gtest/gtest.h>

#include <text/Composite.h>
#include <text/Culture.h>
#include <text/Format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mt;

// An empty fixture that carries the type parameter; the tests below run once per type in
// UIntTypes.
template <class T>
class UIntValues : public ::testing::Test {};
TYPED_TEST_SUITE(UIntValues, UIntTypes, TypeNames);

// Lane e (memory order) holds a distinct value, the odd lanes from the top of the range.
template <class T>
T Distinct() {
    // The lanes run 7, 4294967282 (that is -14), 21, 4294967268 and so on. No two are equal, so
    // swapped lanes show up, and the large ones would print with a minus sign if treated as
    // signed.
    LaneArray<T> lanes{};
    for (std::size_t e = 0; e < lanes.size(); ++e) {
        const uint32_t step = static_cast<uint32_t>(e + 1) * 7u;
        lanes[e] = e % 2 ? 0u - step : step;
    }
    return FromLanes<T>(lanes);
}

// Expands the index sequence into one constructor argument per lane, so a single test can call
// constructors that take from 2 up to 16 elements.
template <class T, std::size_t... I>
T FromElements(const std::array<uint32_t, kLanes<T>>& args, std::index_sequence<I...>) {
    return T(args[I]...);
}

TYPED_TEST(UIntValues, ElementConstructorTakesRowsAndStoresColumns) {
    using T = TypeParam;
    std::array<uint32_t, kLanes<T>> args{};
    // Puts k + 1 in both halves of the lane, such as 0x00020002 for k = 1, so a value cut to 16
    // bits would not pass.
    for (std::size_t k = 0; k < args.size(); ++k)
        args[k] = static_cast<uint32_t>(k + 1) * 0x10001u;
    const auto lanes = LanesOf(FromElements<T>(args, std::make_index_sequence<kLanes<T>>{}));
    // argument k is row k / M, column k % M (a vector is one column)
    for (std::size_t k = 0; k < args.size(); ++k) {
        // In a 2x4 matrix, argument 4 is row 1, column 0. Storage goes down the columns, so it
        // sits in lane 1, right after argument 0.
        EXPECT_EQ(lanes[At<T>(k / Shape<T>::columns, k % Shape<T>::columns)], args[k]) << "argument " << k;
    }
}

TYPED_TEST(UIntValues, BroadcastZeroAndConversionsFromTheOtherFamilies) {
    using T = TypeParam;
    using F = Family<T>;
    LaneArray<T> all{};
    all.fill(0xFFFFFFFFu);
    EXPECT_EQ(LanesOf(T(0xFFFFFFFFu)), all);
    // Copy initialisation compiles just when the constructor from uint32_t is not explicit, so
    // this line also pins the implicit conversion.
    const T implicitly = 0xFFFFFFFFu;
    EXPECT_EQ(LanesOf(implicitly), all);
    EXPECT_EQ(LanesOf(T(-1)), all);  // the bits of an int32
    EXPECT_EQ(LanesOf(T::zero), LaneArray<T>{});
    EXPECT_EQ(LanesOf(T{}), LaneArray<T>{});
    LaneArray<T> ones{};
    ones.fill(1u);
    // True becomes the number 1 in each lane, not a lane with its 32 bits set.
    EXPECT_EQ(LanesOf(T(true)), ones);
    EXPECT_TRUE(T(false).Equals(T::zero));

    // lane by lane from the mask and from the signed type of the shape, element (i, j) to element (i, j)
    LaneArray<typename F::Bool> mask{};
    // Filled so that even a two-lane type sees both kinds of input: its mask is false, true and
    // its signed lanes are -2, -1.
    LaneArray<typename F::Int> signedLanes{};
    for (std::size_t e = 0; e < mask.size(); ++e) {
        mask[e] = e % 3 == 1;
        signedLanes[e] = static_cast<int32_t>(e) - 2;
    }
    const auto fromMask = LanesOf(T(FromLanes<typename F::Bool>(mask)));
    const auto fromSigned = LanesOf(T(FromLanes<typename F::Int>(signedLanes)));
    for (std::size_t e = 0; e < mask.size(); ++e) {
        EXPECT_EQ(fromMask[e], mask[e] ? 1u : 0u) << e;
        // The conversion keeps the bits, so -2 must arrive as 4294967294 rather than be clamped to
        // 0.
        EXPECT_EQ(fromSigned[e], static_cast<uint32_t>(signedLanes[e])) << e;
    }
}

TYPED_TEST(UIntValues, EqualityAndTheUntypedBox) {
    using T = TypeParam;
    using F = Family<T>;
    const T a = Distinct<T>();
    auto lanes = LanesOf(a);
    // One flipped bit in the last lane makes the unequal partner. A comparison that skipped the
    // final lane or looked at low bits alone would call the two equal.
    lanes.back() ^= 0x40000000u;
    CheckEquality(a, FromLanes<T>(lanes), typename F::Bool(true));
    // the signed type of the shape with the same bits is another type: the cast fails, it is not compared
    CheckEquality(a, FromLanes<T>(lanes), typename F::Int(a));
    // 7 is also the value of lane 0 of a, yet a bare uint32_t is still not a T.
    CheckEquality(a, FromLanes<T>(lanes), uint32_t{7});
}

TYPED_TEST(UIntValues, Indexer) {
    using T = TypeParam;
    // Distinct lanes matter here: with repeated values, an index that reached the wrong lane or
    // column could go unnoticed.
    CheckIndexer(Distinct<T>());
}

// The hash is the base plus K(e) * lane e over the lanes in memory order, with every constant an odd prime
// and no multiplier repeated within a type; GetHashCode is the same 32 bits.
TYPED_TEST(UIntValues, HashIsLinearInTheLanes) {
    using T = TypeParam;
    namespace Math = pm::Math;
    // With the lanes at zero the products vanish, which leaves the base alone.
    const uint32_t base = Math::Hash(T::zero);
    EXPECT_TRUE(IsOddPrime(base));
    std::vector<uint32_t> k;
    for (std::size_t e = 0; e < kLanes<T>; ++e) {
        LaneArray<T> unit{};
        unit[e] = 1u;
        // A lane of 1 adds its multiplier once, so subtracting the base isolates it. This works
        // even if the sum wrapped: 0x685835CF + 0xCBA11D5F gives 0x33F9532E, and taking the base
        // away restores 0xCBA11D5F.
        k.push_back(Math::Hash(FromLanes<T>(unit)) - base);
        EXPECT_TRUE(IsOddPrime(k.back())) << "K(" << e << ")";
        // If two multipliers were equal, values that differ by swapping those lanes would have the
        // same hash.
        for (std::size_t f = 0; f < e; ++f)
            EXPECT_NE(k[f], k[e]) << "K(" << f << ") and K(" << e << ")";
        EXPECT_NE(k[e], base);
    }
    // The unit values gave the multipliers; a value with large mixed lanes now shows that the hash
    // is their plain sum, modulo 2^32.
    const T v = Distinct<T>();
    const auto lanes = LanesOf(v);
    uint32_t expected = base;
    for (std::size_t e = 0; e < lanes.size(); ++e)
        expected += k[e] * lanes[e];
    EXPECT_EQ(Math::Hash(v), expected);
    EXPECT_EQ(v.GetHashCode(), static_cast<int32_t>(expected));
    // Compiles just if the static zero and both hash functions can be used in constant
    // expressions.
    static_assert(T::zero.GetHashCode() == static_cast<int32_t>(Math::Hash(T::zero)));
}

// Eight digits and the terminator fill the nine bytes exactly. Going through snprintf keeps the
// expected text independent of the formatting under test: 7 becomes 00000007.
std::string Hex8(uint32_t v) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08X", v);
    return buffer;
}

TYPED_TEST(UIntValues, TextFormsFillTheTemplateRowByRow) {
    using T = TypeParam;
    const T v = Distinct<T>();
    std::vector<std::string> plain;
    std::vector<std::string> hex;
    // The strings are gathered in memory order, which goes down the columns, while the text reads
    // along the rows. ExpectedText therefore has to be given the type.
    for (uint32_t lane : LanesOf(v)) {
        plain.push_back(std::to_string(lane));
        hex.push_back(Hex8(lane));
    }
    EXPECT_EQ(v.ToString(), ExpectedText<T>(plain));
    EXPECT_EQ(v.ToString("X8", &text::Culture::Invariant()), ExpectedText<T>(hex));
    // An unknown format letter must throw rather than fall back to the default form.
    EXPECT_THROW((void)v.ToString("Q", nullptr), text::FormatException);
    EXPECT_EQ(text::Format(&text::Culture::Invariant(), "[{0:X8}]", v), "[" + ExpectedText<T>(hex) + "]");
    // A null provider is the current culture; the template's own characters are never localised.
    const text::ScopedCulture german(*text::Culture::Find("de-DE"));
    // Broadcasting one value makes the lane texts identical, so just the digit grouping is at
    // stake. The value lies above 2^31 - 1 and would come out negative as an int32.
    EXPECT_EQ(T(4000000000u).ToString("N0", nullptr),
              ExpectedText<T>(std::vector<std::string>(kLanes<T>, "4.000.000.000")));
    // The default form has no grouping, even with the German culture still in force.
    EXPECT_EQ(T(4000000000u).ToString(), ExpectedText<T>(std::vector<std::string>(kLanes<T>, "4000000000")));
}

// --- the documented examples
// --------------------------------------------------------------------------------

struct HashConstants {
    std::function<uint32_t(std::size_t)> unitHash;  // hash of the value with lane e = 1, the others 0
    uint32_t base;
    // Expected multipliers, entry e for lane e; the length of the list decides how many lanes are
    // checked.
    std::vector<uint32_t> k;
    const char* name;
};

// Hides the type behind a std::function, so types with different lane counts fit into one table
// and one loop.
template <class T>
std::function<uint32_t(std::size_t)> UnitHash() {
    return [](std::size_t e) {
        LaneArray<T> lanes{};
        // An index past the last lane is allowed and leaves the value zero, which makes the
        // function return the base.
        if (e < lanes.size())
            lanes[e] = 1u;
        return pm::Math::Hash(FromLanes<T>(lanes));
    };
}

// The typed test derives the multipliers from the hash itself and would accept another set of odd
// primes; here they are held to literal numbers.
TEST(UIntHashConstants, MatchThePublishedTables) {
    const HashConstants tables[] = {
        {UnitHash<pm::UInt2>(), 0x685835CFu, {0x4473BBB1u, 0xCBA11D5Fu}, "UInt2"},
        {UnitHash<pm::UInt3>(), 0x863E3729u, {0xCD266C89u, 0xF1852A33u, 0x77E35E77u}, "UInt3"},
        {UnitHash<pm::UInt4>(), 0x7AA07CD3u, {0xB492BF15u, 0xD37220E3u, 0x7AA2C2BDu, 0xE16BC89Du}, "UInt4"},
        {UnitHash<pm::UInt2x2>(),
         0x841D8225u,
         {0xB36DE767u, 0x6FCA387Du, 0xAF0F3103u, 0xE4A056C7u},
         "UInt2x2"},
    };
    for (const HashConstants& t : tables) {
        SCOPED_TRACE(t.name);
        // 99 is beyond the lanes of these types, so this is the hash of zero.
        EXPECT_EQ(t.unitHash(99), t.base);
        for (std::size_t e = 0; e < t.k.size(); ++e)
            EXPECT_EQ(t.unitHash(e) - t.base, t.k[e]) << "lane " << e;
    }
    // Base + 1 * 0x4473BBB1 + 2 * 0xCBA11D5F, with the carries out of 32 bits dropped, gives
    // 0x440E2C3E.
    EXPECT_EQ(pm::Math::Hash(pm::UInt2(1u, 2u)), 0x440E2C3Eu);
    EXPECT_EQ(pm::UInt2::zero.GetHashCode(), static_cast<int32_t>(0x685835CFu));
}

TEST(UIntVectorExamples, ConstructorsAndConversions) {
    EXPECT_EQ(LanesOf(pm::UInt3(-1)), (std::array<uint32_t, 3>{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
    EXPECT_EQ(LanesOf(pm::UInt2(pm::Int2(-1, 5))), (std::array<uint32_t, 2>{0xFFFFFFFFu, 5u}));
    EXPECT_EQ(LanesOf(pm::UInt4(true)), (std::array<uint32_t, 4>{1u, 1u, 1u, 1u}));
    EXPECT_EQ(LanesOf(pm::UInt4(pm::Bool4(true, false, true, false))),
              (std::array<uint32_t, 4>{1u, 0u, 1u, 0u}));
    EXPECT_EQ(LanesOf(pm::UInt2(pm::Bool2(false, true))), (std::array<uint32_t, 2>{0u, 1u}));
    // From here on, scalars and shorter vectors are laid end to end in argument order, so the ways
    // of splitting 1, 2, 3, 4 give the same lanes.
    EXPECT_EQ(LanesOf(pm::UInt3(1u, pm::UInt2(2u, 3u))), (std::array<uint32_t, 3>{1u, 2u, 3u}));
    EXPECT_EQ(LanesOf(pm::UInt3(pm::UInt2(1u, 2u), 3u)), (std::array<uint32_t, 3>{1u, 2u, 3u}));
    EXPECT_EQ(LanesOf(pm::UInt4(1u, 2u, pm::UInt2(3u, 4u))), (std::array<uint32_t, 4>{1u, 2u, 3u, 4u}));
    EXPECT_EQ(LanesOf(pm::UInt4(1u, pm::UInt2(2u, 3u), 4u)), (std::array<uint32_t, 4>{1u, 2u, 3u, 4u}));
    EXPECT_EQ(LanesOf(pm::UInt4(1u, pm::UInt3(2u, 3u, 4u))), (std::array<uint32_t, 4>{1u, 2u, 3u, 4u}));
    EXPECT_EQ(LanesOf(pm::UInt4(pm::UInt2(1u, 2u), 3u, 4u)), (std::array<uint32_t, 4>{1u, 2u, 3u, 4u}));
    EXPECT_EQ(LanesOf(pm::UInt4(pm::UInt2(1u, 2u), pm::UInt2(3u, 4u))),
              (std::array<uint32_t, 4>{1u, 2u, 3u, 4u}));
    EXPECT_EQ(LanesOf(pm::UInt4(pm::UInt3(1u, 2u, 3u), 4u)), (std::array<uint32_t, 4>{1u, 2u, 3u, 4u}));
}

TEST(UIntVectorExamples, SwizzlesAndIndexer) {
    pm::UInt3 a(1u, 2u, 3u);
    // Called with an argument, a swizzle writes: z takes 1, y takes 2 and x takes 3, so the lanes
    // read 3, 2, 1.
    a.zyx(pm::UInt3(1u, 2u, 3u));
    EXPECT_EQ(LanesOf(a), (std::array<uint32_t, 3>{3u, 2u, 1u}));
    pm::UInt3 b(9u, 9u, 9u);
    // Components the swizzle does not name keep their value: z becomes 1, x becomes 2 and y stays
    // 9.
    b.zx(pm::UInt2(1u, 2u));
    EXPECT_EQ(LanesOf(b), (std::array<uint32_t, 3>{2u, 9u, 1u}));
    pm::UInt4 c(1u, 2u, 3u, 4u);
    c.wy(pm::UInt2(7u, 8u));
    EXPECT_EQ(LanesOf(c), (std::array<uint32_t, 4>{1u, 8u, 3u, 7u}));
    // Called without an argument, a swizzle reads. Components may repeat and the result may have
    // more lanes than the source.
    EXPECT_TRUE(pm::UInt2(4u, 9u).yxy().Equals(pm::UInt3(9u, 4u, 9u)));
    EXPECT_TRUE(pm::UInt2(4u, 9u).xxyy().Equals(pm::UInt4(4u, 4u, 9u, 9u)));
    // The indexer gives write access to the stored lane, so the change is visible through the
    // named member.
    c[3] = 11u;
    EXPECT_EQ(c.w, 11u);
}

TEST(UIntVectorExamples, EqualsAndText) {
    EXPECT_FALSE(pm::UInt3(1u, 2u, 3u).Equals(pm::UInt3(1u, 2u, 4u)));
    EXPECT_FALSE(pm::UInt3(9u, 2u, 3u).Equals(pm::UInt3(1u, 2u, 3u)));
    // The boxed lanes hold the same numbers, but the type differs, and that is an exception rather
    // than false. An empty box throws a different exception.
    EXPECT_THROW((void)pm::UInt2(1u, 2u).Equals(pm::Object::Box(pm::Int2(1, 2))), pm::InvalidCastException);
    EXPECT_THROW((void)pm::UInt2(1u, 2u).Equals(pm::Object()), pm::NullReferenceException);
    EXPECT_EQ(pm::UInt2(1u, 4294967295u).ToString(), "UInt2(1, 4294967295)");
    const pm::UInt4 v(10u, 11u, 12u, 4294967295u);
    EXPECT_EQ(v.ToString(), "UInt4(10, 11, 12, 4294967295)");
    EXPECT_EQ(v.ToString("X8", &text::Culture::Invariant()), "UInt4(0000000A, 0000000B, 0000000C, FFFFFFFF)");
    EXPECT_EQ(pm::UInt3::zero.ToString(), "UInt3(0, 0, 0)");
}

TEST(UIntMatrixExamples, ElementOrderStaticsAndText) {
    // One space follows a comma within a row and two spaces follow the comma between rows.
    EXPECT_EQ(pm::UInt2x2::identity.ToString(), "UInt2x2(1, 0,  0, 1)");
    EXPECT_EQ(pm::UInt3x3::identity.ToString(), "UInt3x3(1, 0, 0,  0, 1, 0,  0, 0, 1)");
    EXPECT_EQ(pm::UInt4x4::identity.ToString(), "UInt4x4(1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1)");
    EXPECT_FALSE(pm::UInt2x2::zero.Equals(pm::UInt2x2::identity));
    EXPECT_FALSE(pm::UInt3x3::zero.Equals(pm::UInt3x3::identity));
    EXPECT_FALSE(pm::UInt4x4::zero.Equals(pm::UInt4x4::identity));
    // The arguments come as the rows (1, 2), (3, 4), (5, 6), so column c0 collects the first of
    // each pair.
    const pm::UInt3x2 a(1u, 2u, 3u, 4u, 5u, 6u);
    EXPECT_EQ(LanesOf(a.c0), (std::array<uint32_t, 3>{1u, 3u, 5u}));
    EXPECT_EQ(LanesOf(a.c1), (std::array<uint32_t, 3>{2u, 4u, 6u}));
    EXPECT_EQ(a.ToString(), "UInt3x2(1, 2,  3, 4,  5, 6)");
    const pm::UInt2x3 b(1u, 2u, 3u, 4u, 5u, 6u);
    EXPECT_EQ(LanesOf(b.c2), (std::array<uint32_t, 2>{3u, 6u}));
    EXPECT_EQ(b.ToString(), "UInt2x3(1, 2, 3,  4, 5, 6)");
    const pm::UInt2x4 c(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u);
    EXPECT_EQ(LanesOf(c), (std::array<uint32_t, 8>{1u, 5u, 2u, 6u, 3u, 7u, 4u, 8u}));
    // Vectors as arguments are columns, not rows. The text goes by rows and therefore shows the
    // first lane of both columns before the second.
    const pm::UInt2x2 d(pm::UInt2(4294967295u, 0u), pm::UInt2(1u, 2u));
    EXPECT_EQ(d.ToString(), "UInt2x2(4294967295, 1,  0, 2)");
    EXPECT_EQ(pm::UInt4x3(0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u).ToString(),
              "UInt4x3(0, 1, 2,  3, 4, 5,  6, 7, 8,  9, 10, 11)");
}

TEST(UIntMatrixExamples, ConversionsEqualsAndIndexer) {
    EXPECT_TRUE(pm::UInt4x4(-1).Equals(pm::UInt4x4(4294967295u)));
    EXPECT_TRUE(pm::UInt2x2(pm::Int2x2(-2)).Equals(pm::UInt2x2(4294967294u)));
    EXPECT_TRUE(pm::UInt3x3(true).Equals(pm::UInt3x3(1u)));
    EXPECT_TRUE(pm::UInt3x3(false).Equals(pm::UInt3x3::zero));
    EXPECT_THROW((void)pm::UInt4x4::identity.Equals(pm::Object::Box(pm::Int4x4::identity)),
                 pm::InvalidCastException);
    // Both matrices have six zero lanes, so the shape alone makes the cast fail.
    EXPECT_THROW((void)pm::UInt2x3::zero.Equals(pm::Object::Box(pm::UInt3x2::zero)),
                 pm::InvalidCastException);
    EXPECT_THROW((void)pm::UInt2x3::zero.Equals(pm::Object()), pm::NullReferenceException);
    pm::UInt3x3 m = pm::UInt3x3::identity;
    auto changed = m;
    changed.c2.x ^= 1u;  // one bit of one element
    EXPECT_FALSE(m.Equals(changed));
    // The index picks a column, so this writes row 2 of column 1. m is a copy, and the check after
    // next confirms that the static identity did not change.
    m[1].z = 9u;
    EXPECT_EQ(m.c1.z, 9u);
    EXPECT_EQ(pm::UInt3x3::identity.c1.z, 0u);
    EXPECT_EQ(pm::UInt3x3::identity.GetHashCode(), pm::UInt3x3(pm::UInt3x3::identity).GetHashCode());
}

}  // namespace
