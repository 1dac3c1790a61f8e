// Controls: buttons, toggles and toggle groups, sliders, canvas groups, images, labels, text inputs.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "ui_test_support.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::Toggle;
using engine::ToggleGroup;

// Controls are driven in two ways here, by simulated pointer and key input and by direct calls to
// their setters, and the tests compare the state and the notifications that follow. The base
// fixture supplies the root, the input driver, the runtime and the placing helpers. Most effects
// are read right after the call; a frame is stepped only where a start or a destruction has to
// happen first.
class UiControlsTest : public uitest::UiFixture {};

// ---- buttons ----

TEST_F(UiControlsTest, InvokeRunsTheListenersWhileAPlayerClickOnANonInteractableButtonIsIgnored) {
    Button& button = ButtonAt("Buy", {300.0f, 300.0f}, {200.0f, 100.0f});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    input.Click(button);
    EXPECT_EQ(clicks, 1);

    button.interactable(false);
    input.Click(button);
    EXPECT_EQ(clicks, 1) << "a player click on a button that is not interactable does nothing";
    button.onClick.Raise();
    EXPECT_EQ(clicks, 2) << "invoking runs the listeners whatever interactable says";

    // A canvas group that is not interactable rules the button the same way, and it is drawn dimmed.
    button.interactable(true);
    // The group sits on the root above the button, whose own flag is on again, so what follows
    // comes from the group alone.
    CanvasGroup& group = root.gameObject().AddComponent<CanvasGroup>();
    group.interactable(false);
    EXPECT_FALSE(button.IsInteractable());
    input.Click(button);
    EXPECT_EQ(clicks, 2);
    // No frame is stepped between the change and this read, so the dimmed colour has to follow the
    // group at once.
    EXPECT_EQ(button.targetGraphic()->DisplayColor(), button.colors.disabledColor);
    group.interactable(true);
    EXPECT_EQ(button.targetGraphic()->DisplayColor(), engine::Color::white);

    // The button can be clicked again by now, so a count that stays at 2 shows that the listener
    // is gone.
    button.onClick.Clear();
    input.Click(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiControlsTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    Button& a = ButtonAt("A", {200.0f, 200.0f}, {100.0f, 100.0f});
    Button& b = ButtonAt("B", {600.0f, 200.0f}, {100.0f, 100.0f});
    int clicksA = 0;
    int clicksB = 0;
    a.onClick.Add([&] { ++clicksA; });
    b.onClick.Add([&] { ++clicksB; });

    input.PointerDown(a);
    EXPECT_TRUE(a.isPressed());
    // PointerUp reports the object that was clicked; null means the release on B completed no
    // click, neither for A nor for B.
    EXPECT_EQ(input.PointerUp(b), nullptr);
    EXPECT_FALSE(a.isPressed());
    EXPECT_EQ(clicksA + clicksB, 0);

    EXPECT_EQ(input.Click(b), &b.gameObject());
    EXPECT_EQ(clicksB, 1);
}

// ---- toggles ----

class UiToggleGroupTest : public UiControlsTest {
protected:
    // Builds three toggles in one group with only A on. Each joins the group before its listener
    // is added, so the log holds only what the test itself causes.
    UiToggleGroupTest() : group(root.gameObject().AddComponent<ToggleGroup>()) {
        for (int i = 0; i < 3; ++i) {
            Toggle& t = engine::ui::CreateToggle(names[i], root, i == 0);
            // Centres at x 200, 500 and 800 with a width of 100 keep the toggles apart, so a click
            // hits just one.
            engine::ui::Place(t.rectTransform(), glm::vec2(0.0f), {200.0f + 300.0f * i, 500.0f},
                              {100.0f, 100.0f});
            t.group(&group);
            // The index is captured by value because the listener outlives the loop.
            t.onValueChanged.Add(
                [this, i](bool on) { log.push_back(std::string(names[i]) + (on ? " on" : " off")); });
            toggles.push_back(&t);
        }
    }
    // Returns the log and leaves it empty, so each check sees only the notifications since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    const char* names[3] = {"A", "B", "C"};
    ToggleGroup& group;
    // Plain pointers in creation order. Destroying a toggle does not remove its entry here, so a
    // test must not use that entry afterwards.
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(UiToggleGroupTest, TurningAMemberOnTurnsTheOthersOffFirstEachWithItsNotification) {
    input.Click(*toggles[1]);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A off", "B on"}));

    // The setter obeys the group just as a click does, and again the member going off is heard
    // before the one coming on.
    toggles[2]->isOn(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"B off", "C on"}));
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[2]});

    // Without notification the others go off silently too.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(UiToggleGroupTest, TheLastMemberOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    input.Click(*toggles[0]);  // A is on: a click would turn it off
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(Take().empty()) << "a refused change notifies nobody";
    // The refusal covers code as well as clicks: the setter leaves A on and says nothing.
    toggles[0]->isOn(false);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(Take().empty());

    group.allowSwitchOff(true);
    input.Click(*toggles[0]);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(Take(), std::vector<std::string>{"A off"});
    EXPECT_FALSE(group.AnyTogglesOn());

    // Setting the value it already has notifies nobody.
    toggles[1]->isOn(false);
    EXPECT_TRUE(Take().empty());

    group.allowSwitchOff(false);
    group.SetAllTogglesOff();  // allowed even so
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiToggleGroupTest, AtStartAGroupThatMayNotBeEmptyTurnsItsFirstMemberOn) {
    // Switching off is allowed just long enough to empty the group without a notification.
    group.allowSwitchOff(true);
    toggles[0]->SetIsOnWithoutNotify(false);
    group.allowSwitchOff(false);
    // Forbidding the empty state does not fill the group by itself; that waits for the first
    // frame.
    ASSERT_FALSE(group.AnyTogglesOn());
    runtime.Step(1.0f / 60.0f);  // ToggleGroup::Start
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(Take(), std::vector<std::string>{"A on"});
}

TEST_F(UiToggleGroupTest, AToggleLeavesItsGroupWhenDisabledOrDestroyed) {
    // Membership follows the active state at once, without a frame in between, and activating the
    // object again brings the toggle back.
    toggles[1]->gameObject().SetActive(false);
    EXPECT_EQ(group.toggles().size(), 2u);
    toggles[1]->gameObject().SetActive(true);
    EXPECT_EQ(group.toggles().size(), 3u);

    engine::Destroy(toggles[2]->gameObject());
    // Lets the destruction take effect before the members are read.
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(group.toggles(), (std::vector<Toggle*>{toggles[0], toggles[1]}));
    toggles[1]->isOn(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A off", "B on"}));

    // Without its group a toggle is a plain toggle.
    engine::Destroy(group);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(toggles[0]->group(), nullptr);
    // B is still on from the step before the group went. With no group left, turning A on no
    // longer turns it off.
    toggles[0]->isOn(true);
    EXPECT_TRUE(toggles[1]->isOn());
}

TEST_F(UiControlsTest, AToggleShowsItsCheckMarkWhileOn) {
    Toggle& toggle = engine::ui::CreateToggle("Sound", root, false);
    ASSERT_NE(toggle.graphic(), nullptr);
    // The check mark is hidden through its renderer alpha, not by being removed or disabled.
    EXPECT_EQ(toggle.graphic()->rendererAlpha(), 0.0f);
    input.Click(toggle);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(toggle.graphic()->rendererAlpha(), 1.0f);
    EXPECT_EQ(toggle.graphic()->DisplayColor().a, 1.0f);
}

// ---- sliders ----

TEST_F(UiControlsTest, ASliderValueDrivesItsFillAmount) {
    engine::Slider& slider = engine::ui::CreateSlider("Progress", root, 0.0f);
    engine::Image* fill = slider.fillImage();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    std::vector<float> changes;
    slider.onValueChanged.Add([&](float v) { changes.push_back(v); });

    struct Case {
        float set;
        float value;
    };
    // The cases run in order on one slider, and the order matters for the log: 0.25, 1 and 0 are
    // changes, NaN gives the 0 already there and is silent, and 0.75 is the fourth change.
    const Case cases[] = {{0.25f, 0.25f},
                          {1.5f, 1.0f},
                          {-3.0f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {0.75f, 0.75f}};
    for (const Case& c : cases) {
        slider.value(c.set);
        EXPECT_EQ(slider.value(), c.value);
        EXPECT_EQ(fill->fillAmount(), c.value);
    }
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f, 0.0f, 0.75f})) << "only changes notify";

    // The fill follows even a silent set, while the count of changes stays at 4.
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_EQ(fill->fillAmount(), 0.5f);
    EXPECT_EQ(changes.size(), 4u);

    // Another range: the fill shows the share of it.
    slider.minValue(10.0f);
    slider.maxValue(20.0f);
    // The share is (15 - 10) / (20 - 10) = 0.5.
    slider.value(15.0f);
    EXPECT_EQ(slider.normalizedValue(), 0.5f);
    EXPECT_EQ(fill->fillAmount(), 0.5f);

    // A fill that is not a Filled image is stretched to the share instead.
    fill->type(engine::ImageType::Simple);
    slider.value(12.0f);
    // The share (12 - 10) / (20 - 10) = 0.2 becomes the right anchor of the fill.
    EXPECT_NEAR(slider.fillRect()->anchorMax().x, 0.2f, 1e-6f);
}

TEST_F(UiControlsTest, APressOnAnInteractableSliderSetsItsValueFromThePointer) {
    engine::Slider& slider = engine::ui::CreateSlider("Volume", root, 0.0f);
    engine::ui::Place(slider.rectTransform(), glm::vec2(0.0f), {500.0f, 500.0f},
                      {400.0f, 40.0f});  // x 300..700
    // The pointer's share of the width is the value: (400 - 300) / 400 = 0.25.
    input.Click(glm::vec2(400.0f, 500.0f));
    EXPECT_NEAR(slider.value(), 0.25f, 1e-5f);
    // Ends at (650 - 300) / 400 = 0.875. The ten units of vertical drift do not matter, only x
    // counts.
    input.Drag(glm::vec2(400.0f, 500.0f), glm::vec2(650.0f, 510.0f));
    EXPECT_NEAR(slider.value(), 0.875f, 1e-5f);

    slider.interactable(false);
    // A press at the left edge would give 0 if it were accepted, so an unchanged value shows the
    // refusal.
    input.Click(glm::vec2(300.0f, 500.0f));
    EXPECT_NEAR(slider.value(), 0.875f, 1e-5f);
}

// ---- canvas groups ----

TEST_F(UiControlsTest, CanvasGroupAlphaIsClampedOnEverySetAndMultipliesDownTheTree) {
    CanvasGroup& outer = root.gameObject().AddComponent<CanvasGroup>();
    struct Case {
        float set;
        float read;
    };
    // Values that are not finite are clamped too: NaN reads as 0 and infinity as 1.
    const Case cases[] = {{0.4f, 0.4f},
                          {1.7f, 1.0f},
                          {-0.2f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) {
        outer.alpha(c.set);
        EXPECT_EQ(outer.alpha(), c.read) << c.set;
    }
    // Adding to a full alpha and then taking some away starts from the clamped value.
    outer.alpha(0.8f);
    // Stored as 1, not 1.8, so taking 0.5 away gives 0.5. Clamping only on reading would leave 1.3
    // and show 1.
    outer.alpha(outer.alpha() + 1.0f);
    outer.alpha(outer.alpha() - 0.5f);
    EXPECT_EQ(outer.alpha(), 0.5f);

    engine::Image& icon = ImageAt("Icon", {100.0f, 100.0f}, {50.0f, 50.0f});
    CanvasGroup& inner = icon.gameObject().AddComponent<CanvasGroup>();
    inner.alpha(0.5f);
    // The outer group is still at 0.5 from above, so the product is 0.5 * 0.5 = 0.25.
    EXPECT_EQ(CanvasGroup::GroupAlpha(icon.gameObject()), 0.25f);
    EXPECT_EQ(icon.DisplayColor().a, 0.25f);
    inner.ignoreParentGroups(true);
    EXPECT_EQ(CanvasGroup::GroupAlpha(icon.gameObject()), 0.5f);
    inner.enabled(false);
    // The same number by another route: the inner alpha no longer counts, and neither does its
    // wish to ignore parents, so this is the outer group's 0.5.
    EXPECT_EQ(CanvasGroup::GroupAlpha(icon.gameObject()), 0.5f) << "a disabled group has no effect";
}

TEST_F(UiControlsTest, AGroupFadedToZeroOrNotBlockingLetsPointersThroughToWhatLiesBelow) {
    Button& below = ButtonAt("Below", {540.0f, 960.0f}, {600.0f, 600.0f});
    engine::RectTransform& popup = NodeAt("Popup", {540.0f, 960.0f}, {400.0f, 400.0f});
    CanvasGroup& fade = popup.gameObject().AddComponent<CanvasGroup>();
    Button& above = ButtonAt("Above", {0.0f, 0.0f}, {200.0f, 200.0f}, &popup);
    // Anchors the button to the middle of the popup, so the point tested below lies on the popup's
    // button and on the larger one beneath it.
    engine::ui::Place(above.rectTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    const glm::vec2 centre(540.0f, 960.0f);

    EXPECT_EQ(input.Click(centre), &above.gameObject());
    fade.alpha(-1.0f);  // clamped to 0: invisible, so not hit
    EXPECT_EQ(input.Click(centre), &below.gameObject());
    // A faint group is still hit; only an alpha of 0 lets the pointer through.
    fade.alpha(0.05f);
    EXPECT_EQ(input.Click(centre), &above.gameObject());
    // The alpha is still 0.05 here, so the pointer passes through because of this flag alone.
    fade.blocksRaycasts(false);
    EXPECT_EQ(input.Click(centre), &below.gameObject());
    fade.blocksRaycasts(true);
    fade.interactable(false);  // still hit, but the button ignores it
    // The listener is added only now, so the earlier clicks that did reach this button are not in
    // the count.
    int aboveClicks = 0;
    above.onClick.Add([&] { ++aboveClicks; });
    EXPECT_EQ(input.Click(centre), &above.gameObject());
    EXPECT_EQ(aboveClicks, 0);
}

// ---- images and labels ----

TEST_F(UiControlsTest, ImageFillAmountIsClampedAndSpritesAreNamedSwatches) {
    auto coin = engine::Sprite::Create("Coin", engine::Color(1.0f, 0.84f, 0.0f));
    engine::Image& image = engine::ui::CreateImage("Coin", root, coin);
    EXPECT_EQ(image.sprite()->name(), "Coin");
    image.type(engine::ImageType::Filled);
    image.fillMethod(engine::FillMethod::Radial360);
    image.fillAmount(1.25f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.fillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
    // Comparisons with NaN are false, so a plain range check can let it slip through; the setter
    // has to turn it into 0.
    image.fillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

TEST(UiSpriteTest, SpritesLoadAsNamedSwatchesFromTheContentFolder) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vexmoor_ui_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Sprites");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything loads it.
    std::ofstream(dir / "Sprites" / "Coin.json") << R"({"color": "#FFD700", "size": [64, 32]})";
    std::ofstream(dir / "Sprites" / "Plain.json") << "{}";
    std::ofstream(dir / "Sprites" / "Broken.json") << R"({"color": "gold"})";
    std::optional<engine::Session> session(std::in_place);  // the content folder below ends with it
    engine::Resources::SetRoot(dir);

    const auto coin = engine::Sprite::Load("Sprites/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    // The file gives no alpha, which reads as fully opaque.
    EXPECT_EQ(coin->swatch().ToHex(), "#FFD700FF");
    EXPECT_EQ(coin->size(), glm::vec2(64.0f, 32.0f));
    EXPECT_EQ(engine::Sprite::Load("Sprites/Coin"), coin) << "one asset per path";
    EXPECT_EQ(engine::Sprite::Load("Sprites/Plain")->swatch(), engine::Color::white);
    // A sprite that does not exist is a null result, while a file that is there but has an
    // unusable colour throws.
    EXPECT_EQ(engine::Sprite::Load("Sprites/Missing"), nullptr);
    EXPECT_THROW(engine::Sprite::Load("Sprites/Broken"), engine::ResourceLoadError);

    // Ends the session while its content folder still exists; the folder is removed after that.
    session.reset();
    std::filesystem::remove_all(dir);
}

TEST(UiRichTextTest, ColourTagsSplitTheTextIntoRuns) {
    using engine::Color;
    using engine::TextRun;
    const Color base = Color::white;
    const Color red = *Color::Parse("red");
    const Color teal = *Color::Parse("#008080");
    EXPECT_EQ(engine::RichText::Parse("Defeat 10 <color=red>Enemy</color>", base),
              (std::vector<TextRun>{{"Defeat 10 ", base}, {"Enemy", red}}));
    // A closing tag returns to the colour around it, not to the base: "c" is teal again, and only
    // "d" is back to white.
    EXPECT_EQ(engine::RichText::Parse("<color=#008080>a<color=red>b</color>c</color>d", base),
              (std::vector<TextRun>{{"a", teal}, {"b", red}, {"c", teal}, {"d", base}}));
    // Quotes around the value are accepted, and the last two hex digits are the alpha: 80 is 128
    // of 255.
    EXPECT_EQ(engine::RichText::Parse("<color=\"#FF000080\">half", base),
              (std::vector<TextRun>{{"half", Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f)}}));
    // Not tags: unknown names, bad colours, closings with nothing open, a lone '<'.
    EXPECT_EQ(engine::RichText::Strip("a <colour=red>b</color> <color=#12345>c 1 < 2 </b>"),
              "a <colour=red>b</color> <color=#12345>c 1 < 2 </b>");
    // A tag left open runs to the end; bold and italic nest.
    EXPECT_EQ(engine::RichText::Parse("x<b>y<i>z", base),
              (std::vector<TextRun>{{"x", base}, {"y", base, true}, {"z", base, true, true}}));
    // The size tag is taken out as well, although it is not a colour or a style, unlike the
    // misspelt tag above, which stays as text.
    EXPECT_EQ(engine::RichText::Strip("<size=40>Big</size> <b>bold</b>"), "Big bold");
}

TEST_F(UiControlsTest, ALabelOffersItsRunsAndItsPlainText) {
    engine::Label& label = engine::ui::CreateLabel("Objective", root, "Defeat 10 <color=red>Enemy</color>");
    // Set after the text, yet the untagged run takes it: the label's own colour is the base colour
    // of its runs.
    label.color(engine::Color::black);
    ASSERT_EQ(label.Runs().size(), 2u);
    EXPECT_EQ(label.Runs()[0].color, engine::Color::black);
    EXPECT_EQ(label.plainText(), "Defeat 10 Enemy");
    // With rich text off the tags are ordinary characters and the whole text is a single run.
    label.richText(false);
    EXPECT_EQ(label.plainText(), "Defeat 10 <color=red>Enemy</color>");
    EXPECT_EQ(label.Runs().size(), 1u);
}

TEST(UiColorTest, ParsesHexAndNamedColours) {
    using engine::Color;
    EXPECT_EQ(Color::Parse("#FF8000")->ToHex(), "#FF8000FF");
    EXPECT_EQ(Color::Parse("#ff800040")->ToHex(), "#FF800040");
    // Each digit of the short form is doubled: F80 becomes FF8800.
    EXPECT_EQ(Color::Parse("#F80")->ToHex(), "#FF8800FF");
    EXPECT_EQ(Color::Parse("lightblue")->ToHex(), "#ADD8E6FF");
    EXPECT_FALSE(Color::Parse("#GG0000").has_value());
    EXPECT_FALSE(Color::Parse("#12345").has_value());
    // Names must be in lower case, whereas hex digits may be in either case.
    EXPECT_FALSE(Color::Parse("Red").has_value());
    // Channels are clamped when written out: 2 gives FF, -1 gives 00, and 0.5 * 255 = 127.5 rounds
    // up to 80.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f, 1.0f).ToHex(), "#FF0080FF");
}

// ---- text inputs ----

TEST_F(UiControlsTest, TypingIntoATextInputRaisesOneChangePerEdit) {
    engine::TextInput& field = engine::ui::CreateTextInput("Level", root, "Level");
    engine::ui::Place(field.rectTransform(), glm::vec2(0.0f), {540.0f, 1500.0f}, {300.0f, 80.0f});
    field.contentType(engine::InputContentType::IntegerNumber);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });

    EXPECT_FALSE(input.Type("5")) << "nothing is selected yet";
    // The "x" and the "." are dropped without a notification, so six typed characters make four
    // changes.
    EXPECT_TRUE(input.Type(field, "-1x2.3"));
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"-", "-1", "-12", "-123"}));
    EXPECT_EQ(field.textComponent()->text(), "-123");
    EXPECT_FALSE(field.placeholder()->enabled());

    input.PressKey(engine::KeyCode::Backspace);
    EXPECT_EQ(field.text(), "-12");
    // Return ends the edit: the field loses the focus and the end listener hears the final text
    // once.
    input.PressKey(engine::KeyCode::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"-12"});
    EXPECT_FALSE(input.Type("9")) << "typing needs the field selected again";

    // A press elsewhere ends the edit too.
    input.Type(field, "9");
    // The field covers x 390 to 690 and y 1460 to 1540, so this press lands well outside it.
    input.Click(glm::vec2(100.0f, 100.0f));
    EXPECT_EQ(ends, (std::vector<std::string>{"-12", "-129"}));

    // The placeholder depends on the text being empty, so it comes back even when the change is
    // silent.
    field.SetTextWithoutNotify("");
    EXPECT_TRUE(field.placeholder()->enabled());
    // Drops the entries from the Backspace and the second typing, so that only the setter is
    // counted below.
    changes.clear();
    field.text("7");
    EXPECT_EQ(changes, std::vector<std::string>{"7"});
    field.text("7");
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UiControlsTest, TextInputContentTypesAndLimitsFilterTyping) {
    engine::TextInput& field = engine::ui::CreateTextInput("Field", root);
    engine::ui::Place(field.rectTransform(), glm::vec2(0.0f), {540.0f, 1500.0f}, {300.0f, 80.0f});
    struct Case {
        engine::InputContentType type;
        int limit;
        // Some literals are split after a hex escape because a following letter from a to f would
        // be read as one more digit of it.
        const char* typed;
        const char* result;
    };
    // A limit of 0 means no limit. Number types take a minus only at the front, so "12-3" loses
    // it, and a decimal takes one point: "-1.5.2a" gives "-1.52".
    const Case cases[] = {
        {engine::InputContentType::DecimalNumber, 0, "-1.5.2a", "-1.52"},
        {engine::InputContentType::IntegerNumber, 0, "12-3", "123"},
        {engine::InputContentType::Standard, 0, "a\tb\nc", "abc"},
        // Only well-formed UTF-8 is taken: overlong forms, surrogates, code points above U+10FFFF and cut-off
        // sequences are dropped byte by byte, as the save file refuses them.
        {engine::InputContentType::Standard, 0,
         "a\xC0\xAF"
         "b\xE0\x80\xAF"
         "c",
         "abc"},
        {engine::InputContentType::Standard, 0,
         "a\xED\xA0\x80"
         "b\xED\xBF\xBF"
         "c",
         "abc"},
        {engine::InputContentType::Standard, 0,
         "a\xF4\x90\x80\x80"
         "b\xE2\x82"
         "c\x80",
         "abc"},
        {engine::InputContentType::Standard, 0, "\xE2\x82\xAC\xF0\x9F\x98\x80\xED\x9F\xBF",
         "\xE2\x82\xAC\xF0\x9F\x98\x80\xED\x9F\xBF"},  // euro sign, U+1F600, U+D7FF
        {engine::InputContentType::Standard, 3, "h\xC3\xA9llo",
         "h\xC3\xA9l"},  // three characters, four bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starts each case from an empty field, so neither the text of the last case nor its
        // length counts against the new type and limit.
        field.SetTextWithoutNotify("");
        field.contentType(c.type);
        field.characterLimit(c.limit);
        input.Type(field, c.typed);
        EXPECT_EQ(field.text(), c.result);
    }
    // Goes on from the last case, whose text is three characters long: this press takes the final
    // "l".
    input.PressKey(engine::KeyCode::Backspace);  // removes the whole two-byte character
    EXPECT_EQ(field.text(), "h\xC3\xA9");
    // Now both bytes of the accented letter go in one press; taking just one would leave a cut-off
    // sequence.
    input.PressKey(engine::KeyCode::Backspace);
    EXPECT_EQ(field.text(), "h");

    field.interactable(false);
    // Takes the selection away first, so the typing below would have to select the field again,
    // which it refuses while not interactable.
    input.Click(glm::vec2(100.0f, 100.0f));
    EXPECT_FALSE(input.Type(field, "z"));
    EXPECT_EQ(field.text(), "h");
}

}  // namespace
