/*
 * Expands a composite template such as "{0,-8:F2}": literal text goes straight to the output,
 * while each placeholder is parsed, formatted by the argument it names and padded to its width.
 * One position moves left to right through the template, shared by the literal scan and the
 * placeholder parse. Output is appended as parsing proceeds, so when a malformed placeholder or a
 * bad index throws, the text written before it stays in the caller's string.
 */
#include "text/Composite.h"

#include <string>

#include "text/Utf8.h"

namespace text::detail {
namespace {

// Both limits stop the digit loops before int32_t can overflow: a further digit is taken only
// while the value is below 1,000,000, so the largest result is 9,999,999.
constexpr int32_t kIndexLimit = 1'000'000;
constexpr int32_t kWidthLimit = 1'000'000;

[[noreturn]] void ThrowMalformed(std::string_view templ, std::size_t pos, const char* what) {
    throw FormatException("Input string was not in a correct format: " + std::string(what) + " at position " +
                          std::to_string(pos) + " of \"" + std::string(templ) + "\"");
}

}  // namespace

void AppendComposite(std::string& out, const Culture& culture, std::string_view templ, const FormatArg* args,
                     std::size_t count) {
    const std::size_t len = templ.size();
    std::size_t pos = 0;
    std::string item;
    // Each pass copies literal text and then handles one placeholder; the normal way out is the
    // return after the literal scan reaches the end.
    while (true) {
        // Literal text up to the next placeholder; "{{" and "}}" are single braces.
        while (pos < len) {
            const char c = templ[pos];
            if (c == '}') {
                if (pos + 1 < len && templ[pos + 1] == '}') {
                    out += '}';
                    pos += 2;
                    continue;
                }
                ThrowMalformed(templ, pos, "unmatched '}'");
            }
            if (c == '{') {
                if (pos + 1 < len && templ[pos + 1] == '{') {
                    out += '{';
                    pos += 2;
                    continue;
                }
                break;
            }
            out += c;
            ++pos;
        }
        if (pos == len)
            return;

        // "{" index [, [-]width] [:format] "}"
        const std::size_t open = pos;
        ++pos;
        if (pos == len || templ[pos] < '0' || templ[pos] > '9')
            ThrowMalformed(templ, pos, "expected an index");
        int32_t index = 0;
        do {
            index = index * 10 + (templ[pos] - '0');
            ++pos;
            if (pos == len)
                ThrowMalformed(templ, open, "unterminated placeholder");
        } while (templ[pos] >= '0' && templ[pos] <= '9' && index < kIndexLimit);
        // Checked before the rest of the placeholder is parsed, so "{5,x}" with two arguments
        // reports the index and not the width. It also keeps `args[index]` below within bounds.
        if (static_cast<std::size_t>(index) >= count) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list: {" +
                std::to_string(index) + "} with " + std::to_string(count) + " argument(s) in \"" +
                std::string(templ) + "\"");
        }
        while (pos < len && templ[pos] == ' ')
            ++pos;

        bool leftAlign = false;
        int32_t width = 0;
        if (pos < len && templ[pos] == ',') {
            ++pos;
            while (pos < len && templ[pos] == ' ')
                ++pos;
            if (pos == len)
                ThrowMalformed(templ, open, "unterminated placeholder");
            if (templ[pos] == '-') {
                leftAlign = true;
                ++pos;
                if (pos == len)
                    ThrowMalformed(templ, open, "unterminated placeholder");
            }
            if (templ[pos] < '0' || templ[pos] > '9')
                ThrowMalformed(templ, pos, "expected an alignment width");
            do {
                width = width * 10 + (templ[pos] - '0');
                ++pos;
                if (pos == len)
                    ThrowMalformed(templ, open, "unterminated placeholder");
            } while (templ[pos] >= '0' && templ[pos] <= '9' && width < kWidthLimit);
        }
        while (pos < len && templ[pos] == ' ')
            ++pos;

        std::string_view format;
        if (pos < len && templ[pos] == ':') {
            ++pos;
            const std::size_t start = pos;
            // The first '}' ends the format, as doubled braces are no escape here: in "{0:F2}}}"
            // the format is "F2" and the remaining "}}" becomes a literal '}'.
            while (true) {
                if (pos == len)
                    ThrowMalformed(templ, open, "unterminated placeholder");
                if (templ[pos] == '}')
                    break;
                if (templ[pos] == '{')
                    ThrowMalformed(templ, pos, "'{' inside a placeholder's format");
                ++pos;
            }
            format = templ.substr(start, pos - start);
        } else if (pos == len) {
            ThrowMalformed(templ, open, "unterminated placeholder");
        } else if (templ[pos] != '}') {
            ThrowMalformed(templ, pos, "unexpected character in a placeholder");
        }
        ++pos;  // the closing '}'

        // The argument is written to a buffer of its own because right alignment must know its
        // length before anything reaches `out`; clearing it keeps the previous item out.
        item.clear();
        args[index].Write(format, culture, item);
        const std::size_t length = Utf8CharacterCount(item);  // alignment widths count characters
        // The comparison keeps the unsigned subtraction from wrapping. An item longer than the
        // width is written whole, never cut; four characters in width 8 get four spaces.
        const auto padding =
            static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!leftAlign && padding > 0)
            out.append(padding, ' ');
        out += item;
        if (leftAlign && padding > 0)
            out.append(padding, ' ');
    }
}

}  // namespace text::detail
