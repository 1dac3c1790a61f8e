/*
 * Pins down the byte layout of a save file and what its reader accepts. Encode wraps a UTF-8 text
 * as a header record, one string record and the end byte 0x0B; Decode returns the string whose
 * object id the header names as root. Many tests take Encode's output as a good stream and cut,
 * patch or extend it at fixed offsets, so a change of layout breaks them together. Malformed bytes
 * give SaveFormatError, while a well-formed stream without a root string gives SaveRootTypeError.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/save/SaveFileFormat.h"

namespace {

namespace Format = Vexmoor::SaveFileFormat;
using Vexmoor::SaveFormatError;
using Vexmoor::SaveRootTypeError;

// Takes ints so that values such as 0xFF need no cast at the call, and appends one byte at a time
// so that zeros do not end the string.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// Header record (root id 1, header id -1, version 1.0) and the head of string record 1.
const std::string kHead = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});

TEST(ShellSaveFileFormat, LengthPrefixGrowsAtOneHundredTwentyEightBytes) {
    const std::string text127(127, 'a');
    const std::string file127 = Format::Encode(text127);
    // 22 bytes of head, 1 length byte, 127 of text and the end byte make 151.
    ASSERT_EQ(file127.size(), 151u);
    EXPECT_EQ(file127.substr(0, 22), kHead);
    EXPECT_EQ(static_cast<unsigned char>(file127[22]), 0x7Fu);
    EXPECT_EQ(file127.substr(23, 127), text127);
    EXPECT_EQ(static_cast<unsigned char>(file127.back()), 0x0Bu);

    const std::string text128(128, 'b');
    const std::string file128 = Format::Encode(text128);
    // One more character costs two bytes, 22 + 2 + 128 + 1 = 153, because the length now needs a
    // second byte.
    ASSERT_EQ(file128.size(), 153u);
    EXPECT_EQ(file128.substr(0, 22), kHead);
    // The length is stored seven bits to a byte, lowest first, with the top bit set while more
    // follow: 128 becomes 0 with that bit, then 1.
    EXPECT_EQ(file128.substr(22, 2), Bytes({0x80, 0x01}));
    EXPECT_EQ(static_cast<unsigned char>(file128.back()), 0x0Bu);
}

TEST(ShellSaveFileFormat, RoundTripsTextsOfEveryPrefixSize) {
    // 0 and 127: one length byte; 128 and 16383: two; 16384: three. UTF-8 length counts bytes.
    const std::vector<std::string> texts = {
        "",
        std::string(127, 'x'),
        std::string(128, 'y'),
        std::string(16383, 'z'),
        std::string(16384, 'w'),
        "{\n    \"Name\": \"K\xC3\xA4the \xE2\x9C\x93 \xF0\x9F\x98\x80\"\n}"};
    for (const std::string& text : texts) {
        const std::string bytes = Format::Encode(text);
        EXPECT_EQ(Format::Decode(bytes), text) << text.size();
    }
    // 16384 is 2 to the 14th, so two groups of seven zero bits come before the 1.
    EXPECT_EQ(Format::Encode(std::string(16384, 'w')).substr(22, 3), Bytes({0x80, 0x80, 0x01}));
}

TEST(ShellSaveFileFormat, BytesAfterTheMessageEndAreIgnored) {
    const std::string bytes = Format::Encode("{\"a\": 1}") + std::string("left over from a longer file", 28);
    EXPECT_EQ(Format::Decode(bytes), "{\"a\": 1}");
}

TEST(ShellSaveFileFormat, EncodeRefusesTextThatCannotBeReadBack) {
    // 0xC3 opens a two-byte sequence that is never completed; ED A0 80 in the next check encodes a
    // surrogate, which UTF-8 forbids.
    EXPECT_THROW(Format::Encode(Bytes({'a', 0xC3})), std::invalid_argument);
    EXPECT_THROW(Format::Encode(Bytes({0xED, 0xA0, 0x80})), std::invalid_argument);
}

struct BadStream {
    const char* what;
    std::string bytes;
};

TEST(ShellSaveFileFormat, TheReaderRefusesEveryMalformedStream) {
    const std::string good = Format::Encode("ok");
    // Offsets used for patching: 0 is the record kind, 1 to 4 the root id, 5 to 8 the header id, 9
    // to 12 the major version, 17 the kind of the string record. A length ending in 08 sets bit 31
    // and no longer fits a signed int, while one ending in 07 is 2147483647, well formed but with
    // far too few bytes behind it.
    const std::vector<BadStream> cases = {
        {"empty", ""},
        {"header cut short", good.substr(0, 10)},
        {"not a header record first", Bytes({0x01}) + good.substr(1)},
        {"unknown version", good.substr(0, 9) + Bytes({0x02, 0, 0, 0}) + good.substr(13)},
        {"record kind other than string or end", good.substr(0, 17) + Bytes({0x05}) + good.substr(18)},
        {"no message end", good.substr(0, good.size() - 1)},
        {"length cut short", kHead + Bytes({0x80})},
        {"length longer than five bytes", kHead + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
        {"length beyond 31 bits", kHead + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x08})},
        {"length beyond the remaining bytes", kHead + Bytes({0x05, 'a', 'b', 0x0B})},
        {"huge length", kHead + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 0x0B})},
        {"overlong UTF-8", kHead + Bytes({0x02, 0xC0, 0x80, 0x0B})},
        {"lone continuation byte", kHead + Bytes({0x01, 0x80, 0x0B})},
        {"surrogate", kHead + Bytes({0x03, 0xED, 0xA0, 0x80, 0x0B})},
        {"beyond U+10FFFF", kHead + Bytes({0x04, 0xF4, 0x90, 0x80, 0x80, 0x0B})},
        {"truncated sequence", kHead + Bytes({0x02, 'a', 0xE2, 0x0B})},
        {"object id twice", good.substr(0, good.size() - 1) + Bytes({0x06, 0x01, 0, 0, 0, 0x00, 0x0B})},
    };
    for (const BadStream& c : cases) {
        EXPECT_THROW(Format::Decode(c.bytes), SaveFormatError) << c.what;
        try {
            // EXPECT_THROW also accepts derived types, so the stream is decoded again with the
            // narrower type caught first.
            Format::Decode(c.bytes);
        } catch (const SaveRootTypeError&) {
            ADD_FAILURE() << c.what << " reported as a root type failure";
        } catch (const SaveFormatError&) {
        }
    }
}

TEST(ShellSaveFileFormat, ARootThatIsNoStringIsATypeFailure) {
    // The header names object 2 as the root, but the only string is object 1.
    std::string bytes = Format::Encode("text");
    // Byte 1 is the low byte of the little-endian root id.
    bytes[1] = 0x02;
    EXPECT_THROW(Format::Decode(bytes), SaveRootTypeError);
    // No object at all.
    EXPECT_THROW(Format::Decode(Format::Encode("x").substr(0, 17) + Bytes({0x0B})), SaveRootTypeError);
    // A second string record that is the root is found.
    std::string two = Format::Encode("first");
    // Drops the end byte so that a second record can follow: id 2, length 6, then the text.
    two.pop_back();
    two += Bytes({0x06, 0x02, 0, 0, 0, 0x06}) + "second" + Bytes({0x0B});
    two[1] = 0x02;
    EXPECT_EQ(Format::Decode(two), "second");
}

}  // namespace
