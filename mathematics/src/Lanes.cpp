/*
 * Throws the exception for a bad index; with count 4 its message gives the range 0 to 3.
 */
#include <Pellum/Mathematics/Lanes.h>

#include <stdexcept>
#include <string>

namespace Pellum::Mathematics::Lanes {

void ThrowIndexOutOfRange(int32_t index, int32_t count) {
    throw std::out_of_range("index " + std::to_string(index) + " is outside 0 to " +
                            std::to_string(count - 1));
}

}  // namespace Pellum::Mathematics::Lanes
