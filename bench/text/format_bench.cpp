// Cost of the number texts the screens and the math library's text forms produce every frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "text/Composite.h"
#include "text/Format.h"

namespace {

// Times number formatting through the default form, fixed and grouped formats, a padded integer
// and a composite of four floats. Each loop builds a fresh string, so its construction and
// destruction are part of the cost. The value moves on after every call, so the loops format
// changing numbers, not one repeated text.
void BM_FloatDefault(benchmark::State& state) {
    float value = 0.1f;
    for (auto _ : state) {
        std::string s = text::ToStringInv(value);
        benchmark::DoNotOptimize(s);
        value += 1.37f;
    }
}
BENCHMARK(BM_FloatDefault);

void BM_DoubleFixed2(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        std::string s = text::ToStringInv(value, "F2");
        benchmark::DoNotOptimize(s);
        value += 0.731;
    }
}
BENCHMARK(BM_DoubleFixed2);

void BM_FloatNumberGrouped(benchmark::State& state) {
    float value = 1234567.0f;
    // Looked up once before the loop, so the search for the culture is not timed.
    const text::Culture* de = text::Culture::Find("de-DE");
    for (auto _ : state) {
        std::string s = text::ToString(value, "N1", de);
        benchmark::DoNotOptimize(s);
        value += 3.5f;
    }
}
BENCHMARK(BM_FloatNumberGrouped);

void BM_IntDecimal(benchmark::State& state) {
    int32_t value = -123456;
    for (auto _ : state) {
        std::string s = text::ToStringInv(value, "D8");
        benchmark::DoNotOptimize(s);
        ++value;
    }
}
BENCHMARK(BM_IntDecimal);

void BM_CompositeFourFloats(benchmark::State& state) {
    float x = 1.0f;
    for (auto _ : state) {
        // Only the first argument changes; the other three stay constant.
        std::string s =
            text::Format(&text::Culture::Invariant(), "Float4({0}f, {1}f, {2}f, {3}f)", x, -2.0f, 0.5f, 4.0f);
        benchmark::DoNotOptimize(s);
        x += 0.25f;
    }
}
BENCHMARK(BM_CompositeFourFloats);

}  // namespace
