// Math::HashWide: the documented results, one lane per row that only its row's elements reach, and the
// formula with the published constants of a matrix shape.
#include "math_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace MathTest;
namespace Math = PM::Math;

TEST(MathHashWide, DocumentedResults) {
    const PM::UInt2 ints = Math::HashWide(PM::Int2(1, -1));
    EXPECT_EQ(ints.x, 0x212AF6DEu);
    EXPECT_EQ(ints.y, 0xA48CD080u);
    const PM::UInt2 none = Math::HashWide(PM::Bool2(false, false));
    EXPECT_EQ(none.x, 0xC9F27FCBu);
    EXPECT_EQ(none.y, 0x6D2523B1u);
    const PM::UInt2 both = Math::HashWide(PM::Bool2(true, true));
    EXPECT_EQ(both.x, 0x6E2BF6A9u);
    EXPECT_EQ(both.y, 0xCC74B3B7u);
    const PM::UInt4 bools = Math::HashWide(PM::Bool4(false, true, false, true));
    EXPECT_EQ(bools.x, 0xFE31134Fu);
    EXPECT_EQ(bools.y, 0x565ED63Fu);
    EXPECT_EQ(bools.z, 0x9D77A59Bu);
    EXPECT_EQ(bools.w, 0xDCAF0351u);
    // Zero elements leave the base in every lane.
    const PM::UInt3 zeros = Math::HashWide(PM::Float3x4(SoftFloat::Zero()));
    EXPECT_EQ(zeros.x, 0xD6258E5Bu);
    EXPECT_EQ(zeros.z, 0xD6258E5Bu);
    EXPECT_EQ(Math::HashWide(PM::Float4X4(SoftFloat::Zero())).w, 0x9C8A2F05u);
}

TEST(MathHashWide, ARowLaneIsTheBasePlusItsRowsProducts) {
    Bits bits(5);
    for (int round = 0; round < 100; ++round) {
        PM::Float3x4 m(bits.Vector<PM::Float3>(), bits.Vector<PM::Float3>(), bits.Vector<PM::Float3>(),
                       bits.Vector<PM::Float3>());
        const uint32_t lane_y = 0xD6258E5Bu + 0x69B60C81u * m.c0.y.RawValue() +
                                0x6BDB2B07u * m.c1.y.RawValue() + 0xA895B9CDu * m.c2.y.RawValue() +
                                0x7461CA0Du * m.c3.y.RawValue();
        const PM::UInt3 wide = Math::HashWide(m);
        ASSERT_EQ(wide.y, lane_y);
        // Changing an element of row z changes lane z alone; a sign flip toggles exactly bit 31.
        PM::Float3x4 flipped = m;
        flipped.c2.z = -flipped.c2.z;
        const PM::UInt3 after = Math::HashWide(flipped);
        ASSERT_EQ(after.x, wide.x);
        ASSERT_EQ(after.y, wide.y);
        ASSERT_EQ(after.z, wide.z ^ 0x80000000u);
    }
    const PM::UInt2 a = Math::HashWide(PM::Int2x3(1, 2, 3, 4, 5, 6));
    const PM::UInt2 b = Math::HashWide(PM::Int2x3(1, 2, 3, 4, 5, 7));
    EXPECT_EQ(a.x, b.x);
    EXPECT_NE(a.y, b.y);
    const PM::UInt2 c = Math::HashWide(PM::Bool2x2(true, false, false, false));
    EXPECT_EQ(c.x, 0x562317B6u + 0xD2A619DEu);
    EXPECT_EQ(c.y, 0x52D2D040u);
}

}  // namespace
