#pragma once
// Math::Shuffle: a scalar or a vector of 2, 3 or 4 lanes picked lane by lane out of two vectors of one type,
// each pick named by a Math::ShuffleComponent (LeftX..LeftW name lanes of a, RightX..RightW lanes of b). The
// lanes are filled in order x, y, z, w and copied bit for bit; the first component that names a lane the
// operands lack raises ArgumentException (an invalid argument), and no result is produced.

#include <Pellum/Mathematics/MathLanes.h>
#include <Pellum/Mathematics/Object.h>

#include <cstdint>
#include <string>

namespace Pellum::Mathematics::Math {

enum class ShuffleComponent : uint8_t {
    LeftX = 0,
    LeftY = 1,
    LeftZ = 2,
    LeftW = 3,
    RightX = 4,
    RightY = 5,
    RightZ = 6,
    RightW = 7,
};

}  // namespace Pellum::Mathematics::Math

namespace Pellum::Mathematics::MathLanes {

// The component's text: the member name for 0 to 7, else the byte value in decimal.
std::string ShuffleComponentText(Math::ShuffleComponent component);

// Throws ArgumentException: "Invalid shuffle component: " and the component's text, or for a Float4 operand
// just "Invalid shuffle component".
[[noreturn]] void ThrowInvalidShuffleComponent(Math::ShuffleComponent component, bool nameTheComponent);

// Lane `component` of a (0 to 3) or lane component - 4 of b (4 to 7), when the operands have that lane.
template <Vector V>
constexpr LaneOf<V> SelectShuffleComponent(V a, V b, Math::ShuffleComponent component) {
    const uint32_t c = static_cast<uint8_t>(component);
    constexpr uint32_t n = LaneCount<V>;
    if (c <= 3u && c < n)
        return ToArray(a)[c];
    if (c >= 4u && c <= 7u && c - 4u < n)
        return ToArray(b)[c - 4u];
    ThrowInvalidShuffleComponent(component, !std::same_as<V, Float4>);
}

}  // namespace Pellum::Mathematics::MathLanes

namespace Pellum::Mathematics::Math {

template <MathLanes::Vector V>
constexpr MathLanes::LaneOf<V> Shuffle(V a, V b, ShuffleComponent x) {
    return MathLanes::SelectShuffleComponent(a, b, x);
}
// The braced lists pick the lanes in order x, y, z, w, so the first bad component is the one reported.
template <MathLanes::Vector V>
constexpr MathLanes::TypeOf<MathLanes::LaneOf<V>, 2, 1> Shuffle(V a, V b, ShuffleComponent x,
                                                                ShuffleComponent y) {
    return {MathLanes::SelectShuffleComponent(a, b, x), MathLanes::SelectShuffleComponent(a, b, y)};
}
template <MathLanes::Vector V>
constexpr MathLanes::TypeOf<MathLanes::LaneOf<V>, 3, 1> Shuffle(V a, V b, ShuffleComponent x,
                                                                ShuffleComponent y, ShuffleComponent z) {
    return {MathLanes::SelectShuffleComponent(a, b, x), MathLanes::SelectShuffleComponent(a, b, y),
            MathLanes::SelectShuffleComponent(a, b, z)};
}
template <MathLanes::Vector V>
constexpr MathLanes::TypeOf<MathLanes::LaneOf<V>, 4, 1> Shuffle(V a, V b, ShuffleComponent x,
                                                                ShuffleComponent y, ShuffleComponent z,
                                                                ShuffleComponent w) {
    return {MathLanes::SelectShuffleComponent(a, b, x), MathLanes::SelectShuffleComponent(a, b, y),
            MathLanes::SelectShuffleComponent(a, b, z), MathLanes::SelectShuffleComponent(a, b, w)};
}

}  // namespace Pellum::Mathematics::Math
