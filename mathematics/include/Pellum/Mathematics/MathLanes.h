#pragma once
// The small template layer under the lane-wise functions of Math: which types are vectors, their lane type and
// lane count, the vector of another lane type with the same lane count, and the spelling out of a scalar rule
// over the lanes x, y, z, w in that order. Each function family of Math writes its scalar rule once and lets
// Map apply it to every vector overload, so no vector overload can depart from its scalar form.

#include <Pellum/Mathematics/Bool2.h>
#include <Pellum/Mathematics/Bool3.h>
#include <Pellum/Mathematics/Bool4.h>
#include <Pellum/Mathematics/Float2.h>
#include <Pellum/Mathematics/Float3.h>
#include <Pellum/Mathematics/Float4.h>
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

namespace Pellum::Mathematics::MathLanes {

// Lane I of a vector whose lanes are the fields x, y, z, w.
template <class V, class L, int Count>
struct XyzwVector {
    using Lane = L;
    static constexpr int N = Count;
    template <int I>
    static constexpr L Get(const V& v) noexcept {
        if constexpr (I == 0) return v.x;
        else if constexpr (I == 1) return v.y;
        else if constexpr (I == 2) return v.z;
        else return v.w;
    }
};

template <class T>
struct VectorTraits;  // not a vector

template <>
struct VectorTraits<Bool2> {  // the one vector whose lanes are spelled X, Y
    using Lane = bool;
    static constexpr int N = 2;
    template <int I>
    static constexpr bool Get(const Bool2& v) noexcept {
        if constexpr (I == 0) return v.X;
        else return v.Y;
    }
};
template <> struct VectorTraits<Bool3> : XyzwVector<Bool3, bool, 3> {};
template <> struct VectorTraits<Bool4> : XyzwVector<Bool4, bool, 4> {};
template <> struct VectorTraits<Int2> : XyzwVector<Int2, int32_t, 2> {};
template <> struct VectorTraits<Int3> : XyzwVector<Int3, int32_t, 3> {};
template <> struct VectorTraits<Int4> : XyzwVector<Int4, int32_t, 4> {};
template <> struct VectorTraits<UInt2> : XyzwVector<UInt2, uint32_t, 2> {};
template <> struct VectorTraits<UInt3> : XyzwVector<UInt3, uint32_t, 3> {};
template <> struct VectorTraits<UInt4> : XyzwVector<UInt4, uint32_t, 4> {};
template <> struct VectorTraits<Float2> : XyzwVector<Float2, SoftFloat, 2> {};
template <> struct VectorTraits<Float3> : XyzwVector<Float3, SoftFloat, 3> {};
template <> struct VectorTraits<Float4> : XyzwVector<Float4, SoftFloat, 4> {};

// The vector of N lanes of type L.
template <class L, int N>
struct VectorFor;
template <> struct VectorFor<bool, 2> { using type = Bool2; };
template <> struct VectorFor<bool, 3> { using type = Bool3; };
template <> struct VectorFor<bool, 4> { using type = Bool4; };
template <> struct VectorFor<int32_t, 2> { using type = Int2; };
template <> struct VectorFor<int32_t, 3> { using type = Int3; };
template <> struct VectorFor<int32_t, 4> { using type = Int4; };
template <> struct VectorFor<uint32_t, 2> { using type = UInt2; };
template <> struct VectorFor<uint32_t, 3> { using type = UInt3; };
template <> struct VectorFor<uint32_t, 4> { using type = UInt4; };
template <> struct VectorFor<SoftFloat, 2> { using type = Float2; };
template <> struct VectorFor<SoftFloat, 3> { using type = Float3; };
template <> struct VectorFor<SoftFloat, 4> { using type = Float4; };

template <class V>
concept Vector = requires { VectorTraits<V>::N; };
template <class V, class L>
concept VectorOf = Vector<V> && std::same_as<typename VectorTraits<V>::Lane, L>;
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

template <Vector V>
using LaneOf = typename VectorTraits<V>::Lane;
template <Vector V>
inline constexpr int LaneCount = VectorTraits<V>::N;
// The vector with V's lane count and lanes of type L (Float3 with int32 lanes is Int3).
template <Vector V, class L>
using Rebind = typename VectorFor<L, LaneCount<V>>::type;

template <int I, Vector V>
constexpr LaneOf<V> Get(const V& v) noexcept {
    return VectorTraits<V>::template Get<I>(v);
}

// The lanes in order x, y, z, w.
template <Vector V>
constexpr std::array<LaneOf<V>, LaneCount<V>> ToArray(const V& v) noexcept {
    return [&]<int... I>(std::integer_sequence<int, I...>) {
        return std::array<LaneOf<V>, LaneCount<V>>{Get<I>(v)...};
    }(std::make_integer_sequence<int, LaneCount<V>>{});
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
    requires((LaneCount<Vs> == LaneCount<R>) && ...)
constexpr R Map(Rule rule, const Vs&... vs) {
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
    if constexpr (Vector<T>) return Map<T>(rule, x, rest...);
    else return rule(x, rest...);
}

// Wrapping integer steps (computed unsigned, so no signed overflow) and their SoftFloat counterparts, for the
// rules written once over every lane type.
template <ScalarInteger T>
constexpr T Add(T a, T b) noexcept {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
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
constexpr SoftFloat Add(SoftFloat a, SoftFloat b) noexcept { return a + b; }
constexpr SoftFloat Mul(SoftFloat a, SoftFloat b) noexcept { return a * b; }

}  // namespace Pellum::Mathematics::MathLanes
