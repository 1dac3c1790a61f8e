#pragma once
// Math's reinterpretations: every As* function copies bits into another type and never converts a value
// (AsFloat(1) is the smallest subnormal); a NaN keeps its payload and sign, -0 stays 0x80000000. Vectors go
// lane by lane. Bitmask packs a Bool4 into four bits.

#include <Pellum/Mathematics/MathLanes.h>

#include <bit>
#include <cstdint>

namespace Pellum::Mathematics::Math {

constexpr int32_t AsInt(MathLanes::UInt32 auto x) noexcept {
    return static_cast<int32_t>(x);
}
constexpr int32_t AsInt(SoftFloat x) noexcept {
    return static_cast<int32_t>(x.RawValue());
}
template <class V>
requires MathLanes::UIntVector<V> || MathLanes::RealVector<V>
constexpr MathLanes::Rebind<V, int32_t> AsInt(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, int32_t>>([](auto lane) { return AsInt(lane); }, x);
}

constexpr uint32_t AsUInt(MathLanes::Int32 auto x) noexcept {
    return static_cast<uint32_t>(x);
}
constexpr uint32_t AsUInt(SoftFloat x) noexcept {
    return x.RawValue();
}
template <class V>
requires MathLanes::IntVector<V> || MathLanes::RealVector<V>
constexpr MathLanes::Rebind<V, uint32_t> AsUInt(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, uint32_t>>([](auto lane) { return AsUInt(lane); }, x);
}

constexpr int64_t AsLong(std::same_as<uint64_t> auto x) noexcept {
    return static_cast<int64_t>(x);
}
constexpr uint64_t AsULong(std::same_as<int64_t> auto x) noexcept {
    return static_cast<uint64_t>(x);
}

// The SoftFloat whose raw bits are the argument's bits (the same for an int and a uint with those bits).
constexpr SoftFloat AsFloat(MathLanes::Int32 auto x) noexcept {
    return SoftFloat::FromRaw(static_cast<uint32_t>(x));
}
constexpr SoftFloat AsFloat(MathLanes::UInt32 auto x) noexcept {
    return SoftFloat::FromRaw(x);
}
template <MathLanes::IntegerVector V>
constexpr MathLanes::Rebind<V, SoftFloat> AsFloat(V x) noexcept {
    return MathLanes::Map<MathLanes::Rebind<V, SoftFloat>>([](auto lane) { return AsFloat(lane); }, x);
}

// x as bit 0, y as bit 1, z as bit 2, w as bit 3 (a lane counts when its byte's lowest bit is set).
constexpr int32_t Bitmask(Mathematics::Bool4 value) noexcept {
    const auto bit = [](bool lane) { return static_cast<int32_t>(std::bit_cast<uint8_t>(lane) & 1u); };
    return bit(value.x) | bit(value.y) << 1 | bit(value.z) << 2 | bit(value.w) << 3;
}

}  // namespace Pellum::Mathematics::Math
