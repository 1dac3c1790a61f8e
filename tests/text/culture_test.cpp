/*
 * Checks how a culture's separators, signs, symbols and patterns show up in number text, and how
 * cultures are looked up and selected. Built-in ones are fetched by name and handed to the
 * formatter as a pointer; others are built from a Culture::Data filled in by the test. The current
 * culture is state shared by the whole process, so the test that changes it does so through a
 * ScopedCulture and then confirms that the invariant culture is back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <thread>

#include "text/Culture.h"
#include "text/Format.h"

namespace {

using text::Culture;
using text::ScopedCulture;
using text::ToString;

// Throws on an unknown name, so a test fails with that name in its message instead of going on
// with a null pointer.
const Culture& Named(std::string_view name) {
    const Culture* culture = Culture::Find(name);
    if (culture == nullptr)
        throw std::runtime_error("missing culture " + std::string(name));
    return *culture;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Culture, FindsBuiltInCulturesByNameIgnoringCase) {
    EXPECT_EQ(Culture::Find(""), &Culture::Invariant());
    EXPECT_EQ(Culture::Invariant().Name(), "");
    for (std::string_view name : {"en-US", "en-GB", "de-DE", "fr-FR", "ru-RU"}) {
        const Culture* culture = Culture::Find(name);
        ASSERT_NE(culture, nullptr) << name;
        EXPECT_EQ(culture->Name(), name);
    }
    // Both spellings must yield the same object, not merely equal data.
    EXPECT_EQ(Culture::Find("EN-us"), Culture::Find("en-US"));
    EXPECT_EQ(Culture::Find("xx-XX"), nullptr);
    // Only a full name matches: a bare language does not fall back to a region, and a trailing
    // space is not trimmed.
    EXPECT_EQ(Culture::Find("en"), nullptr);
    EXPECT_EQ(Culture::Find("en-US "), nullptr);
}

TEST(Culture, InvariantConventions) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(inv.DecimalSeparator(), ".");
    EXPECT_EQ(inv.GroupSeparator(), ",");
    EXPECT_EQ(inv.GroupSizes(), std::vector<int32_t>{3});
    EXPECT_EQ(inv.NegativeSign(), "-");
    EXPECT_EQ(inv.NaNSymbol(), "NaN");
    EXPECT_EQ(inv.PositiveInfinitySymbol(), "Infinity");
    EXPECT_EQ(inv.NegativeInfinitySymbol(), "-Infinity");
    EXPECT_EQ(inv.PercentSymbol(), "%");
}

TEST(Culture, CommaDecimalCultureWritesEveryFormatWithItsSeparators) {
    const Culture* de = &Named("de-DE");
    EXPECT_EQ(de->DecimalSeparator(), ",");
    EXPECT_EQ(de->GroupSeparator(), ".");
    EXPECT_EQ(ToString(1234.5678, "N2", de), "1.234,57");
    EXPECT_EQ(ToString(1234.5678, "F2", de), "1234,57");
    // The {} argument is an empty format, which selects the default text.
    EXPECT_EQ(ToString(0.5f, {}, de), "0,5");
    EXPECT_EQ(ToString(1.0e-5f, {}, de), "1E-05");
    EXPECT_EQ(ToString(-1.5, "F1", de), "-1,5");
    EXPECT_EQ(ToString(1234.56, "E2", de), "1,23E+003");
    // The value is multiplied by 100 before it is written: 0.125 becomes 12.5, then gets two
    // decimals by default.
    EXPECT_EQ(ToString(0.125, "P", de), "12,50 %");
    EXPECT_EQ(ToString(-1234.5, "C", de), "-1.234,50 \xE2\x82\xAC");
    EXPECT_EQ(ToString(int32_t{1234567}, "N0", de), "1.234.567");
    EXPECT_EQ(ToString(int32_t{-7}, "D3", de), "-007");
    EXPECT_EQ(ToString(kNaN, {}, de), "NaN");
    EXPECT_EQ(ToString(kInf, {}, de), "\xE2\x88\x9E");
    EXPECT_EQ(ToString(-kInf, {}, de), "-\xE2\x88\x9E");
}

TEST(Culture, OtherBuiltInCultures) {
    const Culture* us = &Named("en-US");
    EXPECT_EQ(ToString(0.125, "P", us), "12.50%");
    EXPECT_EQ(ToString(-0.125, "P1", us), "-12.5%");
    EXPECT_EQ(ToString(-1234.5, "C", us), "-$1,234.50");
    EXPECT_EQ(ToString(1234.5, "N", us), "1,234.50");
    EXPECT_EQ(ToString(kInf, "F2", us), "\xE2\x88\x9E");

    const Culture* fr = &Named("fr-FR");
    // The group separator here is U+202F, a narrow no-break space. The literal is split because a
    // hex escape takes in every hex digit that follows, so "\xAF234" would be read as one
    // oversized escape.
    EXPECT_EQ(ToString(1234567.5, "N1", fr),
              "1\xE2\x80\xAF"
              "234\xE2\x80\xAF"
              "567,5");
    EXPECT_EQ(ToString(0.125, "P", fr), "12,50 %");

    const Culture* ru = &Named("ru-RU");
    EXPECT_EQ(ToString(1234.5, "N", ru),
              "1\xC2\xA0"
              "234,50");
    EXPECT_EQ(ToString(kNaN, {}, ru), "\xD0\xBD\xD0\xB5\xC2\xA0\xD1\x87\xD0\xB8\xD1\x81\xD0\xBB\xD0\xBE")
        << "the NaN symbol joins its two words with a no-break space";
}

TEST(Culture, NullMeansTheCurrentCulture) {
    // Holds only if no earlier test in the process has left another culture current.
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant()) << "the process starts in the invariant culture";
    EXPECT_EQ(ToString(0.5), "0.5");
    {
        ScopedCulture scope(Named("de-DE"));
        EXPECT_EQ(&Culture::Current(), Culture::Find("de-DE"));
        EXPECT_EQ(ToString(0.5), "0,5");
        EXPECT_EQ(ToString(1234.5, "N1", nullptr), "1.234,5");
        EXPECT_EQ(ToString(0.5, {}, &Culture::Invariant()), "0.5");
        EXPECT_EQ(text::ToStringInv(0.5), "0.5");
        // The setting is the process's, not the thread's.
        std::string fromThread;
        // The join comes before the read of fromThread, so the two threads never touch the string
        // at the same time.
        std::thread([&] { fromThread = ToString(2.5); }).join();
        EXPECT_EQ(fromThread, "2,5");
    }
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
    EXPECT_EQ(ToString(0.5), "0.5");
}

TEST(Culture, CustomCultureDrivesGroupingSignsAndPatterns) {
    Culture::Data data;
    data.name = "x-test";
    // The last size repeats, so 1234567 is cut from the right as 567, 34, 12.
    data.groupSizes = {3, 2};
    data.negativeSign = "~";
    data.positiveSign = "p";
    data.numberNegativePattern = 0;
    data.percentNegativePattern = 11;
    data.numberDecimalDigits = 1;
    const Culture custom(data);
    EXPECT_EQ(ToString(int32_t{1234567}, "N0", &custom), "12,34,567");
    EXPECT_EQ(ToString(int32_t{123}, "N0", &custom), "123");
    // Negative pattern 0 puts "N" in parentheses and drops the sign, while "F" ignores the pattern
    // and writes the culture's negative sign.
    EXPECT_EQ(ToString(-5.0, "N", &custom), "(5.0)");
    EXPECT_EQ(ToString(-5.0, "F", &custom), "~5.0");
    // Pattern 11 is "n- %": -0.5 scales to 50, the sign "~" follows the digits, then a space and
    // the percent symbol.
    EXPECT_EQ(ToString(-0.5, "P0", &custom), "50~ %");
    EXPECT_EQ(ToString(1.0e-5, "E1", &custom), "1.0E~005");
    EXPECT_EQ(ToString(1.0e20, "G", &custom), "1Ep20");
    EXPECT_EQ(ToString(int32_t{-3}, "", &custom), "~3");

    // Each call changes only the group sizes; the other custom settings stay in data. The culture
    // built earlier is unaffected, as its constructor took the data by value.
    const auto grouped = [&](std::vector<int32_t> sizes) {
        data.groupSizes = std::move(sizes);
        const Culture culture(data);
        return ToString(int32_t{1234567}, "N0", &culture);
    };
    // A size of 0 ends the grouping: 567 is split off and the remaining 1234 stays whole.
    EXPECT_EQ(grouped({3, 0}), "1234,567");
    EXPECT_EQ(grouped({1}), "1,2,3,4,5,6,7");
    EXPECT_EQ(grouped({}), "1234567");
    EXPECT_EQ(grouped({0}), "1234567");
}

TEST(Culture, RejectsInconsistentData) {
    // Data is reset to its defaults between cases, so each throw can come only from the one field
    // set just before it.
    Culture::Data bad;
    bad.numberNegativePattern = 5;
    // The braces matter: Culture(bad) as a statement would declare a new variable named bad rather
    // than construct from it.
    EXPECT_THROW(Culture{bad}, std::invalid_argument);
    bad = {};
    bad.percentNegativePattern = -1;
    EXPECT_THROW(Culture{bad}, std::invalid_argument);
    bad = {};
    bad.decimalSeparator = "";
    EXPECT_THROW(Culture{bad}, std::invalid_argument);
    bad = {};
    bad.groupSizes = {3, -1};
    EXPECT_THROW(Culture{bad}, std::invalid_argument);
    bad = {};
    bad.numberDecimalDigits = -1;
    EXPECT_THROW(Culture{bad}, std::invalid_argument);
}

}  // namespace
