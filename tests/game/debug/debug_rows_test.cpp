// The debug panel's rows on their own: number parsing, the last valid text of a number field, the bool and
// vector rows' listeners, and the build probe's log lines.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DebugForCreo.h"
#include "game/debug/DebugVariableItems.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(DebugNumbers, RealsAndWholeNumbersParseOrAreRefused) {
    struct Case {
        const char* text;
        std::optional<float> real;
        std::optional<int> whole;
    };
    // Surrounding blanks and a leading plus are accepted. "12.5" is refused as a whole number
    // instead of being cut to 12; "1e40" exceeds the largest float, about 3.4e38; "99999999999"
    // fits a float but not a 32-bit int, whose limit is 2147483647.
    const std::vector<Case> cases = {
        {"12.5", 12.5f, std::nullopt},
        {"8", 8.0f, 8},
        {" -3 ", -3.0f, -3},
        {"+4", 4.0f, 4},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"1.5.2", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e40", std::nullopt, std::nullopt},
        {"99999999999", 99999999999.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDebugReal(c.text), c.real) << c.text;
        EXPECT_EQ(ParseDebugInteger(c.text), c.whole) << c.text;
    }
    EXPECT_EQ(DebugRealText(12.5f), "12.5");
    EXPECT_EQ(DebugRealText(8.0f), "8");
}

class DebugRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.Step(kFrame);
        canvas = &engine::ui::CreateCanvas("Canvas");
    }
    engine::TextInput& NewField(const std::string& name, float x) {
        engine::TextInput& field = engine::ui::CreateTextInput(name, canvas->rectTransform());
        // x is an offset from the canvas centre. Fields 200 wide and placed 300 apart leave gaps
        // of 100, so a click meant for one can't land on its neighbour.
        engine::ui::Place(field.rectTransform(), {0.5f, 0.5f}, {x, 0.0f}, {200.0f, 80.0f});
        return field;
    }
    engine::Label& NewLabel() { return engine::ui::CreateLabel("Name", canvas->rectTransform()); }

    engine::Runtime runtime;
    // Declared after the runtime because its initialiser uses it; members are built in this order
    // and destroyed in reverse.
    engine::InputDriver input{runtime};
    engine::Canvas* canvas = nullptr;
};

TEST_F(DebugRowsTest, ANumberRowTakesValidEditsAndRestoresTheLastOneWhenAnEditEndsInvalid) {
    engine::GameObject& node = engine::GameObject::Create("Row", &canvas->transform());
    auto& row = node.AddComponent<DebugVariableItemNum>();
    engine::TextInput& field = NewField("Field", 0.0f);
    row.Wire(field, NewLabel());
    std::vector<std::string> taken;
    // The callback's result tells the row whether the text was valid; a text it accepts becomes
    // the one the row falls back to when an edit ends invalid.
    row.Init("Car Speed", "10", [&](const std::string& text) {
        if (!ParseDebugReal(text))
            return false;
        taken.push_back(text);
        return true;
    });
    EXPECT_EQ(row.NameText()->text(), "Car Speed");
    EXPECT_EQ(field.text(), "10");
    EXPECT_TRUE(taken.empty()) << "the start value is set without notification";

    // The keys are appended to "10" one at a time, and "10." already parses as a real, so the
    // callback takes two texts rather than one.
    input.Type(field, ".5");  // "10." and "10.5"
    EXPECT_EQ(taken, (std::vector<std::string>{"10.", "10.5"}));
    input.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(field.text(), "10.5");

    input.Click(field);
    // Four deletions turn "10.5" into the empty text, which is refused, as is the "-" typed after
    // it. The last accepted text is therefore "1", not the "10.5" from before this edit.
    for (int i = 0; i < 4; ++i)
        input.PressKey(engine::KeyCode::Backspace);  // "10.", "10", "1", ""
    input.Type("-");
    input.PressKey(engine::KeyCode::Return);
    EXPECT_EQ(field.text(), "1") << "the last text that parsed";
    EXPECT_EQ(taken.back(), "1");
}

TEST_F(DebugRowsTest, TheBoolAndVectorRowsShowTheirValuesAndCallTheirListeners) {
    engine::GameObject& boolNode = engine::GameObject::Create("Bool", &canvas->transform());
    auto& boolRow = boolNode.AddComponent<DebugVariableItemBool>();
    engine::Toggle& toggle = engine::ui::CreateToggle("Toggle", canvas->rectTransform());
    engine::ui::Place(toggle.rectTransform(), {0.5f, 0.5f}, {0.0f, 400.0f}, {80.0f, 80.0f});
    boolRow.Wire(toggle, NewLabel());
    std::vector<bool> flags;
    // Init puts the toggle on without calling the listener, so the first recorded value is the
    // false produced by the click.
    boolRow.Init("Crouch", true, [&](bool value) { flags.push_back(value); });
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(flags.empty());
    input.Click(toggle);
    EXPECT_EQ(flags, (std::vector<bool>{false}));

    engine::GameObject& vectorNode = engine::GameObject::Create("Vector", &canvas->transform());
    auto& vectorRow = vectorNode.AddComponent<DebugVariableItemVector3>();
    engine::TextInput& x = NewField("X", -300.0f);
    engine::TextInput& y = NewField("Y", 0.0f);
    engine::TextInput& z = NewField("Z", 300.0f);
    vectorRow.Wire(x, y, z, NewLabel());
    glm::vec3 value{1.5f, -2.0f, 0.25f};
    // Makes one callback per axis: `lane` is captured by value because the parameter ends when
    // setter returns, while `value` is shared by reference and must outlive the row's use of the
    // callbacks.
    const auto setter = [&](int lane) {
        return [&value, lane](const std::string& text) {
            const std::optional<float> parsed = ParseDebugReal(text);
            if (parsed)
                value[lane] = *parsed;
            return parsed.has_value();
        };
    };
    vectorRow.Init("Offset", value, setter(0), setter(1), setter(2));
    EXPECT_EQ(x.text(), "1.5");
    EXPECT_EQ(y.text(), "-2");
    EXPECT_EQ(z.text(), "0.25");
    input.Type(y, "5");
    // Typing "5" after the shown "-2" gives "-25"; lanes 0 and 2 keep their values because just
    // lane 1's callback ran.
    EXPECT_EQ(value, glm::vec3(1.5f, -25.0f, 0.25f));
}

TEST(DebugProbe, TheBuildProbeWritesAwakeTwiceThenStartTwice) {
    engine::LogCapture log;
    engine::Runtime runtime;
    runtime.Step(kFrame);
    engine::GameObject::Create("Probe").AddComponent<Vexmoor::builTest>();
    runtime.Step(kFrame);
    // The capture may also hold other lines of the runtime, so just the two probe texts are
    // compared, in order; both Awake lines come before the first Start.
    std::vector<std::string> lines;
    for (const std::string& text : log.Texts()) {
        if (text == "Awake" || text == "Start")
            lines.push_back(text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Awake", "Awake", "Start", "Start"}));
}

}  // namespace
