// A rewarded video played from the summon screen in the game's own session, as the executable runs it: the
// gear card's reward button, pressed through the input driver once a video has loaded, shows the video, its
// reward draws the summon, and every ad event of the cycle reaches the data folder's event journal at its
// trigger, after the mediation's start.

#include "../../clients/ClientsTestTempDir.h"
#include "AppOptions.h"
#include "AppSession.h"
#include "clients/AppLovinMax.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/InputDriver.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/panels/SummonPanel.h"
#include "game/ui/summon/RewardButton.h"
#include "game/ui/summon/SummonResultPanel.h"
#include "game/ui/summon/SummonTypeScrollItem.h"
#include "ottaro/Ottaro.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace summon_reward_run_test {

using namespace Vexmoor;
using Strings = std::vector<std::string>;

constexpr int kFramesPerSecond = 60;

// The summon screen's gear card once the game canvas holds it; nullptr before.
SummonTypeScrollItem* GearCard(MainUI*& ui) {
    ui = engine::FindFirstObjectOfType<MainUI>();
    if (ui == nullptr || ui->Panels().empty())
        return nullptr;
    try {
        SummonTypeScrollItem* card = ui->GetPanel<SummonPanel>().GearCard();
        return card != nullptr && card->GetRewardButton() != nullptr ? card : nullptr;
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

TEST(SummonRewardRunTest, TheSummonScreensRewardButtonPlaysAVideoWhoseEventsReachTheJournalInOrder) {
    clients_test::TempDir data;
    clients::AppLovinMax::ResetCurrent();
    AppOptions options;
    options.frames = 30 * kFramesPerSecond;
    options.seed = 7;
    options.dataDir = data.path();
    options.headless = true;
    options.acceptConsent = true;
    options.tutorialDone = true;  // the summon tab is open from the start

    bool opened = false;
    bool pressed = false;
    bool rewarded = false;
    int framesAfterReward = 0;
    std::string placement;
    engine::LogCapture log;
    RunSession(options, [&]() {
        MainUI* ui = nullptr;
        SummonTypeScrollItem* card = GearCard(ui);
        if (card == nullptr)
            return false;
        engine::InputDriver input;
        if (!opened) {
            input.Click(ui->GetPanel<MainGameplayPanel>().Footer()->SummonToggle().Toggle());
            opened = ui->GetPanel<SummonPanel>().gameObject().activeSelf();
            return false;
        }
        RewardButton& reward = *card->GetRewardButton();
        if (!pressed) {
            // The button waits, disabled, until the package has a video loaded.
            if (!reward.IsInteractable())
                return false;
            input.Click(*reward.Button());
            pressed = card->IsRewardRequestRunning();
            placement = OttaroSDK::Ottaro::RewardPlacement();
            return false;
        }
        if (!rewarded) {
            rewarded = ui->GetPanel<SummonResultPanel>().gameObject().activeSelf();
            return false;
        }
        // Three seconds longer, so that the close and the next load have been reported.
        return ++framesAfterReward > 3 * kFramesPerSecond;
    });
    clients::AppLovinMax::ResetCurrent();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(pressed) << "the reward button never became pressable";
    ASSERT_TRUE(rewarded) << "the reward never opened the summon result";
    EXPECT_EQ(placement, "SummonGear");

    std::vector<nlohmann::ordered_json> journal;
    std::ifstream in(data.path() / "analytics-events.jsonl");
    for (std::string line; std::getline(in, line);)
        journal.push_back(nlohmann::ordered_json::parse(line));
    Strings names;
    for (const auto& line : journal)
        names.push_back(line.at("event").get<std::string>());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "med_sdk_init");

    // The rewarded video's events, without its revenue report, in the order of the cycle.
    Strings cycle;
    Strings needed;
    for (std::size_t i = 0; i < journal.size(); ++i) {
        const std::string& name = names[i];
        if (name.rfind("ad_reward_", 0) != 0 || name == "ad_reward_ilrd")
            continue;
        cycle.push_back(name);
        const auto& parameters = journal[i].at("parameters");
        EXPECT_EQ(parameters.at("med"), "AppLovin") << name;
        if (name == "ad_reward_needed") {
            needed.push_back(parameters.dump());
        } else if (name == "ad_reward_try_show" || name == "ad_reward_show" || name == "ad_reward_full" ||
                   name == "ad_reward_close") {
            EXPECT_EQ(parameters.dump(), R"({"med":"AppLovin","num":1,"placement":"SummonGear"})") << name;
        }
    }
    // The card asks for a video at "Summon" while none has loaded yet; the press asks again at "SummonGear"
    // (the show's own question at that placement is within the throttle). The close loads the next video.
    const Strings expected{"ad_reward_request", "ad_reward_needed",   "ad_reward_response",
                           "ad_reward_needed",  "ad_reward_try_show", "ad_reward_show",
                           "ad_reward_full",    "ad_reward_close",    "ad_reward_request",
                           "ad_reward_response"};
    EXPECT_EQ(cycle, expected) << ::testing::PrintToString(names);
    EXPECT_EQ(needed, (Strings{R"({"med":"AppLovin","num":1,"ad_in_cache":0,"placement":"Summon"})",
                               R"({"med":"AppLovin","num":1,"ad_in_cache":1,"placement":"SummonGear"})"}));
    // The next video's load counts the closed one.
    const auto last = std::find(names.rbegin(), names.rend(), "ad_reward_response");
    ASSERT_NE(last, names.rend());
    EXPECT_EQ(journal[static_cast<std::size_t>(names.rend() - last - 1)].at("parameters").at("num"), 2);
}

}  // namespace summon_reward_run_test
