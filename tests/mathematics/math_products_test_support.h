#pragma once
// What the tests of the products, determinants and inverses share: raw patterns and random operands.
#include "int_test_support.h"

#include <cstdint>
#include <iterator>
#include <random>
#include <type_traits>

namespace mt {

constexpr uint32_t kNaN = 0xFFC00000u;  // the one NaN the operations make
constexpr uint32_t kOne = 0x3F800000u;
constexpr uint32_t kMinusZero = 0x80000000u;
constexpr uint32_t kInfinity = 0x7F800000u;
constexpr uint32_t kMinusInfinity = 0xFF800000u;

// Random lanes: for reals mostly ordinary values of either sign between 2^-8 and 2^8 (their products truncate
// and their sums cancel); for integers any 32 bits. One lane in `specialOneIn` (none for 0) is instead a
// special pattern: signed zeros, infinities, NaNs of different payloads, the extremes.
class LaneSource {
public:
    explicit LaneSource(uint32_t seed, uint32_t specialOneIn = 8)
        : engine_(seed), specialOneIn_(specialOneIn) {}

    template <class Lane>
    Lane Next() {
        if constexpr (std::is_same_v<Lane, pm::SoftFloat>) {
            if (specialOneIn_ != 0 && engine_() % specialOneIn_ == 0) {
                constexpr uint32_t special[] = {0x00000000u, 0x80000000u, 0x7F800000u, 0xFF800000u,
                                                0xFFC00000u, 0x7FC00001u, 0xFF812345u, 0x00000001u,
                                                0x7F7FFFFFu, 0x3F800000u};
                return pm::SoftFloat::FromRaw(special[engine_() % std::size(special)]);
            }
            const uint32_t exponent = 119u + engine_() % 17u;
            return pm::SoftFloat::FromRaw((engine_() & 0x80000000u) | (exponent << 23) |
                                          (engine_() & 0x7FFFFFu));
        } else {
            if (specialOneIn_ != 0 && engine_() % specialOneIn_ == 0) {
                constexpr uint32_t special[] = {0u, 1u, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0x10000u};
                return static_cast<Lane>(special[engine_() % std::size(special)]);
            }
            return static_cast<Lane>(engine_());
        }
    }

    template <class T>
    T Make() {
        LaneArray<T> lanes{};
        for (auto& lane : lanes)
            lane = Next<typename Shape<T>::lane>();
        return FromLanes<T>(lanes);
    }

private:
    std::mt19937 engine_;
    uint32_t specialOneIn_;
};

}  // namespace mt
