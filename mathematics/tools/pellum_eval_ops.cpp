/*
 * Builds the table that maps operation names to evaluators. The small builders wrap a function so
 * that raw operand bits become SoftFloats and the result becomes hex text; operations with decimal
 * or double results are written out in place. EvalOps joins this table with the one from
 * MathEvalOps on first use, and FindEvalOp searches the joined list. Evaluators index their
 * operands unchecked, so callers must match the declared count first.
 */
#include "pellum_eval_ops.h"

#include <Pellum/Mathematics/SoftFloatMath.h>

#include <cstdio>

namespace Pellum::Mathematics::Eval {

std::string FormatHex(SoftFloat value) {
    // Eight digits and the terminator fill the buffer exactly. Padding keeps small patterns at
    // full width, so raw 1 prints as 00000001 and can be fed back as an operand.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08X", static_cast<unsigned>(value.RawValue()));
    return buffer;
}

EvalOp UnaryOp(std::string name, SoftFloat (*function)(SoftFloat)) {
    // The pointer is captured by value, so the evaluator stays usable after this builder returns.
    return {std::move(name), {OperandKind::Hex}, [function](std::span<const uint32_t> operands) {
                return FormatHex(function(SoftFloat::FromRaw(operands[0])));
            }};
}

EvalOp BinaryOp(std::string name, SoftFloat (*function)(SoftFloat, SoftFloat)) {
    return {std::move(name),
            {OperandKind::Hex, OperandKind::Hex},
            [function](std::span<const uint32_t> operands) {
                return FormatHex(function(SoftFloat::FromRaw(operands[0]), SoftFloat::FromRaw(operands[1])));
            }};
}

const std::vector<EvalOp>& EvalOps() {
    static const std::vector<EvalOp> ops = {
        // SoftFloat arithmetic and conversions.
        BinaryOp("add", [](SoftFloat a, SoftFloat b) { return a + b; }),
        BinaryOp("sub", [](SoftFloat a, SoftFloat b) { return a - b; }),
        BinaryOp("mul", [](SoftFloat a, SoftFloat b) { return a * b; }),
        BinaryOp("div", [](SoftFloat a, SoftFloat b) { return a / b; }),
        UnaryOp("neg", [](SoftFloat a) { return -a; }),
        {"to_int32",
         {OperandKind::Hex},
         [](std::span<const uint32_t> operands) {
             return std::to_string(static_cast<int32_t>(SoftFloat::FromRaw(operands[0])));
         }},
        {"from_int32",
         {OperandKind::Decimal},
         [](std::span<const uint32_t> operands) {
             // The cast recovers the sign: -1 arrives as FFFFFFFF and prints as BF800000.
             return FormatHex(SoftFloat(static_cast<int32_t>(operands[0])));
         }},

        // SoftFloatMath functions (lower-case names).
        BinaryOp("fmod", &SoftFloatMath::Fmod),
        BinaryOp("remainder", &SoftFloatMath::Remainder),
        {"remquo",
         {OperandKind::Hex, OperandKind::Hex},
         [](std::span<const uint32_t> operands) {  // remainder hex, a blank, the quotient in decimal
             SoftFloat remainder;
             int32_t quotient = 0;
             // Both outputs must be filled before the return line formats them.
             SoftFloatMath::Remquo(SoftFloat::FromRaw(operands[0]), SoftFloat::FromRaw(operands[1]),
                                   remainder, quotient);
             return FormatHex(remainder) + " " + std::to_string(quotient);
         }},
        UnaryOp("round", &SoftFloatMath::Round),
        UnaryOp("floor", &SoftFloatMath::Floor),
        UnaryOp("ceil", &SoftFloatMath::Ceil),
        UnaryOp("trunc", &SoftFloatMath::Trunc),
        UnaryOp("sqrt", &SoftFloatMath::Sqrt),
        UnaryOp("exp", &SoftFloatMath::Exp),
        {"scalbn",
         {OperandKind::Hex, OperandKind::Decimal},  // the power of two as a decimal int32
         [](std::span<const uint32_t> operands) {
             return FormatHex(
                 SoftFloatMath::Scalbn(SoftFloat::FromRaw(operands[0]), static_cast<int32_t>(operands[1])));
         }},
        UnaryOp("log", &SoftFloatMath::Log),
        UnaryOp("log2", &SoftFloatMath::Log2),
        BinaryOp("pow", &SoftFloatMath::Pow),
        UnaryOp("sin", &SoftFloatMath::Sin),
        UnaryOp("cos", &SoftFloatMath::Cos),
        UnaryOp("tan", &SoftFloatMath::Tan),
        BinaryOp("hypot", &SoftFloatMath::Hypot),
        UnaryOp("atan", &SoftFloatMath::Atan),
        BinaryOp("atan2", &SoftFloatMath::Atan2),  // operands y, x
        UnaryOp("acos", &SoftFloatMath::Acos),
        UnaryOp("asin", &SoftFloatMath::Asin),
    };
    // Initialized once, after ops, which it copies. The joined list is not changed afterwards, so
    // pointers handed out by FindEvalOp stay valid while the program runs.
    static const std::vector<EvalOp> all = [] {
        std::vector<EvalOp> joined = ops;
        // The loop keeps the temporary vector alive, so its entries can be moved out instead of
        // copied.
        for (EvalOp& op : MathEvalOps())
            joined.push_back(std::move(op));
        return joined;
    }();
    return all;
}

const EvalOp* FindEvalOp(std::string_view name) {
    // The match is exact and case-sensitive, and the first entry wins, so a later duplicate name
    // could never be reached.
    for (const EvalOp& op : EvalOps()) {
        if (op.name == name)
            return &op;
    }
    return nullptr;
}

}  // namespace Pellum::Mathematics::Eval
