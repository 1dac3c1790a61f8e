// Math::Hash of a byte buffer: the published XXH32 vectors, both paths of the algorithm, and random buffers
// and seeds against the system's xxHash library.
#include <Pellum/Mathematics/MathBufferHash.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#if defined(PELLUM_TEST_HAVE_XXHASH)
#include <xxhash.h>
#endif

namespace {

namespace Math = Pellum::Mathematics::Math;

// Holds Math::Hash to fixed values first, then rebuilds the algorithm by hand for 0, 15 and 16
// bytes, and compares with the xxHash library when the build provides it. The hand-built cases
// straddle the switch at 16 bytes, where the input is first spread over four accumulators. Both
// paths end in Avalanche, after the length has been added to the state.
TEST(MathBufferHash, PublishedVectors) {
    EXPECT_EQ(Math::Hash("", 0), 0x02CC5D05u);
    EXPECT_EQ(Math::Hash("a", 1), 0x550D7456u);
    EXPECT_EQ(Math::Hash("abc", 3), 0x32D153FFu);
    EXPECT_EQ(Math::Hash(nullptr, 0, 0), 0x02CC5D05u);
}

// The final mixing of seed + P5 + 0: what zero bytes give for any seed.
uint32_t Avalanche(uint32_t h) {
    // The shifts fold high bits into low ones and the multiplications carry low bits upwards, so
    // the steps cannot be reordered. Unsigned overflow wraps by definition.
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    h ^= h >> 16;
    return h;
}

TEST(MathBufferHash, ZeroBytesAreTheMixedSeedAndSixteenBytesTakeTheStripePath) {
    // The pointer leads to real characters but the length is 0, so they must not influence the
    // result.
    for (uint32_t seed : {0u, 1u, 0xDEADBEEFu})
        EXPECT_EQ(Math::Hash("xyz", 0, seed), Avalanche(seed + 0x165667B1u));
    // 15 bytes: seed + P5, three words, three bytes.
    const unsigned char bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    uint32_t h = 0x165667B1u + 15u;
    for (int w = 0; w < 3; ++w) {
        // Words are assembled with the lowest byte first, so 1, 2, 3, 4 gives 0x04030201 on any
        // host. The top byte is cast before its shift because a promoted int could have its sign
        // bit hit by a byte of 0x80 or more.
        const uint32_t word = static_cast<uint32_t>(bytes[4 * w]) | bytes[4 * w + 1] << 8 |
                              bytes[4 * w + 2] << 16 | static_cast<uint32_t>(bytes[4 * w + 3]) << 24;
        h = std::rotl(h + word * 0xC2B2AE3Du, 17) * 0x27D4EB2Fu;
    }
    // Bytes 12 to 14 are left after three whole words and are mixed one at a time, with different
    // constants and a different rotation.
    for (int b = 12; b < 15; ++b)
        h = std::rotl(h + bytes[b] * 0x165667B1u, 11) * 0x9E3779B1u;
    EXPECT_EQ(Math::Hash(bytes, 15), Avalanche(h));
    // 16 bytes: the four accumulators.
    uint32_t acc[4] = {0x9E3779B1u + 0x85EBCA77u, 0x85EBCA77u, 0u, 0u - 0x9E3779B1u};
    // Sixteen bytes fill exactly one stripe, one word per accumulator, so no tail remains and only
    // the length is added before the final mixing.
    for (int w = 0; w < 4; ++w) {
        const uint32_t word = static_cast<uint32_t>(bytes[4 * w]) | bytes[4 * w + 1] << 8 |
                              bytes[4 * w + 2] << 16 | static_cast<uint32_t>(bytes[4 * w + 3]) << 24;
        acc[w] = std::rotl(acc[w] + word * 0x85EBCA77u, 13) * 0x9E3779B1u;
    }
    const uint32_t h16 =
        std::rotl(acc[0], 1) + std::rotl(acc[1], 7) + std::rotl(acc[2], 12) + std::rotl(acc[3], 18);
    EXPECT_EQ(Math::Hash(bytes, 16), Avalanche(h16 + 16u));
}

#if defined(PELLUM_TEST_HAVE_XXHASH)
TEST(MathBufferHash, MatchesTheXxHashLibraryOnRandomBuffers) {
    std::mt19937 random(2024);
    // The longest case is 199 + 300 bytes at offset 6, or 505 in total, so 600 is enough.
    std::vector<unsigned char> buffer(600);
    for (int round = 0; round < 3000; ++round) {
        const int length = static_cast<int>(random() % 200 + (round % 10 == 0 ? 300 : 0));
        const size_t offset = random() % 7;  // unaligned starts
        for (int i = 0; i < length; ++i)
            buffer[offset + i] = static_cast<unsigned char>(random());
        const uint32_t seed = round % 3 == 0 ? 0u : static_cast<uint32_t>(random());
        ASSERT_EQ(Math::Hash(buffer.data() + offset, length, seed),
                  XXH32(buffer.data() + offset, static_cast<size_t>(length), seed))
            << "length " << length << " seed " << seed;
    }
}
#endif

}  // namespace
