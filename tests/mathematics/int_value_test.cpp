// The signed vectors and matrices as values: constructors against column-major storage, statics, equality
// and the untyped box, the indexer, the hash with its constants, and the text forms.
#include "int_test_support.h"

#include <gtest/gtest.h>

#include <text/Composite.h>
#include <text/Culture.h>
#include <text/Format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace mt;

// The fixture holds no state; it exists to run each test below once for every signed type.
template <class T>
class IntValues : public ::testing::Test {};
TYPED_TEST_SUITE(IntValues, IntTypes, TypeNames);

// Lane e (memory order) holds a distinct value with alternating sign.
template <class T>
T Distinct() {
    LaneArray<T> lanes{};
    for (std::size_t e = 0; e < lanes.size(); ++e) {
        // The lanes run 7, -14, 21, -28 and so on, up to a magnitude of 112 for sixteen lanes. No
        // two are equal, so a swapped or transposed lane changes the result.
        const int32_t magnitude = static_cast<int32_t>(e + 1) * 7;
        lanes[e] = e % 2 ? -magnitude : magnitude;
    }
    return FromLanes<T>(lanes);
}

// The number of constructor arguments depends on T, so the index sequence expands the array into
// one call: for four lanes, T(args[0], args[1], args[2], args[3]).
template <class T, std::size_t... I>
T FromElements(const std::array<int32_t, kLanes<T>>& args, std::index_sequence<I...>) {
    return T(args[I]...);
}

TYPED_TEST(IntValues, ElementConstructorTakesRowsAndStoresColumns) {
    using T = TypeParam;
    if constexpr (!Shape<T>::vector) {
        std::array<int32_t, kLanes<T>> args{};
        for (std::size_t k = 0; k < args.size(); ++k)
            args[k] = static_cast<int32_t>(k + 1);
        const T m = FromElements<T>(args, std::make_index_sequence<kLanes<T>>{});
        const auto lanes = LanesOf(m);
        // argument k is row k / M, column k % M
        for (std::size_t k = 0; k < args.size(); ++k) {
            // For Int2x3 argument 3, whose value is 4, is row 1, column 0 and so belongs in lane
            // 1. Storing the arguments as they come would leave it in lane 3.
            EXPECT_EQ(lanes[At<T>(k / Shape<T>::columns, k % Shape<T>::columns)], args[k])
                << "argument " << k;
        }
    } else {
        std::array<int32_t, kLanes<T>> args{};
        for (std::size_t k = 0; k < args.size(); ++k)
            args[k] = static_cast<int32_t>(k + 1) * -3;
        // A vector is a single column, so argument order and memory order are the same and the
        // arguments can be compared directly.
        EXPECT_EQ(LanesOf(FromElements<T>(args, std::make_index_sequence<kLanes<T>>{})), args);
    }
}

TYPED_TEST(IntValues, BroadcastAndZero) {
    using T = TypeParam;
    LaneArray<T> sevens{};
    sevens.fill(-7);
    EXPECT_EQ(LanesOf(T(-7)), sevens);
    // Copy initialisation compiles only if the scalar constructor is not explicit, so this line
    // checks the implicit conversion as well as the value.
    const T implicitly = -7;
    EXPECT_EQ(LanesOf(implicitly), sevens);
    EXPECT_EQ(LanesOf(T::zero), LaneArray<T>{});
    EXPECT_EQ(LanesOf(T{}), LaneArray<T>{});
}

TYPED_TEST(IntValues, EqualityAndTheUntypedBox) {
    using T = TypeParam;
    const T a = Distinct<T>();
    auto lanes = LanesOf(a);
    // Flips bit 30 of the last lane and nothing else, so an Equals that stopped before the last
    // lane would wrongly report equality.
    lanes.back() ^= 0x40000000;
    // The boxed mask has the same shape but other lanes, and the plain integer on the next line
    // would convert to T implicitly. In a box neither may be converted: the exact type is
    // required.
    CheckEquality(a, FromLanes<T>(lanes), typename Shape<T>::mask(true));
    CheckEquality(a, FromLanes<T>(lanes), int32_t{7});
}

TYPED_TEST(IntValues, Indexer) {
    using T = TypeParam;
    // Distinct gives neighbouring lanes different values, which CheckIndexer needs to see its
    // writes.
    CheckIndexer(Distinct<T>());
}

// The hash is the base plus K(e) * bits(e) over the lanes in memory order, with every constant an odd
// prime and no multiplier repeated within a type; GetHashCode is the same 32 bits.
TYPED_TEST(IntValues, HashIsLinearInTheLaneBits) {
    using T = TypeParam;
    namespace Math = pm::Math;
    // With all lanes zero the multiplied terms vanish and the base alone is left.
    const uint32_t base = Math::Hash(T::zero);
    EXPECT_TRUE(IsOddPrime(base));
    std::vector<uint32_t> k;
    for (std::size_t e = 0; e < kLanes<T>; ++e) {
        LaneArray<T> unit{};
        unit[e] = 1;
        // A single lane of 1 adds exactly K(e), and unsigned subtraction recovers it even when the
        // sum wrapped past 2^32.
        k.push_back(Math::Hash(FromLanes<T>(unit)) - base);
        EXPECT_TRUE(IsOddPrime(k.back())) << "K(" << e << ")";
        // Comparing with the earlier lanes covers each pair once. With two equal multipliers,
        // swapping those two lanes would not change the hash.
        for (std::size_t f = 0; f < e; ++f)
            EXPECT_NE(k[f], k[e]) << "K(" << f << ") and K(" << e << ")";
        EXPECT_NE(k[e], base);
    }
    const T v = Distinct<T>();
    const auto lanes = LanesOf(v);
    uint32_t expected = base;
    // Negative lanes enter as their two's-complement pattern, so -14 counts as 2^32 - 14, and the
    // sum wraps modulo 2^32 just as the hash does.
    for (std::size_t e = 0; e < lanes.size(); ++e)
        expected += k[e] * static_cast<uint32_t>(lanes[e]);
    EXPECT_EQ(Math::Hash(v), expected);
    EXPECT_EQ(v.GetHashCode(), static_cast<int32_t>(expected));
    // Needs both hash functions and the static zero to be usable at compile time.
    static_assert(T::zero.GetHashCode() == static_cast<int32_t>(Math::Hash(T::zero)));
}

// Builds the expected D3 text independently: at least three digits, with the sign not counted, so
// -7 gives -007 and -112 is not padded. kMin must not be passed, as its absolute value does not
// fit an int; the lanes of Distinct stay far from it.
std::string D3(int32_t v) {
    std::string digits = std::to_string(std::abs(v));
    while (digits.size() < 3)
        digits = "0" + digits;
    return (v < 0 ? "-" : "") + digits;
}

TYPED_TEST(IntValues, TextFormsFillTheTemplateRowByRow) {
    using T = TypeParam;
    const T v = Distinct<T>();
    const auto lanes = LanesOf(v);
    std::vector<std::string> plain;
    std::vector<std::string> d3;
    std::vector<std::string> grouped;
    for (int32_t lane : lanes) {
        plain.push_back(std::to_string(lane));
        d3.push_back(D3(lane));
    }
    EXPECT_EQ(v.ToString(), ExpectedText<T>(plain));
    EXPECT_EQ(v.ToString("D3", &text::Culture::Invariant()), ExpectedText<T>(d3));
    // Q is no integer format, and the failure of a lane has to reach the caller of the whole
    // value's ToString.
    EXPECT_THROW((void)v.ToString("Q", nullptr), text::FormatException);
    // The type is itself a composite-format argument; the placeholder's format reaches every lane.
    EXPECT_EQ(text::Format(&text::Culture::Invariant(), "[{0:D3}]", v), "[" + ExpectedText<T>(d3) + "]");

    // A null provider is the current culture; the template's own characters are never localised.
    const T big(1234567);
    // The German culture stays current until the end of the test, so the checks above run before
    // it. Below, a null provider groups with dots and the invariant culture with commas, while the
    // separators between the elements remain ", " in both.
    const text::ScopedCulture german(*text::Culture::Find("de-DE"));
    std::vector<std::string> de(kLanes<T>, "1.234.567");
    std::vector<std::string> inv(kLanes<T>, "1,234,567");
    EXPECT_EQ(big.ToString("N0", nullptr), ExpectedText<T>(de));
    EXPECT_EQ(big.ToString("N0", &text::Culture::Invariant()), ExpectedText<T>(inv));
    EXPECT_EQ(T(-5).ToString(), ExpectedText<T>(std::vector<std::string>(kLanes<T>, "-5")));
}

// --- the documented examples
// --------------------------------------------------------------------------------

TEST(IntVectorExamples, ArithmeticEdges) {
    // Addition wraps: kMax + 1 is kMin, where plain signed arithmetic in C++ would be undefined.
    EXPECT_EQ(LanesOf(pm::Int2(kMax, 0) + 1), (std::array<int32_t, 2>{kMin, 1}));
    EXPECT_EQ(LanesOf(-pm::Int3(kMin, 1, 0)), (std::array<int32_t, 3>{kMin, -1, 0}));
    const pm::Int3 v(7, -7, 0);
    EXPECT_EQ(LanesOf(v / 0), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(LanesOf(v % 0), (std::array<int32_t, 3>{7, -7, 0}));
    // The remainder takes the sign of the dividend, so -7 % 3 is -1 and not 2.
    EXPECT_EQ(LanesOf(v % 3), (std::array<int32_t, 3>{1, -1, 0}));
    // The true quotient 2^31 does not fit and wraps back to kMin; the matching remainder on the
    // next line is 0.
    EXPECT_EQ(LanesOf(pm::Int2(kMin, 6) / -1), (std::array<int32_t, 2>{kMin, -6}));
    EXPECT_EQ(LanesOf(pm::Int2(kMin, 6) % -1), (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(LanesOf(pm::Int2(1, -8) << 33), (std::array<int32_t, 2>{2, -16}));
    // The right shift copies the sign bit, so -8 >> 1 is -4.
    EXPECT_EQ(LanesOf(pm::Int2(1, -8) >> 1), (std::array<int32_t, 2>{0, -4}));
    // The count -1 acts as 31: 1 moves into the sign bit and gives kMin, while -8 has a clear
    // lowest bit and gives 0.
    EXPECT_EQ(LanesOf(pm::Int2(1, -8) << -1), (std::array<int32_t, 2>{kMin, 0}));
    // Division truncates towards zero, so -7 / 2 is -3 where rounding down would give -4. The four
    // lanes cover each combination of signs.
    EXPECT_EQ(LanesOf(pm::Int4(7, -7, 7, -7) / pm::Int4(2, 2, -2, -2)),
              (std::array<int32_t, 4>{3, -3, -3, 3}));
    EXPECT_EQ(LanesOf(pm::Int4(7, -7, 7, -7) % pm::Int4(2, 2, -2, -2)),
              (std::array<int32_t, 4>{1, -1, 1, -1}));
    EXPECT_EQ(LanesOf(pm::Int4(5, -5, kMin, kMin) / pm::Int4(0, 0, -1, 1)),
              (std::array<int32_t, 4>{0, 0, kMin, kMin}));
    EXPECT_EQ(LanesOf(pm::Int4(5, -5, kMin, kMin) % pm::Int4(0, 0, -1, 1)),
              (std::array<int32_t, 4>{5, -5, 0, 0}));
    // With the scalar on the left each lane is a divisor, so 10 over 0, 1, 2, 3 gives 0, 10, 5, 3.
    EXPECT_EQ(LanesOf(10 / pm::Int4(0, 1, 2, 3)), (std::array<int32_t, 4>{0, 10, 5, 3}));
    EXPECT_EQ(LanesOf(10 % pm::Int4(0, 1, 2, 3)), (std::array<int32_t, 4>{10, 0, 0, 1}));
    pm::Int4 m(kMin);
    --m;
    EXPECT_EQ(LanesOf(m), (std::array<int32_t, 4>{kMax, kMax, kMax, kMax}));
}

TEST(IntVectorExamples, ComparisonsWithScalars) {
    EXPECT_TRUE((pm::Int3(1, 2, 3) < 2).Equals(pm::Bool3(true, false, false)));
    // Not the opposite of the line above: both comparisons are strict, so the lane equal to 2 is
    // false in each.
    EXPECT_TRUE((2 < pm::Int3(1, 2, 3)).Equals(pm::Bool3(false, false, true)));
    EXPECT_TRUE((pm::Int4(-1, 0, 1, 2) < 0).Equals(pm::Bool4(true, false, false, false)));
    EXPECT_TRUE((0 < pm::Int4(-1, 0, 1, 2)).Equals(pm::Bool4(false, false, true, true)));
    const pm::Bool2 mask = pm::Int2(3, 1) > pm::Int2(1, 3);
    EXPECT_TRUE(mask.X);
    EXPECT_FALSE(mask.Y);
    const pm::Int4 a(1, 2, 3, 4);
    const pm::Int4 b(1, 0, 3, 0);
    // == answers lane by lane with a mask, while Equals below gives one bool for the whole value
    // and is false as soon as a lane differs.
    EXPECT_TRUE((a == b).Equals(pm::Bool4(true, false, true, false)));
    EXPECT_TRUE((a != b).Equals(pm::Bool4(false, true, false, true)));
    EXPECT_FALSE(a.Equals(b));
}

TEST(IntVectorExamples, SplittingConstructors) {
    // Each overload lays its parts end to end in argument order. The values rise from 1, so a part
    // put in the wrong place breaks the sequence.
    EXPECT_EQ(LanesOf(pm::Int3(1, pm::Int2(2, 3))), (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(LanesOf(pm::Int3(pm::Int2(1, 2), 3)), (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(LanesOf(pm::Int4(1, 2, pm::Int2(3, 4))), (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(LanesOf(pm::Int4(1, pm::Int2(2, 3), 4)), (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(LanesOf(pm::Int4(1, pm::Int3(2, 3, 4))), (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(LanesOf(pm::Int4(pm::Int2(1, 2), 3, 4)), (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(LanesOf(pm::Int4(pm::Int2(1, 2), pm::Int2(3, 4))), (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(LanesOf(pm::Int4(pm::Int3(1, 2, 3), 4)), (std::array<int32_t, 4>{1, 2, 3, 4}));
}

TEST(IntVectorExamples, IndexerAndText) {
    pm::Int4 v(1, 2, 3, 4);
    EXPECT_EQ(v[2], 3);
    v[2] = 9;
    EXPECT_EQ(LanesOf(v), (std::array<int32_t, 4>{1, 2, 9, 4}));
    EXPECT_EQ(pm::Int3(1, -2, 3).ToString(), "Int3(1, -2, 3)");
    EXPECT_EQ(pm::Int2::zero.ToString(), "Int2(0, 0)");
    const pm::Int4 t(1, -2, 30, 4);
    EXPECT_EQ(t.ToString("", &text::Culture::Invariant()), "Int4(1, -2, 30, 4)");
    EXPECT_EQ(t.ToString("D3", &text::Culture::Invariant()), "Int4(001, -002, 030, 004)");
}

TEST(IntVectorExamples, UntypedEqualsOfAnotherTypeFails) {
    // The first two lanes agree and the third is zero, yet the types differ, so the result is an
    // exception and not a comparison of the shared lanes.
    EXPECT_THROW((void)pm::Int2(1, 2).Equals(pm::Object::Box(pm::Int3(1, 2, 0))), pm::InvalidCastException);
    EXPECT_THROW((void)pm::Int2(1, 2).Equals(pm::Object()), pm::NullReferenceException);
    EXPECT_TRUE(pm::Int4(1, 2, 3, 4).Equals(pm::Object::Box(pm::Int4(1, 2, 3, 4))));
    EXPECT_THROW((void)pm::Int3x3::identity.Equals(pm::Object::Box(pm::Int3x2::zero)),
                 pm::InvalidCastException);
    EXPECT_THROW((void)pm::Int4x4::identity.Equals(pm::Object::Box(pm::Int4x3::zero)),
                 pm::InvalidCastException);
}

// The documented base and multipliers, one unit lane at a time.
struct HashConstants {
    // An index beyond the last lane sets no lane and so yields the hash of zero.
    std::function<uint32_t(std::size_t)> unitHash;  // hash of the value with lane e = 1, the others 0
    uint32_t base;
    // One multiplier for each lane, in memory order.
    std::vector<uint32_t> k;
    const char* name;
};

// std::function hides T, so entries for different types can share one array and one loop.
template <class T>
std::function<uint32_t(std::size_t)> UnitHash() {
    return [](std::size_t e) {
        LaneArray<T> lanes{};
        // The guard keeps the write inside the array and is what lets the caller ask for the base
        // with a large index.
        if (e < lanes.size())
            lanes[e] = 1;
        return pm::Math::Hash(FromLanes<T>(lanes));
    };
}

TEST(IntHashConstants, MatchThePublishedTables) {
    // Constants may recur between types but not within one: the four multipliers of Int4 are also
    // those of lanes 2 to 5 of Int3x3, and the base of Int4 is its multiplier for lane 6.
    const HashConstants tables[] = {
        {UnitHash<pm::Int2>(), 0xA9D919BFu, {0x83B58237u, 0x833E3E29u}, "Int2"},
        {UnitHash<pm::Int3>(), 0xD21D0945u, {0x4C7F6DD1u, 0x4822A3E9u, 0xAAC3C25Du}, "Int3"},
        {UnitHash<pm::Int4>(), 0x4599C793u, {0x6E050B01u, 0x750FDBF5u, 0x7F3DD499u, 0x52EAAEBBu}, "Int4"},
        {UnitHash<pm::Int2x2>(), 0x9B13B92Du, {0xE191B035u, 0x68586FAFu, 0xD4DFF6D3u, 0xCB634F4Du}, "Int2x2"},
        {UnitHash<pm::Int2x3>(),
         0x52F7230Fu,
         {0xCAE78587u, 0x7A1541C9u, 0xF83BD927u, 0x6A243BCBu, 0x509B84C9u, 0x91D13847u},
         "Int2x3"},
        {UnitHash<pm::Int2x4>(),
         0x9CEDE1D1u,
         {0x7AA07CD3u, 0xAF642BA9u, 0xA8F2213Bu, 0x9F3FDC37u, 0xAC60D0C3u, 0x9263662Fu, 0xE69626FFu,
          0xBD010EEBu},
         "Int2x4"},
        {UnitHash<pm::Int3x2>(),
         0x9D1B1D9Bu,
         {0xDB3DE101u, 0x7B6D1B4Bu, 0x58399E77u, 0x5EAC29C9u, 0xFC6014F9u, 0x6BF6693Fu},
         "Int3x2"},
        {UnitHash<pm::Int3x3>(),
         0x67BC9149u,
         {0x93C30C2Bu, 0xDCAF0351u, 0x6E050B01u, 0x750FDBF5u, 0x7F3DD499u, 0x52EAAEBBu, 0x4599C793u,
          0x83B5E729u, 0xC267163Fu},
         "Int3x3"},
    };
    for (const HashConstants& t : tables) {
        SCOPED_TRACE(t.name);
        // 99 lies beyond the lanes of every type here, so all lanes stay zero.
        EXPECT_EQ(t.unitHash(99), t.base);
        for (std::size_t e = 0; e < t.k.size(); ++e)
            EXPECT_EQ(t.unitHash(e) - t.base, t.k[e]) << "lane " << e;
    }
    // 0xA9D919BF has its top bit set, so as a signed value it is negative: 2849577407 - 2^32 =
    // -1445389889.
    EXPECT_EQ(pm::Int2::zero.GetHashCode(), -1445389889);
    // The base 0xA9D919BF plus the first multiplier 0x83B58237 is 0x12D8E9BF6, and the carry out
    // of 32 bits is dropped.
    EXPECT_EQ(pm::Int2(1, 0).GetHashCode(), static_cast<int32_t>(0x2D8E9BF6u));
    EXPECT_EQ(pm::Int2x2::zero.GetHashCode(), -1693206227);
    EXPECT_EQ(pm::Int3x3::zero.GetHashCode(), 1740411209);
    // Int3x2 from (1, 2, 3, 4, 5, 6): columns (1, 3, 5) and (2, 4, 6), hashed column by column.
    const pm::Int3x2 m(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(pm::Math::Hash(m), 0x9D1B1D9Bu + 0xDB3DE101u * 1u + 0x7B6D1B4Bu * 3u + 0x58399E77u * 5u +
                                     0x5EAC29C9u * 2u + 0xFC6014F9u * 4u + 0x6BF6693Fu * 6u);
}

TEST(IntMatrixExamples, ElementOrderAndText) {
    // The arguments are the rows (1, 2, 3) and (4, 5, 6). Storage goes down the columns, while the
    // text goes back to rows.
    const pm::Int2x3 a(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(LanesOf(a), (std::array<int32_t, 6>{1, 4, 2, 5, 3, 6}));
    EXPECT_EQ(a.ToString(), "Int2x3(1, 2, 3,  4, 5, 6)");
    const pm::Int3x2 b(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(LanesOf(b.c0), (std::array<int32_t, 3>{1, 3, 5}));
    EXPECT_EQ(LanesOf(b.c1), (std::array<int32_t, 3>{2, 4, 6}));
    EXPECT_EQ(b.ToString(), "Int3x2(1, 2,  3, 4,  5, 6)");
    const pm::Int4x2 c(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(LanesOf(c.c0), (std::array<int32_t, 4>{1, 3, 5, 7}));
    EXPECT_EQ(LanesOf(c.c1), (std::array<int32_t, 4>{2, 4, 6, 8}));
    EXPECT_EQ(c.ToString(), "Int4x2(1, 2,  3, 4,  5, 6,  7, 8)");
    const pm::Int3x4 d(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    // Each row has four elements, so the last column takes every fourth argument starting at 3.
    EXPECT_EQ(LanesOf(d.c3), (std::array<int32_t, 3>{3, 7, 11}));
    EXPECT_EQ(pm::Int3x3::identity.ToString(), "Int3x3(1, 0, 0,  0, 1, 0,  0, 0, 1)");
    EXPECT_EQ(pm::Int2x2::zero.ToString(), "Int2x2(0, 0,  0, 0)");
    EXPECT_EQ(pm::Int4x4::identity.ToString(), "Int4x4(1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1)");
    EXPECT_EQ(pm::Int2x2::identity.ToString(), "Int2x2(1, 0,  0, 1)");
}

TEST(IntMatrixExamples, IndexerGivesTheColumnByReference) {
    // m is a copy of the static, so the writes below must change m alone.
    pm::Int2x2 m = pm::Int2x2::zero;
    m[1].y = 9;
    EXPECT_EQ(m.c1.y, 9);
    // The reference also accepts a whole column, and the earlier write to column 1 has to survive
    // it, leaving 4, 5, 0, 9.
    m[0] = pm::Int2(4, 5);
    EXPECT_EQ(LanesOf(m), (std::array<int32_t, 4>{4, 5, 0, 9}));
    EXPECT_TRUE(pm::Int2x2::zero.Equals(pm::Int2x2(0)));  // the static itself is untouched
}

TEST(IntMatrixExamples, ConversionsFromScalarsAndMasks) {
    // An unsigned scalar keeps its bits, so the largest unsigned value becomes -1 and is not
    // clamped to kMax.
    EXPECT_TRUE(pm::Int4x4(0xFFFFFFFFu).Equals(pm::Int4x4(-1)));
    EXPECT_TRUE(pm::Int3x3(true).Equals(pm::Int3x3(1)));
    // A true lane becomes 1 and a false lane 0, each in its own place. The mask takes its
    // arguments row by row too, so the expected matrix lists its ones in the same positions.
    const pm::Int2x3 fromMask(pm::Bool2x3(true, false, false, false, true, false));
    EXPECT_TRUE(fromMask.Equals(pm::Int2x3(1, 0, 0, 0, 1, 0)));
}

}  // namespace
