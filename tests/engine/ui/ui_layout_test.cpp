// Layout groups and content-size fitters.

#include <vector>

#include "ui_test_support.h"

namespace {

using engine::RectTransform;
using uitest::ExpectCorners;

// Builds a panel of known size, gives it a layout group, and checks where the children land after
// a layout pass. Settings and child sizes take effect when Canvas::ForceUpdateCanvases or a
// runtime step runs the pass, so the corner checks follow one of these. y grows upwards, so
// stacking starts at the panel's top edge and subtracts. The panel is bound in the constructor,
// when the base fixture is already built and can create nodes.
class UiLayoutTest : public uitest::UiFixture {
protected:
    // A 400 x 600 panel: x 340..740, y 660..1260.
    UiLayoutTest() : panel(NodeAt("Panel", {540.0f, 960.0f}, {400.0f, 600.0f})) {}

    // Sets the size alone and leaves the position to the layout group under test.
    RectTransform& Child(const char* name, glm::vec2 size) {
        RectTransform& c = engine::ui::CreateNode(name, panel);
        c.sizeDelta(size);
        return c;
    }

    RectTransform& panel;
};

TEST_F(UiLayoutTest, AVerticalListStacksItsActiveChildrenFromTheTop) {
    auto& list = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The offsets are left, right, top, bottom: A starts at 340 + 10 = 350, and its top is 1260 -
    // 30 = 1230.
    list.padding = engine::RectOffset{10.0f, 20.0f, 30.0f, 40.0f};
    list.spacing = 5.0f;
    RectTransform& a = Child("A", {100.0f, 50.0f});
    RectTransform& hidden = Child("Hidden", {100.0f, 500.0f});
    RectTransform& b = Child("B", {200.0f, 80.0f});
    RectTransform& loose = Child("Loose", {30.0f, 30.0f});
    // An ignored child keeps its own placement, here the panel's centre, (540, 960) plus or minus
    // 15.
    loose.gameObject().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    engine::ui::Place(loose, {0.5f, 0.5f}, {0.0f, 0.0f}, {30.0f, 30.0f});
    hidden.gameObject().SetActive(false);
    engine::Canvas::ForceUpdateCanvases();

    ExpectCorners(a.GetWorldCorners(), {350.0f, 1180.0f}, {450.0f, 1230.0f});
    // B starts at 1180 - 5 = 1175: the hidden child takes neither its 500 nor a second gap.
    ExpectCorners(b.GetWorldCorners(), {350.0f, 1095.0f}, {550.0f, 1175.0f});
    ExpectCorners(loose.GetWorldCorners(), {525.0f, 945.0f}, {555.0f, 975.0f});
    EXPECT_EQ(list.preferredSize(1), 30.0f + 50.0f + 5.0f + 80.0f + 40.0f);
    EXPECT_EQ(list.preferredSize(0), 10.0f + 200.0f + 20.0f);

    // Centred horizontally, children across the whole inner width.
    list.childAlignment = engine::TextAnchor::UpperCenter;
    engine::Canvas::ForceUpdateCanvases();
    // The inner width runs from 350 to 720, so its middle is 535 and A reaches 50 to each side.
    ExpectCorners(a.GetWorldCorners(), {485.0f, 1180.0f}, {585.0f, 1230.0f});
    list.childControlWidth = true;
    list.childForceExpandWidth = true;
    engine::Canvas::ForceUpdateCanvases();
    ExpectCorners(a.GetWorldCorners(), {350.0f, 1180.0f}, {720.0f, 1230.0f});
    ExpectCorners(b.GetWorldCorners(), {350.0f, 1095.0f}, {720.0f, 1175.0f});

    // A child's preferred height counts once the group controls heights.
    b.gameObject().AddComponent<engine::LayoutElement>().preferredHeight = 20.0f;
    list.childControlHeight = true;
    engine::Canvas::ForceUpdateCanvases();
    // A has no preferred height and still takes 50, so B keeps its top at 1175 while its bottom
    // rises to 1155.
    ExpectCorners(b.GetWorldCorners(), {350.0f, 1155.0f}, {720.0f, 1175.0f});
}

TEST_F(UiLayoutTest, AContentSizeFitterGivesAListTheHeightOfItsRows) {
    panel.pivot({0.5f, 1.0f});  // grows downwards from its top edge
    panel.gameObject().AddComponent<engine::VerticalLayoutGroup>().spacing = 10.0f;
    panel.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    // Read after the pivot change, which moves the panel, so that it is the edge the growth must
    // leave alone.
    const float top = panel.GetWorldCorners()[1].y;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(&Child("Row", {400.0f, 100.0f}));
    runtime.Step(1.0f / 60.0f);
    // Four rows of 100 and three gaps of 10 make 430.
    EXPECT_EQ(panel.size(), glm::vec2(400.0f, 430.0f));
    EXPECT_EQ(panel.GetWorldCorners()[1].y, top);
    ExpectCorners(rows[3]->GetWorldCorners(), {340.0f, top - 430.0f}, {740.0f, top - 330.0f});

    rows[1]->gameObject().SetActive(false);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(panel.size().y, 320.0f);
}

TEST_F(UiLayoutTest, AHorizontalRowSharesOutFreeRoomWhenForcedToExpand) {
    auto& row = panel.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 20.0f;
    row.childControlWidth = true;
    row.childForceExpandWidth = true;
    row.childControlHeight = true;
    row.childForceExpandHeight = true;
    RectTransform& a = Child("A", {50.0f, 50.0f});
    RectTransform& b = Child("B", {50.0f, 50.0f});
    b.gameObject().AddComponent<engine::LayoutElement>().preferredWidth = 110.0f;
    engine::Canvas::ForceUpdateCanvases();
    // Free room 400 - 20 - 50 - 110 = 220, half to each.
    ExpectCorners(a.GetWorldCorners(), {340.0f, 660.0f}, {500.0f, 1260.0f});
    // A gets 50 + 110 = 160 and B 110 + 110 = 220; with the gap they fill the 400 exactly.
    ExpectCorners(b.GetWorldCorners(), {520.0f, 660.0f}, {740.0f, 1260.0f});
}

TEST_F(UiLayoutTest, AGridFillsRowsOfCellsFromTheTopLeft) {
    auto& grid = panel.gameObject().AddComponent<engine::GridLayoutGroup>();
    // The cell size overrides the children's own 10 x 10.
    grid.cellSize = {120.0f, 100.0f};
    grid.spacing = {20.0f, 10.0f};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Child("Cell", {10.0f, 10.0f}));
    engine::Canvas::ForceUpdateCanvases();
    // 400 wide: (400 + 20) / 140 = 3 columns.
    ExpectCorners(cells[0]->GetWorldCorners(), {340.0f, 1160.0f}, {460.0f, 1260.0f});
    ExpectCorners(cells[2]->GetWorldCorners(), {620.0f, 1160.0f}, {740.0f, 1260.0f});
    // The fourth cell wraps to the second row, whose top is 1260 - 100 - 10 = 1150.
    ExpectCorners(cells[3]->GetWorldCorners(), {340.0f, 1050.0f}, {460.0f, 1150.0f});
    EXPECT_EQ(grid.preferredSize(1), 210.0f);

    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    engine::Canvas::ForceUpdateCanvases();
    // Two columns need 260 of 400: 70 on each side.
    ExpectCorners(cells[1]->GetWorldCorners(), {550.0f, 1160.0f}, {670.0f, 1260.0f});
    // Five cells in two columns make three rows, so the last sits at the left, with its top at
    // 1260 - 2 * 110 = 1040.
    ExpectCorners(cells[4]->GetWorldCorners(), {410.0f, 940.0f}, {530.0f, 1040.0f});
    EXPECT_EQ(grid.preferredSize(1), 320.0f);
    EXPECT_EQ(grid.preferredSize(0), 260.0f);
}

}  // namespace
