#pragma once
// Math::Hash of a byte buffer: the 32-bit xxHash (XXH32) of numBytes bytes from pBuffer with the seed, equal
// to the published algorithm for every length. The buffer needs no alignment and is only read; numBytes must
// be 0 or more, and pBuffer must hold that many readable bytes.

#include <cstdint>

namespace Pellum::Mathematics::Math {

uint32_t Hash(const void* pBuffer, int32_t numBytes, uint32_t seed = 0) noexcept;

}  // namespace Pellum::Mathematics::Math
