// Scroll views: the normalized position, dragging, the wheel, clipping and the world positions of their rows.

#include <vector>

#include "ui_test_support.h"

namespace {

using engine::Button;
using engine::ScrollRect;
using uitest::ExpectCorners;

// A 600 x 800 list (x 240..840, y 560..1360) of ten 100-high rows: 200 hidden below the view at the start.
class UiScrollTest : public uitest::UiFixture {
protected:
    // Fills the list with rows 0 to 9 and connects two records: clicked takes the index of a
    // clicked row, positions the vertical part of a change event. The layout pass at the end
    // measures the content before a test scrolls it.
    UiScrollTest() : list(engine::ui::CreateScrollView("List", root)) {
        engine::ui::Place(list.rectTransform(), glm::vec2(0.0f), {540.0f, 960.0f}, {600.0f, 800.0f});
        for (int i = 0; i < 10; ++i) {
            Button& row = engine::ui::CreateButton("Row", *list.content(), "Row " + std::to_string(i));
            row.rectTransform().sizeDelta({100.0f, 100.0f});
            // i is captured by value, so a row reports its own index.
            row.onClick.Add([this, i] { clicked.push_back(i); });
            rows.push_back(&row);
        }
        list.onValueChanged.Add([this](glm::vec2 p) { positions.push_back(p.y); });
        engine::Canvas::ForceUpdateCanvases();
    }

    ScrollRect& list;
    std::vector<Button*> rows;
    std::vector<int> clicked;
    std::vector<float> positions;
};

TEST_F(UiScrollTest, RowsKeepTheirTrueWorldCornersAsTheListScrolls) {
    // The rows ask for a width of 100 but are given the full 600. Ten heights of 100 make the
    // content 1000 high.
    EXPECT_EQ(list.content()->size(), glm::vec2(600.0f, 1000.0f));
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f);
    ExpectCorners(rows[0]->rectTransform().GetWorldCorners(), {240.0f, 1260.0f}, {840.0f, 1360.0f});
    // Row 9 reports its true place, 360..460, though the view ends at 560; clipping does not alter
    // the corners.
    ExpectCorners(rows[9]->rectTransform().GetWorldCorners(), {240.0f, 360.0f}, {840.0f, 460.0f});

    list.verticalNormalizedPosition(0.0f);  // the bottom: the content moves up by 200
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0.0f);
    ExpectCorners(rows[0]->rectTransform().GetWorldCorners(), {240.0f, 1460.0f}, {840.0f, 1560.0f});
    ExpectCorners(rows[9]->rectTransform().GetWorldCorners(), {240.0f, 560.0f}, {840.0f, 660.0f});
    // One entry: the layout pass in the constructor raised no change event.
    EXPECT_EQ(positions, std::vector<float>{0.0f});

    list.verticalNormalizedPosition(0.5f);
    // Half of the 200 units of travel lifts row 3 by 100, from 960..1060 to 1060..1160.
    ExpectCorners(rows[3]->rectTransform().GetWorldCorners(), {240.0f, 1060.0f}, {840.0f, 1160.0f});

    // Outside [0, 1] a clamped list stops at its ends.
    list.verticalNormalizedPosition(-2.0f);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0.0f);
    list.verticalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f);
}

TEST_F(UiScrollTest, DraggingMovesTheContentWithThePointerAndStopsAtTheEnds) {
    const glm::vec2 onRow5 = input.ScreenPointOf(*rows[5]);
    input.Drag(onRow5, onRow5 + glm::vec2(0.0f, 150.0f));
    // The whole 150 counts, including the part below the drag threshold: 1 - 150 / 200 = 0.25.
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.25f, 1e-5f);
    EXPECT_TRUE(clicked.empty()) << "a drag that starts on a row's button is no click";
    EXPECT_FALSE(list.isDragging());

    // Row 5's centre has moved to 960 and the drag ends at 1410, but just 50 units of travel are
    // left, so the list stops at 0.
    input.Drag(input.ScreenPointOf(*rows[5]), onRow5 + glm::vec2(30.0f, 600.0f));
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(list.content()->anchoredPosition().x, 0.0f) << "a vertical list does not move sideways";

    // A press that moves less than the drag threshold is still a click.
    const glm::vec2 onRow8 = input.ScreenPointOf(*rows[8]);
    input.PointerDown(onRow8);
    input.PointerMove(onRow8 + glm::vec2(0.0f, 6.0f));
    input.PointerUp(onRow8 + glm::vec2(0.0f, 6.0f));
    EXPECT_EQ(clicked, std::vector<int>{8});
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0.0f);
}

TEST_F(UiScrollTest, TheWheelMovesTheContentBySteps) {
    list.scrollSensitivity(2.0f);
    const glm::vec2 centre(540.0f, 960.0f);
    EXPECT_EQ(input.Wheel(centre, -25.0f), &list.gameObject());  // towards the bottom
    // -25 at sensitivity 2 is 50 units, a quarter of the 200 of travel, so 1 becomes 0.75.
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.75f, 1e-5f);
    input.Wheel(centre, -1000.0f);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0.0f);
    input.Wheel(centre, 50.0f);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_EQ(input.Wheel(glm::vec2(100.0f, 100.0f), 10.0f), nullptr);
}

TEST_F(UiScrollTest, RowsOutsideTheViewportAreClippedForInput) {
    list.verticalNormalizedPosition(0.0f);
    // The centre of row 0 is at y 1510, still on the screen but beyond the view's top edge of
    // 1360.
    const glm::vec2 row0 = input.ScreenPointOf(*rows[0]);  // above the view now
    EXPECT_EQ(input.TopHitAt(row0), nullptr);
    EXPECT_EQ(input.Click(row0), nullptr);
    EXPECT_EQ(input.Click(*rows[9]), &rows[9]->gameObject());
    EXPECT_EQ(clicked, std::vector<int>{9});
}

TEST_F(UiScrollTest, AContentThatShrinksIsBroughtBackIntoTheView) {
    // Starting from the bottom leaves the content 200 up, an offset that is out of range once it
    // shrinks.
    list.verticalNormalizedPosition(0.0f);
    for (int i = 5; i < 10; ++i)
        rows[i]->gameObject().SetActive(false);
    runtime.Step(1.0f / 60.0f);  // the layout pass re-measures and re-clamps
    EXPECT_EQ(list.content()->size().y, 500.0f);
    // The 500 high content is shorter than the 800 high view, so there is nothing to scroll and it
    // returns to the top.
    EXPECT_EQ(list.content()->anchoredPosition(), glm::vec2(0.0f));
    ExpectCorners(rows[0]->rectTransform().GetWorldCorners(), {240.0f, 1260.0f}, {840.0f, 1360.0f});
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0.0f) << "content that fits reads 0";
}

TEST_F(UiScrollTest, APressHeldOnARowTriggerEndsWhenTheListTakesTheDrag) {
    auto& trigger = rows[4]->gameObject().AddComponent<engine::PointerTrigger>();
    std::vector<const char*> log;
    trigger.Entry(engine::PointerTriggerType::PointerDown).Add([&](const engine::PointerEventData&) {
        log.push_back("down");
    });
    trigger.Entry(engine::PointerTriggerType::PointerUp).Add([&](const engine::PointerEventData&) {
        log.push_back("up");
    });
    const glm::vec2 start = input.ScreenPointOf(*rows[4]);
    input.PointerDown(start);
    // 40 is beyond the drag threshold: the list takes over the pointer and the row gets its up
    // event now, before the real release.
    input.PointerMove(start + glm::vec2(0.0f, 40.0f));
    EXPECT_EQ(log, (std::vector<const char*>{"down", "up"}));
    EXPECT_TRUE(list.isDragging());
    input.PointerUp(start + glm::vec2(0.0f, 40.0f));
    // The real release ends the drag and must not send the row a second up.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.8f, 1e-5f);
}

}  // namespace
