/*
 * Hashes a byte buffer to 32 bits with the xxHash32 steps. Blocks of 16 bytes feed four
 * accumulators, which are merged; leftover words and then single bytes are mixed in before the
 * final bit mixing. Words are assembled byte by byte, so equal bytes and seed give equal hashes on
 * every machine.
 */
#include <Pellum/Mathematics/MathBufferHash.h>

#include <bit>
#include <cstddef>

namespace Pellum::Mathematics::Math {
namespace {

constexpr uint32_t kPrime1 = 0x9E3779B1u;
constexpr uint32_t kPrime2 = 0x85EBCA77u;
constexpr uint32_t kPrime3 = 0xC2B2AE3Du;
constexpr uint32_t kPrime4 = 0x27D4EB2Fu;
constexpr uint32_t kPrime5 = 0x165667B1u;

// The little-endian 32-bit word at p, whatever the alignment and the machine's byte order.
uint32_t ReadWord(const unsigned char* p) noexcept {
    // Each byte is widened before its shift, because p[3] << 24 on a promoted int could reach the
    // sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint32_t Round(uint32_t acc, uint32_t word) noexcept {
    return std::rotl(acc + word * kPrime2, 13) * kPrime1;
}

}  // namespace

uint32_t Hash(const void* pBuffer, int32_t numBytes, uint32_t seed) noexcept {
    const auto* p = static_cast<const unsigned char*>(pBuffer);
    // A zero or negative count hashes as empty input: pBuffer is not read and the result depends
    // on seed alone.
    const std::size_t length = numBytes > 0 ? static_cast<std::size_t>(numBytes) : 0u;
    const unsigned char* const end = p + length;
    uint32_t h;
    if (length >= 16) {
        uint32_t acc1 = seed + kPrime1 + kPrime2;
        uint32_t acc2 = seed + kPrime2;
        uint32_t acc3 = seed;
        uint32_t acc4 = seed - kPrime1;
        // For 37 bytes this runs twice, leaving 5: one word and one single byte for the loops
        // below.
        for (; end - p >= 16; p += 16) {
            acc1 = Round(acc1, ReadWord(p));
            acc2 = Round(acc2, ReadWord(p + 4));
            acc3 = Round(acc3, ReadWord(p + 8));
            acc4 = Round(acc4, ReadWord(p + 12));
        }
        h = std::rotl(acc1, 1) + std::rotl(acc2, 7) + std::rotl(acc3, 12) + std::rotl(acc4, 18);
    } else {
        h = seed + kPrime5;
    }
    h += static_cast<uint32_t>(length);
    for (; end - p >= 4; p += 4)
        h = std::rotl(h + ReadWord(p) * kPrime3, 17) * kPrime4;
    for (; p < end; ++p)
        h = std::rotl(h + static_cast<uint32_t>(*p) * kPrime5, 11) * kPrime1;
    h ^= h >> 15;
    h *= kPrime2;
    h ^= h >> 13;
    h *= kPrime3;
    h ^= h >> 16;
    return h;
}

}  // namespace Pellum::Mathematics::Math
