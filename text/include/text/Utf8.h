#pragma once
// Strict UTF-8: well-formed sequences only, so no overlong forms, no surrogates (U+D800 to U+DFFF) and
// nothing above U+10FFFF.

#include <cstddef>
#include <string_view>

namespace text {

// Length in bytes (1 to 4) of the well-formed sequence that starts at byte `at` of `text`, or 0 when the
// bytes there do not start one (a stray continuation byte, an invalid lead, a cut-off, overlong or surrogate
// sequence, or `at` past the end).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) noexcept;

// Whether the whole of `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text) noexcept;

// Whether `byte` continues a sequence (0b10xxxxxx) rather than starting one.
constexpr bool IsUtf8Continuation(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

// Characters (code points) of well-formed UTF-8 text: the bytes that are not continuation bytes.
std::size_t Utf8CharacterCount(std::string_view text) noexcept;

}  // namespace text
