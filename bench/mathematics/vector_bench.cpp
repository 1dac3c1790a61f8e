// Cost per call of the lane-wise operators: a Float4 addition (four SoftFloat additions), a Float4X4
// element-wise product (sixteen SoftFloat products) and an Int4 division (four divisions with the
// zero-divisor and INT_MIN / -1 rules). The compiler may not assume the operands unchanged between calls, so
// nothing is folded away or hoisted out of the loop.
#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/Float4x4.h>
#include <Pellum/Mathematics/Int4.h>
#include <Pellum/Mathematics/SoftFloat.h>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

namespace pm = Pellum::Mathematics;
using pm::SoftFloat;

void BM_Float4Add(benchmark::State& state) {
    pm::Float4 a(SoftFloat(1), SoftFloat(-2), SoftFloat::FromRaw(0x3F8CCCCDu), SoftFloat(1000));
    const pm::Float4 b(SoftFloat::FromRaw(0x3DCCCCCDu), SoftFloat::FromRaw(0xBE4CCCCDu), SoftFloat(3),
                       SoftFloat::FromRaw(0x00000123u));
    for (auto _ : state) {
        a = a + b;
        benchmark::DoNotOptimize(a);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Float4Add);

void BM_Float4X4ElementWiseMul(benchmark::State& state) {
    pm::Float4X4 a(SoftFloat::One());
    for (int32_t j = 0; j < 4; ++j) {
        for (int32_t i = 0; i < 4; ++i)
            a[j][i] = SoftFloat(j * 4 + i + 1) / SoftFloat(7);
    }
    // near one, alternating in sign, so the product neither overflows nor vanishes for a long time
    pm::Float4X4 b(SoftFloat::FromRaw(0x3F7FFFF0u));
    b.c1 = -b.c1;
    b.c3 = -b.c3;
    for (auto _ : state) {
        a = a * b;
        benchmark::DoNotOptimize(a);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Float4X4ElementWiseMul);

void BM_Int4Div(benchmark::State& state) {
    pm::Int4 a(1000003, -77777777, INT32_MIN, 2147483647);
    pm::Int4 b(7, -3, -1, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);  // the operands may have changed: nothing is hoisted out of the loop
        benchmark::DoNotOptimize(b);
        const pm::Int4 q = a / b;
        benchmark::DoNotOptimize(q);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Int4Div);

}  // namespace
