/*
 * Decodes one UTF-8 sequence strictly, and validates whole strings by stepping from sequence to
 * sequence; the character count skips that decoding and looks at single bytes.
 */
#include "text/Utf8.h"

#include <cstdint>

namespace text {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) noexcept {
    if (at >= text.size())
        return 0;
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80)
        return 1;
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    std::uint32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1Fu;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        cp = b0 & 0x0Fu;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;  // continuation byte, overlong lead (0xC0, 0xC1) or beyond U+10FFFF (0xF5..)
    }
    // Cannot wrap, because at < text.size() holds here; a sequence cut off by the end of the text
    // yields 0.
    if (text.size() - at - 1 < extra)
        return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if (!IsUtf8Continuation(text[at + k]))
            return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // The lead byte alone can't exclude these: E0 80 80 decodes to 0, below 0x800, so it is
    // overlong, and ED A0 80 gives the surrogate 0xD800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return extra + 1;
}

bool IsValidUtf8(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// Counts the bytes that aren't continuations, so the result equals the number of code points only
// for valid UTF-8.
std::size_t Utf8CharacterCount(std::string_view text) noexcept {
    std::size_t count = 0;
    for (const char c : text) {
        if (!IsUtf8Continuation(c))
            ++count;
    }
    return count;
}

}  // namespace text
