/*
 * Checks text::Format, which copies a template and replaces each placeholder of the form index,
 * optional width, optional format with the matching argument. The tests go from plain numbers
 * through brace escapes, padding, text and self-formatting arguments to the choice of culture. The
 * last one pins down which templates are rejected, and that the exception quotes the template.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "text/Composite.h"

namespace {

using text::Culture;
using text::Format;
using text::FormatException;

// Format takes its culture as a pointer, where null stands for the current culture; passing this
// one keeps the expected texts independent of that setting.
const Culture* Invariant() {
    return &Culture::Invariant();
}

TEST(Composite, FillsNumberedPlaceholdersWithFormats) {
    EXPECT_EQ(Format(Invariant(), "{0} + {1} = {2:F2}", int32_t{1}, uint32_t{2}, 3.0), "1 + 2 = 3.00");
    EXPECT_EQ(Format(Invariant(), "{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format(Invariant(), "Int4({0}, {1}, {2}, {3})", 1, -2, 30, 4), "Int4(1, -2, 30, 4)");
    // D3 counts digits without the sign, so -2 becomes -002. E2 writes an exponent of at least
    // three digits, and P0 multiplies by 100 before adding the percent sign.
    EXPECT_EQ(Format(Invariant(), "{0:D3}|{1:X8}|{2:E2}|{3:P0}", -2, 4294967295u, 1234.5f, 0.25),
              "-002|FFFFFFFF|1.23E+003|25 %");
    // The float is written with its own shortest digits; widened to double first, it would show
    // the digits of 0.10000000149.
    EXPECT_EQ(Format(Invariant(), "{0}f", 0.1f), "0.1f");
    EXPECT_EQ(Format(Invariant(), "no placeholders"), "no placeholders");
    EXPECT_EQ(Format(Invariant(), ""), "");
    EXPECT_EQ(Format(Invariant(), "{0 }", 5), "5");
}

TEST(Composite, DoubledBracesAreLiteral) {
    // Read from the left: the first two braces give a literal one, then {0} is filled, and the
    // last two give the closing literal.
    EXPECT_EQ(Format(Invariant(), "{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format(Invariant(), "}}{{"), "}{");
    EXPECT_EQ(Format(Invariant(), "{{0}}"), "{0}");
}

TEST(Composite, AlignmentPadsToWidthInCharacters) {
    // A positive width pads on the left, a negative one on the right. A width smaller than the
    // text never cuts it, so 42 stays whole at width 2 or 0.
    EXPECT_EQ(Format(Invariant(), "[{0,5}][{0,-5}][{0,2}][{0,0}]", 42), "[   42][42   ][42][42]");
    // Spaces around the width are accepted. 2.25 is exact in binary, so this is a true tie, and it
    // rounds away from zero to 2.3 where rounding to even would give 2.2.
    EXPECT_EQ(Format(Invariant(), "[{0, 6 :F1}]", 2.25), "[   2.3]");
    EXPECT_EQ(Format(Invariant(), "[{0,-6:F1}]", -2.25), "[-2.3  ]");
    EXPECT_EQ(Format(Invariant(), "[{0,5}]", "ab"), "[   ab]");
    // "∞" is three bytes but one character.
    EXPECT_EQ(Format(Culture::Find("en-US"), "[{0,3}]", std::numeric_limits<double>::infinity()),
              "[  \xE2\x88\x9E]");
}

TEST(Composite, BooleansAndTextArguments) {
    EXPECT_EQ(Format(Invariant(), "Bool3({0}, {1}, {2})", true, false, true), "Bool3(True, False, True)");
    const std::string s = "s";
    const std::string_view v = "v";
    const char* p = "p";
    const char* null = nullptr;
    char array[8] = "arr";
    // The array ends at its terminator, not at its size of 8, and a null character pointer yields
    // empty text.
    EXPECT_EQ(Format(Invariant(), "{0} {1} {2} {3} {4}|{5}", s, v, p, "lit", array, null), "s v p lit arr|");
    // Text and booleans ignore a placeholder's format.
    EXPECT_EQ(Format(Invariant(), "{0:F2} {1:D}", "abc", true), "abc True");
}

// ToString is const, so the members are mutable to let it note what it was given.
struct Recorder {
    mutable std::string format;
    mutable const Culture* culture = nullptr;
    std::string ToString(std::string_view f, const Culture* c) const {
        format = f;
        culture = c;
        return "rec";
    }
};

// A type whose text form fills a template with its lanes formatted alike, as the math library's vectors do.
struct Pair {
    int32_t x;
    int32_t y;
    // Each lane is formatted first and passed on as text, which ignores formats, so the requested
    // format is applied once per lane: D3 turns 1 into 001.
    std::string ToString(std::string_view format, const Culture* culture) const {
        return Format(culture, "Pair({0}, {1})", text::ToString(x, format, culture),
                      text::ToString(y, format, culture));
    }
};

TEST(Composite, SelfFormattingArgumentsReceiveFormatAndCulture) {
    Recorder recorder;
    EXPECT_EQ(Format(Invariant(), "<{0:X8}>", recorder), "<rec>");
    EXPECT_EQ(recorder.format, "X8");
    EXPECT_EQ(recorder.culture, Invariant());
    const Culture* de = Culture::Find("de-DE");
    // Padding is applied to the text the argument returns, and the width is not passed on: the
    // recorder sees only an empty format.
    EXPECT_EQ(Format(de, "<{0,5}>", recorder), "<  rec>");
    EXPECT_EQ(recorder.format, "");
    EXPECT_EQ(recorder.culture, de);

    EXPECT_EQ(Format(Invariant(), "{0:D3} and {0}", Pair{1, -2}), "Pair(001, -002) and Pair(1, -2)");
}

TEST(Composite, CultureSelection) {
    const Culture* de = Culture::Find("de-DE");
    EXPECT_EQ(Format(de, "{0:N2}|{1}|{2}", 1234.5, 0.5f, int32_t{-3}), "1.234,50|0,5|-3");
    EXPECT_EQ(Format("{0}", 0.5), "0.5");
    EXPECT_EQ(Format(nullptr, "{0}", 0.5), "0.5");
    {
        // The scope changes the current culture for this block. Calls with no culture or a null
        // one follow it, while an explicitly passed culture still wins.
        text::ScopedCulture scope(*de);
        EXPECT_EQ(Format("{0}", 0.5), "0,5");
        EXPECT_EQ(Format(nullptr, "{0:F1}", 0.25), "0,3");
        const Culture* none = nullptr;
        EXPECT_EQ(Format(none, "{0}", 1.5f), "1,5");
        EXPECT_EQ(Format(Invariant(), "{0}", 0.5), "0.5");
    }
}

TEST(Composite, MalformedTemplatesThrowFormatException) {
    // One valid argument is supplied for each of these, so index 0 exists and a failure comes from
    // the syntax alone. In "{0}}" the placeholder is complete and the lone closing brace after it
    // is the error.
    const std::string_view malformed[] = {
        "{",   "}",     "a}b",   "{0",    "{0,",  "{0,-",  "{0,x}",  "{0,5",           "{0:F2",
        "{a}", "{ 0}",  "{-1}",  "{0:{}", "{0}}", "{0 x}", "{0,5x}", "{0,1000000000}", "{0,-}",
        "{}",  "x{0}{", "{0:}}",
    };
    for (std::string_view templ : malformed) {
        EXPECT_THROW((void)Format(Invariant(), templ, 1), FormatException) << templ;
    }
    // These templates are well formed, but their index lies beyond the arguments supplied.
    EXPECT_THROW((void)Format(Invariant(), "{1}", 1), FormatException);
    EXPECT_THROW((void)Format(Invariant(), "{0}"), FormatException);
    EXPECT_THROW((void)Format(Invariant(), "{10000000}", 1), FormatException);
    // A format the argument rejects fails the same way.
    EXPECT_THROW((void)Format(Invariant(), "{0:D}", 1.5), FormatException);
    EXPECT_THROW((void)Format(Invariant(), "{0:Z}", 1), FormatException);
    EXPECT_THROW((void)Format(Invariant(), "{0:0.00}", 1.5f), FormatException);
    try {
        (void)Format(Invariant(), "ab}", 1);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("ab}"), std::string::npos) << e.what();
    }
}

}  // namespace
