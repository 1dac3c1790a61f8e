// Math's construction shortcuts, shuffles and transposes: tables of the documented cases, the shuffle errors
// with their messages, and lanes that move bit for bit.
#include "math_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace MathTest;
namespace Math = PM::Math;
namespace ML = PM::MathLanes;
using SC = Math::ShuffleComponent;

// A matrix is recognised by having a c0 member and answers for the type of that column, so Bool3x2
// recurses once into its column vector and yields true. A vector ends the recursion. Any type that
// is neither yields false, which makes Words read it in four-byte steps.
template <class T>
constexpr bool IsBoolean() {
    if constexpr (requires(T t) { t.c0; })
        return IsBoolean<decltype(T{}.c0)>();
    else if constexpr (ML::Vector<T>)
        return ML::BoolVector<T>;
    else
        return false;
}

// Every element of a vector or matrix in memory order as a 32-bit word (booleans, one byte each, as 0 or 1).
template <class T>
std::vector<uint32_t> Words(const T& value) {
    // Reading through unsigned char is allowed for any object type, so this also works for lanes
    // that hold NaN or -0 and never passes them through floating-point code.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::vector<uint32_t> out;
    constexpr bool boolean = IsBoolean<T>();
    const size_t step = boolean ? 1 : 4;
    // The walk covers sizeof(T) whole, so T must hold nothing but its lanes: padding would show up
    // as extra words.
    for (size_t i = 0; i < sizeof(T); i += step) {
        // Must start at zero on each pass, because a boolean copies only one byte into it. On a
        // little-endian target that byte is the lowest, which gives 0 or 1.
        uint32_t w = 0;
        std::memcpy(&w, bytes + i, step);
        out.push_back(w);
    }
    return out;
}

// Each row stores the words of a shortcut's result beside the expected words, all worked out while
// the table is built, and one loop then compares them.
TEST(MathShortcuts, ReturnWhatTheConstructorsReturn) {
    const uint32_t one = 0x3F800000u;
    // Elements are passed row by row but stored column by column, so the expected words look
    // reordered: Float2x3(1, 2, 3, 4, 5, 6) has the columns (1, 4), (2, 5), (3, 6) and reads 1, 4,
    // 2, 5, 3, 6.
    const struct {
        const char* what;
        // Conversion rows pin exact results. 2^24 + 3 has no float of its own and must become 2^24
        // + 2, the neighbour towards zero. Out-of-range reals depend on the target's shape: 5 *
        // 2^30 is 0x140000000, of which UInt2x2 keeps the low 32 bits, 0x40000000, while UInt2x3
        // gives 0xFFFFFFFF. In the same way +inf becomes 0 in UInt2x4 but 0xFFFFFFFF in UInt3x2.
        std::vector<uint32_t> got, expected;
    } cases[] = {
        {"Float2x3 elements row by row",
         Words(Math::Float2x3(F(1), F(2), F(3), F(4), F(5), F(6))),
         {F(1).RawValue(), F(4).RawValue(), F(2).RawValue(), F(5).RawValue(), F(3).RawValue(),
          F(6).RawValue()}},
        {"Int4x2 rows", Words(Math::Int4x2(1, 2, 3, 4, 5, 6, 7, 8)), {1, 3, 5, 7, 2, 4, 6, 8}},
        {"Float4 of true", Words(Math::Float4(true)), {one, one, one, one}},
        {"Float2x2 of false", Words(Math::Float2x2(false)), {0, 0, 0, 0}},
        {"Int3 of a Bool3", Words(Math::Int3(PM::Bool3(true, false, true))), {1, 0, 1}},
        {"UInt2x2 of true", Words(Math::UInt2x2(true)), {1, 1, 1, 1}},
        {"Int2x2 of a UInt2x2",
         Words(Math::Int2x2(PM::UInt2x2(0xFFFFFFFFu))),
         {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}},
        {"UInt3 of -1", Words(Math::UInt3(-1)), {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}},
        {"Float2 of 0xFFFFFFFF", Words(Math::Float2(0xFFFFFFFFu)), {0xBF800000u, 0xBF800000u}},
        {"Float3 of 2^24 + 3",
         Words(Math::Float3((1 << 24) + 3)),
         {F((1 << 24) + 2).RawValue(), F((1 << 24) + 2).RawValue(), F((1 << 24) + 2).RawValue()}},
        {"Int2 of -2.9", Words(Math::Int2(R(0xC039999Au))), {0xFFFFFFFEu, 0xFFFFFFFEu}},
        {"Int2 of +inf", Words(Math::Int2(R(0x7F800000u))), {0, 0}},
        {"Int2 of 2^32", Words(Math::Int2(R(0x4F800000u))), {0, 0}},
        {"Int2 of 2^31", Words(Math::Int2(R(0x4F000000u))), {0x80000000u, 0x80000000u}},
        {"UInt2 of -1.5", Words(Math::UInt2(R(0xBFC00000u))), {0xFFFFFFFFu, 0xFFFFFFFFu}},
        {"UInt2 of -0", Words(Math::UInt2(R(0x80000000u))), {0, 0}},
        {"UInt2 of +inf", Words(Math::UInt2(R(0x7F800000u))), {0xFFFFFFFFu, 0xFFFFFFFFu}},
        {"UInt2 of -inf", Words(Math::UInt2(R(0xFF800000u))), {0x80000000u, 0x80000000u}},
        {"UInt2 of NaN", Words(Math::UInt2(R(0xFFC00000u))), {0, 0}},
        {"UInt2x2 of 5 * 2^30", Words(Math::UInt2x2(R(0x4FA00000u))), std::vector<uint32_t>(4, 0x40000000u)},
        {"UInt2x4 of +inf", Words(Math::UInt2x4(R(0x7F800000u))), std::vector<uint32_t>(8, 0u)},
        {"UInt2x3 of 5 * 2^30", Words(Math::UInt2x3(R(0x4FA00000u))), std::vector<uint32_t>(6, 0xFFFFFFFFu)},
        {"UInt3x2 of +inf", Words(Math::UInt3x2(R(0x7F800000u))), std::vector<uint32_t>(6, 0xFFFFFFFFu)},
        {"Float4 split (x, yz, w)",
         Words(Math::Float4(F(1), PM::Float2(F(2), F(3)), F(4))),
         {F(1).RawValue(), F(2).RawValue(), F(3).RawValue(), F(4).RawValue()}},
        {"Int4 split (x, yzw)", Words(Math::Int4(1, PM::Int3(2, 3, 4))), {1, 2, 3, 4}},
        {"UInt3 split (xy, z)", Words(Math::UInt3(PM::UInt2(5u, 6u), 7u)), {5, 6, 7}},
        {"Float3 copy keeps -0 and NaN",
         Words(Math::Float3(PM::Float3(R(0x80000000u), R(0x7FC00001u), F(1)))),
         {0x80000000u, 0x7FC00001u, one}},
        {"Int2x2 columns", Words(Math::Int2x2(PM::Int2(1, 2), PM::Int2(3, 4))), {1, 2, 3, 4}},
        {"Float4x4 broadcast", Words(Math::Float4x4(F(1))), std::vector<uint32_t>(16, one)},
    };
    // EXPECT_EQ does not stop the test, so one run reports every failing row by its label.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;

    const PM::Bool4 b = Math::Bool4(PM::Bool2(true, false), PM::Bool2(false, true));
    // The lanes are (true, false, false, true), so x and w supply the outer two of the four bits:
    // 8 + 1.
    EXPECT_EQ(Math::Bitmask(b), 0b1001);
    const PM::Bool3x3 all = Math::Bool3x3(true);
    EXPECT_TRUE(Math::All(all.c0) && Math::All(all.c1) && Math::All(all.c2));
    // The rows are (true, false), (false, true), (true, false), so c0 is (true, false, true) and
    // c1 its opposite.
    const PM::Bool3x2 elements = Math::Bool3x2(true, false, false, true, true, false);
    EXPECT_TRUE(elements.c0.x && !elements.c0.y && elements.c0.z);
    EXPECT_TRUE(!elements.c1.x && elements.c1.y && !elements.c1.z);
    // UInt4x4 of a Float4X4 converts element by element with saturation.
    const PM::UInt4x4 u =
        Math::UInt4x4(PM::Float4X4(R(0xBFC00000u), R(0x4F800000u), R(0xFFC00000u), R(0x40FCCCCDu), F(0), F(0),
                                   F(0), F(0), F(0), F(0), F(0), F(0), F(0), F(0), F(0), F(0)));
    // The first four arguments form the top row, so they land in the x lane of the four columns:
    // -1.5 gives the bits of -1, 2^32 is held at the maximum, NaN gives 0 and about 7.9 is cut to
    // 7.
    EXPECT_EQ(u.c0.x, 0xFFFFFFFFu);
    EXPECT_EQ(u.c1.x, 0xFFFFFFFFu);
    EXPECT_EQ(u.c2.x, 0u);
    EXPECT_EQ(u.c3.x, 7u);
}

TEST(MathShuffle, PicksLanesOfEitherOperand) {
    const PM::Float2 a(F(1), F(2)), b(F(3), F(4));
    // The number of components sets the width of the result, and a lane may be picked twice: b.y,
    // a.x, a.x, b.x is 4, 1, 1, 3.
    EXPECT_EQ(Words(Math::Shuffle(a, b, SC::RightY, SC::LeftX, SC::LeftX, SC::RightX)),
              (std::vector<uint32_t>{F(4).RawValue(), F(1).RawValue(), F(1).RawValue(), F(3).RawValue()}));
    // A single component returns the bare lane, not a vector.
    EXPECT_EQ(Math::Shuffle(PM::Int4(1, 2, 3, 4), PM::Int4(5, 6, 7, 8), SC::RightW), 8);
    const PM::UInt3 u =
        Math::Shuffle(PM::UInt4(1u, 2u, 3u, 4u), PM::UInt4(5u, 6u, 7u, 8u), SC::LeftW, SC::RightZ, SC::LeftW);
    EXPECT_EQ(Words(u), (std::vector<uint32_t>{4, 7, 4}));
    const PM::Bool2 bools =
        Math::Shuffle(PM::Bool3(true, false, false), PM::Bool3(false, false, true), SC::RightZ, SC::LeftY);
    EXPECT_TRUE(bools.X);
    EXPECT_FALSE(bools.Y);
    // Bits survive: -0 and a NaN payload.
    const PM::Float3 odd(R(0x80000000u), R(0x7FC01234u), F(1));
    const PM::Float2 moved = Math::Shuffle(odd, odd, SC::LeftY, SC::RightX);
    // Compared as raw bits because a NaN is unequal to itself and -0 equals +0 as floats.
    EXPECT_EQ(moved.x.RawValue(), 0x7FC01234u);
    EXPECT_EQ(moved.y.RawValue(), 0x80000000u);
}

// Runs the call at once and turns its outcome into text. An exception of another type is not
// caught here and fails the test that made the call.
std::string ShuffleError(auto&& call) {
    try {
        call();
    } catch (const PM::ArgumentException& e) {
        return e.what();
    }
    // Reached when nothing was thrown; the text matches no expected message, so a missing error
    // fails its row.
    return "no error";
}

// The components are checked in argument order and the first bad one is reported: 9, 10, 11, 12
// names 9, and LeftX, 10, 11, 12 names 10. A lane with a name is reported by name, other values by
// number, except that the Float4 row expects no suffix at all.
TEST(MathShuffle, ALaneTheOperandsLackRaisesWithItsName) {
    const PM::Float3 f3(F(1));
    const PM::Int3 i3(1);
    const SC bad9 = static_cast<SC>(9);
    const struct {
        const char* what;
        std::string message, expected;
    } cases[] = {
        {"Float3 (LeftX, LeftW)", ShuffleError([&] { (void)Math::Shuffle(f3, f3, SC::LeftX, SC::LeftW); }),
         "Invalid shuffle component: LeftW"},
        {"Int3 9, 10, 11, 12", ShuffleError([&] {
             (void)Math::Shuffle(i3, i3, bad9, static_cast<SC>(10), static_cast<SC>(11), static_cast<SC>(12));
         }),
         "Invalid shuffle component: 9"},
        {"Int3 (LeftX, 10, 11, 12)", ShuffleError([&] {
             (void)Math::Shuffle(i3, i3, SC::LeftX, static_cast<SC>(10), static_cast<SC>(11),
                                 static_cast<SC>(12));
         }),
         "Invalid shuffle component: 10"},
        {"Bool2 RightZ",
         ShuffleError([] { (void)Math::Shuffle(PM::Bool2(true), PM::Bool2(false), SC::RightZ); }),
         "Invalid shuffle component: RightZ"},
        {"Float4 8",
         ShuffleError([] { (void)Math::Shuffle(PM::Float4(F(1)), PM::Float4(F(2)), static_cast<SC>(8)); }),
         "Invalid shuffle component"},
        {"Int4 8", ShuffleError([] { (void)Math::Shuffle(PM::Int4(1), PM::Int4(2), static_cast<SC>(8)); }),
         "Invalid shuffle component: 8"},
        {"UInt2 LeftZ",
         ShuffleError([] { (void)Math::Shuffle(PM::UInt2(1u), PM::UInt2(2u), SC::LeftZ, SC::LeftX); }),
         "Invalid shuffle component: LeftZ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.message, c.expected) << c.what;
    // The error must also be catchable as the standard type, for callers that do not know
    // ArgumentException.
    EXPECT_THROW((void)Math::Shuffle(f3, f3, SC::RightW), std::invalid_argument);
}

TEST(MathTranspose, SwapsRowsAndColumnsBitForBit) {
    // The source has the columns (1, 4), (2, 5), (3, 6); its rows 1, 2, 3 and 4, 5, 6 become the
    // columns of the result.
    const PM::Int3x2 t = Math::Transpose(PM::Int2x3(PM::Int2(1, 4), PM::Int2(2, 5), PM::Int2(3, 6)));
    EXPECT_EQ(Words(t), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Words(Math::Transpose(t)), (std::vector<uint32_t>{1, 4, 2, 5, 3, 6}));
    // The fixed seed repeats the same lanes on every run, NaNs and infinities possibly among them.
    Bits bits(3);
    // The single real fills the whole third column with -0. The order in which the other two
    // columns are drawn does not matter, since the checks compare against f itself.
    const PM::Float4x3 f(bits.Vector<PM::Float4>(), bits.Vector<PM::Float4>(), R(0x80000000u));
    const PM::Float3x4 ft = Math::Transpose(f);
    EXPECT_EQ(ft.c1.x.RawValue(), f.c0.y.RawValue());
    // Lane z of column 3 comes from lane w of column 2, one of the -0 lanes.
    EXPECT_EQ(ft.c3.z.RawValue(), 0x80000000u);
    const PM::Float3X3 sq(bits.Vector<PM::Float3>(), bits.Vector<PM::Float3>(), bits.Vector<PM::Float3>());
    // Words are compared, not floats, so random NaN lanes must come back with their payload
    // intact.
    EXPECT_EQ(Words(Math::Transpose(Math::Transpose(sq))), Words(sq));
    const PM::Bool2x4 bm(true, false, false, true, false, false, true, false);
    const PM::Bool4x2 bt = Math::Transpose(bm);
    // The rows of bm are (true, false, false, true) and (false, false, true, false), and each
    // becomes one column.
    EXPECT_TRUE(bt.c0.x && !bt.c0.y && !bt.c0.z && bt.c0.w);
    EXPECT_TRUE(!bt.c1.x && !bt.c1.y && bt.c1.z && !bt.c1.w);
}

TEST(MathDebuggerProxy, CopiesTheLanesOfEveryVector) {
    const PM::Bool2::DebuggerProxy b2(PM::Bool2(true, false));
    EXPECT_TRUE(b2.x);
    EXPECT_FALSE(b2.y);
    const PM::Int4::DebuggerProxy i4(PM::Int4(1, 2, 3, 4));
    EXPECT_EQ(i4.w, 4);
    const PM::UInt3::DebuggerProxy u3(PM::UInt3(7u, 8u, 9u));
    EXPECT_EQ(u3.z, 9u);
    // Not const, unlike the other values here, because it is changed after the proxy is made.
    PM::Float3 f(R(0x80000000u), F(2), R(0x7FC00001u));
    const PM::Float3::DebuggerProxy f3(f);
    f.x = F(5);  // a snapshot: later changes do not reach it
    EXPECT_EQ(f3.x.RawValue(), 0x80000000u);
    EXPECT_EQ(f3.z.RawValue(), 0x7FC00001u);
    // Checked at compile time: the proxy takes no more room than the vector's lanes, and three
    // booleans take three bytes without padding.
    static_assert(sizeof(PM::Float4::DebuggerProxy) == sizeof(PM::Float4));
    static_assert(sizeof(PM::Bool3::DebuggerProxy) == 3);
}

}  // namespace
