// pellum-eval's Math operations: the scalar functions of the function library under "math." and their
// lower-case names, operands and results as raw hex; predicates print "true" or "false", math.modf prints the
// fraction and the integer part, math.sincos the sine and the cosine, math.mad takes three hardware floats.

#include "pellum_eval_ops.h"

#include <Pellum/Mathematics/MathArithmetic.h>
#include <Pellum/Mathematics/MathElementary.h>
#include <Pellum/Mathematics/MathGeometry.h>
#include <Pellum/Mathematics/MathPredicates.h>

#include <bit>
#include <cstddef>
#include <utility>

namespace Pellum::Mathematics::Eval {
namespace {

// Builds an operation that takes N hex operands and prints one hex result. N must equal the number
// of SoftFloat arguments the function accepts, otherwise the call below does not compile.
template <std::size_t N, class Function>
EvalOp RealOp(std::string name, Function function) {
    // The operand list holds N copies of Hex. EvaluateLine compares its size with the fields given
    // before it calls evaluate, which is why the indexing below needs no bounds check.
    return {"math." + std::move(name), std::vector<OperandKind>(N, OperandKind::Hex),
            [function](std::span<const uint32_t> operands) {
                // Called at once, this inner lambda exists only to name the indices as a pack. For
                // N = 3 the pack is 0, 1, 2 and the call becomes function(operand 0, operand 1,
                // operand 2). Capturing by reference is enough because it finishes before the
                // outer lambda returns; the outer one copies the function, as it outlives this
                // builder.
                return [&]<std::size_t... I>(std::index_sequence<I...>) {
                    return FormatHex(function(SoftFloat::FromRaw(operands[I])...));
                }
                (std::make_index_sequence<N>{});
            }};
}

// Separate from RealOp because the result is a bool, printed as a word rather than as hex. The
// captureless lambdas passed in convert to this function pointer.
EvalOp PredicateOp(std::string name, bool (*predicate)(SoftFloat)) {
    return {"math." + std::move(name), {OperandKind::Hex}, [predicate](std::span<const uint32_t> operands) {
                return std::string(predicate(SoftFloat::FromRaw(operands[0])) ? "true" : "false");
            }};
}

using S = SoftFloat;

}  // namespace

std::vector<EvalOp> MathEvalOps() {
    // The lambdas choose the SoftFloat overload, since names such as Math::Sin also accept
    // vectors. Operands reach a function in the order typed: math.clamp takes the value first,
    // while math.unlerp, math.remap and math.smoothstep take it last. The prefix keeps math.sin
    // apart from the plain sin that EvalOps also lists.
    return {
        // Predicates.
        PredicateOp("isfinite", [](S x) { return Math::IsFinite(x); }),
        PredicateOp("isinf", [](S x) { return Math::IsInf(x); }),
        PredicateOp("isnan", [](S x) { return Math::IsNaN(x); }),
        // Component-wise arithmetic.
        RealOp<2>("min", [](S x, S y) { return Math::Min(x, y); }),
        RealOp<2>("max", [](S x, S y) { return Math::Max(x, y); }),
        RealOp<3>("clamp", [](S x, S a, S b) { return Math::Clamp(x, a, b); }),
        RealOp<1>("saturate", [](S x) { return Math::Saturate(x); }),
        RealOp<1>("abs", [](S x) { return Math::Abs(x); }),
        RealOp<3>("lerp", [](S x, S y, S s) { return Math::Lerp(x, y, s); }),
        RealOp<3>("unlerp", [](S a, S b, S x) { return Math::Unlerp(a, b, x); }),
        RealOp<5>("remap", [](S a, S b, S c, S d, S x) { return Math::Remap(a, b, c, d, x); }),
        RealOp<3>("mad",  // hardware single precision on the floats with these bits
                  [](S a, S b, S c) {
                      // Bit casts carry the patterns across unchanged in both directions, where a
                      // numeric conversion would not promise that. The result is wrapped as a
                      // SoftFloat again only so that RealOp can print it. For 3F800000 40000000
                      // 3F800000 it computes 1 * 2 + 1 and prints 40400000.
                      return S::FromRaw(std::bit_cast<uint32_t>(
                          Math::Mad(std::bit_cast<float>(a.RawValue()), std::bit_cast<float>(b.RawValue()),
                                    std::bit_cast<float>(c.RawValue()))));
                  }),
        RealOp<2>("dot", [](S x, S y) { return Math::Dot(x, y); }),
        // Elementary functions.
        RealOp<1>("sin", [](S x) { return Math::Sin(x); }),
        RealOp<1>("cos", [](S x) { return Math::Cos(x); }),
        RealOp<1>("tan", [](S x) { return Math::Tan(x); }),
        RealOp<1>("asin", [](S x) { return Math::Asin(x); }),
        RealOp<1>("acos", [](S x) { return Math::Acos(x); }),
        RealOp<1>("atan", [](S x) { return Math::Atan(x); }),
        RealOp<2>("atan2", [](S y, S x) { return Math::Atan2(y, x); }),
        RealOp<1>("floor", [](S x) { return Math::Floor(x); }),
        RealOp<1>("ceil", [](S x) { return Math::Ceil(x); }),
        RealOp<1>("round", [](S x) { return Math::Round(x); }),
        RealOp<1>("trunc", [](S x) { return Math::Trunc(x); }),
        RealOp<1>("sqrt", [](S x) { return Math::Sqrt(x); }),
        RealOp<1>("exp", [](S x) { return Math::Exp(x); }),
        RealOp<1>("log", [](S x) { return Math::Log(x); }),
        RealOp<1>("log2", [](S x) { return Math::Log2(x); }),
        RealOp<2>("pow", [](S x, S y) { return Math::Pow(x, y); }),
        RealOp<2>("fmod", [](S x, S y) { return Math::Fmod(x, y); }),
        RealOp<1>("frac", [](S x) { return Math::Frac(x); }),
        {"math.modf",
         {OperandKind::Hex},
         [](std::span<const uint32_t> operands) {  // the fraction, a blank, the integer part
             S integer;
             // Modf fills integer through its reference, so it needs its own statement: inside the
             // concatenation below, the order of the two operands would not be fixed. For
             // 40200000, which is 2.5, the line is 3F000000 40000000.
             const S fraction = Math::Modf(S::FromRaw(operands[0]), integer);
             return FormatHex(fraction) + " " + FormatHex(integer);
         }},
        RealOp<1>("rcp", [](S x) { return Math::Rcp(x); }),
        RealOp<1>("rsqrt", [](S x) { return Math::Rsqrt(x); }),
        RealOp<1>("sign", [](S x) { return Math::Sign(x); }),
        RealOp<1>("exp2", [](S x) { return Math::Exp2(x); }),
        RealOp<1>("exp10", [](S x) { return Math::Exp10(x); }),
        RealOp<1>("log10", [](S x) { return Math::Log10(x); }),
        // Geometry of scalars.
        RealOp<1>("length", [](S x) { return Math::Length(x); }),
        RealOp<1>("lengthsqr", [](S x) { return Math::LengthSqr(x); }),
        RealOp<2>("distance", [](S x, S y) { return Math::Distance(x, y); }),
        RealOp<2>("distancesqr", [](S x, S y) { return Math::DistanceSqr(x, y); }),
        RealOp<3>("smoothstep", [](S a, S b, S x) { return Math::Smoothstep(a, b, x); }),
        RealOp<2>("step", [](S y, S x) { return Math::Step(y, x); }),
        RealOp<1>("radians", [](S x) { return Math::Radians(x); }),
        RealOp<1>("degrees", [](S x) { return Math::Degrees(x); }),
        {"math.sincos",
         {OperandKind::Hex},
         [](std::span<const uint32_t> operands) {  // the sine, a blank, the cosine
             S s;
             S c;
             // One call supplies both values, so the line shows what SinCos itself yields, which
             // math.sin and math.cos can then be compared with. Operand 00000000 gives 00000000
             // 3F800000.
             Math::SinCos(S::FromRaw(operands[0]), s, c);
             return FormatHex(s) + " " + FormatHex(c);
         }},
    };
}

}  // namespace Pellum::Mathematics::Eval
