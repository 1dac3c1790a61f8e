// Every lane-wise family of Math against its scalar form, lane by lane, over random operands and the special
// values: one table of functions, each entry applied to every vector type of its lane kind.
#include "math_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace {

using namespace MathTest;
namespace Math = PM::Math;
namespace ML = PM::MathLanes;

// A family: its name, its number of arguments and one generic call that both the scalar and the vector
// overloads answer to.
template <int Arity, class Call>
struct Family {
    // Printed with the lane and round when a comparison fails, since the assertion itself shows
    // nothing but bits.
    const char* name;
    // Stored by value. Each lambda has its own type, so two families of equal arity still differ
    // in type and the tables have to be tuples, not arrays.
    Call call;
};
// Arity is written out by the caller and Call is deduced, so a table entry never has to name a
// lambda's type.
template <int Arity, class Call>
constexpr Family<Arity, Call> Fn(const char* name, Call call) {
    return {name, call};
}

constexpr int kRounds = 300;

// Calls the family on random vectors of type V and on each lane's scalars and compares the bits lane by lane.
template <class V, int Arity, class Call>
void CheckFamily(const Family<Arity, Call>& family, uint32_t seed) {
    // A new generator per call, so the operands of one family do not depend on how many an earlier
    // family drew.
    Bits bits(seed);
    for (int round = 0; round < kRounds; ++round) {
        std::array<V, Arity> args;
        for (V& a : args)
            a = bits.Vector<V>();
        // std::apply spreads the array into Arity separate arguments. The result type may differ
        // from V, for instance a mask or an integer vector, hence auto.
        const auto result = std::apply([&](const auto&... a) { return family.call(a...); }, args);
        const auto result_lanes = ML::ToArray(result);
        // Indexed as lanes[argument][lane].
        std::array<std::array<ML::LaneOf<V>, ML::LaneCount<V>>, Arity> lanes;
        for (int k = 0; k < Arity; ++k)
            lanes[k] = ML::ToArray(args[k]);
        // The count comes from the operand type V, so a result needs at least as many lanes as its
        // operands.
        for (int l = 0; l < ML::LaneCount<V>; ++l) {
            // Called on the spot to turn argument indices into a pack: with Arity 3 and l = 1 it
            // calls family.call(lanes[0][1], lanes[1][1], lanes[2][1]).
            const auto scalar = [&]<int... K>(std::integer_sequence<int, K...>) {
                return family.call(lanes[K][l]...);
            }
            (std::make_integer_sequence<int, Arity>{});
            // Bits are compared because a NaN is unequal to itself and -0 equals +0 as values. A
            // failure leaves this function only; CheckEvery still goes on to the next family.
            ASSERT_EQ(BitsOf(result_lanes[l]), BitsOf(scalar))
                << family.name << " lane " << l << " round " << round;
        }
    }
}

template <class V, class... Families>
void CheckEvery(const std::tuple<Families...>& table) {
    // Seeds follow table position, so inserting an entry in the middle changes the operands of
    // every entry after it.
    uint32_t seed = 1;
    // A comma fold runs left to right, which fixes the seeds: the first entry gets 1, the second
    // 2.
    std::apply([&](const auto&... family) { (CheckFamily<V>(family, seed++), ...); }, table);
}

// An overload set cannot be passed as an argument, so a generic lambda wraps it and the overload
// is chosen once the argument types are known.
#define MATH_CALL(function) [](const auto&... a) { return Math::function(a...); }

// The number given to Fn must match what the function accepts, because CheckFamily passes exactly
// that many operands, all of one type.
const auto kRealFamilies = std::make_tuple(
    Fn<2>("Min", MATH_CALL(Min)), Fn<2>("Max", MATH_CALL(Max)), Fn<3>("Clamp", MATH_CALL(Clamp)),
    Fn<1>("Saturate", MATH_CALL(Saturate)), Fn<1>("Abs", MATH_CALL(Abs)), Fn<3>("Lerp", MATH_CALL(Lerp)),
    Fn<3>("Unlerp", MATH_CALL(Unlerp)), Fn<5>("Remap", MATH_CALL(Remap)), Fn<1>("Sin", MATH_CALL(Sin)),
    Fn<1>("Cos", MATH_CALL(Cos)), Fn<1>("Tan", MATH_CALL(Tan)), Fn<1>("Asin", MATH_CALL(Asin)),
    Fn<1>("Acos", MATH_CALL(Acos)), Fn<1>("Atan", MATH_CALL(Atan)), Fn<2>("Atan2", MATH_CALL(Atan2)),
    Fn<1>("Floor", MATH_CALL(Floor)), Fn<1>("Ceil", MATH_CALL(Ceil)), Fn<1>("Round", MATH_CALL(Round)),
    Fn<1>("Trunc", MATH_CALL(Trunc)), Fn<1>("Sqrt", MATH_CALL(Sqrt)), Fn<1>("Exp", MATH_CALL(Exp)),
    Fn<1>("Log", MATH_CALL(Log)), Fn<1>("Log2", MATH_CALL(Log2)), Fn<2>("Pow", MATH_CALL(Pow)),
    Fn<2>("Fmod", MATH_CALL(Fmod)), Fn<1>("Frac", MATH_CALL(Frac)), Fn<1>("Rcp", MATH_CALL(Rcp)),
    Fn<1>("Rsqrt", MATH_CALL(Rsqrt)), Fn<1>("Sign", MATH_CALL(Sign)), Fn<1>("Exp2", MATH_CALL(Exp2)),
    Fn<1>("Exp10", MATH_CALL(Exp10)), Fn<1>("Log10", MATH_CALL(Log10)),
    Fn<3>("Smoothstep", MATH_CALL(Smoothstep)), Fn<2>("Step", MATH_CALL(Step)),
    Fn<1>("Radians", MATH_CALL(Radians)), Fn<1>("Degrees", MATH_CALL(Degrees)),
    Fn<1>("IsFinite", MATH_CALL(IsFinite)), Fn<1>("IsInf", MATH_CALL(IsInf)),
    Fn<1>("IsNaN", MATH_CALL(IsNaN)), Fn<1>("AsInt", MATH_CALL(AsInt)), Fn<1>("AsUInt", MATH_CALL(AsUInt)),
    Fn<1>("Modf",
          [](const auto& x) {
              // Copying x gives i the matching scalar or vector type for Modf's second output.
              auto i = x;
              // Kept as its own statement so that i is written before Lerp reads it; argument
              // evaluation order would not guarantee that.
              const auto f = Math::Modf(x, i);
              return Math::Lerp(f, i, f);  // both outputs enter the compared lanes
          }),
    Fn<3>("Mad",
          [](const auto& a, const auto& b, const auto& c) {
              // For scalars the reference is the product and then the sum, so a vector Mad must
              // give the same bits as those two operations.
              if constexpr (std::same_as<std::decay_t<decltype(a)>, SoftFloat>)
                  return a * b + c;  // no SoftFloat Mad
              else
                  return Math::Mad(a, b, c);
          }),
    Fn<3>("Select", [](const auto& a, const auto& b, const auto& c) {
        return Math::Select(a, b, Math::IsNaN(c));  // a mask for vectors, a bool for scalars
    }));

// Holds what signed and unsigned lanes share; the caller appends the rest. The rotation counts are
// fixed, one of them negative, and apply to all lanes alike.
auto IntegerFamilies() {
    return std::make_tuple(
        Fn<2>("Min", MATH_CALL(Min)), Fn<2>("Max", MATH_CALL(Max)), Fn<3>("Clamp", MATH_CALL(Clamp)),
        Fn<3>("Mad", MATH_CALL(Mad)), Fn<1>("IsPow2", MATH_CALL(IsPow2)),
        Fn<1>("AsFloat", MATH_CALL(AsFloat)), Fn<1>("CountBits", MATH_CALL(CountBits)),
        Fn<1>("LeadingZeroesCount", MATH_CALL(LeadingZeroesCount)),
        Fn<1>("TrailingZeroesCount", MATH_CALL(TrailingZeroesCount)),
        Fn<1>("ReverseBits", MATH_CALL(ReverseBits)), Fn<1>("CeilPow2", MATH_CALL(CeilPow2)),
        Fn<1>("CeilLog2", MATH_CALL(CeilLog2)), Fn<1>("FloorLog2", MATH_CALL(FloorLog2)),
        Fn<1>("RotateBitsLeft", [](const auto& x) { return Math::RotateBitsLeft(x, 13); }),
        Fn<1>("RotateBitsRight", [](const auto& x) { return Math::RotateBitsRight(x, -7); }),
        Fn<2>("Select", [](const auto& a, const auto& b) { return Math::Select(a, b, Math::IsPow2(b)); }));
}

TEST(MathLanewise, RealVectorsApplyTheScalarRulePerLane) {
    CheckEvery<PM::Float2>(kRealFamilies);
    CheckEvery<PM::Float3>(kRealFamilies);
    CheckEvery<PM::Float4>(kRealFamilies);
}

TEST(MathLanewise, IntegerVectorsApplyTheScalarRulePerLane) {
    // The extra entries go at the end so the 16 shared families keep seeds 1 to 16; Abs then gets
    // 17 and AsUInt 18.
    const auto signed_table = std::tuple_cat(
        IntegerFamilies(), std::make_tuple(Fn<1>("Abs", MATH_CALL(Abs)), Fn<1>("AsUInt", MATH_CALL(AsUInt))));
    CheckEvery<PM::Int2>(signed_table);
    CheckEvery<PM::Int3>(signed_table);
    CheckEvery<PM::Int4>(signed_table);
    const auto unsigned_table =
        std::tuple_cat(IntegerFamilies(), std::make_tuple(Fn<1>("AsInt", MATH_CALL(AsInt))));
    CheckEvery<PM::UInt2>(unsigned_table);
    CheckEvery<PM::UInt3>(unsigned_table);
    CheckEvery<PM::UInt4>(unsigned_table);
}

// CheckFamily passes operands of a single type, so the overload mixing vectors with a scalar needs
// this test of its own.
TEST(MathLanewise, AScalarArgumentIsUsedUnchangedInEveryLane) {
    Bits bits(99);
    for (int round = 0; round < kRounds; ++round) {
        const PM::Float4 x = bits.Vector<PM::Float4>(), y = bits.Vector<PM::Float4>();
        const SoftFloat s = bits.Real();
        const PM::Float4 r = Math::Lerp(x, y, s);
        ASSERT_EQ(r.x.RawValue(), Math::Lerp(x.x, y.x, s).RawValue());
        ASSERT_EQ(r.y.RawValue(), Math::Lerp(x.y, y.y, s).RawValue());
        ASSERT_EQ(r.z.RawValue(), Math::Lerp(x.z, y.z, s).RawValue());
        ASSERT_EQ(r.w.RawValue(), Math::Lerp(x.w, y.w, s).RawValue());
    }
}

}  // namespace
