// SoftFloat's text forms: the hardware single with the same bits, formatted by the text library, with the
// format string and culture passed through unchanged.
#include <Pellum/Mathematics/SoftFloat.h>

#include <text/Composite.h>
#include <text/Culture.h>
#include <text/Format.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

using Pellum::Mathematics::SoftFloat;

// Checks that SoftFloat's text matches what the text library produces for the hardware float with
// the same bits. Some tests pin literal strings, others compare the two routes directly across
// formats and cultures. A null or omitted culture means the current one, which is shared state, so
// the test that changes it uses a fixture that puts it back.
constexpr SoftFloat R(uint32_t raw) {
    return SoftFloat::FromRaw(raw);
}

// Restores the current culture after a test that changes it.
class CurrentCulture : public testing::Test {
protected:
    void TearDown() override { text::Culture::SetCurrent(saved_); }

private:
    // Initialised when the fixture is built, before the test body runs, so it refers to the
    // culture in force before the change. TearDown restores it even after a failed assertion.
    const text::Culture& saved_ = text::Culture::Current();
};

// ASSERT macros can't be used in a function that returns a value, so a missing culture is recorded
// as a failure and the invariant one stands in, which avoids dereferencing null.
const text::Culture& German() {
    const text::Culture* culture = text::Culture::Find("de-DE");
    EXPECT_NE(culture, nullptr);
    return culture != nullptr ? *culture : text::Culture::Invariant();
}

TEST(SoftFloatText, InvariantTextsOfPinnedValues) {
    // 0x3DCCCCCC is one raw step below the float nearest 0.1, and its text has to show that
    // difference instead of rounding to "0.1".
    const struct {
        uint32_t raw;
        const char* text;
    } cases[] = {
        {0x3F800000u, "1"},           {0x3FC00000u, "1.5"},   {0xC0533334u, "-3.3000002"},
        {0x3E999999u, "0.29999998"},  {0x00000000u, "0"},     {0x49742400u, "1000000"},
        {0x3DCCCCCCu, "0.099999994"}, {0x60AD78ECu, "1E+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R(c.raw).ToStringInv(), c.text) << std::hex << c.raw;
}

TEST(SoftFloatText, SpecialValuesUseTheCulturesSymbols) {
    const text::Culture& invariant = text::Culture::Invariant();
    EXPECT_EQ(SoftFloat::NaN().ToStringInv(), invariant.NaNSymbol());
    EXPECT_EQ(R(0x7FC00001u).ToStringInv(), invariant.NaNSymbol());
    EXPECT_EQ(SoftFloat::PositiveInfinity().ToStringInv(), invariant.PositiveInfinitySymbol());
    // The F2 format has no effect on an infinity, which is written as the bare symbol.
    EXPECT_EQ(SoftFloat::NegativeInfinity().ToString("F2", &invariant), invariant.NegativeInfinitySymbol());
}

// Every overload hands the same bits, format and culture to the text library.
TEST(SoftFloatText, OverloadsAgreeWithTheTextLibrary) {
    const text::Culture& german = German();
    for (const uint32_t raw :
         {0x3F8CCCCDu, 0xC0533334u, 0x80000000u, 0x00000001u, 0x7F7FFFFFu, 0x47F12065u}) {
        // The same bits are carried over rather than converted by value, so -0 and the smallest
        // subnormal reach both sides intact.
        const float carrier = std::bit_cast<float>(raw);
        for (const char* format : {"", "G", "F2", "E3", "N1", "G3", "R", "P0"}) {
            EXPECT_EQ(R(raw).ToString(format, &german), text::ToString(carrier, format, &german)) << format;
            EXPECT_EQ(R(raw).ToString(format, nullptr), text::ToString(carrier, format)) << format;
            EXPECT_EQ(R(raw).ToString(format), text::ToString(carrier, format)) << format;
        }
        EXPECT_EQ(R(raw).ToString(&german), text::ToString(carrier, {}, &german));
        EXPECT_EQ(R(raw).ToString(), text::ToString(carrier));
        EXPECT_EQ(R(raw).ToStringInv(), text::ToStringInv(carrier));
    }
}

TEST_F(CurrentCulture, NullCultureMeansTheCurrentOne) {
    text::Culture::SetCurrent(German());
    EXPECT_EQ(R(0x3FC00000u).ToString(), "1,5");
    EXPECT_EQ(R(0x3FC00000u).ToString("F2"), "1,50");
    // The invariant form and an explicitly passed culture must ignore the current one, so both
    // keep the decimal point.
    EXPECT_EQ(R(0x3FC00000u).ToStringInv(), "1.5");
    EXPECT_EQ(R(0x3FC00000u).ToString(&text::Culture::Invariant()), "1.5");
}

TEST(SoftFloatText, ABadFormatStringFailsLikeTheTextLibrary) {
    // D is a format for integers and Q is no standard numeric format. Both errors must reach the
    // caller as the library's FormatException.
    EXPECT_THROW(R(0x3F800000u).ToString("D2"), text::FormatException);
    EXPECT_THROW(R(0x3F800000u).ToString("Q", &text::Culture::Invariant()), text::FormatException);
}

TEST(SoftFloatText, CompositeFormattingUsesThePlaceholdersFormat) {
    const text::Culture& invariant = text::Culture::Invariant();
    // The first placeholder has no format and uses the default text; F2 shortens -3.3000002 to
    // -3.30.
    EXPECT_EQ(text::Format(&invariant, "({0}, {1:F2})", R(0x3FC00000u), R(0xC0533334u)), "(1.5, -3.30)");
    EXPECT_EQ(text::Format(&German(), "{0:F1}", R(0x3FC00000u)), "1,5");
}

}  // namespace
