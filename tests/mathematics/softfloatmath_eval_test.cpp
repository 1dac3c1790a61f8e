// pellum-eval's SoftFloatMath operations: every function is in the table under its lower-case name, with
// the operand kinds and output forms of the tool (remquo prints the remainder and the quotient).
#include "eval_test_support.h"
#include "pellum_eval_ops.h"
#include "pellum_eval_run.h"

#include <Pellum/Mathematics/SoftFloatMath.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

namespace Eval = Pellum::Mathematics::Eval;

using EvalTest::Evaluate;

// Each line goes through Evaluate and the answer is compared as exact text, so one changed bit
// fails the case. Float operands and results are raw hex bits, while scalbn's n and remquo's
// quotient are signed decimals. For remquo C0E00000 40000000, -7 / 2 = -3.5 is a tie that goes to
// the even quotient -4, and the remainder is -7 + 8 = 1, printed as 3F800000.
TEST(PellumEvalSoftFloatMath, EveryFunctionAnswersUnderItsLowerCaseName) {
    const struct {
        const char* line;
        const char* output;
    } cases[] = {
        {"fmod 40B00000 40000000", "3FC00000"},       // 5.5 fmod 2 = 1.5
        {"remainder 40A00000 40400000", "BF800000"},  // 5 remainder 3 = -1
        {"remquo 40A00000 40400000", "BF800000 2"},
        {"remquo C0E00000 40000000", "3F800000 -4"},  // -7 remquo 2
        {"remquo 3F800000 00000000", "FFC00000 0"},
        {"round C0200000", "C0400000"},  // -2.5 -> -3
        {"floor BF000000", "BF800000"},
        {"ceil BF000000", "80000000"},
        {"trunc BFD9999A", "BF800000"},
        {"sqrt 40000000", "3FB504F3"},
        {"exp 00000000", "3F800000"},
        {"scalbn 3F800000 -149", "00000001"},
        {"scalbn 40400000 +0", "40400000"},
        {"log 3F800000", "00000000"},
        {"log2 41000000", "40400000"},
        {"pow C0000000 40400000", "C1000000"},  // (-2)^3
        {"sin 3F800000", "3F571888"},
        {"cos 00000000", "3F800000"},
        {"tan 00000000", "00000000"},
        {"hypot 40400000 40800000", "40A00000"},
        {"atan 7F800000", "3FC90FDA"},
        {"atan2 3F800000 00000000", "3FC90FDB"},  // y first
        {"atan2 80000000 BF800000", "C0490FDB"},
        {"acos BF800000", "40490FDA"},
        {"asin 3F800000", "3FC90FDB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(c.line), c.output) << c.line;
}

TEST(PellumEvalSoftFloatMath, OperandKindsAreChecked) {
    // Only the empty result is checked for these lines, not the wording left in error.
    std::string error;
    EXPECT_FALSE(Eval::EvaluateLine("scalbn 3F800000 3F800000", error).has_value());  // n is decimal
    EXPECT_FALSE(Eval::EvaluateLine("remquo 40A00000", error).has_value());
    EXPECT_FALSE(Eval::EvaluateLine("Sqrt 40000000", error).has_value());  // names are lower case
    // A float operand must be given as raw bits, so the short decimal-looking 1 is refused here
    // although scalbn takes such a form for n.
    EXPECT_FALSE(Eval::EvaluateLine("atan2 3F800000 1", error).has_value());

    // The third line lacks its second operand. The two good lines before it must still be
    // answered: sqrt of 4 is 2, and 7 / 2 = 3.5 ties to the even quotient 4, leaving -1.
    std::istringstream in("sqrt 40800000\nremquo 40E00000 40000000\nhypot 40400000\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Eval::Run(in, out, err), 2);
    EXPECT_EQ(out.str(), "40000000\nBF800000 4\n");
    EXPECT_NE(err.str().find("line 3"), std::string::npos) << err.str();
}

}  // namespace
