/*
 * Gives shuffle components a printable form and raises the exception for invalid ones, naming the
 * value only on request.
 */
#include <Pellum/Mathematics/MathShuffle.h>

namespace Pellum::Mathematics::MathLanes {

std::string ShuffleComponentText(Math::ShuffleComponent component) {
    static constexpr const char* kNames[] = {"LeftX",  "LeftY",  "LeftZ",  "LeftW",
                                             "RightX", "RightY", "RightZ", "RightW"};
    const uint32_t value = static_cast<uint8_t>(component);
    // 0 to 7 index the table, so 4 gives RightX; 9 lies past its end and prints as 9.
    return value < 8u ? std::string(kNames[value]) : std::to_string(value);
}

void ThrowInvalidShuffleComponent(Math::ShuffleComponent component, bool nameTheComponent) {
    if (!nameTheComponent)
        throw ArgumentException("Invalid shuffle component");
    throw ArgumentException("Invalid shuffle component: " + ShuffleComponentText(component));
}

}  // namespace Pellum::Mathematics::MathLanes
