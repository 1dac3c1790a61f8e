// Exhaustive check of SoftFloatMath::Sqrt over all 2^32 bit patterns: every positive finite input equals
// the correctly rounded hardware square root, and every other pattern follows the special cases (zeros
// unchanged, +Inf unchanged, negative values, -Inf and every NaN give 0xFFC00000).
//
// Not built by default and not registered with CTest (it takes a while). Run it with
//   cmake --build <build dir> --target softfloat_sqrt_sweep
//   <build dir>/tests/mathematics/softfloat_sqrt_sweep
// It uses up to 8 threads.
#include <Pellum/Mathematics/SoftFloatMath.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Pellum::Mathematics::SoftFloat;
namespace M = Pellum::Mathematics::SoftFloatMath;

uint32_t Expected(uint32_t bits) {
    if ((bits & 0x7FFFFFFFu) == 0)
        return bits;  // +-0
    if (bits == 0x7F800000u)
        return bits;  // +Inf
    if ((bits >> 31) != 0 || (bits & 0x7FFFFFFFu) > 0x7F800000u)
        return 0xFFC00000u;  // negative, NaN
    return std::bit_cast<uint32_t>(std::sqrt(std::bit_cast<float>(bits)));
}

TEST(SoftFloatSqrtSweep, EveryBitPattern) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    constexpr uint64_t kTotal = uint64_t{1} << 32;
    std::atomic<uint64_t> mismatches{0};
    std::atomic<uint64_t> firstBad{kTotal};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const uint64_t begin = kTotal * t / threads;
            const uint64_t end = kTotal * (t + 1) / threads;
            uint64_t bad = 0;
            for (uint64_t i = begin; i < end; ++i) {
                const auto bits = static_cast<uint32_t>(i);
                if (M::Sqrt(SoftFloat::FromRaw(bits)).RawValue() != Expected(bits)) {
                    if (bad++ == 0) {
                        uint64_t seen = firstBad.load();
                        while (i < seen && !firstBad.compare_exchange_weak(seen, i)) {
                        }
                    }
                }
            }
            mismatches += bad;
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    const uint64_t first = firstBad.load();
    EXPECT_EQ(mismatches.load(), 0u) << "first mismatch at 0x" << std::hex << first;
    if (first < kTotal) {
        const auto bits = static_cast<uint32_t>(first);
        std::printf("Sqrt(0x%08X) = 0x%08X, expected 0x%08X\n", bits,
                    M::Sqrt(SoftFloat::FromRaw(bits)).RawValue(), Expected(bits));
    }
}

}  // namespace
