/*
 * Checks UTF-8 recognition at two levels: the length of one sequence at a byte offset, and the
 * validity and character count of whole texts. One table drives both, since a row is valid as a
 * whole text exactly when its sequence covers all its bytes.
 */
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace std::string_view_literals;

struct SequenceCase {
    std::string_view bytes;
    std::size_t length;  // of the sequence at byte 0; 0 when none starts there
    const char* what;
};

TEST(Utf8, SequenceLengthTakesOnlyWellFormedSequences) {
    // The rows sit on both sides of each range limit. The NUL row needs the sv suffix: built from
    // a plain pointer, the view would stop at the NUL and be empty.
    const SequenceCase cases[] = {
        {"a", 1, "ASCII"},
        {"\x00"sv, 1, "NUL is a character"},
        {"\xC2\x80", 2, "lowest two-byte form U+0080"},
        {"\xDF\xBF", 2, "highest two-byte form U+07FF"},
        {"\xE0\xA0\x80", 3, "lowest three-byte form U+0800"},
        {"\xED\x9F\xBF", 3, "U+D7FF below the surrogates"},
        {"\xEE\x80\x80", 3, "U+E000 above the surrogates"},
        {"\xF0\x90\x80\x80", 4, "lowest four-byte form U+10000"},
        {"\xF4\x8F\xBF\xBF", 4, "U+10FFFF"},
        {"\xC0\xAF", 0, "overlong two-byte form"},
        {"\xC1\xBF", 0, "overlong two-byte form"},
        {"\xE0\x80\xAF", 0, "overlong three-byte form"},
        {"\xF0\x8F\xBF\xBF", 0, "overlong four-byte form"},
        {"\xED\xA0\x80", 0, "high surrogate"},
        {"\xED\xBF\xBF", 0, "low surrogate"},
        {"\xF4\x90\x80\x80", 0, "beyond U+10FFFF"},
        {"\xF5\x80\x80\x80", 0, "lead beyond U+10FFFF"},
        {"\xFF", 0, "never a lead"},
        {"\x80", 0, "lone continuation"},
        {"\xE2\x82", 0, "cut off"},
        {"\xE2\x28\xA1", 0, "second byte no continuation"},
        {"", 0, "past the end"},
    };
    for (const SequenceCase& c : cases) {
        EXPECT_EQ(text::Utf8SequenceLength(c.bytes, 0), c.length) << c.what;
        // For the empty row both sides are 0, so empty text counts as valid.
        EXPECT_EQ(text::IsValidUtf8(c.bytes), c.length == c.bytes.size()) << c.what;
    }
    EXPECT_EQ(text::Utf8SequenceLength("a\xE2\x82\xAC", 1), 3u) << "a sequence inside the text";
    // Offset 4 equals the text's size, which gives 0 rather than an error.
    EXPECT_EQ(text::Utf8SequenceLength("a\xE2\x82\xAC", 4), 0u);
}

TEST(Utf8, WholeTextsAndCharacterCounts) {
    EXPECT_TRUE(text::IsValidUtf8(""));
    EXPECT_TRUE(text::IsValidUtf8("h\xC3\xA9llo \xE2\x82\xAC\xF0\x9F\x98\x80"));
    EXPECT_FALSE(text::IsValidUtf8("h\xC3\xA9llo \xC3"));
    EXPECT_FALSE(text::IsValidUtf8("ok\xED\xA0\x80ok"));
    EXPECT_EQ(text::Utf8CharacterCount(""), 0u);
    // Eight characters in fourteen bytes: six of them, \xC3\xA9 included, then a three-byte and a
    // four-byte one.
    EXPECT_EQ(text::Utf8CharacterCount("h\xC3\xA9llo \xE2\x82\xAC\xF0\x9F\x98\x80"), 8u);
    // Where char is signed these bytes are negative, so a plain range comparison on char would
    // fail.
    EXPECT_TRUE(text::IsUtf8Continuation('\x80'));
    EXPECT_TRUE(text::IsUtf8Continuation('\xBF'));
    EXPECT_FALSE(text::IsUtf8Continuation('\xC0'));
    EXPECT_FALSE(text::IsUtf8Continuation('a'));
}

}  // namespace
