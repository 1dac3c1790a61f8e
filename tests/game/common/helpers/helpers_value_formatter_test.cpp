/*
 * Checks how ValueFormatter turns a float into short text: it finds the largest threshold the
 * value reaches, divides by it, formats the quotient and appends that threshold's letter. A table
 * of cases drives the main test, another repeats one case under a German culture, and the last
 * pins the threshold table that the expected letters depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/helpers/ValueFormatter.h"
#include "text/Culture.h"

namespace {

struct FormatCase {
    float value;
    const char* format;
    const char* expected;
};

class HelpersValueFormatter : public ::testing::TestWithParam<FormatCase> {};

TEST_P(HelpersValueFormatter, DividesOutTheLargestMagnitudeReached) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(ValueFormatter::Format(c.value, c.format), c.expected);
}

// 1500 with F1 reaches 1000 but not 1000000, so it becomes 1500 / 1000 = 1.5 plus a. Zero reaches
// no threshold at all and is still printed, with no letter.
INSTANTIATE_TEST_SUITE_P(
    Magnitudes, HelpersValueFormatter,
    ::testing::Values(FormatCase{999.0f, "F0", "999"}, FormatCase{1000.0f, "F0", "1a"},
                      FormatCase{1000000.0f, "F0", "1b"}, FormatCase{1000000000.0f, "F0", "1c"},
                      FormatCase{1500.0f, "F1", "1.5a"}, FormatCase{0.0f, "F2", "0.00"},
                      FormatCase{12.345f, "F2", "12.35"},
                      // Just below a threshold stays in the lower magnitude, even where rounding shows 1000.
                      FormatCase{999999.0f, "F0", "1000a"}, FormatCase{2500000000.0f, "F2", "2.50c"},
                      // Past the last threshold the billions keep growing.
                      FormatCase{1e12f, "F0", "1000c"},
                      // Negative values are never divided.
                      FormatCase{-5000.0f, "F0", "-5000"}));

TEST(HelpersValueFormatterCulture, FormatsInTheCurrentCulture) {
    const text::Culture* german = text::Culture::Find("de-DE");
    ASSERT_NE(german, nullptr);
    // German stays current while this object lives. Only the decimal separator follows the
    // culture; the letter is the same as in the table above.
    text::ScopedCulture scope(*german);
    EXPECT_EQ(ValueFormatter::Format(1500.0f, "F1"), "1,5a");
}

TEST(HelpersValueFormatterTable, HoldsTheFourMagnitudesInOrder) {
    const auto& list = ValueFormatter::_digitsPostfixes;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].Threshold, 1);
    EXPECT_EQ(list[0].Suffix, "");
    EXPECT_EQ(list[1].Threshold, 1000);
    EXPECT_EQ(list[1].Suffix, "a");
    EXPECT_EQ(list[2].Threshold, 1000000);
    EXPECT_EQ(list[2].Suffix, "b");
    EXPECT_EQ(list[3].Threshold, 1000000000);
    EXPECT_EQ(list[3].Suffix, "c");
}

}  // namespace
