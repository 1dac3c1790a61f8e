#pragma once
// The one template layer under the vector and matrix functions of Math. Shape describes every vector and
// matrix type (its lane type, rows and columns; a vector is one column of its lanes) and TypeOf maps a lane
// type and a shape back to the type; on them rest the lane-wise families, which write a scalar rule once and
// let Map spell it out over the lanes x, y, z, w in that order (so no vector overload can depart from its
// scalar form), and the products, determinants and inverses of MathProducts.h and MathInverse.h.

#include <Pellum/Mathematics/Bool2.h>
#include <Pellum/Mathematics/Bool3.h>
#include <Pellum/Mathematics/Bool4.h>
#include <Pellum/Mathematics/Float2.h>
#include <Pellum/Mathematics/Float3.h>
#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/FloatLanes.h>
#include <Pellum/Mathematics/Int2.h>
#include <Pellum/Mathematics/Int3.h>
#include <Pellum/Mathematics/Int4.h>
#include <Pellum/Mathematics/SoftFloat.h>
#include <Pellum/Mathematics/UInt2.h>
#include <Pellum/Mathematics/UInt3.h>
#include <Pellum/Mathematics/UInt4.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Pellum::Mathematics {
// The matrices are only named here; the code that reads one includes its header.
struct Bool2x2;
struct Bool2x3;
struct Bool2x4;
struct Bool3x2;
struct Bool3x3;
struct Bool3x4;
struct Bool4x2;
struct Bool4x3;
struct Bool4x4;
struct Int2x2;
struct Int2x3;
struct Int2x4;
struct Int3x2;
struct Int3x3;
struct Int3x4;
struct Int4x2;
struct Int4x3;
struct Int4x4;
struct UInt2x2;
struct UInt2x3;
struct UInt2x4;
struct UInt3x2;
struct UInt3x3;
struct UInt3x4;
struct UInt4x2;
struct UInt4x3;
struct UInt4x4;
struct Float2X2;
struct Float2x3;
struct Float2x4;
struct Float3x2;
struct Float3X3;
struct Float3x4;
struct Float4x2;
struct Float4x3;
struct Float4X4;
}  // namespace Pellum::Mathematics

namespace Pellum::Mathematics::MathLanes {

// The shape of a vector or matrix type: its lane type, its rows and its columns (a vector has one column of
// N lanes, rows == N). Any other type is not `known`.
template <class T>
struct Shape {
    static constexpr bool known = false;
    static constexpr bool vector = false;
    static constexpr int rows = 0;
    static constexpr int columns = 0;
};

// TypeFor<L, Rows, Columns>::type is the type of that shape with lanes of type L.
template <class L, int Rows, int Columns>
struct TypeFor;
template <class L, int Rows, int Columns>
using TypeOf = typename TypeFor<L, Rows, Columns>::type;

#define PELLUM_MATH_SHAPE(T, L, R, C)            \
    template <>                                  \
    struct Shape<T> {                            \
        static constexpr bool known = true;      \
        static constexpr bool vector = (C == 1); \
        static constexpr int rows = R;           \
        static constexpr int columns = C;        \
        using Lane = L;                          \
    };                                           \
    template <>                                  \
    struct TypeFor<L, R, C> {                    \
        using type = T;                          \
    };

PELLUM_MATH_SHAPE(Bool2, bool, 2, 1)
PELLUM_MATH_SHAPE(Bool3, bool, 3, 1)
PELLUM_MATH_SHAPE(Bool4, bool, 4, 1)
PELLUM_MATH_SHAPE(Bool2x2, bool, 2, 2)
PELLUM_MATH_SHAPE(Bool2x3, bool, 2, 3)
PELLUM_MATH_SHAPE(Bool2x4, bool, 2, 4)
PELLUM_MATH_SHAPE(Bool3x2, bool, 3, 2)
PELLUM_MATH_SHAPE(Bool3x3, bool, 3, 3)
PELLUM_MATH_SHAPE(Bool3x4, bool, 3, 4)
PELLUM_MATH_SHAPE(Bool4x2, bool, 4, 2)
PELLUM_MATH_SHAPE(Bool4x3, bool, 4, 3)
PELLUM_MATH_SHAPE(Bool4x4, bool, 4, 4)
PELLUM_MATH_SHAPE(Int2, int32_t, 2, 1)
PELLUM_MATH_SHAPE(Int3, int32_t, 3, 1)
PELLUM_MATH_SHAPE(Int4, int32_t, 4, 1)
PELLUM_MATH_SHAPE(Int2x2, int32_t, 2, 2)
PELLUM_MATH_SHAPE(Int2x3, int32_t, 2, 3)
PELLUM_MATH_SHAPE(Int2x4, int32_t, 2, 4)
PELLUM_MATH_SHAPE(Int3x2, int32_t, 3, 2)
PELLUM_MATH_SHAPE(Int3x3, int32_t, 3, 3)
PELLUM_MATH_SHAPE(Int3x4, int32_t, 3, 4)
PELLUM_MATH_SHAPE(Int4x2, int32_t, 4, 2)
PELLUM_MATH_SHAPE(Int4x3, int32_t, 4, 3)
PELLUM_MATH_SHAPE(Int4x4, int32_t, 4, 4)
PELLUM_MATH_SHAPE(UInt2, uint32_t, 2, 1)
PELLUM_MATH_SHAPE(UInt3, uint32_t, 3, 1)
PELLUM_MATH_SHAPE(UInt4, uint32_t, 4, 1)
PELLUM_MATH_SHAPE(UInt2x2, uint32_t, 2, 2)
PELLUM_MATH_SHAPE(UInt2x3, uint32_t, 2, 3)
PELLUM_MATH_SHAPE(UInt2x4, uint32_t, 2, 4)
PELLUM_MATH_SHAPE(UInt3x2, uint32_t, 3, 2)
PELLUM_MATH_SHAPE(UInt3x3, uint32_t, 3, 3)
PELLUM_MATH_SHAPE(UInt3x4, uint32_t, 3, 4)
PELLUM_MATH_SHAPE(UInt4x2, uint32_t, 4, 2)
PELLUM_MATH_SHAPE(UInt4x3, uint32_t, 4, 3)
PELLUM_MATH_SHAPE(UInt4x4, uint32_t, 4, 4)
PELLUM_MATH_SHAPE(Float2, SoftFloat, 2, 1)
PELLUM_MATH_SHAPE(Float3, SoftFloat, 3, 1)
PELLUM_MATH_SHAPE(Float4, SoftFloat, 4, 1)
PELLUM_MATH_SHAPE(Float2X2, SoftFloat, 2, 2)
PELLUM_MATH_SHAPE(Float2x3, SoftFloat, 2, 3)
PELLUM_MATH_SHAPE(Float2x4, SoftFloat, 2, 4)
PELLUM_MATH_SHAPE(Float3x2, SoftFloat, 3, 2)
PELLUM_MATH_SHAPE(Float3X3, SoftFloat, 3, 3)
PELLUM_MATH_SHAPE(Float3x4, SoftFloat, 3, 4)
PELLUM_MATH_SHAPE(Float4x2, SoftFloat, 4, 2)
PELLUM_MATH_SHAPE(Float4x3, SoftFloat, 4, 3)
PELLUM_MATH_SHAPE(Float4X4, SoftFloat, 4, 4)
#undef PELLUM_MATH_SHAPE

// The vector and matrix types.
template <class T>
concept Shaped = Shape<T>::known;
template <class V>
concept Vector = Shape<V>::vector;
template <class V, class L>
concept VectorOf = Vector<V> && std::same_as<typename Shape<V>::Lane, L>;
template <class V>
concept BoolVector = VectorOf<V, bool>;
template <class V>
concept IntVector = VectorOf<V, int32_t>;
template <class V>
concept UIntVector = VectorOf<V, uint32_t>;
template <class V>
concept RealVector = VectorOf<V, SoftFloat>;
template <class V>
concept IntegerVector = IntVector<V> || UIntVector<V>;
template <class V>
concept NumericVector = IntegerVector<V> || RealVector<V>;

template <Shaped T>
using LaneOf = typename Shape<T>::Lane;
template <Vector V>
inline constexpr int LaneCount = Shape<V>::rows;
// The vector with V's lane count and lanes of type L (Float3 with int32 lanes is Int3).
template <Vector V, class L>
using Rebind = TypeOf<L, LaneCount<V>, 1>;

// Element I of a vector or matrix: lane I of a vector, column I of a matrix. The elements are the type's
// fields in declaration order: the lanes x, y, z, w (Bool2's are spelled X, Y), the columns c0, c1, c2, c3.
template <int I, Shaped T>
constexpr auto Get(const T& v) noexcept {
    constexpr int parts = Shape<T>::vector ? Shape<T>::rows : Shape<T>::columns;
    static_assert(I >= 0 && I < parts);
    if constexpr (parts == 2) {
        const auto& [p0, p1] = v;
        return I == 0 ? p0 : p1;
    } else if constexpr (parts == 3) {
        const auto& [p0, p1, p2] = v;
        return I == 0 ? p0 : I == 1 ? p1 : p2;
    } else {
        const auto& [p0, p1, p2, p3] = v;
        return I == 0 ? p0 : I == 1 ? p1 : I == 2 ? p2 : p3;
    }
}

// The lanes in order x, y, z, w.
template <Vector V>
constexpr std::array<LaneOf<V>, LaneCount<V>> ToArray(const V& v) noexcept {
    return [&]<int... I>(std::integer_sequence<int, I...>) {
        return std::array<LaneOf<V>, LaneCount<V>>{Get<I>(v)...};
    }
    (std::make_integer_sequence<int, LaneCount<V>>{});
}

template <int I, class Rule, Vector... Vs>
constexpr auto ApplyToLane(const Rule& rule, const Vs&... vs) {
    return rule(Get<I>(vs)...);
}
template <class R, int... I, class Rule, Vector... Vs>
constexpr R MapLanes(std::integer_sequence<int, I...>, const Rule& rule, const Vs&... vs) {
    return R{ApplyToLane<I>(rule, vs...)...};  // braced: the lanes are computed in order x, y, z, w
}

// The vector R whose lane l is rule(lane l of each argument), the lanes computed in order x, y, z, w. Every
// argument is a vector with R's lane count.
template <Vector R, class Rule, Vector... Vs>
requires((LaneCount<Vs> == LaneCount<R>)&&...) constexpr R Map(Rule rule, const Vs&... vs) {
    return MapLanes<R>(std::make_integer_sequence<int, LaneCount<R>>{}, rule, vs...);
}

// The scalar forms: the four integer types exactly (so no implicit conversion picks another overload than the
// caller means), SoftFloat, and the real family (SoftFloat or a real vector).
template <class T>
concept ScalarInteger = std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, uint64_t>;
template <class T>
concept Int32 = std::same_as<T, int32_t>;
template <class T>
concept UInt32 = std::same_as<T, uint32_t>;
template <class T>
concept RealFamily = std::same_as<T, SoftFloat> || RealVector<T>;
template <class T>
concept IntFamily = Int32<T> || IntVector<T>;
template <class T>
concept UIntFamily = UInt32<T> || UIntVector<T>;

// A scalar rule applied to a scalar, or lane by lane to vectors (the first argument's type is the result's).
template <class T, class Rule, class... Ts>
constexpr T Lanewise(Rule rule, const T& x, const Ts&... rest) {
    if constexpr (Vector<T>)
        return Map<T>(rule, x, rest...);
    else
        return rule(x, rest...);
}

// Wrapping integer steps of every scalar integer width (computed unsigned, so no signed overflow) and the
// real lanes' own steps (one truncating SoftFloat operation each), for the rules written once over every lane
// type.
template <ScalarInteger T>
constexpr T Add(T a, T b) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}
template <ScalarInteger T>
constexpr T Sub(T a, T b) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}
template <ScalarInteger T>
constexpr T Mul(T a, T b) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) * static_cast<U>(b)));
}
template <ScalarInteger T>
constexpr T Neg(T a) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(U{0} - static_cast<U>(a)));
}
using FloatLanes::Add;
using FloatLanes::Mul;
using FloatLanes::Sub;

}  // namespace Pellum::Mathematics::MathLanes
