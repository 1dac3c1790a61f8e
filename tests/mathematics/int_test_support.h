/*
 * Gives the typed tests a uniform view of the vector and matrix types through compile-time tables
 * and lane arrays. Shape records the dimensions, lane type and mask of a type, and LaneArray,
 * LanesOf, FromLanes and At derive storage size and element positions from it. Family leads from a
 * type to its counterparts with other lane types. The shared checks read a value's lanes first,
 * then compare what the members return or change against that array. A type must have a Shape
 * entry before these helpers can be used with it.
 */
#pragma once
// Test helpers for the boolean, integer and real vectors and matrices: every one of them is its lanes in
// memory order and nothing else, so the tests read and build values through std::bit_cast, independently of
// the members under test.

#include <Pellum/Mathematics/Bool2.h>
#include <Pellum/Mathematics/Bool2x2.h>
#include <Pellum/Mathematics/Bool2x3.h>
#include <Pellum/Mathematics/Bool2x4.h>
#include <Pellum/Mathematics/Bool3.h>
#include <Pellum/Mathematics/Bool3x2.h>
#include <Pellum/Mathematics/Bool3x3.h>
#include <Pellum/Mathematics/Bool3x4.h>
#include <Pellum/Mathematics/Bool4.h>
#include <Pellum/Mathematics/Bool4x2.h>
#include <Pellum/Mathematics/Bool4x3.h>
#include <Pellum/Mathematics/Bool4x4.h>
#include <Pellum/Mathematics/Float2.h>
#include <Pellum/Mathematics/Float2x2.h>
#include <Pellum/Mathematics/Float2x3.h>
#include <Pellum/Mathematics/Float2x4.h>
#include <Pellum/Mathematics/Float3.h>
#include <Pellum/Mathematics/Float3x2.h>
#include <Pellum/Mathematics/Float3x3.h>
#include <Pellum/Mathematics/Float3x4.h>
#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/Float4x2.h>
#include <Pellum/Mathematics/Float4x3.h>
#include <Pellum/Mathematics/Float4x4.h>
#include <Pellum/Mathematics/Int2.h>
#include <Pellum/Mathematics/Int2x2.h>
#include <Pellum/Mathematics/Int2x3.h>
#include <Pellum/Mathematics/Int2x4.h>
#include <Pellum/Mathematics/Int3.h>
#include <Pellum/Mathematics/Int3x2.h>
#include <Pellum/Mathematics/Int3x3.h>
#include <Pellum/Mathematics/Int3x4.h>
#include <Pellum/Mathematics/Int4.h>
#include <Pellum/Mathematics/Int4x2.h>
#include <Pellum/Mathematics/Int4x3.h>
#include <Pellum/Mathematics/Int4x4.h>
#include <Pellum/Mathematics/SoftFloat.h>
#include <Pellum/Mathematics/UInt2.h>
#include <Pellum/Mathematics/UInt2x2.h>
#include <Pellum/Mathematics/UInt2x3.h>
#include <Pellum/Mathematics/UInt2x4.h>
#include <Pellum/Mathematics/UInt3.h>
#include <Pellum/Mathematics/UInt3x2.h>
#include <Pellum/Mathematics/UInt3x3.h>
#include <Pellum/Mathematics/UInt3x4.h>
#include <Pellum/Mathematics/UInt4.h>
#include <Pellum/Mathematics/UInt4x2.h>
#include <Pellum/Mathematics/UInt4x3.h>
#include <Pellum/Mathematics/UInt4x4.h>

#include <gtest/gtest.h>

#include <Pellum/Mathematics/Object.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace mt {

namespace pm = Pellum::Mathematics;

// In 32-bit two's complement kMin has no positive counterpart, so negating it or dividing it by -1
// cannot give the true result.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The primary template is declared but not defined, so using a type without a table entry below is
// a compile error instead of a wrong default.
template <class T>
struct Shape;  // rows, columns (a vector is one column), lane type, mask type

// T is used both as pm::T and as the text #T, so it is passed without a namespace, and so is Mask.
// Lane is pasted as written and must carry its own qualification, as pm::SoftFloat does. One
// column is what marks a vector, which makes C == 1 decide between the vector and matrix paths of
// the helpers.
#define MT_SHAPE(T, R, C, Lane, Mask)             \
    template <>                                   \
    struct Shape<pm::T> {                         \
        static constexpr std::size_t rows = R;    \
        static constexpr std::size_t columns = C; \
        static constexpr bool vector = (C == 1);  \
        static constexpr const char* name = #T;   \
        using lane = Lane;                        \
        using mask = pm::Mask;                    \
    };

// The mask has the same rows and columns as its type, and a boolean type is its own mask. A wrong
// pair of dimensions with the right product, such as 2, 3 for a 3x2 type, would still pass the
// size check of bit_cast but make At pick the wrong lanes.
MT_SHAPE(Bool2, 2, 1, bool, Bool2)
MT_SHAPE(Bool3, 3, 1, bool, Bool3)
MT_SHAPE(Bool4, 4, 1, bool, Bool4)
MT_SHAPE(Bool2x2, 2, 2, bool, Bool2x2)
MT_SHAPE(Bool2x3, 2, 3, bool, Bool2x3)
MT_SHAPE(Bool2x4, 2, 4, bool, Bool2x4)
MT_SHAPE(Bool3x2, 3, 2, bool, Bool3x2)
MT_SHAPE(Bool3x3, 3, 3, bool, Bool3x3)
MT_SHAPE(Bool3x4, 3, 4, bool, Bool3x4)
MT_SHAPE(Bool4x2, 4, 2, bool, Bool4x2)
MT_SHAPE(Bool4x3, 4, 3, bool, Bool4x3)
MT_SHAPE(Bool4x4, 4, 4, bool, Bool4x4)
MT_SHAPE(Int2, 2, 1, int32_t, Bool2)
MT_SHAPE(Int3, 3, 1, int32_t, Bool3)
MT_SHAPE(Int4, 4, 1, int32_t, Bool4)
MT_SHAPE(Int2x2, 2, 2, int32_t, Bool2x2)
MT_SHAPE(Int2x3, 2, 3, int32_t, Bool2x3)
MT_SHAPE(Int2x4, 2, 4, int32_t, Bool2x4)
MT_SHAPE(Int3x2, 3, 2, int32_t, Bool3x2)
MT_SHAPE(Int3x3, 3, 3, int32_t, Bool3x3)
MT_SHAPE(Int3x4, 3, 4, int32_t, Bool3x4)
MT_SHAPE(Int4x2, 4, 2, int32_t, Bool4x2)
MT_SHAPE(Int4x3, 4, 3, int32_t, Bool4x3)
MT_SHAPE(Int4x4, 4, 4, int32_t, Bool4x4)
MT_SHAPE(UInt2, 2, 1, uint32_t, Bool2)
MT_SHAPE(UInt3, 3, 1, uint32_t, Bool3)
MT_SHAPE(UInt4, 4, 1, uint32_t, Bool4)
MT_SHAPE(UInt2x2, 2, 2, uint32_t, Bool2x2)
MT_SHAPE(UInt2x3, 2, 3, uint32_t, Bool2x3)
MT_SHAPE(UInt2x4, 2, 4, uint32_t, Bool2x4)
MT_SHAPE(UInt3x2, 3, 2, uint32_t, Bool3x2)
MT_SHAPE(UInt3x3, 3, 3, uint32_t, Bool3x3)
MT_SHAPE(UInt3x4, 3, 4, uint32_t, Bool3x4)
MT_SHAPE(UInt4x2, 4, 2, uint32_t, Bool4x2)
MT_SHAPE(UInt4x3, 4, 3, uint32_t, Bool4x3)
MT_SHAPE(UInt4x4, 4, 4, uint32_t, Bool4x4)
MT_SHAPE(Float2, 2, 1, pm::SoftFloat, Bool2)
MT_SHAPE(Float3, 3, 1, pm::SoftFloat, Bool3)
MT_SHAPE(Float4, 4, 1, pm::SoftFloat, Bool4)
MT_SHAPE(Float2X2, 2, 2, pm::SoftFloat, Bool2x2)
MT_SHAPE(Float2x3, 2, 3, pm::SoftFloat, Bool2x3)
MT_SHAPE(Float2x4, 2, 4, pm::SoftFloat, Bool2x4)
MT_SHAPE(Float3x2, 3, 2, pm::SoftFloat, Bool3x2)
MT_SHAPE(Float3X3, 3, 3, pm::SoftFloat, Bool3x3)
MT_SHAPE(Float3x4, 3, 4, pm::SoftFloat, Bool3x4)
MT_SHAPE(Float4x2, 4, 2, pm::SoftFloat, Bool4x2)
MT_SHAPE(Float4x3, 4, 3, pm::SoftFloat, Bool4x3)
MT_SHAPE(Float4X4, 4, 4, pm::SoftFloat, Bool4x4)
#undef MT_SHAPE

// The types of one shape in the four families.
template <class T>
struct Family;

// The four aliases are written once, in the boolean type's specialisation, and the other three
// inherit them. Starting from any member of a row therefore gives the same set:
// Family<pm::Int3>::Float and Family<pm::UInt3>::Float are both pm::Float3.
#define MT_FAMILY(B, I, U, F)                \
    template <>                              \
    struct Family<pm::B> {                   \
        using Bool = pm::B;                  \
        using Int = pm::I;                   \
        using UInt = pm::U;                  \
        using Float = pm::F;                 \
    };                                       \
    template <>                              \
    struct Family<pm::I> : Family<pm::B> {}; \
    template <>                              \
    struct Family<pm::U> : Family<pm::B> {}; \
    template <>                              \
    struct Family<pm::F> : Family<pm::B> {};

// A type may stand in one row only, because a second row would define its specialisation twice.
MT_FAMILY(Bool2, Int2, UInt2, Float2)
MT_FAMILY(Bool3, Int3, UInt3, Float3)
MT_FAMILY(Bool4, Int4, UInt4, Float4)
MT_FAMILY(Bool2x2, Int2x2, UInt2x2, Float2X2)
MT_FAMILY(Bool2x3, Int2x3, UInt2x3, Float2x3)
MT_FAMILY(Bool2x4, Int2x4, UInt2x4, Float2x4)
MT_FAMILY(Bool3x2, Int3x2, UInt3x2, Float3x2)
MT_FAMILY(Bool3x3, Int3x3, UInt3x3, Float3X3)
MT_FAMILY(Bool3x4, Int3x4, UInt3x4, Float3x4)
MT_FAMILY(Bool4x2, Int4x2, UInt4x2, Float4x2)
MT_FAMILY(Bool4x3, Int4x3, UInt4x3, Float4x3)
MT_FAMILY(Bool4x4, Int4x4, UInt4x4, Float4X4)
#undef MT_FAMILY

template <class T>
constexpr std::size_t kLanes = Shape<T>::rows* Shape<T>::columns;

// This must be exactly as large as T for the casts below: Int3x2 has 3 * 2 lanes of four bytes, so
// 24 bytes.
template <class T>
using LaneArray = std::array<typename Shape<T>::lane, kLanes<T>>;

// The lanes in memory order (column by column for a matrix).
template <class T>
constexpr LaneArray<T> LanesOf(const T& value) {
    // bit_cast compiles only when both sides have the same size and are trivially copyable, so an
    // extra member or padding that made T larger would be a build error here. It also keeps the
    // function usable in constant expressions.
    return std::bit_cast<LaneArray<T>>(value);
}

template <class T>
constexpr T FromLanes(const LaneArray<T>& lanes) {
    // The inverse of LanesOf. No constructor of T runs, so a test can build its input without
    // relying on the constructors it may be checking.
    return std::bit_cast<T>(lanes);
}

// Memory index of element (row, column).
template <class T>
constexpr std::size_t At(std::size_t row, std::size_t column) {
    // Columns are stored one after another, so element (1, 2) of a 2x3 type is at 2 * 2 + 1 = 5.
    // For a vector the column is 0 and the index is just the row.
    return column * Shape<T>::rows + row;
}

using BoolTypes =
    ::testing::Types<pm::Bool2, pm::Bool3, pm::Bool4, pm::Bool2x2, pm::Bool2x3, pm::Bool2x4, pm::Bool3x2,
                     pm::Bool3x3, pm::Bool3x4, pm::Bool4x2, pm::Bool4x3, pm::Bool4x4>;
using IntTypes = ::testing::Types<pm::Int2, pm::Int3, pm::Int4, pm::Int2x2, pm::Int2x3, pm::Int2x4,
                                  pm::Int3x2, pm::Int3x3, pm::Int3x4, pm::Int4x2, pm::Int4x3, pm::Int4x4>;
using UIntTypes =
    ::testing::Types<pm::UInt2, pm::UInt3, pm::UInt4, pm::UInt2x2, pm::UInt2x3, pm::UInt2x4, pm::UInt3x2,
                     pm::UInt3x3, pm::UInt3x4, pm::UInt4x2, pm::UInt4x3, pm::UInt4x4>;
using FloatTypes =
    ::testing::Types<pm::Float2, pm::Float3, pm::Float4, pm::Float2X2, pm::Float2x3, pm::Float2x4,
                     pm::Float3x2, pm::Float3X3, pm::Float3x4, pm::Float4x2, pm::Float4x3, pm::Float4X4>;

// A lane as 32 plain bits for the tests that only move lanes: an integer lane's two's-complement pattern, a
// real lane's raw bits, a boolean lane 0 or 1; and back.
constexpr int32_t LaneBits(bool lane) {
    return lane ? 1 : 0;
}
constexpr int32_t LaneBits(int32_t lane) {
    return lane;
}
constexpr int32_t LaneBits(uint32_t lane) {
    // The conversion keeps the bit pattern, so 0xFFFFFFFF becomes -1.
    return static_cast<int32_t>(lane);
}
constexpr int32_t LaneBits(pm::SoftFloat lane) {
    // The raw pattern is taken, not the number rounded to an integer, so fractions, signed zeros
    // and NaN patterns stay distinct.
    return static_cast<int32_t>(lane.RawValue());
}

// The lane type cannot be deduced from the argument and must be named by the caller. if constexpr
// drops the branches that do not fit it, so each lane type needs to support just its own
// conversion.
template <class Lane>
constexpr Lane LaneFromBits(int32_t bits) {
    if constexpr (std::is_same_v<Lane, pm::SoftFloat>) {
        // FromRaw reinterprets the bits; a numeric conversion would turn them into a different
        // real value.
        return pm::SoftFloat::FromRaw(static_cast<uint32_t>(bits));
    } else if constexpr (std::is_same_v<Lane, bool>) {
        // Any non-zero pattern becomes true, so a boolean lane comes back from LaneBits as 1 even
        // if it was made from 2.
        return bits != 0;
    } else {
        return static_cast<Lane>(bits);
    }
}

// The real value with these raw bits.
constexpr pm::SoftFloat Raw(uint32_t bits) {
    return pm::SoftFloat::FromRaw(bits);
}
// The raw bits of every lane, in memory order.
template <class T>
std::vector<uint32_t> RawLanes(const T& value) {
    std::vector<uint32_t> raw;
    // The LaneBits overload is chosen by the lane type, so the same loop serves boolean, integer
    // and real values. The cast back to unsigned restores the pattern unchanged.
    for (const auto& lane : LanesOf(value))
        raw.push_back(static_cast<uint32_t>(LaneBits(lane)));
    return raw;
}

// GoogleTest calls GetName<T> with the type's index in the list. The index is ignored, so a test
// instance carries the name from Shape instead of a number.
struct TypeNames {
    template <class T>
    static std::string GetName(int) {
        return Shape<T>::name;
    }
};

// The text the type's template gives for lane texts (memory order): the name, then the elements row by row,
// ", " inside a row and ",  " between rows.
template <class T>
std::string ExpectedText(const std::vector<std::string>& laneTexts) {
    // A copy is needed because the loop below changes characters and the name in Shape is a
    // constant literal.
    std::string name = Shape<T>::name;
    for (char& c : name)
        c = c == 'X' ? 'x' : c;  // the square real matrices write their name with a lower-case x
    std::string text = name + "(";
    if (Shape<T>::vector) {
        for (std::size_t e = 0; e < laneTexts.size(); ++e)
            text += (e ? ", " : "") + laneTexts[e];
    } else {
        // The texts arrive column by column but are written row by row, so At picks each one. For
        // a 2x3 type with texts 1, 4, 2, 5, 3, 6 the first row takes indexes 0, 2 and 4, giving
        // "1, 2, 3,  4, 5, 6".
        for (std::size_t r = 0; r < Shape<T>::rows; ++r) {
            if (r)
                text += ",  ";
            for (std::size_t c = 0; c < Shape<T>::columns; ++c)
                text += (c ? ", " : "") + laneTexts[At<T>(r, c)];
        }
    }
    return text + ")";
}

// Equals with a value and with a box: a box must hold the same type; empty fails with NullReferenceException,
// any other type with InvalidCastException, never false.
template <class T, class Other>
void CheckEquality(const T& a, const T& differentInOneLane, const Other& otherType) {
    // Comparing with a separate copy means equality has to come from the lanes and not from the
    // address. The caller must pass a value that really differs from a, and an otherType whose
    // type is not T.
    const T copy = a;
    EXPECT_TRUE(a.Equals(copy));
    EXPECT_FALSE(a.Equals(differentInOneLane));
    EXPECT_TRUE(a.Equals(pm::Object::Box(copy)));
    EXPECT_FALSE(a.Equals(pm::Object::Box(differentInOneLane)));
    EXPECT_THROW((void)a.Equals(pm::Object()), pm::NullReferenceException);
    EXPECT_THROW((void)a.Equals(pm::Object::Box(otherType)), pm::InvalidCastException);
    // A box holding something outside the mathematics types has to fail in the same way as one
    // holding another vector.
    EXPECT_THROW((void)a.Equals(pm::Object::Box(std::string("x"))), pm::InvalidCastException);
    // Equal values must hash alike; that different values hash differently is not required here.
    EXPECT_EQ(a.GetHashCode(), copy.GetHashCode());
}

// The indexer: a vector's reads and writes one lane, a matrix's gives a column by reference; an index
// outside throws std::out_of_range from both the const and the mutable form.
template <class T>
void CheckIndexer(const T& start) {
    const auto lanes = LanesOf(start);
    // Indexing through the const reference selects the const form, while the non-const copies
    // below select the mutable one.
    const T& view = start;
    // A matrix is indexed by column, so the limit for Int3x4 is 4 and not 3.
    constexpr int32_t count = static_cast<int32_t>(Shape<T>::vector ? Shape<T>::rows : Shape<T>::columns);
    if constexpr (Shape<T>::vector) {
        for (int32_t i = 0; i < count; ++i) {
            EXPECT_EQ(view[i], lanes[static_cast<std::size_t>(i)]);
            T v = start;
            // The neighbouring lane's value is written, wrapping at the end, so the lanes of start
            // should differ from their neighbours or the write would not show. From 7, -14 a write
            // at 0 must give -14, -14, with the other lane left alone.
            v[i] = lanes[(static_cast<std::size_t>(i) + 1) % lanes.size()];
            auto expected = lanes;
            expected[static_cast<std::size_t>(i)] = lanes[(static_cast<std::size_t>(i) + 1) % lanes.size()];
            EXPECT_EQ(LanesOf(v), expected) << "write at " << i;
        }
    } else {
        for (int32_t j = 0; j < count; ++j) {
            const auto column = LanesOf(view[j]);
            for (std::size_t i = 0; i < Shape<T>::rows; ++i)
                EXPECT_EQ(column[i], lanes[At<T>(i, static_cast<std::size_t>(j))]);
            T m = start;
            // auto& does not bind to a temporary, so a column returned by value would not compile
            // here. The write through ref must then appear in m itself.
            auto& ref = m[j];
            // Row 1 exists in every shape, since the smallest has two rows.
            ref[1] = lanes[0];
            auto expected = lanes;
            expected[At<T>(1, static_cast<std::size_t>(j))] = lanes[0];
            EXPECT_EQ(LanesOf(m), expected) << "write through column " << j;
        }
    }
    T v = start;
    // -1 and count are the nearest indexes outside the range on either side, where an off-by-one
    // in the check would show.
    EXPECT_THROW((void)view[-1], std::out_of_range);
    EXPECT_THROW((void)view[count], std::out_of_range);
    EXPECT_THROW((void)v[count], std::out_of_range);
    EXPECT_THROW((void)v[-1], std::out_of_range);
}

// Trial division by odd numbers; 0, 1, 2 and even numbers are turned away first.
constexpr bool IsOddPrime(uint32_t n) {
    if (n < 3 || n % 2 == 0)
        return false;
    // Written as d <= n / d because d * d can overflow: 65537 squared wraps to 131073 in 32 bits,
    // and the loop would run on for a large prime. For n = 9 the divisor 3 is still tried, since 3
    // <= 9 / 3.
    for (uint32_t d = 3; d <= n / d; d += 2) {
        if (n % d == 0)
            return false;
    }
    return true;
}

}  // namespace mt
