// Exhaustive check of the two lane rules by which an integer lane takes its value from a real one, over all
// 2^32 bit patterns, against the hardware-double references of conv_reference.h; and the same for the
// vector constructors that apply them (UInt4 and Int4 from a Float4 holding four consecutive patterns).
//
// Not built by default and not registered with CTest (it takes a while). Run it with
//   cmake --build <build dir> --target conv_lanes_sweep
//   <build dir>/tests/mathematics/conv_lanes_sweep
// It uses up to 8 threads.
#include "conv_reference.h"

#include <Pellum/Mathematics/Float4.h>
#include <Pellum/Mathematics/Int4.h>
#include <Pellum/Mathematics/LaneConversions.h>
#include <Pellum/Mathematics/UInt4.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

namespace pm = Pellum::Mathematics;
using pm::SoftFloat;

TEST(LaneRulesSweep, EveryBitPattern) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    constexpr uint64_t kTotal = uint64_t{1} << 32;
    std::atomic<uint64_t> mismatches{0};
    std::atomic<uint64_t> firstBad{kTotal};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // Each worker takes blocks of four patterns, one per lane of a Float4.
            for (uint64_t block = t; block < kTotal / 4; block += threads) {
                const uint32_t first = static_cast<uint32_t>(block * 4);
                const pm::Float4 v(SoftFloat::FromRaw(first), SoftFloat::FromRaw(first + 1),
                                   SoftFloat::FromRaw(first + 2), SoftFloat::FromRaw(first + 3));
                const pm::UInt4 u(v);
                const pm::Int4 s(v);
                const uint32_t ulanes[4] = {u.x, u.y, u.z, u.w};
                const int32_t slanes[4] = {s.x, s.y, s.z, s.w};
                for (uint32_t k = 0; k < 4; ++k) {
                    const uint32_t bits = first + k;
                    if (ulanes[k] != mt::ReferenceUnsigned(bits) || slanes[k] != mt::ReferenceSigned(bits) ||
                        pm::LaneConversions::UnsignedFromReal(SoftFloat::FromRaw(bits)) != ulanes[k]) {
                        mismatches.fetch_add(1);
                        uint64_t previous = firstBad.load();
                        while (bits < previous && !firstBad.compare_exchange_weak(previous, bits)) {
                        }
                    }
                }
            }
        });
    }
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(mismatches.load(), 0u) << std::hex << "first mismatch at bits 0x" << firstBad.load();
}

}  // namespace
