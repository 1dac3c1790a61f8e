#pragma once
// Math::Mul: the algebraic product of two scalars, vectors or matrices of one lane family (SoftFloat, int32
// or uint32) whose inner sizes agree. A vector on the left acts as one row, a vector on the right as one
// column; the result has the rows of the left operand and the columns of the right one (a vector where one of
// them is 1, a scalar where both are). It is not the element-wise operator * of the matrix types.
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
#include <Pellum/Mathematics/FloatLanes.h>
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
#include <Pellum/Mathematics/MathLanes.h>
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

#include <concepts>
#include <cstdint>
#include <utility>

namespace Pellum::Mathematics::ProductRules {

using MathLanes::LaneOf;
using MathLanes::Shape;

// How many lanes an operand offers to the inner sum: the columns on the left (a vector is read as one row),
// the rows on the right.
template <class T>
constexpr int kInnerOnLeft = Shape<T>::vector ? Shape<T>::rows : Shape<T>::columns;
template <class T>
constexpr int kInnerOnRight = Shape<T>::rows;

// The pairs Mul takes: two numeric vectors or matrices of one lane family whose inner sizes agree.
template <class A, class B>
concept Multipliable = MathLanes::Shaped<A> && MathLanes::Shaped<B> && std::same_as<LaneOf<A>, LaneOf<B>> &&
                       !std::same_as<LaneOf<A>, bool> &&
                       kInnerOnLeft<A> == kInnerOnRight<B>;

// Element (i, k) of the left operand (a vector is row 0) and element (k, j) of the right one (a vector is
// column 0).
template <int I, int K, class A>
constexpr auto LeftElement(const A& a) noexcept {
    if constexpr (Shape<A>::vector) {
        static_assert(I == 0);
        return MathLanes::Get<K>(a);
    } else {
        return MathLanes::Get<I>(MathLanes::Get<K>(a));
    }
}

template <int K, int J, class B>
constexpr auto RightElement(const B& b) noexcept {
    if constexpr (Shape<B>::vector) {
        static_assert(J == 0);
        return MathLanes::Get<K>(b);
    } else {
        return MathLanes::Get<K>(MathLanes::Get<J>(b));
    }
}

// Element (i, j) of the product: a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + ..., added left to right.
template <int I, int J, class A, class B>
constexpr LaneOf<A> Element(const A& a, const B& b) noexcept {
    using MathLanes::Add, MathLanes::Mul;
    constexpr int inner = kInnerOnLeft<A>;
    static_assert(inner >= 2 && inner <= 4);
    LaneOf<A> sum = Mul(LeftElement<I, 0>(a), RightElement<0, J>(b));
    sum = Add(sum, Mul(LeftElement<I, 1>(a), RightElement<1, J>(b)));
    if constexpr (inner > 2)
        sum = Add(sum, Mul(LeftElement<I, 2>(a), RightElement<2, J>(b)));
    if constexpr (inner > 3)
        sum = Add(sum, Mul(LeftElement<I, 3>(a), RightElement<3, J>(b)));
    return sum;
}

// Column J of the product as a vector of the left operand's rows.
template <int J, class A, class B, int... I>
constexpr auto ProductColumn(const A& a, const B& b, std::integer_sequence<int, I...>) noexcept {
    using Result = MathLanes::TypeOf<LaneOf<A>, Shape<A>::rows, 1>;
    return Result(Element<I, J>(a, b)...);
}

// Row 0 of the product of a row vector, as a vector of the right operand's columns.
template <class A, class B, int... J>
constexpr auto ProductRow(const A& a, const B& b, std::integer_sequence<int, J...>) noexcept {
    using Result = MathLanes::TypeOf<LaneOf<A>, Shape<B>::columns, 1>;
    return Result(Element<0, J>(a, b)...);
}

template <class A, class B, int... J>
constexpr auto ProductMatrix(const A& a, const B& b, std::integer_sequence<int, J...>) noexcept {
    using Result = MathLanes::TypeOf<LaneOf<A>, Shape<A>::rows, Shape<B>::columns>;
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
    return FloatLanes::Mul(a, b);
}
constexpr int32_t Mul(IntLanes::Scalar auto a, IntLanes::Scalar auto b) noexcept {
    return IntLanes::Mul(a, b);
}
constexpr uint32_t Mul(UIntLanes::Scalar auto a, UIntLanes::Scalar auto b) noexcept {
    return UIntLanes::Mul(a, b);
}

// Vectors and matrices: the dot product of two vectors, a row vector by a matrix, a matrix by a column
// vector, a matrix by a matrix. Both operands are of one family exactly; nothing converts.
template <class A, class B>
requires ProductRules::Multipliable<A, B>
constexpr auto Mul(const A& a, const B& b) noexcept {
    return ProductRules::Product(a, b);
}

}  // namespace Pellum::Mathematics::Math
