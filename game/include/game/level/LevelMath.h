#pragma once
// Integer helpers of the level run: the ceiling of a real held in the int range, and int addition that wraps
// instead of overflowing (saved counters are whatever the preference file holds).

#include <climits>
#include <cmath>
#include <cstdint>

namespace Vexmoor {

// The smallest integer not below `value`; values past either end of the int range give that end, NaN gives 0.
inline int CeilToInt(float value) {
    if (std::isnan(value))
        return 0;
    const float up = std::ceil(value);
    if (up >= 2147483648.0f)
        return INT_MAX;
    if (up < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(up);
}

// a + b modulo 2^32.
inline int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace Vexmoor
