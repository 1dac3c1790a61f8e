// pellum-eval's Math operations: the scalar functions answer under "math." and their lower-case names, with
// their operand counts checked like the SoftFloat operations.
#include "eval_test_support.h"
#include "pellum_eval_ops.h"
#include "pellum_eval_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace Eval = Pellum::Mathematics::Eval;

using EvalTest::Evaluate;

// Runs whole command lines through the evaluator and compares the printed text, so parsing,
// dispatch by name, the Math call and formatting are tested together. Operands and real results
// are written as eight hex digits of raw bits, predicates print true or false, and functions with
// two results print both, separated by a space. The second test covers lines that must be refused.
TEST(PellumEvalMath, ScalarFunctionsAnswerUnderTheirNames) {
    // Several rows also fix operand order. Lerp of 0 and 2 at 0.5 gives 1, and remap carries 1
    // from the range 0..2 to 0..10, giving 5. Step with 0 and -0 gives 1 because the zeros compare
    // equal. Radians of 180 prints 40490FDA, one unit below the pattern of PI, so a result rounded
    // to nearest there would break the row.
    const struct {
        const char* line;
        const char* output;
    } cases[] = {
        {"math.isfinite 7F7FFFFF", "true"},
        {"math.isinf FFC00000", "true"},
        {"math.isnan 7F800000", "false"},
        {"math.min FFC00000 3F800000", "3F800000"},
        {"math.min 00000000 80000000", "80000000"},
        {"math.max 80000000 00000000", "00000000"},
        {"math.clamp 40A00000 41200000 00000000", "41200000"},  // Clamp(5, 10, 0) = 10
        {"math.saturate FFC00000", "3F800000"},
        {"math.abs 80000000", "00000000"},
        {"math.lerp 00000000 40000000 3F000000", "3F800000"},
        {"math.unlerp 40000000 40000000 40400000", "7F800000"},
        {"math.remap 00000000 40000000 00000000 41200000 3F800000", "40A00000"},
        {"math.mad 3F800800 3F800800 BF801000", "00000000"},  // unfused hardware floats
        {"math.dot 40400000 40800000", "41400000"},
        {"math.sin 3F800000", "3F571888"},
        {"math.atan2 3F800000 00000000", "3FC90FDB"},  // y first
        {"math.sqrt 41800000", "40800000"},
        {"math.frac BE800000", "3F400000"},
        {"math.modf C0200000", "BF000000 C0000000"},  // fraction, integer part
        {"math.rcp 80000000", "FF800000"},
        {"math.rsqrt 80000000", "FF800000"},
        {"math.sign C0A00000", "BF800000"},
        {"math.exp2 00000000", "3F317218"},
        {"math.exp10 00000000", "40135D8E"},
        {"math.log10 3F800000", "00000000"},
        {"math.length C0400000", "40400000"},
        {"math.lengthsqr C0400000", "41100000"},
        {"math.distance 42440000 BD0003F6", "42442001"},
        {"math.distancesqr 3F800000 40800000", "41100000"},
        {"math.smoothstep 40000000 40000000 40000000", "3F800000"},
        {"math.step 00000000 80000000", "3F800000"},
        {"math.radians 43340000", "40490FDA"},
        {"math.degrees 40490FDB", "43340000"},
        {"math.sincos 00000000", "00000000 3F800000"},  // sine, cosine
    };
    // The comparison is on text, so upper-case digits, leading zeros and spacing count as well as
    // the value.
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(c.line), c.output) << c.line;
}

TEST(PellumEvalMath, OperandCountsAreChecked) {
    std::string error;
    // Lerp gets two of its three operands, and remap below gets one of five. Each call must return
    // an empty optional and put the reason into error.
    EXPECT_FALSE(Eval::EvaluateLine("math.lerp 00000000 40000000", error).has_value());
    // Only the expected count is searched for, which leaves the rest of the wording free to
    // change; on failure the full message is printed.
    EXPECT_NE(error.find("3 operand"), std::string::npos) << error;
    EXPECT_FALSE(Eval::EvaluateLine("math.remap 00000000", error).has_value());
    EXPECT_NE(error.find("5 operand"), std::string::npos) << error;
}

}  // namespace
