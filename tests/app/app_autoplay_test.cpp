// The executable's scripted player (--autoplay), run as a child process from an empty data folder and checked
// from that folder alone: the preferences, the stats and equipment files and the analytics event journal.

#include "ExecutableTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/core/services/SaveService.h"

namespace {

using namespace vexmoor_test;
using Vexmoor::EquipItemSaveData;
using Vexmoor::SaveService;

// Enough game time (1500 s at 60 frames a second) for a new player to go through the tutorial's screens and
// win the first five levels.
constexpr int kPlayFrames = 90000;
// The tutorial stage after the bonus levels: every earlier stage walks the player through a screen, the last
// two through a boss rush and a gold rush.
constexpr int kBonusLevelsStage = 16;

std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos)
            lines.push_back(line);
    return lines;
}

// "autoplay: <what>: <node path>", the path under the game's canvas or the tutorial's.
bool NamesANode(const std::string& line) {
    const std::string prefix = "autoplay: ";
    const std::size_t split = line.rfind(": ");
    if (line.rfind(prefix, 0) != 0 || split == std::string::npos || split < prefix.size())
        return false;
    const std::string path = line.substr(split + 2);
    const bool rooted = path.rfind("GameCanvas/", 0) == 0 || path.rfind("Tutorial/", 0) == 0;
    return rooted && path.find(' ') == std::string::npos;
}

// What a data folder holds, read the way the game reads it.
struct DataFolderView {
    explicit DataFolderView(const fs::path& folder) {
        engine::PlayerPrefs::Open(folder);
        currentLevelID = engine::PlayerPrefs::GetInt("CurrentLevelID");
        tutorialStage = engine::PlayerPrefs::GetInt("CurrentTutorialStage");
        engine::PlayerPrefs::Close();

        SaveService saves{engine::DataFolder(folder)};
        if (const std::optional<std::string> text = saves.LoadFile(SaveService::FileNameOf("Player"))) {
            const nlohmann::json stats = nlohmann::json::parse(*text);
            for (const auto& [name, stat] : stats.items())
                if (stat.is_object() && stat.contains("_level"))
                    statLevels += stat["_level"].get<int>();
        }
        for (const char* kind : {"Weapon", "Armor", "PlayerSkills", "Companions"}) {
            const auto items = saves.LoadEquipItems<EquipItemSaveData>(kind);
            if (!items)
                continue;
            for (const EquipItemSaveData& item : *items) {
                owned += item.IsUnlocked ? 1 : 0;
                if (item.EquipSlot >= 0)
                    equipped.emplace_back(kind);
            }
        }
        events = ReadFile(folder / "analytics-events.jsonl");
    }

    int currentLevelID = 0;
    int tutorialStage = 0;
    int statLevels = 0;
    int owned = 0;
    std::vector<std::string> equipped;  // the kind of every equipped item
    std::string events;
};

class AutoplayTest : public ExecutableTest {};

TEST_F(AutoplayTest, FromAnEmptyDataFolderWinsLevelsWithUpgradesAndSummonedGearAndASecondRunContinues) {
    const fs::path data = dir_ / "data";
    const Outcome first = Execute({"--headless", "--autoplay", "--accept-consent", "--frames",
                                   std::to_string(kPlayFrames), "--seed", "3", "--data-dir", data.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string log = first.out + first.err;

    // Every press is one line naming the node it pressed; the consent dialog is pressed by --accept-consent
    // only.
    const std::vector<std::string> presses = LinesWith(log, "autoplay: ");
    ASSERT_FALSE(presses.empty());
    for (const std::string& line : presses) {
        EXPECT_TRUE(NamesANode(line)) << line;
        EXPECT_EQ(line.find("OttaroPrivacyPolicy"), std::string::npos) << line;
    }
    EXPECT_EQ(LinesWith(log, "--accept-consent: pressed").size(), 1U);
    const std::vector<std::string> summary = LinesWith(log, "autoplay summary: levels won ");
    ASSERT_EQ(summary.size(), 1U) << log;

    const DataFolderView after(data);
    EXPECT_GE(after.currentLevelID, 5) << summary[0];
    EXPECT_NE(summary[0].find("levels won " + std::to_string(after.currentLevelID) + ","), std::string::npos)
        << summary[0];
    EXPECT_GT(after.statLevels, 0) << "the stats file holds upgraded levels";
    EXPECT_GT(after.owned, 4) << "summons added items beyond the starting ones";
    for (const char* kind : {"PlayerSkills", "Companions"})
        EXPECT_NE(std::find(after.equipped.begin(), after.equipped.end(), kind), after.equipped.end())
            << kind << ": a summoned item is equipped through its screen";
    EXPECT_GE(after.tutorialStage, kBonusLevelsStage) << summary[0];
    EXPECT_NE(summary[0].find("tutorial stage " + std::to_string(after.tutorialStage) + ","),
              std::string::npos);
    EXPECT_FALSE(LinesWith(log, "autoplay: follow the tutorial finger to: ").empty());
    EXPECT_FALSE(LinesWith(log, "autoplay: continue the narrator: ").empty());
    EXPECT_NE(after.events.find("\"QuestComplete\""), std::string::npos) << "a quest was completed";
    EXPECT_FALSE(LinesWith(log, "autoplay: choose the bonus level ").empty());
    EXPECT_FALSE(LinesWith(log, "Ad rewarded: RewardedVideo").empty()) << "a rewarded video was watched";
    for (const char* event : {"\"ad_reward_show\"", "\"ad_reward_full\"", "\"ad_reward_close\""})
        EXPECT_NE(after.events.find(event), std::string::npos) << event << ": the rewarded video's events";
    EXPECT_NE(after.events.find("\"SkillEquiped\""), std::string::npos);

    // A second run starts where the first left off: the saved level, no consent dialog, the upgrades kept.
    const Outcome second =
        Execute({"--headless", "--autoplay", "--frames", "1200", "--seed", "3", "--data-dir", data.string()});
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string secondLog = second.out + second.err;
    EXPECT_NE(secondLog.find("(CurrentLevelID " + std::to_string(after.currentLevelID) + ","),
              std::string::npos)
        << secondLog;
    EXPECT_FALSE(LinesWith(secondLog, "autoplay: ").empty())
        << "the player plays on without the consent dialog";
    const DataFolderView later(data);
    EXPECT_GE(later.currentLevelID, after.currentLevelID);
    EXPECT_GE(later.statLevels, after.statLevels);
    EXPECT_GE(later.owned, after.owned);
}

TEST_F(AutoplayTest, PressesTheSameNodesForTheSameSeedAndWaitsBehindTheConsentDialog) {
    const auto presses = [this](const std::string& folder, bool acceptConsent) {
        std::vector<std::string> args{"--headless", "--autoplay", "--frames",   "12000",
                                      "--seed",     "11",         "--data-dir", (dir_ / folder).string()};
        if (acceptConsent)
            args.emplace_back("--accept-consent");
        const Outcome r = Execute(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return LinesWith(r.out + r.err, "autoplay");
    };
    const std::vector<std::string> one = presses("one", true);
    const std::vector<std::string> two = presses("two", true);
    EXPECT_GT(one.size(), 10U);
    EXPECT_EQ(one, two);

    // Without --accept-consent the game stays behind the consent dialog, and so does the player: no press,
    // only the summary.
    const std::vector<std::string> waiting = presses("waiting", false);
    ASSERT_EQ(waiting.size(), 1U) << ::testing::PrintToString(waiting);
    EXPECT_NE(waiting[0].find("autoplay summary: levels won 0,"), std::string::npos) << waiting[0];
}

}  // namespace
