// Cost per call of the 4x4 matrix product (64 products and 48 sums) and of the 4x4 inverse (the lane-parallel
// cofactor method: 92 products, 52 sums and differences, 4 quotients) in SoftFloat, beside the same
// operations in the same order on hardware floats (the inverse by the tests' lane-by-lane reference), to show
// what the bit-exact arithmetic costs. The operands may change between calls as far as the compiler knows, so
// nothing is folded away or hoisted out of the loop.
#include "../../tests/mathematics/math_inverse_reference.h"

#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/Float4x4.h>
#include <Pellum/Mathematics/MathInverse.h>
#include <Pellum/Mathematics/MathProducts.h>
#include <Pellum/Mathematics/SoftFloat.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

namespace pm = Pellum::Mathematics;
using pm::SoftFloat;

// Well-conditioned operands: a diagonal near 3 and small elements elsewhere.
float Element(std::size_t row, std::size_t column, float seed) {
    return row == column ? 3.0f + seed * static_cast<float>(row)
                         : seed * static_cast<float>(row * 4 + column) - 0.4f;
}

pm::Float4X4 SoftMatrix(float seed) {
    pm::Float4X4 m;
    for (int32_t j = 0; j < 4; ++j) {
        for (int32_t i = 0; i < 4; ++i)
            m[j][i] = SoftFloat(Element(static_cast<std::size_t>(i), static_cast<std::size_t>(j), seed));
    }
    return m;
}

// A hardware float matrix stored like Float4X4: column j, lane i at index 4 * j + i.
using HardMatrix = std::array<float, 16>;

HardMatrix HardMatrixOf(float seed) {
    HardMatrix m{};
    for (std::size_t j = 0; j < 4; ++j) {
        for (std::size_t i = 0; i < 4; ++i)
            m[4 * j + i] = Element(i, j, seed);
    }
    return m;
}

// Element (i, j) of the product, the products added left to right.
HardMatrix HardMul(const HardMatrix& a, const HardMatrix& b) {
    HardMatrix r{};
    for (std::size_t j = 0; j < 4; ++j) {
        for (std::size_t i = 0; i < 4; ++i) {
            float sum = a[i] * b[4 * j];
            for (std::size_t k = 1; k < 4; ++k)
                sum = sum + a[4 * k + i] * b[4 * j + k];
            r[4 * j + i] = sum;
        }
    }
    return r;
}

void BM_Float4X4Mul(benchmark::State& state) {
    pm::Float4X4 a = SoftMatrix(0.125f);
    pm::Float4X4 b = SoftMatrix(-0.0625f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        const pm::Float4X4 r = pm::Math::Mul(a, b);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Float4X4Mul);

void BM_HardwareFloat4x4Mul(benchmark::State& state) {
    HardMatrix a = HardMatrixOf(0.125f);
    HardMatrix b = HardMatrixOf(-0.0625f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        const HardMatrix r = HardMul(a, b);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HardwareFloat4x4Mul);

void BM_Float4X4Inverse(benchmark::State& state) {
    pm::Float4X4 m = SoftMatrix(0.125f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        const pm::Float4X4 r = pm::Math::Inverse(m);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Float4X4Inverse);

void BM_HardwareFloat4x4Inverse(benchmark::State& state) {
    HardMatrix m = HardMatrixOf(0.125f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        const HardMatrix r = mt::ReferenceInverse4(m);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HardwareFloat4x4Inverse);

}  // namespace
