#pragma once
// Math::Mul: the algebraic product of two scalars, vectors or matrices of one lane family (SoftFloat, int32 or
// uint32) whose inner sizes agree. A vector on the left acts as one row, a vector on the right as one column;
// the result has the rows of the left operand and the columns of the right one (a vector where one of them is
// 1, a scalar where both are). It is not the element-wise operator * of the matrix types.
//
// One rule gives every element: element (i, j) is the sum over k of a(i, k) * b(k, j), the left operand's
// element the first operand of each product, the products added strictly left to right,
// ((p0 + p1) + p2) + p3. With SoftFloat lanes each step is one truncating SoftFloat operation, so nothing is
// regrouped, fused or skipped (a zero factor still meets an infinity or a NaN); integer lanes wrap modulo
// 2^32. Nothing is checked and nothing fails.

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
#include <Pellum/Mathematics/IntLanes.h>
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
#include <Pellum/Mathematics/UIntLanes.h>

#include <cstdint>
#include <utility>

namespace Pellum::Mathematics::ProductRules {

// The two operations of a lane family that products, determinants and inverses are written in.
template <class Lane>
struct LaneOps;

template <>
struct LaneOps<SoftFloat> {
    static constexpr SoftFloat Mul(SoftFloat a, SoftFloat b) noexcept { return a * b; }
    static constexpr SoftFloat Add(SoftFloat a, SoftFloat b) noexcept { return a + b; }
    // a + (-b): the sign of b flipped first.
    static constexpr SoftFloat Sub(SoftFloat a, SoftFloat b) noexcept { return a - b; }
};

template <>
struct LaneOps<int32_t> {
    static constexpr int32_t Mul(int32_t a, int32_t b) noexcept { return IntLanes::Mul(a, b); }
    static constexpr int32_t Add(int32_t a, int32_t b) noexcept { return IntLanes::Add(a, b); }
    static constexpr int32_t Sub(int32_t a, int32_t b) noexcept { return IntLanes::Sub(a, b); }
};

template <>
struct LaneOps<uint32_t> {
    static constexpr uint32_t Mul(uint32_t a, uint32_t b) noexcept { return UIntLanes::Mul(a, b); }
    static constexpr uint32_t Add(uint32_t a, uint32_t b) noexcept { return UIntLanes::Add(a, b); }
    static constexpr uint32_t Sub(uint32_t a, uint32_t b) noexcept { return UIntLanes::Sub(a, b); }
};

// The shape of every vector and matrix type: its lane type, its rows and its columns (a vector counts as one
// column here; as a left operand it is read as one row). TypeOf maps a lane type and a shape back to the type.
template <class T>
struct Shape {
    static constexpr bool known = false;
};

template <class Lane, int Rows, int Columns>
struct TypeOf;

#define PELLUM_PRODUCT_SHAPE(T, L, R, C)                     \
    template <>                                              \
    struct Shape<T> {                                        \
        static constexpr bool known = true;                  \
        static constexpr bool vector = (C == 1);             \
        static constexpr int rows = R;                       \
        static constexpr int columns = C;                    \
        using Lane = L;                                      \
    };                                                       \
    template <>                                              \
    struct TypeOf<L, R, C> {                                 \
        using type = T;                                      \
    };

PELLUM_PRODUCT_SHAPE(Float2, SoftFloat, 2, 1)
PELLUM_PRODUCT_SHAPE(Float3, SoftFloat, 3, 1)
PELLUM_PRODUCT_SHAPE(Float4, SoftFloat, 4, 1)
PELLUM_PRODUCT_SHAPE(Float2X2, SoftFloat, 2, 2)
PELLUM_PRODUCT_SHAPE(Float2x3, SoftFloat, 2, 3)
PELLUM_PRODUCT_SHAPE(Float2x4, SoftFloat, 2, 4)
PELLUM_PRODUCT_SHAPE(Float3x2, SoftFloat, 3, 2)
PELLUM_PRODUCT_SHAPE(Float3X3, SoftFloat, 3, 3)
PELLUM_PRODUCT_SHAPE(Float3x4, SoftFloat, 3, 4)
PELLUM_PRODUCT_SHAPE(Float4x2, SoftFloat, 4, 2)
PELLUM_PRODUCT_SHAPE(Float4x3, SoftFloat, 4, 3)
PELLUM_PRODUCT_SHAPE(Float4X4, SoftFloat, 4, 4)
PELLUM_PRODUCT_SHAPE(Int2, int32_t, 2, 1)
PELLUM_PRODUCT_SHAPE(Int3, int32_t, 3, 1)
PELLUM_PRODUCT_SHAPE(Int4, int32_t, 4, 1)
PELLUM_PRODUCT_SHAPE(Int2x2, int32_t, 2, 2)
PELLUM_PRODUCT_SHAPE(Int2x3, int32_t, 2, 3)
PELLUM_PRODUCT_SHAPE(Int2x4, int32_t, 2, 4)
PELLUM_PRODUCT_SHAPE(Int3x2, int32_t, 3, 2)
PELLUM_PRODUCT_SHAPE(Int3x3, int32_t, 3, 3)
PELLUM_PRODUCT_SHAPE(Int3x4, int32_t, 3, 4)
PELLUM_PRODUCT_SHAPE(Int4x2, int32_t, 4, 2)
PELLUM_PRODUCT_SHAPE(Int4x3, int32_t, 4, 3)
PELLUM_PRODUCT_SHAPE(Int4x4, int32_t, 4, 4)
PELLUM_PRODUCT_SHAPE(UInt2, uint32_t, 2, 1)
PELLUM_PRODUCT_SHAPE(UInt3, uint32_t, 3, 1)
PELLUM_PRODUCT_SHAPE(UInt4, uint32_t, 4, 1)
PELLUM_PRODUCT_SHAPE(UInt2x2, uint32_t, 2, 2)
PELLUM_PRODUCT_SHAPE(UInt2x3, uint32_t, 2, 3)
PELLUM_PRODUCT_SHAPE(UInt2x4, uint32_t, 2, 4)
PELLUM_PRODUCT_SHAPE(UInt3x2, uint32_t, 3, 2)
PELLUM_PRODUCT_SHAPE(UInt3x3, uint32_t, 3, 3)
PELLUM_PRODUCT_SHAPE(UInt3x4, uint32_t, 3, 4)
PELLUM_PRODUCT_SHAPE(UInt4x2, uint32_t, 4, 2)
PELLUM_PRODUCT_SHAPE(UInt4x3, uint32_t, 4, 3)
PELLUM_PRODUCT_SHAPE(UInt4x4, uint32_t, 4, 4)
#undef PELLUM_PRODUCT_SHAPE

template <class T>
using LaneOf = typename Shape<T>::Lane;

// How many lanes an operand offers to the inner sum: the columns on the left, the rows on the right.
template <class T>
constexpr int kInnerOnLeft = Shape<T>::vector ? Shape<T>::rows : Shape<T>::columns;
template <class T>
constexpr int kInnerOnRight = Shape<T>::rows;

// The pairs Mul takes: two vectors or matrices of one lane family whose inner sizes agree.
template <class A, class B>
concept Multipliable = Shape<A>::known && Shape<B>::known && std::same_as<LaneOf<A>, LaneOf<B>> &&
                       kInnerOnLeft<A> == kInnerOnRight<B>;

// Lane I of a vector (x, y, z, w) and column J of a matrix (c0, c1, c2, c3).
template <int I, class V>
constexpr auto Lane(const V& v) noexcept {
    static_assert(I >= 0 && I < 4);
    if constexpr (I == 0) {
        return v.x;
    } else if constexpr (I == 1) {
        return v.y;
    } else if constexpr (I == 2) {
        return v.z;
    } else {
        return v.w;
    }
}

template <int J, class M>
constexpr auto Column(const M& m) noexcept {
    static_assert(J >= 0 && J < 4);
    if constexpr (J == 0) {
        return m.c0;
    } else if constexpr (J == 1) {
        return m.c1;
    } else if constexpr (J == 2) {
        return m.c2;
    } else {
        return m.c3;
    }
}

// Element (i, k) of the left operand (a vector is row 0) and element (k, j) of the right one (a vector is
// column 0).
template <int I, int K, class A>
constexpr auto LeftElement(const A& a) noexcept {
    if constexpr (Shape<A>::vector) {
        static_assert(I == 0);
        return Lane<K>(a);
    } else {
        return Lane<I>(Column<K>(a));
    }
}

template <int K, int J, class B>
constexpr auto RightElement(const B& b) noexcept {
    if constexpr (Shape<B>::vector) {
        static_assert(J == 0);
        return Lane<K>(b);
    } else {
        return Lane<K>(Column<J>(b));
    }
}

// Element (i, j) of the product: a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + ..., added left to right.
template <int I, int J, class A, class B>
constexpr LaneOf<A> Element(const A& a, const B& b) noexcept {
    using Ops = LaneOps<LaneOf<A>>;
    constexpr int inner = kInnerOnLeft<A>;
    static_assert(inner >= 2 && inner <= 4);
    LaneOf<A> sum = Ops::Mul(LeftElement<I, 0>(a), RightElement<0, J>(b));
    sum = Ops::Add(sum, Ops::Mul(LeftElement<I, 1>(a), RightElement<1, J>(b)));
    if constexpr (inner > 2) sum = Ops::Add(sum, Ops::Mul(LeftElement<I, 2>(a), RightElement<2, J>(b)));
    if constexpr (inner > 3) sum = Ops::Add(sum, Ops::Mul(LeftElement<I, 3>(a), RightElement<3, J>(b)));
    return sum;
}

// Column J of the product as a vector of the left operand's rows.
template <int J, class A, class B, int... I>
constexpr auto ProductColumn(const A& a, const B& b, std::integer_sequence<int, I...>) noexcept {
    using Result = typename TypeOf<LaneOf<A>, Shape<A>::rows, 1>::type;
    return Result(Element<I, J>(a, b)...);
}

// Row 0 of the product of a row vector, as a vector of the right operand's columns.
template <class A, class B, int... J>
constexpr auto ProductRow(const A& a, const B& b, std::integer_sequence<int, J...>) noexcept {
    using Result = typename TypeOf<LaneOf<A>, Shape<B>::columns, 1>::type;
    return Result(Element<0, J>(a, b)...);
}

template <class A, class B, int... J>
constexpr auto ProductMatrix(const A& a, const B& b, std::integer_sequence<int, J...>) noexcept {
    using Result = typename TypeOf<LaneOf<A>, Shape<A>::rows, Shape<B>::columns>::type;
    return Result(ProductColumn<J>(a, b, std::make_integer_sequence<int, Shape<A>::rows>{})...);
}

template <class A, class B>
    requires Multipliable<A, B>
constexpr auto Product(const A& a, const B& b) noexcept {
    if constexpr (Shape<A>::vector && Shape<B>::vector) {
        return Element<0, 0>(a, b);
    } else if constexpr (Shape<A>::vector) {
        return ProductRow(a, b, std::make_integer_sequence<int, Shape<B>::columns>{});
    } else if constexpr (Shape<B>::vector) {
        return ProductColumn<0>(a, b, std::make_integer_sequence<int, Shape<A>::rows>{});
    } else {
        return ProductMatrix(a, b, std::make_integer_sequence<int, Shape<B>::columns>{});
    }
}

}  // namespace Pellum::Mathematics::ProductRules

namespace Pellum::Mathematics::Math {

// Two scalars: a * b (SoftFloat's truncating product; the integers' low 32 bits).
constexpr ::Pellum::Mathematics::SoftFloat Mul(::Pellum::Mathematics::SoftFloat a,
                                               ::Pellum::Mathematics::SoftFloat b) noexcept {
    return ProductRules::LaneOps<::Pellum::Mathematics::SoftFloat>::Mul(a, b);
}
constexpr int32_t Mul(IntLanes::Scalar auto a, IntLanes::Scalar auto b) noexcept {
    return ProductRules::LaneOps<int32_t>::Mul(a, b);
}
constexpr uint32_t Mul(UIntLanes::Scalar auto a, UIntLanes::Scalar auto b) noexcept {
    return ProductRules::LaneOps<uint32_t>::Mul(a, b);
}

// Vectors and matrices: the dot product of two vectors, a row vector by a matrix, a matrix by a column
// vector, a matrix by a matrix. Both operands are of one family exactly; nothing converts.
template <class A, class B>
    requires ProductRules::Multipliable<A, B>
constexpr auto Mul(const A& a, const B& b) noexcept {
    return ProductRules::Product(a, b);
}

}  // namespace Pellum::Mathematics::Math
