// The compile-time table of every vector and matrix type's one-argument conversions: from bool, from the
// mask, from int32 and the signed type of its shape, from uint32 and the unsigned type of its shape, from
// SoftFloat and the real type of its shape. "Implicit" is a converting constructor, "explicit" an explicit
// one; a source the type only has a constructor for (Float3 from uint and UInt3, Float3x4 from int, uint and
// its mask, signed and unsigned matrices) is an explicit constructor in C++ as well. Nothing else converts:
// no other shape (but Float3X3's explicit conversion from Float4X4), no wider or floating-point scalar.
#include "int_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <type_traits>

namespace {

using namespace mt;

enum class Conv { None, Explicit, Implicit };

template <class T, class S>
constexpr Conv KindOf = std::is_convertible_v<S, T>     ? Conv::Implicit
                        : std::is_constructible_v<T, S> ? Conv::Explicit
                                                        : Conv::None;

constexpr Conv N = Conv::None;
constexpr Conv E = Conv::Explicit;
constexpr Conv I = Conv::Implicit;

struct Row {
    Conv fromBool, fromMask, fromInt, fromIntShape, fromUInt, fromUIntShape, fromSoftFloat, fromFloatShape;
    friend constexpr bool operator==(const Row&, const Row&) = default;
};

template <class T>
constexpr Row RowOf() {
    using F = Family<T>;
    return Row{KindOf<T, bool>,          KindOf<T, typename F::Bool>,
               KindOf<T, int32_t>,       KindOf<T, typename F::Int>,
               KindOf<T, uint32_t>,      KindOf<T, typename F::UInt>,
               KindOf<T, pm::SoftFloat>, KindOf<T, typename F::Float>};
}

// The own shape of the own family is the copy, which is implicit.
//                                     bool mask int Int uint UInt SoftFloat Float
constexpr Row kBool{I, I, N, N, N, N, N, N};
constexpr Row kSigned{E, E, I, I, E, E, E, E};
constexpr Row kUnsigned{E, E, E, E, I, I, E, E};
constexpr Row kReal{E, E, I, I, I, I, I, I};
constexpr Row kFloat3{E, E, I, I, E, E, I, I};  // uint and UInt3: a constructor only
constexpr Row kFloat3x4{E, E, E, E,
                        E, E, I, I};  // int, Int3x4, uint, UInt3x4 (and the mask): constructors only

#define ROW(T, expected) static_assert(RowOf<pm::T>() == (expected), #T)
ROW(Bool2, kBool);
ROW(Bool3, kBool);
ROW(Bool4, kBool);
ROW(Bool2x2, kBool);
ROW(Bool2x3, kBool);
ROW(Bool2x4, kBool);
ROW(Bool3x2, kBool);
ROW(Bool3x3, kBool);
ROW(Bool3x4, kBool);
ROW(Bool4x2, kBool);
ROW(Bool4x3, kBool);
ROW(Bool4x4, kBool);
ROW(Int2, kSigned);
ROW(Int3, kSigned);
ROW(Int4, kSigned);
ROW(Int2x2, kSigned);
ROW(Int2x3, kSigned);
ROW(Int2x4, kSigned);
ROW(Int3x2, kSigned);
ROW(Int3x3, kSigned);
ROW(Int3x4, kSigned);
ROW(Int4x2, kSigned);
ROW(Int4x3, kSigned);
ROW(Int4x4, kSigned);
ROW(UInt2, kUnsigned);
ROW(UInt3, kUnsigned);
ROW(UInt4, kUnsigned);
ROW(UInt2x2, kUnsigned);
ROW(UInt2x3, kUnsigned);
ROW(UInt2x4, kUnsigned);
ROW(UInt3x2, kUnsigned);
ROW(UInt3x3, kUnsigned);
ROW(UInt3x4, kUnsigned);
ROW(UInt4x2, kUnsigned);
ROW(UInt4x3, kUnsigned);
ROW(UInt4x4, kUnsigned);
ROW(Float2, kReal);
ROW(Float3, kFloat3);
ROW(Float4, kReal);
ROW(Float2X2, kReal);
ROW(Float2x3, kReal);
ROW(Float2x4, kReal);
ROW(Float3x2, kReal);
ROW(Float3X3, kReal);
ROW(Float3x4, kFloat3x4);
ROW(Float4x2, kReal);
ROW(Float4x3, kReal);
ROW(Float4X4, kReal);
#undef ROW

// --- nothing converts across shapes (but Float3X3 from Float4X4), and no other scalar converts
// --------------

using Shapes = std::tuple<pm::Bool2, pm::Bool3, pm::Bool4, pm::Bool2x2, pm::Bool2x3, pm::Bool2x4, pm::Bool3x2,
                          pm::Bool3x3, pm::Bool3x4, pm::Bool4x2, pm::Bool4x3, pm::Bool4x4>;

template <class T, class OtherShape>
constexpr bool NoneFromShape() {
    using F = Family<OtherShape>;
    // The one conversion across shapes: Float3X3 from Float4X4 is explicit (the upper-left block).
    constexpr bool block = std::is_same_v<T, pm::Float3X3> && std::is_same_v<typename F::Float, pm::Float4X4>;
    constexpr Conv fromFloat = block ? E : N;
    return KindOf<T, typename F::Bool> == N && KindOf<T, typename F::Int> == N &&
           KindOf<T, typename F::UInt> == N && KindOf<T, typename F::Float> == fromFloat;
}

template <class T, class... Others>
constexpr bool NoneFromOtherShapes(std::tuple<Others...>*) {
    return ((std::is_same_v<typename Family<T>::Bool, Others> || NoneFromShape<T, Others>()) && ...);
}

template <class T>
constexpr bool NoneFromOtherScalars() {
    return KindOf<T, int64_t> == N && KindOf<T, uint64_t> == N && KindOf<T, float> == N &&
           KindOf<T, double> == N && KindOf<T, const char*> == N;
}

template <class Shape>
constexpr bool CheckShape() {
    using F = Family<Shape>;
    constexpr auto* others = static_cast<Shapes*>(nullptr);
    static_assert(NoneFromOtherShapes<typename F::Bool>(others) && NoneFromOtherScalars<typename F::Bool>());
    static_assert(NoneFromOtherShapes<typename F::Int>(others) && NoneFromOtherScalars<typename F::Int>());
    static_assert(NoneFromOtherShapes<typename F::UInt>(others) && NoneFromOtherScalars<typename F::UInt>());
    static_assert(NoneFromOtherShapes<typename F::Float>(others) &&
                  NoneFromOtherScalars<typename F::Float>());
    return true;
}

template <class... S>
constexpr bool CheckShapes(std::tuple<S...>*) {
    return (CheckShape<S>() && ...);
}
static_assert(CheckShapes(static_cast<Shapes*>(nullptr)));

// --- the scalar operands the operators take follow from these conversions ---------------------------------

template <class T>
constexpr bool CheckUnsignedOperands() {
    static_assert(requires(T v) {
        v + 1u;
        1u - v;
        v* v;
        v << 3;
        v >> -1;
        v[0];
        v < 2u;
    });
    static_assert(!requires(T v) { v + 1; });
    static_assert(!requires(T v) { 1 - v; });
    static_assert(!requires(T v) { v + true; });
    static_assert(!requires(T v) { v * 1.5; });
    static_assert(!requires(T v) { v << 1u; });
    static_assert(!requires(T v) { v[1u]; });
    static_assert(!requires(T v) { v + pm::SoftFloat::One(); });
    static_assert(!std::is_convertible_v<decltype(T{} == T{}), bool>);
    static_assert(!requires(T v) { v <=> v; });
    return true;
}

template <class T>
constexpr bool CheckRealOperands() {
    static_assert(requires(T v, pm::SoftFloat s) {
        v + s;
        s - v;
        v* v;
        v / s;
        s % v;
        -v;
        v < s;
        s >= v;
        v[0];
    });
    static_assert(!requires(T v) { v + true; });
    static_assert(!requires(T v) { v * 1.5; });
    static_assert(!requires(T v) { v + 1.5f; });
    static_assert(!requires(T v) { v[1u]; });
    // no bit operators, shifts, increments or unary plus on real values
    static_assert(!requires(T v) { v& v; });
    static_assert(!requires(T v) { v << 1; });
    static_assert(!requires(T v) { ~v; });
    static_assert(!requires(T v) { ++v; });
    static_assert(!requires(T v) { +v; });
    static_assert(!std::is_convertible_v<decltype(T{} == T{}), bool>);
    static_assert(!requires(T v) { v <=> v; });
    // an int32 operand converts where the type converts implicitly from int32
    static_assert(requires(T v) { v + 1; } == std::is_convertible_v<int32_t, T>);
    static_assert(requires(T v) { v * 2u; } == std::is_convertible_v<uint32_t, T>);
    return true;
}

template <class... T>
constexpr bool AllUnsigned(std::tuple<T...>*) {
    return (CheckUnsignedOperands<typename Family<T>::UInt>() && ...);
}
template <class... T>
constexpr bool AllReal(std::tuple<T...>*) {
    return (CheckRealOperands<typename Family<T>::Float>() && ...);
}
static_assert(AllUnsigned(static_cast<Shapes*>(nullptr)));
static_assert(AllReal(static_cast<Shapes*>(nullptr)));

// Splitting constructors of the new vectors take their own family's scalars and vectors only.
static_assert(std::is_constructible_v<pm::UInt3, uint32_t, pm::UInt2>);
static_assert(std::is_constructible_v<pm::UInt4, pm::UInt2, uint32_t, uint32_t>);
static_assert(!std::is_constructible_v<pm::UInt3, int32_t, pm::UInt2>);
static_assert(std::is_constructible_v<pm::Float3, pm::SoftFloat, pm::Float2>);
static_assert(std::is_constructible_v<pm::Float4, pm::Float3, pm::SoftFloat>);
static_assert(std::is_constructible_v<pm::Float4, pm::SoftFloat, pm::SoftFloat, pm::Float2>);
static_assert(!std::is_constructible_v<pm::Float3, int32_t, pm::Float2>);
static_assert(!std::is_constructible_v<pm::Float2, int32_t, int32_t>);
static_assert(!std::is_constructible_v<pm::Float2X2, int32_t, int32_t, int32_t, int32_t>);
static_assert(std::is_constructible_v<pm::UInt2x2, uint32_t, uint32_t, uint32_t, uint32_t>);
static_assert(!std::is_constructible_v<pm::UInt2x2, int32_t, int32_t, int32_t, int32_t>);

// The statics: zero everywhere, identity on the square numeric matrices only.
template <class T>
constexpr bool HasIdentity = requires {
    T::identity;
};
template <class T>
constexpr bool HasZero = requires {
    T::zero;
};
static_assert(HasIdentity<pm::UInt2x2> && HasIdentity<pm::UInt3x3> && HasIdentity<pm::UInt4x4>);
static_assert(HasIdentity<pm::Float2X2> && HasIdentity<pm::Float3X3> && HasIdentity<pm::Float4X4>);
static_assert(!HasIdentity<pm::UInt2x3> && !HasIdentity<pm::Float3x4> && !HasIdentity<pm::Float4x2>);
static_assert(!HasIdentity<pm::Float4> && !HasIdentity<pm::UInt3>);
static_assert(HasZero<pm::UInt2> && HasZero<pm::Float4> && HasZero<pm::Float3x4> && HasZero<pm::UInt4x3>);

TEST(ConversionTable, HoldsAtCompileTime) {
    // The table is static assertions; this checks that the implicit conversions give what the constructors
    // do.
    const pm::Float2 fromUInt = pm::UInt2(1u, 0xFFFFFFFFu);
    EXPECT_EQ(RawLanes(fromUInt), (std::vector<uint32_t>{0x3F800000u, 0xBF800000u}));
    const pm::Float4X4 fromInt = pm::Int4x4::identity;
    EXPECT_TRUE(fromInt.Equals(pm::Float4X4::identity));
    const pm::Float2x3 fromScalar = 16777217;
    EXPECT_EQ(RawLanes(fromScalar), std::vector<uint32_t>(6, 0x4B800000u));
    const pm::Float3x4 fromSoftFloat = pm::SoftFloat::One();
    EXPECT_EQ(RawLanes(fromSoftFloat), std::vector<uint32_t>(12, 0x3F800000u));
    const pm::UInt3 broadcast = 7u;
    EXPECT_EQ(LanesOf(broadcast), (std::array<uint32_t, 3>{7u, 7u, 7u}));
}

}  // namespace
