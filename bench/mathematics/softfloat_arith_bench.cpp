// SoftFloat's +, * and / beside the hardware float operations, in nanoseconds per operation. Each benchmark
// walks the same 1024 pairs of ordinary operands (values between 2^-20 and 2^20, both signs).
#include <Pellum/Mathematics/SoftFloat.h>

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>

namespace {

using Pellum::Mathematics::SoftFloat;

// Draws one fixed table of random bit patterns and feeds it to both number types, so each
// SoftFloat row and its hardware partner work on identical operands. The two runners turn the
// shared bits into their own type before the timed loop, then apply the operation passed in to
// every pair. One benchmark iteration is therefore a whole pass over the table, and the counters
// divide it back to a single operation.
constexpr size_t kPairs = 1024;

struct Operands {
    std::array<uint32_t, kPairs> a{};
    std::array<uint32_t, kPairs> b{};
};

// Built on the first call and then shared by every benchmark; the constant seed makes the operands
// repeat from run to run.
const Operands& TheOperands() {
    static const Operands operands = [] {
        Operands o;
        std::mt19937 engine(2024);
        for (size_t i = 0; i < kPairs; ++i) {
            const auto draw = [&engine] {
                // The biased exponent falls in 107 to 147, that is 2^-20 to 2^20 before the
                // fraction is applied. Zeros, subnormals, infinities and NaNs are never drawn, and
                // products and quotients stay in the normal range too.
                const uint32_t field = 107u + static_cast<uint32_t>(engine() % 41u);
                return (engine() & 1u ? 0x80000000u : 0u) | (field << 23) |
                       (static_cast<uint32_t>(engine()) & 0x7FFFFFu);
            };
            o.a[i] = draw();
            o.b[i] = draw();
        }
        return o;
    }();
    return operands;
}

template <class Op>
void RunSoft(benchmark::State& state, Op op) {
    const Operands& o = TheOperands();
    std::array<SoftFloat, kPairs> a{};
    std::array<SoftFloat, kPairs> b{};
    for (size_t i = 0; i < kPairs; ++i) {
        a[i] = SoftFloat::FromRaw(o.a[i]);
        b[i] = SoftFloat::FromRaw(o.b[i]);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < kPairs; ++i)
            benchmark::DoNotOptimize(op(a[i], b[i]));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPairs));
    // The rate is 1024 times the iterations over the elapsed time, and kInvert turns it into
    // seconds per operation: a pass of 2.048 microseconds gives 2e-9, which the console prints as
    // 2n.
    state.counters["ns_per_op"] =
        benchmark::Counter(static_cast<double>(kPairs),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Op>
void RunHardware(benchmark::State& state, Op op) {
    const Operands& o = TheOperands();
    std::array<float, kPairs> a{};
    std::array<float, kPairs> b{};
    for (size_t i = 0; i < kPairs; ++i) {
        // Reinterprets the same bits that RunSoft passes to FromRaw, so no rounding can make the
        // operands differ.
        a[i] = std::bit_cast<float>(o.a[i]);
        b[i] = std::bit_cast<float>(o.b[i]);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < kPairs; ++i)
            benchmark::DoNotOptimize(op(a[i], b[i]));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPairs));
    state.counters["ns_per_op"] =
        benchmark::Counter(static_cast<double>(kPairs),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SoftFloatAdd(benchmark::State& state) {
    RunSoft(state, [](SoftFloat x, SoftFloat y) { return x + y; });
}
void HardwareFloatAdd(benchmark::State& state) {
    RunHardware(state, [](float x, float y) { return x + y; });
}
void SoftFloatMul(benchmark::State& state) {
    RunSoft(state, [](SoftFloat x, SoftFloat y) { return x * y; });
}
void HardwareFloatMul(benchmark::State& state) {
    RunHardware(state, [](float x, float y) { return x * y; });
}
void SoftFloatDiv(benchmark::State& state) {
    RunSoft(state, [](SoftFloat x, SoftFloat y) { return x / y; });
}
void HardwareFloatDiv(benchmark::State& state) {
    RunHardware(state, [](float x, float y) { return x / y; });
}

BENCHMARK(SoftFloatAdd);
BENCHMARK(HardwareFloatAdd);
BENCHMARK(SoftFloatMul);
BENCHMARK(HardwareFloatMul);
BENCHMARK(SoftFloatDiv);
BENCHMARK(HardwareFloatDiv);

}  // namespace
