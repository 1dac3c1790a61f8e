// Hit-testing, pointer dispatch, keys and the input driver.

#include <string>
#include <vector>

#include "ui_test_support.h"

namespace {

using engine::Button;
using engine::GameObject;

// Places controls on the fixture's canvas at known screen points, sends pointer and key input
// through the driver, and compares the object that reacts with the expected one. A press goes to
// the top hit at a point and from there to a handler on that object or on an ancestor. Keys take
// another path: a press made between frames is read by a component during the next step, so the
// key checks depend on where the steps fall.
class UiInputTest : public uitest::UiFixture {};

TEST_F(UiInputTest, TheTopMostRaycastTargetIsHitInDrawOrder) {
    Button& back = ButtonAt("Back", {540.0f, 960.0f}, {800.0f, 800.0f});
    Button& front = ButtonAt("Front", {540.0f, 960.0f}, {200.0f, 200.0f});  // a later sibling: drawn on top
    engine::Label& caption = engine::ui::CreateLabel("Caption", front.rectTransform(), "Go");
    caption.raycastTarget(true);  // a child of the front button, drawn above it

    const glm::vec2 centre(540.0f, 960.0f);
    // The list runs from the front-most hit to the back-most: the caption, its parent button, then
    // the earlier sibling.
    auto hits = engine::UiRaycaster::RaycastAll(runtime, centre);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject, &caption.gameObject());
    EXPECT_EQ(hits[1].gameObject, &front.gameObject());
    EXPECT_EQ(hits[2].gameObject, &back.gameObject());
    // A click on the caption goes to the button above it in the hierarchy.
    EXPECT_EQ(input.Click(centre), &front.gameObject());

    caption.raycastTarget(false);
    front.targetGraphic()->enabled(false);  // a disabled graphic is not hit
    EXPECT_EQ(input.TopHitAt(centre), &back.gameObject());
    front.targetGraphic()->enabled(true);
    front.gameObject().SetActive(false);
    EXPECT_EQ(input.TopHitAt(centre), &back.gameObject());
    // Back spans x 140..940 and y 560..1360, so (10, 10) misses it, and no hit gives null.
    EXPECT_EQ(input.TopHitAt(glm::vec2(10.0f, 10.0f)), nullptr);

    // Another canvas drawn later lies above; overlay canvases lie above camera canvases.
    front.gameObject().SetActive(true);
    engine::Canvas& popup = engine::ui::CreateCanvas("Popup", engine::RenderMode::ScreenSpaceCamera, 100);
    Button& cover = engine::ui::CreateButton("Cover", popup.rectTransform());
    engine::ui::Stretch(cover.rectTransform());
    // The render mode is compared before the sorting order, so order 100 does not lift a camera
    // canvas over an overlay one.
    EXPECT_EQ(input.TopHitAt(centre), &front.gameObject()) << "the fixture's overlay canvas stays above";
    popup.renderMode(engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(input.TopHitAt(centre), &cover.gameObject());
    // Both canvases are overlays now, so the sorting order decides, and -1 drops the popup behind
    // the fixture's canvas.
    popup.sortingOrder(-1);
    EXPECT_EQ(input.TopHitAt(centre), &front.gameObject());
}

TEST_F(UiInputTest, AModalBackdropBlocksClicksBelowIt) {
    Button& settings = ButtonAt("Settings", {900.0f, 1800.0f}, {120.0f, 120.0f});
    int settingsClicks = 0;
    settings.onClick.Add([&] { ++settingsClicks; });

    engine::RectTransform& dialog = engine::ui::CreateNode("Dialog", root);
    engine::ui::Stretch(dialog);
    engine::Image& backdrop = engine::ui::CreateBackdrop("Backdrop", dialog);
    Button& close = ButtonAt("Close", {540.0f, 700.0f}, {300.0f, 100.0f}, &dialog);
    int closeClicks = 0;
    // The handler switches off the dialog that holds its own button, so the click has to complete
    // on an object that goes inactive during delivery.
    close.onClick.Add([&] {
        ++closeClicks;
        dialog.gameObject().SetActive(false);
    });

    EXPECT_EQ(input.TopHitAt(input.ScreenPointOf(settings)), &backdrop.gameObject());
    EXPECT_EQ(input.Click(settings), nullptr) << "the backdrop takes the press; it is no button";
    EXPECT_EQ(settingsClicks, 0);

    EXPECT_EQ(input.Click(close), &close.gameObject());
    EXPECT_EQ(closeClicks, 1);
    input.Click(settings);
    EXPECT_EQ(settingsClicks, 1) << "with the dialog closed the button below is reachable";
}

TEST_F(UiInputTest, PointerUpFiresWhenThePressIsReleasedWherever) {
    engine::Image& upgrade = ImageAt("Upgrade", {300.0f, 300.0f}, {150.0f, 80.0f});
    auto& trigger = upgrade.gameObject().AddComponent<engine::PointerTrigger>();
    std::vector<std::string> log;
    trigger.Entry(engine::PointerTriggerType::PointerDown).Add([&](const engine::PointerEventData&) {
        log.push_back("down");
    });
    trigger.Entry(engine::PointerTriggerType::PointerUp).Add([&](const engine::PointerEventData&) {
        log.push_back("up");
    });
    trigger.Entry(engine::PointerTriggerType::PointerClick).Add([&](const engine::PointerEventData&) {
        log.push_back("click");
    });

    // The trigger that took the press also gets the release, wherever the pointer is by then; a
    // click needs the release over the pressed object as well.
    input.PointerDown(upgrade);
    input.PointerMove(glm::vec2(900.0f, 1500.0f));
    input.PointerUp(glm::vec2(900.0f, 1500.0f));  // released far away, over nothing
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

    log.clear();
    input.Click(upgrade);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));

    // Two pointers are independent.
    log.clear();
    // Pointer 1 holds the trigger while pointer 2 presses and releases over nothing, so the second
    // release must not end the first press.
    input.PointerDown(upgrade, 1);
    input.PointerDown(glm::vec2(900.0f, 1500.0f), 2);
    input.PointerUp(glm::vec2(900.0f, 1500.0f), 2);
    EXPECT_EQ(log, std::vector<std::string>{"down"});
    input.PointerUp(glm::vec2(10.0f, 10.0f), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiInputTest, AThrowingHandlerIsLoggedAndEndsOnlyItsDelivery) {
    Button& button = ButtonAt("Faulty", {300.0f, 300.0f}, {100.0f, 100.0f});
    button.onClick.Add([] { throw std::runtime_error("boom"); });
    engine::LogCapture log;
    // The exception stays inside the delivery: the click still returns the button, and the press
    // state is cleared as after a normal click.
    EXPECT_EQ(input.Click(button), &button.gameObject());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_FALSE(input.events().IsPointerDown());
}

// Records, every frame, which of the watched keys read down.
class KeyWatcher : public engine::Component {
public:
    // Entries read "frame:key", such as "2:Alpha1".
    std::vector<std::string> seen;

protected:
    // Reads the keys during the step, when a down state can be seen. Keys pressed for the same
    // frame are recorded in the order of this array, not in the order they were pressed.
    void Update() override {
        for (engine::KeyCode key : {engine::KeyCode::Alpha0, engine::KeyCode::Alpha1,
                                    engine::KeyCode::Keypad1, engine::KeyCode::Return}) {
            if (engine::Input::GetKeyDown(key))
                seen.push_back(std::to_string(engine::Time::frameCount()) + ":" +
                               std::string(engine::KeyCodeName(key)));
        }
    }
};

TEST_F(UiInputTest, AKeyReadsDownInTheFrameStepItBelongsTo) {
    auto& watcher = engine::GameObject::Create("Watcher").AddComponent<KeyWatcher>();
    runtime.Step(0.016f);  // frame 1
    // The press waits for the next step, so it is recorded as frame 2, and frame 3 must add
    // nothing.
    input.PressKey(engine::AlphaKey(1));
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) << "between frames no key reads down";
    runtime.Step(0.016f);  // frame 2
    runtime.Step(0.016f);  // frame 3
    input.PressKey(engine::KeyCode::Keypad1);
    input.PressKey(engine::AlphaKey(0));
    runtime.Step(0.016f);  // frame 4
    // Keypad1 was pressed before Alpha0, yet both land in frame 4 and the watcher checks Alpha0
    // first.
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"2:Alpha1", "4:Alpha0", "4:Keypad1"}));
    EXPECT_THROW(engine::AlphaKey(10), std::out_of_range);

    // A key held down reads held until released, down only in its first frame.
    input.KeyDown(engine::KeyCode::LeftShift);
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_TRUE(input.events().GetKey(engine::KeyCode::LeftShift));
    input.KeyUp(engine::KeyCode::LeftShift);
    EXPECT_FALSE(input.events().GetKey(engine::KeyCode::LeftShift));
}

TEST_F(UiInputTest, AWorldSpaceCanvasTakesInputThroughItsWorldCamera) {
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.transform().position({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();

    engine::Canvas& world = engine::ui::CreateCanvas("WorldStats", engine::RenderMode::WorldSpace);
    world.rectTransform().sizeDelta({4.0f, 4.0f});
    Button& stat = engine::ui::CreateButton("Stat", world.rectTransform());
    // The button covers x -1..1 of a canvas that spans -2..2, which leaves a rim where the canvas
    // has nothing to hit.
    engine::ui::Place(stat.rectTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {2.0f, 2.0f});
    int clicks = 0;
    stat.onClick.Add([&] { ++clicks; });

    // The world origin is the middle of the button, so a null result here comes from the absent
    // camera and not from a miss.
    const glm::vec3 onScreen = camera.WorldToScreenPoint(glm::vec3(0.0f));
    EXPECT_EQ(input.Click(glm::vec2(onScreen)), nullptr)
        << "without a world camera the canvas takes no input";
    world.worldCamera(&camera);
    EXPECT_NEAR(input.ScreenPointOf(stat).x, onScreen.x, 1e-2f);
    EXPECT_EQ(input.Click(stat), &stat.gameObject());
    EXPECT_EQ(clicks, 1);
    const glm::vec3 beside =
        camera.WorldToScreenPoint(glm::vec3(1.5f, 0.0f, 0.0f));  // inside the canvas, off the button
    EXPECT_EQ(input.TopHitAt(glm::vec2(beside)), nullptr);

    // A screen canvas lies above a world canvas.
    Button& cover = ButtonAt("Cover", {540.0f, 960.0f}, {1080.0f, 1920.0f});
    EXPECT_EQ(input.TopHitAt(glm::vec2(onScreen)), &cover.gameObject());
}

}  // namespace
