// pellum-eval: line parsing, the operation table and the error path, driven through its core.
#include "pellum_eval_ops.h"
#include "pellum_eval_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

namespace Eval = Pellum::Mathematics::Eval;

// Drives the evaluator's core through string streams and checks its status, output and error text.
// Each input line names an operation and its operands, as hex bit patterns or, for from_int32, a
// decimal integer. A good run returns 0 with results in input order; the first malformed line ends
// the run with status 2 and keeps the results already printed.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

RunResult RunTool(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = Eval::Run(in, out, err);
    return {status, out.str(), err.str()};
}

TEST(PellumEval, PrintsOneResultPerLineInInputOrder) {
    // Eleven lines give ten results, since the blank one is skipped. The last line checks that
    // extra spaces, a tab, a 0x prefix and a carriage return are tolerated.
    const RunResult r = RunTool(
        "add 3DCCCCCD 3E4CCCCD\n"
        "sub 40400000 40400000\n"
        "mul BF8CCCCD 40400000\n"
        "div 3f800000 40400000\n"
        "neg 00000000\n"
        "to_int32 4F000000\n"
        "to_int32 BFF33333\n"
        "from_int32 16777219\n"
        "from_int32 -2147483648\n"
        "\n"
        "  add\t0x7F800000   FF800000  \r\n");
    EXPECT_EQ(r.status, 0);
    // Some results differ from rounding to nearest even: 16777219 lies halfway between 0x4B800001
    // and 0x4B800002 and gives the lower, odd one, and 1/3 ends in AA rather than AB.
    EXPECT_EQ(r.out,
              "3E999999\n"
              "00000000\n"
              "C0533334\n"
              "3EAAAAAA\n"
              "80000000\n"
              "-2147483648\n"
              "-1\n"
              "4B800001\n"
              "CF000000\n"
              "FFC00000\n");
    EXPECT_EQ(r.err, "");
}

TEST(PellumEval, MalformedLinesStopWithStatusTwo) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"frobnicate 00000000", "unknown operation"},
        {"ADD 3F800000 3F800000", "unknown operation"},  // names are lower case
        {"add 3F800000", "takes 2 operand(s), got 1"},
        {"neg 3F800000 3F800000", "takes 1 operand(s), got 2"},
        {"add 3F80000 3F800000", "not an 8-digit hex"},
        {"add 3F8000000 3F800000", "not an 8-digit hex"},
        {"add 3F80000G 3F800000", "not an 8-digit hex"},
        {"add +F800000 3F800000", "not an 8-digit hex"},
        {"from_int32 2147483648", "not a decimal int32"},
        {"from_int32 12abc", "not a decimal int32"},
        {"from_int32 +-5", "not a decimal int32"},
        {"to_int32 12", "not an 8-digit hex"},
    };
    // The bad line sits between two good ones, so the reported line number and the early stop are
    // both visible.
    for (const auto& c : cases) {
        const RunResult r = RunTool(std::string("neg 3F800000\n") + c.line + "\nneg 40000000\n");
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.out, "BF800000\n") << c.line;  // earlier results are printed, nothing after the bad line
        EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.line << " -> " << r.err;
    }
}

TEST(PellumEval, OperationTableHasTheCoreOperations) {
    for (const char* name : {"add", "sub", "mul", "div", "neg", "to_int32", "from_int32"}) {
        EXPECT_NE(Eval::FindEvalOp(name), nullptr) << name;
    }
    EXPECT_EQ(Eval::FindEvalOp("nope"), nullptr);
    for (const Eval::EvalOp& op : Eval::EvalOps()) {
        // Comparing addresses exposes duplicates: two entries with one name can't both be what the
        // lookup returns. The loop variable must stay a reference, as a copy would have another
        // address.
        EXPECT_EQ(Eval::FindEvalOp(op.name), &op) << "duplicate operation name " << op.name;
    }
}

}  // namespace
