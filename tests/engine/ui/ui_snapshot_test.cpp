// The UI snapshot: what a text dump of the visible tree shows and how paths find nodes.

#include <string>

#include "ui_test_support.h"

namespace {

using engine::UiNodeInfo;
using engine::UiSnapshot;

class UiSnapshotTest : public uitest::UiFixture {
protected:
    // Hides the fixture's NodeAt, which creates a node: an unqualified call in these tests only
    // searches. The result points into the given vector, so it must not outlive it, and is null
    // when no node has exactly this path.
    const UiNodeInfo* NodeAt(const std::vector<UiNodeInfo>& nodes, const std::string& path) {
        for (const UiNodeInfo& n : nodes)
            if (n.path == path)
                return &n;
        return nullptr;
    }
};

// Expected rects read left, bottom, width x height and follow from the placements below on a
// 1080x1920 canvas.
TEST_F(UiSnapshotTest, DumpShowsPathKindRectTextInteractableAndAlpha) {
    engine::RectTransform& dialog = engine::ui::CreateNode("Dialog", root);
    // Half of 600x400 taken from the centre (540,960) gives the corner (240,760) in the dump.
    engine::ui::Place(dialog, glm::vec2(0.0f), {540.0f, 960.0f}, {600.0f, 400.0f});
    // Alpha is set on the dialog alone; its children show 0.5 as well, so the dump gives the
    // inherited value.
    dialog.gameObject().AddComponent<engine::CanvasGroup>().alpha(0.5f);
    engine::Button& close = engine::ui::CreateButton("Close", dialog, "Close \"now\"",
                                                     engine::Sprite::Create("CloseIcon", engine::Color::red));
    // The point counts from the dialog's bottom-left corner: 240 + 100 - 100 = 240 and 760 + 50 -
    // 50 = 760, so both rects start at the same corner.
    engine::ui::Place(close.rectTransform(), glm::vec2(0.0f), {100.0f, 50.0f}, {200.0f, 100.0f});
    close.interactable(false);
    engine::Toggle& sound = engine::ui::CreateToggle("Sound", dialog, true);
    // Anchored to the dialog's top right corner (840,1160), the centre falls on (790,1110) and the
    // rect starts at (740,1060).
    engine::ui::Place(sound.rectTransform(), glm::vec2(1.0f), {-50.0f, -50.0f}, {100.0f, 100.0f});
    engine::Slider& bar = engine::ui::CreateSlider("Bar", dialog, 0.25f);
    engine::ui::CreateNode("Gone", dialog).gameObject().SetActive(false);

    const std::string dump = UiSnapshot::Dump(runtime);
    EXPECT_NE(dump.find("Screen kind=Canvas rect=(0,0,1080x1920) alpha=1 mode=overlay order=0\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Screen/Dialog kind=CanvasGroup rect=(240,760,600x400) alpha=0.5\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(
        dump.find("Screen/Dialog/Close kind=Button+Image rect=(240,760,200x100) interactable=false alpha=0.5 "
                  "sprite=CloseIcon\n"),
        std::string::npos)
        << dump;
    // Quotes inside a text are dumped with a backslash before them, which keeps them apart from
    // the quote that ends the field.
    EXPECT_NE(dump.find("Screen/Dialog/Close/Text kind=Label rect=(240,760,200x100) text=\"Close "
                        "\\\"now\\\"\" alpha=0.5\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Screen/Dialog/Sound kind=Toggle+Image rect=(740,1060,100x100) interactable=true "
                        "alpha=0.5 on=true"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Screen/Dialog/Bar kind=Slider+Image"), std::string::npos) << dump;
    EXPECT_NE(dump.find("value=0.25"), std::string::npos) << dump;
    // The filled share shows only in fill=0.25; the rect keeps its full 100x100 about the dialog's
    // centre (540,960).
    EXPECT_NE(dump.find("Screen/Dialog/Bar/Fill kind=Image rect=(490,910,100x100) alpha=0.5 fill=0.25 "
                        "fillMethod=horizontal"),
              std::string::npos)
        << dump;
    EXPECT_EQ(dump.find("Gone"), std::string::npos) << "inactive nodes are left out";

    // The flag takes in inactive nodes, which the default options leave out.
    const auto all = UiSnapshot::Capture(runtime, engine::UiSnapshotOptions{true});
    const UiNodeInfo* gone = NodeAt(all, "Screen/Dialog/Gone");
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->active);
    EXPECT_EQ(NodeAt(all, "Screen/Dialog/Bar")->object, &bar.gameObject());

    // After a click the toggle's state shows.
    input.Click(sound);
    // The first dump is a string made before the click, so a new one has to be taken.
    EXPECT_NE(UiSnapshot::Dump(runtime).find(
                  "Screen/Dialog/Sound kind=Toggle+Image rect=(740,1060,100x100) interactable=true "
                  "alpha=0.5 on=false"),
              std::string::npos);
}

TEST_F(UiSnapshotTest, PathsNumberSiblingsThatShareANameAndFindThem) {
    engine::ScrollRect& list = engine::ui::CreateScrollView("List", root);
    engine::ui::Place(list.rectTransform(), glm::vec2(0.0f), {540.0f, 960.0f}, {600.0f, 300.0f});
    std::vector<engine::Button*> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(&engine::ui::CreateButton("Row", *list.content(), "Item " + std::to_string(i)));
        rows.back()->rectTransform().sizeDelta({0.0f, 100.0f});
    }
    // The view spans y 810 to 1110 and four rows of 100 make 400, so at the bottom position the
    // content reaches from 810 to 1210. Row 0 then lies at 1110 to 1210, wholly outside, while row
    // 2 at 910 to 1010 is inside.
    list.verticalNormalizedPosition(0.0f);  // row 0 is now above the view

    EXPECT_EQ(UiSnapshot::PathOf(rows[2]->gameObject()), "Screen/List/Viewport/Content/Row[2]");
    EXPECT_EQ(UiSnapshot::Find(runtime, "Screen/List/Viewport/Content/Row[2]"), &rows[2]->gameObject());
    // An index past the last sibling gives null, just as an unknown name does.
    EXPECT_EQ(UiSnapshot::Find(runtime, "Screen/List/Viewport/Content/Row[7]"), nullptr);
    EXPECT_EQ(UiSnapshot::Find(runtime, "Screen/List/Nothing"), nullptr);
    EXPECT_EQ(UiSnapshot::Find(runtime, "Screen/List"), &list.gameObject());

    const auto nodes = UiSnapshot::Capture(runtime);
    EXPECT_TRUE(NodeAt(nodes, "Screen/List/Viewport/Content/Row[0]")->clipped);
    EXPECT_FALSE(NodeAt(nodes, "Screen/List/Viewport/Content/Row[2]")->clipped);
    EXPECT_EQ(*NodeAt(nodes, "Screen/List/Viewport/Content/Row[3]/Text")->text, "Item 3");
    EXPECT_NE(NodeAt(nodes, "Screen/List")->state.find("scroll=(0,0)"), std::string::npos);
    EXPECT_NE(UiSnapshot::Text(nodes).find(
                  "Screen/List/Viewport/Content/Row[0] kind=Button+Image rect=(240,1110,600x100) "
                  "interactable=true alpha=1 clipped=true"),
              std::string::npos);
}

// A camera canvas comes before the overlay ones whatever its order number: Game with 50 precedes
// Screen with 0. Among the overlays the lower order comes first.
TEST_F(UiSnapshotTest, CanvasesAppearInDrawOrder) {
    engine::ui::CreateCanvas("Top", engine::RenderMode::ScreenSpaceOverlay, 10);
    engine::ui::CreateCanvas("Game", engine::RenderMode::ScreenSpaceCamera, 50).planeDistance(5.0f);
    std::vector<std::string> canvases;
    for (const UiNodeInfo& n : UiSnapshot::Capture(runtime))
        if (n.kind == "Canvas")
            canvases.push_back(n.path);
    EXPECT_EQ(canvases, (std::vector<std::string>{"Game", "Screen", "Top"}));
}

}  // namespace
