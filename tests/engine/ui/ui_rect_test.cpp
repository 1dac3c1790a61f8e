// Rect transforms and the screen mapping of canvases.

#include "ui_test_support.h"

namespace {

using engine::RectTransform;
using uitest::ExpectCorners;

// Checks the rectangle that a RectTransform computes from its parent's rect and its own anchors,
// pivot, size delta and anchored position, against corners worked out by hand in the 1080 x 1920
// reference space. Anchors are fractions of the parent's rect, the anchored position runs from the
// anchor to the pivot, and the size delta is added to the distance between the anchors. Tests then
// change a parent, a pivot or a scale and read again. Apart from the canvas whose parent moves, no
// step is run in between, so a read must reflect the latest values.
class UiRectTest : public uitest::UiFixture {};

TEST_F(UiRectTest, ScreenCanvasCoversTheReferenceScreenWhereverItsParentIs) {
    ExpectCorners(root.GetWorldCorners(), {0.0f, 0.0f}, {1080.0f, 1920.0f});

    // Under a moved, turned and scaled parent it keeps the shared screen mapping.
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    holder.transform().position({300.0f, -50.0f, 7.0f});
    holder.transform().eulerAngles({0.0f, 0.0f, 30.0f});
    holder.transform().localScale({2.0f, 2.0f, 2.0f});
    // The canvas cancels its parent's position, turn and scale from the start, with no step run
    // yet.
    engine::Canvas& nested =
        engine::ui::CreateCanvas("Other", engine::RenderMode::ScreenSpaceCamera, 1, &holder.transform());
    ExpectCorners(nested.rectTransform().GetWorldCorners(), {0.0f, 0.0f}, {1080.0f, 1920.0f});

    holder.transform().position({-80.0f, 20.0f, 0.0f});
    runtime.Step(1.0f / 60.0f);  // the layout pass puts it back
    ExpectCorners(nested.rectTransform().GetWorldCorners(), {0.0f, 0.0f}, {1080.0f, 1920.0f});
}

TEST_F(UiRectTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    RectTransform& panel = NodeAt("Panel", {540.0f, 960.0f}, {400.0f, 200.0f});  // x 340..740, y 860..1060
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        glm::vec2 bottomLeft, topRight;
    };
    // In the first case the anchor is the panel's top-left (340, 1060); adding (10, -20) puts the
    // pivot, also top-left, at (350, 1040), and 50 x 30 then reaches right to 400 and down to
    // 1010. In the case stretched across, a size delta of -20 makes the width 400 - 20 = 380.
    const Case cases[] = {
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {50, 30}, {10, -20}, {350, 1010}, {400, 1040}},
        {"centre, centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 40},
         {0, 0},
         {490, 940},
         {590, 980}},
        {"bottom-right, own pivot", {1, 0}, {1, 0}, {1, 0}, {60, 20}, {-5, 5}, {675, 865}, {735, 885}},
        {"stretched across, 20 high at the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {-20, 20},
         {0, 0},
         {350, 1040},
         {730, 1060}},
        {"stretched over all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {340, 860}, {740, 1060}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = engine::ui::CreateNode(c.name, panel);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.pivot(c.pivot);
        child.sizeDelta(c.sizeDelta);
        child.anchoredPosition(c.anchored);
        ExpectCorners(child.GetWorldCorners(), c.bottomLeft, c.topRight);
        EXPECT_NEAR(child.anchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(child.anchoredPosition().y, c.anchored.y, 1e-3f);
    }
}

TEST_F(UiRectTest, OffsetsOfAStretchedRectSetItsEdges) {
    RectTransform& panel = NodeAt("Panel", {540.0f, 960.0f}, {400.0f, 200.0f});
    RectTransform& inner = engine::ui::CreateNode("Inner", panel);
    engine::ui::Stretch(inner, engine::RectOffset{10.0f, 20.0f, 30.0f, 40.0f});
    // Left 10, right 20, top 30 and bottom 40 are insets, so x 340..740 becomes 350..720 and y
    // 860..1060 becomes 900..1030.
    ExpectCorners(inner.GetWorldCorners(), {350.0f, 900.0f}, {720.0f, 1030.0f});
    EXPECT_EQ(inner.offsetMin(), glm::vec2(10.0f, 40.0f));
    // The upper offset is measured from the parent's top-right corner, so insets there are
    // negative.
    EXPECT_EQ(inner.offsetMax(), glm::vec2(-20.0f, -30.0f));
    EXPECT_EQ(inner.size(), glm::vec2(370.0f, 130.0f));

    inner.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    EXPECT_EQ(inner.size().x, 100.0f);
    // The anchors still span 400, so a width of 100 needs a size delta of 100 - 400.
    EXPECT_EQ(inner.sizeDelta().x, -300.0f);
}

TEST_F(UiRectTest, ChildrenFollowTheEdgesTheyAreAnchoredToWhenTheParentResizes) {
    RectTransform& panel = NodeAt("Panel", {540.0f, 960.0f}, {400.0f, 200.0f});
    RectTransform& header = engine::ui::CreateNode("Header", panel);
    engine::ui::Place(header, {0.5f, 1.0f}, {0.0f, -10.0f}, {100.0f, 20.0f}, {0.5f, 1.0f});
    RectTransform& fill = engine::ui::CreateNode("Fill", panel);
    engine::ui::Stretch(fill);
    // Nested one level deeper, so the panel's resize has to pass through the fill to reach it.
    RectTransform& badge = engine::ui::CreateNode("Badge", fill);  // in the fill's top-right corner
    engine::ui::Place(badge, {1.0f, 1.0f}, {0.0f, 0.0f}, {10.0f, 10.0f}, {1.0f, 1.0f});

    panel.sizeDelta({600.0f, 400.0f});  // now x 240..840, y 760..1160

    // The header hangs 10 below the top edge, which rises from 1060 to 1160, so its top is 1150.
    ExpectCorners(header.GetWorldCorners(), {490.0f, 1130.0f}, {590.0f, 1150.0f});
    ExpectCorners(fill.GetWorldCorners(), {240.0f, 760.0f}, {840.0f, 1160.0f});
    ExpectCorners(badge.GetWorldCorners(), {830.0f, 1150.0f}, {840.0f, 1160.0f});
    EXPECT_EQ(header.anchoredPosition(), glm::vec2(0.0f, -10.0f));

    // A new pivot keeps the anchored position: the rect moves around it.
    panel.pivot({0.0f, 0.0f});
    // The pivot stays at (540, 960) and is now the bottom-left corner, so the panel extends 600
    // right and 400 up from there.
    ExpectCorners(panel.GetWorldCorners(), {540.0f, 960.0f}, {1140.0f, 1360.0f});
    ExpectCorners(badge.GetWorldCorners(), {1130.0f, 1350.0f}, {1140.0f, 1360.0f});
}

TEST_F(UiRectTest, ScaleAndRotationOfTheTransformShowInTheWorldCorners) {
    RectTransform& card = NodeAt("Card", {500.0f, 500.0f}, {100.0f, 50.0f});
    EXPECT_EQ(card.position(), glm::vec3(500.0f, 500.0f, 0.0f));
    card.localScale({2.0f, 2.0f, 1.0f});
    ExpectCorners(card.GetWorldCorners(), {400.0f, 450.0f}, {600.0f, 550.0f});

    card.localScale({1.0f, 1.0f, 1.0f});
    card.localEulerZ(90.0f);  // a quarter turn counter-clockwise
    EXPECT_NEAR(card.localEulerZ(), 90.0f, 1e-3f);
    // The indexes follow the rect's own corners, clockwise from its bottom-left, so after the turn
    // corner 0 lies at the lower right.
    const auto corners = card.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 525.0f, 1e-3f);  // bottom-left (-50, -25) turns to (25, -50)
    EXPECT_NEAR(corners[0].y, 450.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 475.0f, 1e-3f);  // top-right (50, 25) turns to (-25, 50)
    EXPECT_NEAR(corners[2].y, 550.0f, 1e-3f);
}

TEST_F(UiRectTest, ANodeWithoutARectParentLaysOutAroundTheParentsOrigin) {
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    plain.transform().position({100.0f, 200.0f, 0.0f});
    engine::GameObject& child = engine::GameObject::Create("Child", &plain.transform());
    RectTransform& rect = engine::RectOf(child);
    EXPECT_EQ(rect.parentRect(), nullptr);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});  // stretching over nothing leaves the size delta
    rect.sizeDelta({40.0f, 20.0f});
    // The parent's origin (100, 200) takes the place of the anchors, and 40 x 20 is centred on it.
    ExpectCorners(rect.GetWorldCorners(), {80.0f, 190.0f}, {120.0f, 210.0f});
    EXPECT_EQ(&engine::RectOf(child), &rect);  // found, not added twice
}

}  // namespace

namespace {

// A rect keeps its computed value between calls; every change that feeds it must be seen.
TEST_F(UiRectTest, AStretchedRectFollowsItsParentsSizeAndItsNewParent) {
    RectTransform& panel = NodeAt("Panel", {540.0f, 960.0f}, {400.0f, 200.0f});
    RectTransform& fill = engine::ui::CreateNode("Fill", panel);
    fill.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fill.sizeDelta({0.0f, 0.0f});
    // This read makes the rect compute and keep its size; without it the change below would not
    // meet a kept value.
    EXPECT_EQ(fill.size(), glm::vec2(400.0f, 200.0f));
    panel.sizeDelta({300.0f, 100.0f});
    EXPECT_EQ(fill.size(), glm::vec2(300.0f, 100.0f));

    RectTransform& wide = NodeAt("Wide", {540.0f, 960.0f}, {800.0f, 50.0f});
    // With false the local values stay: the zero size delta carries over, and the new size is
    // exactly that of the new parent.
    fill.transform().SetParent(&wide.transform(), false);
    EXPECT_EQ(fill.size(), glm::vec2(800.0f, 50.0f));
    // Changes the height alone through the other setter, which must be noticed as the plain size
    // delta was.
    wide.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 70.0f);
    EXPECT_EQ(fill.size(), glm::vec2(800.0f, 70.0f));
}

}  // namespace
