#pragma once
// The operation table of pellum-eval. Each operation names its operands (raw hex or decimal) and turns the
// parsed operands into the text of one output line. Add an operation with one line in pellum_eval_ops.cpp.

#include <Pellum/Mathematics/SoftFloat.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pellum::Mathematics::Eval {

enum class OperandKind {
    Hex,      // exactly 8 hex digits (an optional 0x prefix), the raw bits of a SoftFloat
    Decimal,  // a signed decimal int32
};

// Operands arrive as 32-bit patterns: raw bits for Hex, the two's-complement bits of the int32 for Decimal.
using EvalFunction = std::function<std::string(std::span<const uint32_t> operands)>;

struct EvalOp {
    std::string name;
    std::vector<OperandKind> operands;
    EvalFunction evaluate;
};

// "3E999999": a SoftFloat's raw bits as 8 upper-case hex digits.
std::string FormatHex(SoftFloat value);

// SoftFloat -> SoftFloat and (SoftFloat, SoftFloat) -> SoftFloat operations, printed as raw hex.
EvalOp UnaryOp(std::string name, SoftFloat (*function)(SoftFloat));
EvalOp BinaryOp(std::string name, SoftFloat (*function)(SoftFloat, SoftFloat));

// The scalar functions of Math ("math.lerp", ...), in table order (pellum_eval_math_ops.cpp).
std::vector<EvalOp> MathEvalOps();

// Every operation the tool knows, in table order.
const std::vector<EvalOp>& EvalOps();

// The operation of that name, or nullptr.
const EvalOp* FindEvalOp(std::string_view name);

}  // namespace Pellum::Mathematics::Eval
