// Canvas group and image transparency extensions, seen through what the UI actually does with them.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "game/common/extensions/CanvasGroupExtensions.h"
#include "game/common/extensions/ImageExtentions.h"

namespace {

// Runs the canvas group and image alpha helpers on a small real canvas. The backdrop and the panel
// are siblings over the same point, and the panel holds the button and carries the group. Tests
// change the group through a helper, then use the input driver to see which object the pointer
// hits and whether the click counter moves.
class HelpersExtUi : public ::testing::Test {
protected:
    HelpersExtUi() : canvas(engine::ui::CreateCanvas("Screen")), input(runtime) {
        // A backdrop under a panel holding a button, both over the same screen point.
        backdrop = &engine::ui::CreateImage("Backdrop", canvas.rectTransform());
        engine::ui::Place(backdrop->rectTransform(), glm::vec2(0.0f), point, glm::vec2(400.0f, 400.0f));
        panel = &engine::ui::CreateNode("Panel", canvas.rectTransform());
        engine::ui::Place(*panel, glm::vec2(0.0f), point, glm::vec2(300.0f, 300.0f));
        button = &engine::ui::CreateButton("Buy", *panel);
        // The position is relative to the panel, not the canvas: 150 is half the panel's 300 on
        // each axis.
        engine::ui::Place(button->rectTransform(), glm::vec2(0.0f), glm::vec2(150.0f, 150.0f),
                          glm::vec2(200.0f, 100.0f));
        button->onClick.Add([this] { ++clicks; });
        // The group sits on the panel, so whatever it does to the button has to be inherited from
        // the parent.
        group = &panel->gameObject().AddComponent<engine::CanvasGroup>();
    }

    // Members are initialised in declaration order, so the runtime exists before the canvas and
    // the input driver that need it, and is destroyed after them.
    engine::Runtime runtime;
    engine::Canvas& canvas;
    engine::InputDriver input;
    const glm::vec2 point{500.0f, 700.0f};
    engine::Image* backdrop = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Button* button = nullptr;
    engine::CanvasGroup* group = nullptr;
    int clicks = 0;
};

TEST_F(HelpersExtUi, HideLetsClicksThroughAndShowTakesThemBack) {
    // Taken once while the panel is shown, so the clicks before and after showing it land on the
    // same point.
    const glm::vec2 onButton = input.ScreenPointOf(*button);

    CanvasGroupExtensions::Hide(*group);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(input.TopHitAt(onButton), &backdrop->gameObject()) << "a hidden panel lets the pointer through";
    input.Click(onButton);
    EXPECT_EQ(clicks, 0);

    CanvasGroupExtensions::Show(*group);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_TRUE(button->IsInteractable());
    input.Click(onButton);
    // A total of 1 also proves that the click made while hidden was not kept and delivered later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(HelpersExtUi, SetOptionsSetsEachValueOnItsOwn) {
    const glm::vec2 onButton = input.ScreenPointOf(*button);

    // Seen and blocking, but not interactable: the click lands on the panel's button and does nothing.
    CanvasGroupExtensions::SetOptions(*group, 0.5f, false, true);
    EXPECT_EQ(group->alpha(), 0.5f);
    // The 0.5 is read through the button but was set on the panel's group.
    EXPECT_EQ(engine::CanvasGroup::GroupAlpha(button->gameObject()), 0.5f);
    EXPECT_NE(input.TopHitAt(onButton), &backdrop->gameObject());
    input.Click(onButton);
    EXPECT_EQ(clicks, 0);

    // Interactable but letting the pointer through: the backdrop takes it.
    CanvasGroupExtensions::SetOptions(*group, 1.0f, true, false);
    EXPECT_TRUE(button->IsInteractable());
    // Only the hit is checked in this state, with no click, so the counter is still 0 for the last
    // step.
    EXPECT_EQ(input.TopHitAt(onButton), &backdrop->gameObject());

    // The group keeps its own alpha rule: values outside [0, 1] are clamped.
    CanvasGroupExtensions::SetOptions(*group, 3.0f, true, true);
    EXPECT_EQ(group->alpha(), 1.0f);
    input.Click(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HelpersExtUi, TransparencyChangesOnlyTheAlpha) {
    // Three different colour channels, so a changed or swapped one would fail the comparison.
    backdrop->color(engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    ImageExtentions::SetTransparency(*backdrop, 0.3f);
    EXPECT_EQ(backdrop->color(), engine::Color(0.25f, 0.5f, 0.75f, 0.3f));
    EXPECT_EQ(ImageExtentions::GetTransparency(*backdrop), 0.3f);
    EXPECT_EQ(backdrop->DisplayColor().a, 0.3f) << "the drawn colour follows";

    // A local copy, because this overload writes the new alpha into the colour it is given.
    engine::Color spriteTint = engine::Color::yellow;
    ImageExtentions::SetTransparency(spriteTint, 0.0f);
    EXPECT_EQ(spriteTint, engine::Color(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(ImageExtentions::GetTransparency(spriteTint), 0.0f);
    EXPECT_EQ(ImageExtentions::GetTransparency(engine::Color::grey), 1.0f);
}

}  // namespace
