#pragma once
// Math::RotationOrder: the order in which the Euler builders apply their three axis rotations, the first
// letter's axis first. Every Euler member that takes an order dispatches on its byte value: 0 to 5 select
// EulerXYZ to EulerZYX; any other value gives the identity of the result type. Default is ZXY.

#include <cstdint>

namespace Pellum::Mathematics::Math {

enum class RotationOrder : uint8_t {
    XYZ = 0,
    XZY = 1,
    YXZ = 2,
    YZX = 3,
    ZXY = 4,
    ZYX = 5,
    Default = ZXY,
};

// The Euler dispatch shared by every owner type: builders[order](xyz) for an order of 0 to 5 (the builders
// listed XYZ, XZY, YXZ, YZX, ZXY, ZYX), else the fallback without calling any builder.
template <class T, class Angles>
constexpr T ByRotationOrder(RotationOrder order, Angles xyz, T (*const (&builders)[6])(Angles),
                            T fallback) noexcept {
    const uint8_t index = static_cast<uint8_t>(order);
    return index < 6 ? builders[index](xyz) : fallback;
}

}  // namespace Pellum::Mathematics::Math
