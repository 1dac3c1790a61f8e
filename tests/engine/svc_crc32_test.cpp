/*
 * Pins Crc32 to known checksums, once at compile time and then at run time.
 */
#include "engine/base/Crc32.h"

#include <gtest/gtest.h>

#include <string_view>

using engine::Crc32;

// Usable in constant expressions as well.
static_assert(Crc32("123456789") == 0xCBF43926u);

TEST(SvcCrc32, KnownValues) {
    using namespace std::string_view_literals;
    EXPECT_EQ(Crc32(""), 0x00000000u);
    EXPECT_EQ(Crc32("a"), 0xE8B7BE43u);
    EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    // Converting the bare literal to a string_view would stop at its leading NUL; the sv suffix
    // keeps all three bytes.
    EXPECT_EQ(Crc32("\x00\xFF\x80"sv), 0x81DDA740u) << "bytes above 0x7F and NUL count as unsigned bytes";
}
