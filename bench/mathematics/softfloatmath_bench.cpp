// SoftFloatMath's Sqrt, Exp, Log, Sin, Atan2 and Pow beside the hardware (C library) float functions, in
// nanoseconds per operation. Each pair walks the same 1024 operands, drawn from the function's ordinary
// domain (see Domain below).
#include <Pellum/Mathematics/SoftFloatMath.h>

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using Pellum::Mathematics::SoftFloat;
namespace M = Pellum::Mathematics::SoftFloatMath;

// Times each function twice, once in SoftFloat and once through the C++ library, over operands
// chosen to suit that function. A benchmark names a domain and passes a lambda; the runner draws
// the operands, runs the lambda over all of them in each iteration and then sets the counters.
// Draw reseeds its engine on every call, so both halves of a pair get the same values without
// sharing any state. Unary and binary functions have separate runners, and only the SoftFloat ones
// need a conversion step.
constexpr size_t kCount = 1024;

// The unary domains fill only a; b then stays zero and is not read.
struct Operands {
    std::array<float, kCount> a{};
    std::array<float, kCount> b{};
};

// The enumerator's number is also part of the seed in Draw, so reordering the entries changes the
// operands and makes new timings hard to compare with earlier ones.
enum class Domain {
    Positive,  // Sqrt, Log: 2^-20 .. 2^20
    Exponent,  // Exp: -80 .. 80
    Angle,     // Sin: -100 .. 100
    Plane,     // Atan2: both operands 2^-10 .. 2^10, either sign
    Power,     // Pow: base 2^-10 .. 2^10, exponent -8 .. 8
};

Operands Draw(Domain domain) {
    Operands o;
    std::mt19937 engine(1234 + static_cast<unsigned>(domain));
    const auto uniform = [&engine](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(engine);
    };
    // Picks the exponent evenly, so small and large sizes are equally frequent; a plain uniform
    // draw up to 2^20 would almost never give a value below 1. For example, 1.5 with exponent 3
    // gives 12.
    const auto magnitude = [&engine, &uniform](int lowExponent, int highExponent) {
        return std::ldexp(uniform(1.0f, 2.0f),
                          std::uniform_int_distribution<int>(lowExponent, highExponent)(engine));
    };
    for (size_t i = 0; i < kCount; ++i) {
        switch (domain) {
            case Domain::Positive:
                // The top exponent is 19, not 20, because the factor of up to 2 already carries
                // the value to 2^20.
                o.a[i] = magnitude(-20, 19);
                break;
            case Domain::Exponent:
                // e^80 is about 5.5e34 and e^-80 about 1.8e-35, both normal floats, so overflow
                // and underflow paths are not timed.
                o.a[i] = uniform(-80.0f, 80.0f);
                break;
            case Domain::Angle:
                o.a[i] = uniform(-100.0f, 100.0f);
                break;
            case Domain::Plane:
                // Each operand gets its own sign, so the points fall in all four quadrants.
                o.a[i] = (engine() & 1u ? -1.0f : 1.0f) * magnitude(-10, 9);
                o.b[i] = (engine() & 1u ? -1.0f : 1.0f) * magnitude(-10, 9);
                break;
            case Domain::Power:
                // The base stays positive because a negative one with a fractional exponent would
                // give NaN. The largest result is about 2^80, well inside float range.
                o.a[i] = magnitude(-10, 9);
                o.b[i] = uniform(-8.0f, 8.0f);
                break;
        }
    }
    return o;
}

// Call this after the timed loop, when state.iterations() holds the final count.
void SetCounters(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kCount));
    state.counters["ns_per_op"] =
        benchmark::Counter(static_cast<double>(kCount),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Carries the bits over unchanged, so the SoftFloat operand equals the hardware one exactly.
SoftFloat Soft(float f) {
    return SoftFloat::FromRaw(std::bit_cast<uint32_t>(f));
}

template <class Op>
void RunSoftUnary(benchmark::State& state, Domain domain, Op op) {
    const Operands o = Draw(domain);
    std::array<SoftFloat, kCount> a{};
    for (size_t i = 0; i < kCount; ++i)
        a[i] = Soft(o.a[i]);
    // The operands are already converted here, so only the operation, the array reads and the loop
    // itself are timed.
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i)
            benchmark::DoNotOptimize(op(a[i]));
    }
    SetCounters(state);
}

template <class Op>
void RunHardwareUnary(benchmark::State& state, Domain domain, Op op) {
    const Operands o = Draw(domain);
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i)
            benchmark::DoNotOptimize(op(o.a[i]));
    }
    SetCounters(state);
}

template <class Op>
void RunSoftBinary(benchmark::State& state, Domain domain, Op op) {
    const Operands o = Draw(domain);
    std::array<SoftFloat, kCount> a{};
    std::array<SoftFloat, kCount> b{};
    for (size_t i = 0; i < kCount; ++i) {
        a[i] = Soft(o.a[i]);
        b[i] = Soft(o.b[i]);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i)
            benchmark::DoNotOptimize(op(a[i], b[i]));
    }
    SetCounters(state);
}

template <class Op>
void RunHardwareBinary(benchmark::State& state, Domain domain, Op op) {
    const Operands o = Draw(domain);
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i)
            benchmark::DoNotOptimize(op(o.a[i], o.b[i]));
    }
    SetCounters(state);
}

void SoftFloatSqrt(benchmark::State& s) {
    RunSoftUnary(s, Domain::Positive, [](SoftFloat x) { return M::Sqrt(x); });
}
void HardwareSqrt(benchmark::State& s) {
    // The lambda picks the float overload; the bare name std::sqrt is an overload set and could
    // not be deduced as Op.
    RunHardwareUnary(s, Domain::Positive, [](float x) { return std::sqrt(x); });
}
void SoftFloatExp(benchmark::State& s) {
    RunSoftUnary(s, Domain::Exponent, [](SoftFloat x) { return M::Exp(x); });
}
void HardwareExp(benchmark::State& s) {
    RunHardwareUnary(s, Domain::Exponent, [](float x) { return std::exp(x); });
}
void SoftFloatLog(benchmark::State& s) {
    RunSoftUnary(s, Domain::Positive, [](SoftFloat x) { return M::Log(x); });
}
void HardwareLog(benchmark::State& s) {
    RunHardwareUnary(s, Domain::Positive, [](float x) { return std::log(x); });
}
void SoftFloatSin(benchmark::State& s) {
    RunSoftUnary(s, Domain::Angle, [](SoftFloat x) { return M::Sin(x); });
}
void HardwareSin(benchmark::State& s) {
    RunHardwareUnary(s, Domain::Angle, [](float x) { return std::sin(x); });
}
void SoftFloatAtan2(benchmark::State& s) {
    // The first operand array supplies y and the second x, matching the order in HardwareAtan2.
    RunSoftBinary(s, Domain::Plane, [](SoftFloat y, SoftFloat x) { return M::Atan2(y, x); });
}
void HardwareAtan2(benchmark::State& s) {
    RunHardwareBinary(s, Domain::Plane, [](float y, float x) { return std::atan2(y, x); });
}
void SoftFloatPow(benchmark::State& s) {
    RunSoftBinary(s, Domain::Power, [](SoftFloat x, SoftFloat y) { return M::Pow(x, y); });
}
void HardwarePow(benchmark::State& s) {
    RunHardwareBinary(s, Domain::Power, [](float x, float y) { return std::pow(x, y); });
}

BENCHMARK(SoftFloatSqrt);
BENCHMARK(HardwareSqrt);
BENCHMARK(SoftFloatExp);
BENCHMARK(HardwareExp);
BENCHMARK(SoftFloatLog);
BENCHMARK(HardwareLog);
BENCHMARK(SoftFloatSin);
BENCHMARK(HardwareSin);
BENCHMARK(SoftFloatAtan2);
BENCHMARK(HardwareAtan2);
BENCHMARK(SoftFloatPow);
BENCHMARK(HardwarePow);

}  // namespace
