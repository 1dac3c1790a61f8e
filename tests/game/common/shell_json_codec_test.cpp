/*
 * Checks the JSON codec and the list helper on two small records, Outer holding a list of Inner.
 * Each record lists its fields once, and the codec uses that list both to write and to read. The
 * tests pin the exact text written, the field path and wording of errors, the number limits, and
 * the rule that a failed read changes nothing. Overlay mode lets absent fields keep their values,
 * while Required mode reports them as missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/extensions/DataExtensions.h"
#include "game/common/helpers/JsonHelper.h"
#include "game/common/json/JsonCodec.h"

namespace {

using Vexmoor::JsonFieldError;
using Vexmoor::JsonFormatError;
using Vexmoor::JsonReadMode;

struct Inner {
    int Count = 1;
    glm::vec3 Position{0.0f};

    // Self is deduced as const or non-const, so one list serves both writing and reading. The
    // order of the visits is the order of the keys in the written text.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Count", self.Count);
        visit("Position", self.Position);
    }
    friend bool operator==(const Inner&, const Inner&) = default;
};

// The defaults differ from zero and empty on purpose of comparison: a field left alone by a read
// can be told from one that was set.
struct Outer {
    float Ratio = 0.5f;
    std::string Label = "none";
    std::vector<Inner> Parts;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Ratio", self.Ratio);
        visit("Label", self.Label);
        visit("Parts", self.Parts);
    }
    friend bool operator==(const Outer&, const Outer&) = default;
};

// Returns the path and the message of a field error, joined by a bar, or a marker when the read
// succeeds. A JsonFormatError is not caught here and would fail the calling test.
std::string FieldOf(const std::string& json, JsonReadMode mode) {
    Outer out;
    try {
        Vexmoor::ReadJsonText(json, out, mode);
    } catch (const JsonFieldError& e) {
        return e.Field() + " | " + e.what();
    }
    return "<read>";
}

TEST(ShellJsonCodec, SinglePrecisionNumbersAreWrittenInTheirShortestForm) {
    Outer value;
    value.Ratio = 0.1f;
    value.Parts = {Inner{3, {1.0f, -0.25f, 1e-7f}}};
    // Widening 0.1f to double before printing would give 0.10000000149011612; the float's own
    // shortest form is 0.1. Whole numbers keep a decimal part, as in 1.0.
    EXPECT_EQ(
        DataExtensions::ToJson(value),
        R"({"Ratio":0.1,"Label":"none","Parts":[{"Count":3,"Position":{"x":1.0,"y":-0.25,"z":1e-07}}]})");
    EXPECT_EQ(DataExtensions::ToDeserialized<Outer>(DataExtensions::ToJson(value)), value);
}

TEST(ShellJsonCodec, ErrorsNameTheFieldPath) {
    // Element 0 is an empty object, which Overlay accepts, so the failure lies in element 1 and
    // the path counts from zero.
    EXPECT_EQ(FieldOf(R"({"Parts": [{}, {"Position": {"x": 1, "y": true}}]})", JsonReadMode::Overlay),
              "Parts[1].Position.y | field 'Parts[1].Position.y': expected a number, found a boolean");
    EXPECT_EQ(FieldOf(R"({"Ratio": 1, "Label": "a", "Parts": [{"Count": 1}]})", JsonReadMode::Required),
              "Parts[0].Position | field 'Parts[0].Position': missing");
    // 2147483648 is one more than the largest int, so it is refused rather than wrapped.
    EXPECT_EQ(FieldOf(R"({"Parts": [{"Count": 2147483648}]})", JsonReadMode::Overlay),
              "Parts[0].Count | field 'Parts[0].Count': 2147483648 is out of the int range");
    EXPECT_EQ(FieldOf(R"({"Parts": [{"Count": 1.5}]})", JsonReadMode::Overlay),
              "Parts[0].Count | field 'Parts[0].Count': expected an integer, found a real number");
    // The root has no path, so the field part is empty and the message says the root instead.
    EXPECT_EQ(FieldOf(R"([])", JsonReadMode::Overlay), " | the root: expected an object, found an array");
    EXPECT_EQ(FieldOf(R"({"Label": null})", JsonReadMode::Overlay),
              "Label | field 'Label': expected a string, found null");
}

TEST(ShellJsonCodec, NumbersBeyondTheSinglePrecisionRangeAreRefused) {
    Outer out;
    // The largest float is about 3.4028e38, so both values lie outside the range. They are refused
    // as format errors, not as field errors, and 3.4e38 below still fits.
    for (const char* text : {R"({"Ratio": -1e39})", R"({"Ratio": 3.5e38})"}) {
        try {
            Vexmoor::ReadJsonText(text, out, JsonReadMode::Overlay);
            ADD_FAILURE() << text << " was read";
        } catch (const JsonFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("number overflow"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(out.Ratio, 0.5f);
    Vexmoor::ReadJsonText(R"({"Ratio": 3.4e38})", out, JsonReadMode::Overlay);
    EXPECT_EQ(out.Ratio, 3.4e38f);
}

TEST(ShellJsonCodec, IntegerLimitsAndIntegersForRealsAreAccepted) {
    Outer out;
    Vexmoor::ReadJsonText(R"({"Ratio": 3, "Parts": [{"Count": -2147483648}, {"Count": 2147483647}]})", out,
                          JsonReadMode::Overlay);
    EXPECT_EQ(out.Ratio, 3.0f);
    ASSERT_EQ(out.Parts.size(), 2u);
    // Written as a subtraction because the literal 2147483648 does not fit an int before the minus
    // sign is applied.
    EXPECT_EQ(out.Parts[0].Count, -2147483647 - 1);
    EXPECT_EQ(out.Parts[1].Count, 2147483647);
}

TEST(ShellJsonCodec, AFailedReadLeavesTheRecordUnchanged) {
    Outer out;
    out.Label = "kept";
    // Label is valid here, so it would change if fields were stored before the whole record had
    // been read.
    EXPECT_THROW(Vexmoor::ReadJsonText(R"({"Label": "changed", "Ratio": "x"})", out, JsonReadMode::Overlay),
                 JsonFieldError);
    EXPECT_EQ(out.Label, "kept");
    EXPECT_THROW(Vexmoor::ReadJsonText("{\"Label\": ", out, JsonReadMode::Overlay), JsonFormatError);
    EXPECT_EQ(out.Label, "kept");
}

TEST(ShellJsonHelper, WrapsAListAsItsItems) {
    const std::vector<Inner> items = {Inner{1, {}}, Inner{2, {1.0f, 2.0f, 3.0f}}};
    const std::string compact = JsonHelper::ToJson(items);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(compact.rfind(R"({"Items":[{"Count":1,)", 0), 0u) << compact;
    const std::string pretty = JsonHelper::ToJson(items, true);
    EXPECT_EQ(pretty.rfind("{\n    \"Items\": [\n        {\n            \"Count\": 1,", 0), 0u) << pretty;
    EXPECT_EQ(JsonHelper::FromJson<Inner>(pretty), items);
    EXPECT_EQ(JsonHelper::FromJson<Inner>(compact), items);
    // An absent Items key reads as an empty list, but one of the wrong type is an error.
    EXPECT_TRUE(JsonHelper::FromJson<Inner>("{}").empty());
    EXPECT_THROW(JsonHelper::FromJson<Inner>(R"({"Items": {}})"), JsonFieldError);
}

}  // namespace
