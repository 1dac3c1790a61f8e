// The boolean vectors and matrices as values: constructors against column-major storage, equality and the
// untyped box, the indexer, the hash with its constants, and the text form.
#include "int_test_support.h"

#include <gtest/gtest.h>

#include <text/Composite.h>
#include <text/Culture.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mt;

// Checks how boolean vectors and matrices are built, stored, compared, hashed and printed. The
// tests look at the flat array from LanesOf, where a matrix lies column after column, while
// constructors and text go row by row, so expectations often map one order to the other. The typed
// tests compute what they expect for the types in BoolTypes; the later tests hold fixed values for
// hashes, text and mixed constructors.
template <class T>
class BoolValues : public ::testing::Test {};
TYPED_TEST_SUITE(BoolValues, BoolTypes, TypeNames);

// True in row 0 only, so that writing a lane of another row is visible.
template <class T>
T RowZeroTrue() {
    LaneArray<T> lanes{};
    // With columns stored one after another, the row of lane e is e % rows: a Bool3x2 gets lanes 0
    // and 3. A vector gets lane 0 alone.
    for (std::size_t e = 0; e < lanes.size(); ++e)
        lanes[e] = Shape<T>::vector ? e == 0 : e % Shape<T>::rows == 0;
    return FromLanes<T>(lanes);
}

template <class T, std::size_t... I>
T FromElements(const std::array<bool, kLanes<T>>& args, std::index_sequence<I...>) {
    return T(args[I]...);
}

TYPED_TEST(BoolValues, ElementConstructorTakesRowsAndStoresColumns) {
    using T = TypeParam;
    // Every single-true argument list lands on its own element.
    for (std::size_t k = 0; k < kLanes<T>; ++k) {
        std::array<bool, kLanes<T>> args{};
        args[k] = true;
        const auto lanes = LanesOf(FromElements<T>(args, std::make_index_sequence<kLanes<T>>{}));
        LaneArray<T> expected{};
        // Argument k has row k / columns and column k % columns. For Bool2x3, argument 1 is row 0,
        // column 1, which is lane 2 because column 0 fills lanes 0 and 1.
        expected[Shape<T>::vector ? k : At<T>(k / Shape<T>::columns, k % Shape<T>::columns)] = true;
        EXPECT_EQ(lanes, expected) << "argument " << k;
    }
}

TYPED_TEST(BoolValues, BroadcastAndDefault) {
    using T = TypeParam;
    LaneArray<T> all{};
    all.fill(true);
    EXPECT_EQ(LanesOf(T(true)), all);
    // This form compiles only while the constructor from bool is not explicit.
    const T implicitly = true;
    EXPECT_EQ(LanesOf(implicitly), all);
    EXPECT_EQ(LanesOf(T(false)), LaneArray<T>{});
    EXPECT_EQ(LanesOf(T{}), LaneArray<T>{});
}

TYPED_TEST(BoolValues, EqualityAndTheUntypedBox) {
    using T = TypeParam;
    const T a = RowZeroTrue<T>();
    auto lanes = LanesOf(a);
    // Only the last lane differs, so a comparison that stopped early would call the two equal.
    lanes.back() = !lanes.back();
    CheckEquality(a, FromLanes<T>(lanes), true);
    CheckEquality(a, FromLanes<T>(lanes), pm::Int2x2::zero);
}

TYPED_TEST(BoolValues, Indexer) {
    using T = TypeParam;
    CheckIndexer(RowZeroTrue<T>());
}

// The hash is the base plus the delta of every true lane (memory order); deltas are even and non-zero.
TYPED_TEST(BoolValues, HashAddsTheDeltasOfTrueLanes) {
    using T = TypeParam;
    const uint32_t base = pm::Math::Hash(T(false));
    std::vector<uint32_t> delta;
    for (std::size_t e = 0; e < kLanes<T>; ++e) {
        LaneArray<T> unit{};
        unit[e] = true;
        // The subtraction wraps modulo 2^32, so the delta is right even when the hash overflowed:
        // for lane 0 of Bool2, 0x57C8E9B2 - 0xEDBC6790 gives 0x6A0C8222.
        delta.push_back(pm::Math::Hash(FromLanes<T>(unit)) - base);
        EXPECT_NE(delta.back(), 0u);
        EXPECT_EQ(delta.back() % 2, 0u);
    }
    const T v = RowZeroTrue<T>();
    const auto lanes = LanesOf(v);
    uint32_t expected = base;
    for (std::size_t e = 0; e < lanes.size(); ++e)
        expected += lanes[e] ? delta[e] : 0u;
    EXPECT_EQ(pm::Math::Hash(v), expected);
    EXPECT_EQ(v.GetHashCode(), static_cast<int32_t>(expected));
}

TYPED_TEST(BoolValues, TextListsTrueAndFalseRowByRow) {
    using T = TypeParam;
    const T v = RowZeroTrue<T>();
    std::vector<std::string> texts;
    for (bool lane : LanesOf(v))
        texts.push_back(lane ? "True" : "False");
    EXPECT_EQ(v.ToString(), ExpectedText<T>(texts));
    // The German culture stays in force until the test ends; the words must not change with it.
    const text::ScopedCulture german(*text::Culture::Find("de-DE"));
    EXPECT_EQ(v.ToString(), ExpectedText<T>(texts));
}

// --- the documented examples
// --------------------------------------------------------------------------------

struct BoolHashTable {
    // Hides the type behind a plain function, so tables for different vectors and matrices fit in
    // one array.
    std::function<uint32_t(std::size_t)> unitHash;
    uint32_t base;
    // One entry per lane in memory order. The check loops over this list, so a short one would
    // leave lanes unchecked.
    std::vector<uint32_t> delta;
    const char* name;
};

template <class T>
std::function<uint32_t(std::size_t)> UnitHash() {
    return [](std::size_t e) {
        LaneArray<T> lanes{};
        // An index past the last lane sets nothing, which makes the result the hash of all false.
        if (e < lanes.size())
            lanes[e] = true;
        return pm::Math::Hash(FromLanes<T>(lanes));
    };
}

TEST(BoolHashConstants, MatchThePublishedTables) {
    const BoolHashTable tables[] = {
        {UnitHash<pm::Bool2>(), 0xEDBC6790u, {0x6A0C8222u, 0x054263E8u}, "Bool2"},
        {UnitHash<pm::Bool3>(), 0x7CA3962Fu, {0x0D9838DCu, 0x55750E2Cu, 0x4E296634u}, "Bool3"},
        {UnitHash<pm::Bool4>(), 0x2F8280E0u, {0x653FDC3Cu, 0x0B1902EEu, 0x2BECBE0Eu, 0x08113FD2u}, "Bool4"},
        {UnitHash<pm::Bool2x2>(),
         0xBDA8518Cu,
         {0xE227EA12u, 0xD8F6594Eu, 0x5E44548Cu, 0x89FA655Cu},
         "Bool2x2"},
        {UnitHash<pm::Bool2x3>(),
         0x359EAAFEu,
         {0x386C732Eu, 0xE591F8BEu, 0x7CFBBD76u, 0xE33F0E7Eu, 0xA0BB08A2u, 0x8C4C8C82u},
         "Bool2x3"},
        {UnitHash<pm::Bool2x4>(),
         0x3E97878Eu,
         {0x1A5D4A92u, 0x625C7300u, 0x0FF854B0u, 0xADB65E42u, 0x1CFD629Cu, 0xAD49911Eu, 0x16972092u,
          0x0D1C0C06u},
         "Bool2x4"},
        {UnitHash<pm::Bool3x2>(),
         0x47751BD6u,
         {0x0BEE105Au, 0x74D218E2u, 0xEDBB0FB2u, 0xCB11537Cu, 0x89058B90u, 0x4A53B61Eu},
         "Bool3x2"},
        {UnitHash<pm::Bool3x3>(),
         0xA03C8545u,
         {0x7AEABD0Cu, 0x6315571Au, 0x6BF201DAu, 0x71AD69CAu, 0x1232AC18u, 0xDADF08B8u, 0x09EED998u,
          0xCC125800u, 0xC1D83338u},
         "Bool3x3"},
        {UnitHash<pm::Bool3x4>(),
         0x8D57E598u,
         {0x40369B60u, 0x3573CA9Eu, 0xB365BF88u, 0x7F5F6F30u, 0xEDC576D0u, 0x964020E4u, 0x9AA3A4E4u,
          0xF493939Cu, 0x68A674C0u, 0x4E296634u, 0xAF95C9F8u, 0xCC1491DCu},
         "Bool3x4"},
        {UnitHash<pm::Bool4x2>(),
         0x2D21D8BCu,
         {0x8509EE46u, 0xCA7AB2CAu, 0x7A7E2486u, 0xB7474086u, 0x89896504u, 0xA27717B4u, 0xCBAC690Cu,
          0xBD91E7A2u},
         "Bool4x2"},
        {UnitHash<pm::Bool4x3>(),
         0x335813DAu,
         {0x12A12196u, 0x16EB103Cu, 0x9EE2FDCAu, 0xBA791C1Cu, 0x128B5AAEu, 0xE47E21CCu, 0x33D149F2u,
          0x0BD77F04u, 0xA3E98C0Eu, 0x7E609FCCu, 0x212233F8u, 0xF0894DF4u},
         "Bool4x3"},
        {UnitHash<pm::Bool4x4>(),
         0x72C06990u,
         {0x8509EE46u, 0xCA7AB2CAu, 0x7A7E2486u, 0xB7474086u, 0x89896504u, 0xA27717B4u, 0xCBAC690Cu,
          0xBD91E7A2u, 0x2777F2D4u, 0x3B6130CEu, 0xD88A2AA0u, 0xE4EB58F8u, 0x22E50F40u, 0xE2645ADEu,
          0xB358C380u, 0x714911D0u},
         "Bool4x4"},
    };
    for (const BoolHashTable& t : tables) {
        SCOPED_TRACE(t.name);
        // The largest type here has 16 lanes, so 99 is out of range for each table and returns the
        // base.
        EXPECT_EQ(t.unitHash(99), t.base);
        for (std::size_t e = 0; e < t.delta.size(); ++e)
            EXPECT_EQ(t.unitHash(e) - t.base, t.delta[e]) << "lane " << e;
    }
    // The base 0xEDBC6790 has its top bit set and so reads as negative once signed.
    EXPECT_EQ(pm::Bool2(false, false).GetHashCode(), -306419824);
    EXPECT_EQ(pm::Bool2(true, false).GetHashCode(), static_cast<int32_t>(0x57C8E9B2u));
    // Both deltas on the base: 0xEDBC6790 + 0x6A0C8222 + 0x054263E8 wraps to 0x5D0B4D9A.
    EXPECT_EQ(pm::Bool2(true, true).GetHashCode(), static_cast<int32_t>(0x5D0B4D9Au));
    EXPECT_EQ(pm::Bool4(false).GetHashCode(), 797081824);
    pm::Bool4x4 m(false);
    EXPECT_EQ(pm::Math::Hash(m), 0x72C06990u);
    m.c0.x = true;  // m00
    EXPECT_EQ(pm::Math::Hash(m), 0x72C06990u + 0x8509EE46u);
    m = pm::Bool4x4(false);
    // c3.w is lane 3 * 4 + 3 = 15, so its delta is the last of the sixteen.
    m.c3.w = true;  // m33
    EXPECT_EQ(pm::Math::Hash(m), 0x72C06990u + 0x714911D0u);
}

TEST(BoolValueExamples, TextAndElementOrder) {
    EXPECT_EQ(pm::Bool3(true, false, true).ToString(), "Bool3(True, False, True)");
    // The arguments form two rows of three: true, false, false over false, true, false. Read
    // downwards, the columns are (true, false), (false, true) and (false, false).
    const pm::Bool2x3 m(true, false, false, false, true, false);
    EXPECT_TRUE(m.c0.Equals(pm::Bool2(true, false)));
    EXPECT_TRUE(m.c1.Equals(pm::Bool2(false, true)));
    EXPECT_TRUE(m.c2.Equals(pm::Bool2(false, false)));
    // Two spaces mark the start of a new row, one space the next element.
    EXPECT_EQ(m.ToString(), "Bool2x3(True, False, False,  False, True, False)");
    EXPECT_EQ(pm::Bool2(true, false).ToString(), "Bool2(True, False)");
}

TEST(BoolValueExamples, SplittingConstructors) {
    // The parts fill the lanes from left to right in argument order, in each mix of bools and
    // shorter vectors.
    EXPECT_EQ(LanesOf(pm::Bool3(true, pm::Bool2(false, true))), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(LanesOf(pm::Bool3(pm::Bool2(false, true), false)), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(LanesOf(pm::Bool4(true, false, pm::Bool2(true, true))),
              (std::array<bool, 4>{true, false, true, true}));
    EXPECT_EQ(LanesOf(pm::Bool4(false, pm::Bool2(true, true), false)),
              (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(LanesOf(pm::Bool4(true, pm::Bool3(false, false, true))),
              (std::array<bool, 4>{true, false, false, true}));
    EXPECT_EQ(LanesOf(pm::Bool4(pm::Bool2(true, false), true, false)),
              (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(LanesOf(pm::Bool4(pm::Bool2(false, true), pm::Bool2(true, false))),
              (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(LanesOf(pm::Bool4(pm::Bool3(true, true, false), true)),
              (std::array<bool, 4>{true, true, false, true}));
}

TEST(BoolValueExamples, IndexerReferenceAndEquality) {
    pm::Bool3x3 m(false);
    // The index picks a column and gives access to it in place, so the write reaches m itself:
    // column 1, row 1, which is the fifth of the nine arguments below.
    m[1].y = true;
    EXPECT_TRUE(m.c1.y);
    EXPECT_TRUE(m.Equals(pm::Bool3x3(false, false, false, false, true, false, false, false, false)));
    pm::Bool4x4 a(true);
    pm::Bool4x4 b = a;
    // Column 2, row 3. b is a copy, so a keeps all its lanes true.
    b[2][3] = false;
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.Equals(pm::Object::Box(b)));
    EXPECT_TRUE(a.Equals(pm::Object::Box(a)));
    // A box of another type is an error and not an inequality, and an empty box is a different
    // error, so a caller that wants plain false must check first.
    EXPECT_THROW((void)pm::Bool2(true, false).Equals(pm::Object::Box(pm::Bool3(true, false, false))),
                 pm::InvalidCastException);
    EXPECT_THROW((void)pm::Bool2(true, false).Equals(pm::Object()), pm::NullReferenceException);
    pm::Bool2 v(false, false);
    v[1] = true;
    EXPECT_TRUE(v.Y);
    EXPECT_FALSE(v.X);
}

}  // namespace
