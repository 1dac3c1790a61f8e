#pragma once
// pellum-eval's line evaluation for the tests: the answer of a line that must evaluate.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pellum_eval_run.h"

namespace EvalTest {

inline std::string Evaluate(const std::string& line) {
    std::string error;
    const std::optional<std::string> result = Pellum::Mathematics::Eval::EvaluateLine(line, error);
    EXPECT_TRUE(result.has_value()) << line << ": " << error;
    return result.value_or("");
}

}  // namespace EvalTest
