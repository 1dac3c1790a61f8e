// Throughput of the signed and boolean lane operations: they are plain integer instructions on values held in
// registers, with no allocation (only the text forms allocate).
#include <Pellum/Mathematics/Bool4.h>
#include <Pellum/Mathematics/Int4.h>
#include <Pellum/Mathematics/Int4x4.h>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

namespace pm = Pellum::Mathematics;

void BM_Int4x4AddMul(benchmark::State& state) {
    pm::Int4x4 a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    const pm::Int4x4 b(-3);
    for (auto _ : state) {
        a = a * b + 7;
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_Int4x4AddMul);

// Division with the zero-divisor and INT_MIN / -1 rules in every lane.
void BM_Int4x4DivRem(benchmark::State& state) {
    pm::Int4x4 a(1000003);
    const pm::Int4x4 b(7, 0, -1, 3, 5, -9, 0, 11, 13, -2, 17, 19, 0, 23, -29, 31);
    for (auto _ : state) {
        a = a / b + a % b + 1000003;
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_Int4x4DivRem);

void BM_Int4CompareSelect(benchmark::State& state) {
    pm::Int4 v(1, -2, 3, -4);
    for (auto _ : state) {
        const pm::Bool4 mask = (v < 0) ^ (v >= 2);
        v = v + pm::Int4(mask) - (v >> 1);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Int4CompareSelect);

void BM_Int4x4Hash(benchmark::State& state) {
    pm::Int4x4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    for (auto _ : state) {
        const int32_t h = m.GetHashCode();
        benchmark::DoNotOptimize(h);
        m.c0.x = h;
    }
}
BENCHMARK(BM_Int4x4Hash);

void BM_Int4Swizzle(benchmark::State& state) {
    pm::Int4 v(1, 2, 3, 4);
    for (auto _ : state) {
        v.wzyx(v.yzwx() + 1);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Int4Swizzle);

void BM_Int4ToString(benchmark::State& state) {
    const pm::Int4 v(1, -2, 30, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(v.ToString());
}
BENCHMARK(BM_Int4ToString);

}  // namespace
