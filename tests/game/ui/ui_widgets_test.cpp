// The small widgets: the value bar (immediate and animated updates, percent labels, an empty maximum, a new
// update cutting the running one), the currency label's formats, the toast's fade, the wave bar's title,
// states, boss button and share of waves, and the look table's errors.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Haptics.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/ScreenNotification.h"
#include "game/ui/canvas/UiLook.h"
#include "ui_panels_fixture.h"

namespace {

using namespace Vexmoor;

// Drives each small widget through its public calls and reads back the slider, label, alpha or
// event that results. Plain bars, labels and images hang under a canvas made in the constructor,
// while the wave bar is taken from the full UI. Animated changes are followed by letting Seconds
// or Frames pass, and the shared ends counter tells a finished bar animation from one that was
// cut. The look table is tested apart, straight from JSON text.
class WidgetsTest : public uipanels::PanelsFixture {
protected:
    // The canvas is made here and not in SetUp because a reference member has to be bound during
    // construction.
    WidgetsTest() : screen(engine::ui::CreateCanvas("Screen")), look(UiLook::Game()) {}

    ProgressBar& MakeBar() {
        ProgressBar& bar = CreateProgressBar("Bar", screen.rectTransform());
        // Counts finished animations over the whole test without a reset, so later checks expect
        // running totals.
        bar.OnProgressBarUpdateEnd.Add([this] { ++ends; });
        return bar;
    }

    engine::Canvas& screen;
    std::shared_ptr<const UiLook> look;
    int ends = 0;
};

TEST_F(WidgetsTest, AnImmediateUpdateSetsTheBarAndShowsTheNumberWithoutPercent) {
    ProgressBar& bar = MakeBar();
    // 30 of 120 is 0.25 for the slider and the fill, yet the label shows the 30 itself because
    // percent is off.
    bar.UpdateProgressBar(30.0f, 120.0f, false, 0.0f, false);
    EXPECT_FLOAT_EQ(bar.BarSlider()->value(), 0.25f);
    EXPECT_FLOAT_EQ(bar.FilledImage()->fillAmount(), 0.25f);
    EXPECT_EQ(bar.Text()->text(), "30");
    bar.UpdateProgressBar(1.0f, 4.0f, false, 0.0f, true);
    EXPECT_EQ(bar.Text()->text(), "25") << "an immediate update shows no percent sign";
    EXPECT_EQ(ends, 0);
}

TEST_F(WidgetsTest, AnAnimatedUpdateCountsToTheTargetAndEndsWithItsEvent) {
    ProgressBar& bar = MakeBar();
    bar.UpdateProgressBar(0.0f, 1.0f, false, 0.0f, true);
    // 2 of 5 is 0.4, after a delay of 0.5 s. The looks at 0.4, 0.9 and 1.4 s fall in the delay, in
    // the count and past its end.
    bar.UpdateProgressBar(2.0f, 5.0f, true, 0.5f, true);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(bar.BarSlider()->value(), 0.0f) << "still in its delay";
    Seconds(0.5f);
    EXPECT_GT(bar.BarSlider()->value(), 0.0f);
    EXPECT_LT(bar.BarSlider()->value(), 0.4f);
    EXPECT_EQ(ends, 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(bar.BarSlider()->value(), 0.4f);
    EXPECT_EQ(bar.Text()->text(), "40%");
    EXPECT_EQ(ends, 1);

    // From where the bar stands: 40 % down to 20 %.
    bar.UpdateProgressBar(1.0f, 5.0f, true, 0.0f, true);
    Frames(1);
    // stoi stops at the percent sign. A count that restarted from 0 would show less than 20 here.
    const int shown = std::stoi(bar.Text()->text());
    EXPECT_LE(shown, 40);
    EXPECT_GE(shown, 20);
    Seconds(0.8f);
    EXPECT_EQ(bar.Text()->text(), "20%");
    EXPECT_EQ(ends, 2);
}

TEST_F(WidgetsTest, AMaximumOfZeroOrLessShowsAnEmptyBarAndZero) {
    ProgressBar& bar = MakeBar();
    for (const float maximum : {0.0f, -5.0f}) {
        // A plain division would give infinity for 0 and -0.6 for -5; both must come out as 0. The
        // label shows 0 too, not the 3 that was passed in.
        bar.UpdateProgressBar(3.0f, maximum, false, 0.0f, false);
        EXPECT_FLOAT_EQ(bar.BarSlider()->value(), 0.0f);
        EXPECT_EQ(bar.Text()->text(), "0");
        bar.UpdateProgressBar(3.0f, maximum, true, 0.0f, true);
        Seconds(0.8f);
        EXPECT_FLOAT_EQ(bar.BarSlider()->value(), 0.0f);
        EXPECT_EQ(bar.Text()->text(), "0%") << "maximum " << maximum;
    }
    EXPECT_FLOAT_EQ(ProgressBar::Ratio(0.0f, 0.0f), 0.0f);
    // A value that is not a number counts as 0 as well, so it does not spread into the slider or
    // the label.
    EXPECT_FLOAT_EQ(ProgressBar::Ratio(std::numeric_limits<float>::quiet_NaN(), 2.0f), 0.0f);
}

TEST_F(WidgetsTest, ANewAnimatedUpdateCutsTheRunningOne) {
    ProgressBar& bar = MakeBar();
    bar.UpdateProgressBar(0.0f, 1.0f, false, 0.0f, true);
    bar.UpdateProgressBar(1.0f, 1.0f, true, 0.0f, true);
    Seconds(0.3f);
    // Cuts the run towards 100% after 0.3 s and heads for 1 of 4. An older run left alive would
    // write 100% when it finished, which the frame-by-frame check below would catch.
    bar.UpdateProgressBar(1.0f, 4.0f, true, 0.0f, true);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        ASSERT_NE(bar.Text()->text(), "100%") << "the first update no longer writes the label";
    }
    EXPECT_FLOAT_EQ(bar.BarSlider()->value(), 0.25f);
    EXPECT_EQ(bar.Text()->text(), "25%");
    EXPECT_EQ(ends, 1) << "only the update that ran to its end reports it";

    // An immediate update also stops a running animation.
    bar.UpdateProgressBar(4.0f, 4.0f, true, 0.0f, true);
    Seconds(0.2f);
    bar.UpdateProgressBar(1.0f, 2.0f, false, 0.0f, false);
    // Longer than the animations above take, so a leftover one would have moved the bar from 0.5
    // to 1 by now.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bar.BarSlider()->value(), 0.5f);
    EXPECT_EQ(bar.Text()->text(), "1");
}

TEST_F(WidgetsTest, CurrencyAmountsAboveAThousandShowOneDecimal) {
    CurrencyBar& bar = engine::GameObject::Create("Bar").AddComponent<CurrencyBar>();
    engine::Label& label = engine::ui::CreateLabel("Text", screen.rectTransform());
    engine::Image& icon = engine::ui::CreateImage("Icon", screen.rectTransform());
    bar.Wire(icon, label);
    struct Case {
        int amount;
        const char* format;
        const char* text;
    };
    // 1000 is still whole and shows 1a; one more unit brings in the decimal, so 1001 shows 1.0a.
    // The letter moves on with each factor of 1000: 2500000 is 2.5b.
    for (const Case c : {Case{0, "F0", "0"}, Case{999, "F0", "999"}, Case{1000, "F0", "1a"},
                         Case{1001, "F1", "1.0a"}, Case{1500, "F1", "1.5a"}, Case{2500000, "F1", "2.5b"}}) {
        bar.SetCurrencyAmount(c.amount);
        EXPECT_EQ(bar.Format(), c.format) << c.amount;
        EXPECT_EQ(label.text(), c.text) << c.amount;
    }
    bar.SetFormat("F2");
    EXPECT_EQ(bar.Format(), "F2");
    bar.SetCurrencyAmount(5);
    EXPECT_EQ(bar.Format(), "F0") << "the next amount replaces the format";
    const auto sprite = look->Sprite("SoftCurrencyIcon");
    bar.SetIcon(sprite);
    EXPECT_EQ(icon.sprite(), sprite);
}

TEST_F(WidgetsTest, TheToastFadesInHoldsFadesOutAndBuzzes) {
    RegisterServices();
    engine::Image& background = engine::ui::CreateImage("Toast", screen.rectTransform());
    auto& group = background.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha(0.0f);
    engine::Label& text = engine::ui::CreateLabel("Text", background.rectTransform());
    ScreenNotification& toast = background.gameObject().AddComponent<ScreenNotification>();
    toast.Wire(group, text);

    toast.ShowNotification("Not enough gems");
    EXPECT_EQ(text.text(), "Not enough gems");
    // ASSERT and not EXPECT, since the next line reads element 0.
    ASSERT_EQ(engine::Haptics::Recorded().size(), 1u);
    EXPECT_EQ(engine::Haptics::Recorded()[0], engine::HapticImpact::Warning);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    // 1.75 s after the call the toast is still full; at 2.25 s it has gone.
    Seconds(1.4f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f) << "held for the delay";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);

    // A new toast cuts the running fade and starts from 0.
    toast.FadeInOut(1.0f, 1.0f);
    // Half a second is enough to make the toast visible, as the last check shows, so the drop to 0
    // at the second call is a real restart.
    Seconds(0.5f);
    toast.FadeInOut(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

// A level as far as the wave bar sees it.
class FakeLevel : public engine::Component {
public:
    std::string LevelName = "Dust Road";
    // With -1, as with 0, the bar shows the level's name; the case with 3 shows the loop title
    // instead.
    int LevelLoopNumber = -1;
    // Records each call with its argument, so one check covers both how often the button fired and
    // that it passed true.
    void SwitchToBossWave(bool isFromButton) { bossCalls.push_back(isFromButton); }
    std::vector<bool> bossCalls;
};

TEST_F(WidgetsTest, TheWaveBarShowsTheTitleTheStateAndTheShareOfWavesDone) {
    StartUI();
    LevelProgressBar& bar = *engine::FindFirstObjectOfType<LevelProgressBar>();
    FakeLevel& level = engine::GameObject::Create("Level").AddComponent<FakeLevel>();
    struct Case {
        int loop;
        const char* title;
    };
    // The bar is bound three times here, which matters further down: a listener added on each bind
    // would make one click call the boss switch three times.
    for (const Case c : {Case{-1, "Dust Road"}, Case{0, "Dust Road"}, Case{3, "NORMAL 3"}}) {
        level.LevelLoopNumber = c.loop;
        bar.InitLevelProgressBar(level);
        EXPECT_EQ(bar.LevelNameText()->text(), c.title);
    }

    const std::string states = "GameCanvas/Display/LevelProgressBar/States/";
    bar.SwitchState(LevelProgressBar::LevelProgressState::loop);
    // All three nodes are read together, so a state that left a neighbour showing fails.
    EXPECT_EQ((std::vector<bool>{Node(states + "Waves").activeSelf(), Node(states + "Boss").activeSelf(),
                                 Node(states + "Loop").activeSelf()}),
              (std::vector<bool>{false, false, true}));
    input.Click(*bar.BossSwitchButton());
    EXPECT_EQ(level.bossCalls, (std::vector<bool>{true})) << "bound once however often the bar was bound";
    bar.SwitchState(LevelProgressBar::LevelProgressState::boss);
    EXPECT_EQ((std::vector<bool>{Node(states + "Waves").activeSelf(), Node(states + "Boss").activeSelf(),
                                 Node(states + "Loop").activeSelf()}),
              (std::vector<bool>{false, true, false}));

    bar.SwitchState(LevelProgressBar::LevelProgressState::waves);
    bar.UpdateLevelProgressBar(2, 5);
    Seconds(0.8f);
    EXPECT_EQ(bar.Bar()->Text()->text(), "40%");
    // No waves at all is 0 of 0, which the bar treats as an empty maximum.
    bar.UpdateLevelProgressBar(0, 0);
    Seconds(0.8f);
    EXPECT_EQ(bar.Bar()->Text()->text(), "0%");
}

TEST(UiLookTest, ErrorsNameTheTableAndTheNodeOrField) {
    const auto look = UiLook::Parse(R"({"nodes": {"A": {"size": [10, 20], "text": "hi"}}})", "test-table");
    EXPECT_EQ(look->Node("A").size, glm::vec2(10.0f, 20.0f));
    EXPECT_EQ(look->Text("A"), "hi");
    EXPECT_EQ(look->Resolve("B", "A"), "A");
    // Caught by hand and not with EXPECT_THROW because the message text is checked too; FAIL ends
    // the test if nothing is thrown.
    try {
        look->Node("Missing/Node");
        FAIL();
    } catch (const UiLookError& error) {
        EXPECT_NE(std::string(error.what()).find("test-table"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Missing/Node"), std::string::npos);
    }
    try {
        UiLook::Parse(R"({"nodes": {"A": {"size": [10]}}})", "test-table");
        FAIL();
    } catch (const UiLookError& error) {
        EXPECT_NE(std::string(error.what()).find("\"size\""), std::string::npos);
    }
    // An unknown field, an unreadable colour and broken JSON all come out as UiLookError, so one
    // catch covers them.
    EXPECT_THROW(UiLook::Parse(R"({"nodes": {"A": {"colour": "#fff"}}})", "t"), UiLookError);
    EXPECT_THROW(UiLook::Parse(R"({"nodes": {"A": {"color": "pink-ish"}}})", "t"), UiLookError);
    EXPECT_THROW(UiLook::Parse("{not json", "t"), UiLookError);
    // A sprite the table does not list is a white swatch of that name, the same one every time.
    EXPECT_EQ(look->Sprite("Unlisted")->name(), "Unlisted");
    EXPECT_EQ(look->Sprite("Unlisted"), look->Sprite("Unlisted"));
    EXPECT_EQ(look->Sprite(""), nullptr);
}

}  // namespace
