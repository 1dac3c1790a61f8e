// Throughput of the Math function library: the byte-buffer hash (16 bytes per step), the bit scans by de
// Bruijn tables, and the geometric primitives the rotation code leans on (Normalize, Cross, Dot), all
// allocation-free.
#include <Pellum/Mathematics.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

namespace pm = Pellum::Mathematics;
namespace Math = pm::Math;

void BM_BufferHash(benchmark::State& state) {
    std::vector<unsigned char> buffer(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<unsigned char>(i * 131u);
    uint32_t seed = 0;
    for (auto _ : state) {
        seed = Math::Hash(buffer.data(), static_cast<int32_t>(buffer.size()), seed);
        benchmark::DoNotOptimize(seed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_BufferHash)->Arg(15)->Arg(64)->Arg(4096);

void BM_BitScans(benchmark::State& state) {
    pm::UInt4 v(0x00012345u, 0x80000000u, 7u, 0x0F0F0000u);
    for (auto _ : state) {
        const pm::Int4 lz = Math::LeadingZeroesCount(v);
        const pm::Int4 tz = Math::TrailingZeroesCount(v);
        v = Math::RotateBitsLeft(v, 5) + pm::UInt4(Math::AsUInt(lz + tz));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_BitScans);

void BM_NormalizeCross(benchmark::State& state) {
    pm::Float3 a(pm::SoftFloat(3), pm::SoftFloat(-4), pm::SoftFloat(12));
    const pm::Float3 b(pm::SoftFloat(1), pm::SoftFloat(2), pm::SoftFloat(3));
    for (auto _ : state) {
        a = Math::NormalizeSafe(Math::Cross(a, b) + b, b);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_NormalizeCross);

}  // namespace
