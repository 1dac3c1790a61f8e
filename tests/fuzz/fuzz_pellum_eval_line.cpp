// libFuzzer target: pellum-eval's line parser and evaluator. Any line gives a result or an error text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pellum_eval_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto result = Pellum::Mathematics::Eval::EvaluateLine(line, error);
    if (!result && error.empty())
        std::abort();
    return 0;
}
