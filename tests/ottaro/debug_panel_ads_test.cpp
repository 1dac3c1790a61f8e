// The package's debug panel over the ad stand-ins: its buttons show ads through the facade at the placement
// "debug_panel_" + "Ottaro.Level", and its availability labels follow the loads and the shows.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "ottaro/debug/DebugTemplates.h"
#include "ottaro/debug/DebugWidget.h"
#include "ottaro/debug/OttaroDebugPanel.h"

namespace {

using OttaroSDK::Module::Debug::OttaroDebugPanel;
using Strings = std::vector<std::string>;

class DebugPanelAdsTest : public ottaro_test::AdsTest {
protected:
    // The auto-update choice is static and outlives the panel and the runtime. The banner test
    // switches it off, and without the reset later tests would start with frozen labels.
    void TearDown() override {
        OttaroDebugPanel::ResetAutoUpdateAdsStatus();
        AdsTest::TearDown();
    }

    // Opens the panel by a tap on the widget.
    void OpenPanel() {
        // A frame runs between creating the widget and tapping it, and another before the panel is
        // searched for. The pointer kept here does not own the panel.
        OttaroSDK::DebugWidget& widget = OttaroSDK::CreateDebugWidget();
        Frames(1);
        input().Click(widget);
        Frames(1);
        panel_ = engine::FindFirstObjectOfType<OttaroDebugPanel>(true);
        ASSERT_NE(panel_, nullptr);
    }
    // Paths are relative to the panel. A wrong path throws with its text, so the test fails by
    // name instead of on a null pointer.
    engine::GameObject& Node(const std::string& path) {
        engine::Transform* node = panel_->transform().Find(path);
        if (node == nullptr)
            throw std::logic_error("no node " + path);
        return node->gameObject();
    }
    // The type is the label's node name: "RewardedVideo" reads
    // Window/Views/Ads/RewardedVideo/Text.
    std::string Status(const std::string& type) {
        return Node("Window/Views/Ads/" + type + "/Text").GetComponent<engine::Label>()->text();
    }
    // Made on first use, so runtime() is not asked for while the fixture is being constructed.
    engine::InputDriver& input() {
        if (!input_)
            input_ = std::make_unique<engine::InputDriver>(runtime());
        return *input_;
    }

    OttaroDebugPanel* panel_ = nullptr;
    std::unique_ptr<engine::InputDriver> input_;
};

TEST_F(DebugPanelAdsTest, TheRewardedLabelFollowsTheLoadAndTheButtonShowsAVideoAtTheDebugPlacement) {
    Start();
    OpenPanel();
    // Level 3 gives debug_panel_3 below; the banner test stores no level and gets debug_panel_1.
    engine::PlayerPrefs::SetInt("Ottaro.Level", 3);

    // The label is asked every frame while the video loads.
    Strings seen{Status("RewardedVideo")};
    // Only changes are recorded, so ninety frames shrink to two entries, and a label that
    // flickered back would add a third.
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        if (Status("RewardedVideo") != seen.back())
            seen.push_back(Status("RewardedVideo"));
    }
    EXPECT_EQ(seen, (Strings{"not available", "available"}));
    // Takes away the events of the first load, so the list read later belongs to the show.
    TakeEvents();

    input().Click(Node("Window/Views/Ads/ShowRewarded"));
    EXPECT_EQ(max_->Script().Calls().back().ToString(), "ShowRewardedAd(reward-unit, debug_panel_3)");
    EXPECT_EQ(OttaroSDK::Ottaro::RewardPlacement(), "debug_panel_3");
    Seconds(0.2);
    EXPECT_EQ(Status("RewardedVideo"), "not available") << "while the video is on screen";
    Seconds(8.0);  // shown, rewarded, closed and loaded again
    const Strings events = TakeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Rewarded"), events.end())
        << ::testing::PrintToString(events);
    EXPECT_EQ(Status("RewardedVideo"), "available");
}

TEST_F(DebugPanelAdsTest, TheBannerButtonsShowAndHideTheBannerAndFrozenLabelsStayPut) {
    Start();
    OpenPanel();
    Seconds(1.0);
    input().Click(Node("Window/Views/Ads/DisplayBanner"));
    Seconds(1.0);
    EXPECT_TRUE(max_->IsBannerVisible(ottaro_test::kBannerUnit));
    EXPECT_EQ(OttaroSDK::Ottaro::BannerPlacement(), "debug_panel_1");
    input().Click(Node("Window/Views/Ads/HideBanner"));
    Seconds(0.2);
    EXPECT_FALSE(max_->IsBannerVisible(ottaro_test::kBannerUnit));

    // Frozen: the interstitial label keeps its state through a show.
    const std::string before = Status("Interstitial");
    EXPECT_EQ(before, "available");
    // Switches the updates off before the show. A label still updating would turn to "not
    // available" while the ad is on screen, as the rewarded one does in the test above.
    input().Click(Node("Window/Views/Ads/AutoUpdate"));
    input().Click(Node("Window/Views/Ads/ShowInterstitial"));
    Seconds(0.2);
    // Proves that the show is really running, so the unchanged label comes from the freeze and not
    // from a show that failed.
    EXPECT_TRUE(OttaroSDK::Ottaro::IsVideoAdsShowing());
    EXPECT_EQ(Status("Interstitial"), before);
}

}  // namespace
