/*
 * Saves character stats through SaveService into a temporary folder, then loads them back or reads
 * the raw JSON to check what was stored. The file holds six stat objects plus a list that repeats
 * them; on loading, the named objects supply the values and the list is linked to them again. Some
 * tests start from a CharacterStats object, others write JSON text by hand to reach states that a
 * normal save would not produce. An upgrade reporter shared by all CharacterStat objects is the
 * one piece of state that outlives a stats object, so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Session.h"
#include "game/character_stats/CharacterStats.h"
#include "game/common/json/JsonCodec.h"
#include "game/core/services/SaveService.h"
#include "support/TempFolder.h"

namespace {

using Dulm::CharacterStats::CharacterStat;
using Dulm::CharacterStats::CharacterStats;
using Dulm::CharacterStats::StatModType;
using Vexmoor::Json;
using Vexmoor::SaveService;
using Vexmoor::StatType;

class StatsSaveRoundTrip : public ::testing::Test {
protected:
    // The reporter is static and one test installs a lambda that captures a local counter by
    // reference. Clearing it here keeps later upgrades from calling into a dead stack frame.
    void TearDown() override { CharacterStat::SetUpgradeReporter({}); }

    Json SavedJson(const std::string& name) {
        const std::optional<std::string> text = saves.LoadFile(SaveService::FileNameOf(name));
        // EXPECT is used because ASSERT cannot return from a function with a result. The "{}"
        // fallback below lets parsing go on after a missing file has been reported.
        EXPECT_TRUE(text.has_value());
        return Vexmoor::ParseJson(text.value_or("{}"));
    }

    // Declaration order matters: the session is built from the folder's path and the save service
    // from the session's data folder, and destruction runs the other way round.
    shell_test::TempFolder folder;
    engine::Session session{folder.Path()};
    SaveService saves{session.dataFolder()};
};

TEST_F(StatsSaveRoundTrip, TheFileHoldsTheSixStatsAndTheListInFieldOrder) {
    CharacterStats stats;
    // The level goes through the setter, so the base value and the upgrade cost move with it; both
    // are checked in the file below.
    stats.HealthRecoveryRate.StatLevel(2);
    saves.SaveCharacterStats(stats, "Player");

    const Json json = SavedJson("Player");
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"AttackSpeed", "AttackDamage", "Health", "HealthRecoveryRate",
                                              "CriticalChance", "CriticalDamage", "StatList"}));

    const Json& recovery = json["HealthRecoveryRate"];
    std::vector<std::string> statKeys;
    for (auto it = recovery.begin(); it != recovery.end(); ++it)
        statKeys.push_back(it.key());
    EXPECT_EQ(statKeys,
              (std::vector<std::string>{"StatUpgradeCost", "_value", "_name", "_baseValue", "_level"}));
    EXPECT_EQ(recovery["_name"], "HP Recovery");
    EXPECT_EQ(recovery["_level"], 2);
    EXPECT_EQ(recovery["StatUpgradeCost"], 8);
    EXPECT_EQ(recovery["_baseValue"].get<float>(), 7.7f);

    ASSERT_EQ(json["StatList"].size(), 6u);
    EXPECT_EQ(json["StatList"][0]["_name"], "ATK");
    // The list follows StatType order, not the field order of the file: recovery is the fourth key
    // but list index 2. Comparing whole objects shows that the list repeats every stored field of
    // the stat.
    EXPECT_EQ(json["StatList"][2], recovery);
    EXPECT_EQ(json["StatList"][5]["_name"], "Crit Hit Damage");
}

TEST_F(StatsSaveRoundTrip, ALoadedRecordBehavesLikeAConstructedOne) {
    {
        // The inner scope destroys the first object before loading, so nothing below can lean on
        // its memory.
        CharacterStats stats;
        stats.AttackDamage.StatLevel(3);
        stats.CriticalDamage.StatLevel(1);
        stats.AttackSpeed.StatLevel(2);
        const int sword = 0;
        stats.AddModifier(StatType::ATK, 1.5f, StatModType::PercentAdd, &sword);  // never saved
        // Level 3 gives a base of 40, and the modifier turns it into 40 x 1.5 = 60. Reading
        // Value() here also puts 60 into the cached value that gets saved.
        EXPECT_EQ(stats.AttackDamage.Value(), 60.0f);
        saves.SaveCharacterStats(stats, "Player");
    }

    int reports = 0;
    // Installed only after the upgrades above, so the counter starts clean and would catch a load
    // that restores levels through the reporting setter.
    CharacterStat::SetUpgradeReporter([&](const std::string&, int) { ++reports; });
    std::optional<CharacterStats> loaded = saves.LoadCharacterStats<CharacterStats>("Player");
    ASSERT_TRUE(loaded.has_value());
    CharacterStats& stats = *loaded;
    EXPECT_EQ(reports, 0) << "loading reports nothing";

    EXPECT_EQ(stats.AttackDamage.StatLevel(), 3);
    EXPECT_EQ(stats.AttackDamage.BaseValue(), 40.0f);
    EXPECT_EQ(stats.AttackDamage.StatUpgradeCost, 13);
    EXPECT_EQ(stats.CriticalDamage.BaseValue(), 121.0f);
    EXPECT_EQ(stats.CriticalDamage.StatUpgradeCost, 6);
    EXPECT_EQ(stats.AttackSpeed.StatName(), "ASPD");
    EXPECT_TRUE(stats.AttackDamage.StatModifiers().empty());
    EXPECT_EQ(stats.Power(), 0.0f);

    // The first read recomputes from the base value (the saved cache held the modified 60).
    int changes = 0;
    stats.AttackDamage.OnStatChanged.Add([&](CharacterStat&) { ++changes; });
    EXPECT_EQ(stats.AttackDamage.Value(), 40.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(stats.AttackDamage.PrevValue(), 60.0f);

    // Upgrades bought through the list change the stats combat reads, by their rules.
    ASSERT_EQ(stats.StatList.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // The entries must point at the fields of this very object, inside the optional. Pointers
        // left over from an object that was moved or copied on the way out would fail here.
        EXPECT_EQ(stats.StatList[i], &stats.GetStat(static_cast<StatType>(i)));
        // Exactly one listener is expected: none would leave the upgrade rules unapplied, and a
        // second would handle one level change twice.
        EXPECT_EQ(stats.StatList[i]->OnStatLevelChanged.ListenerCount(), 1u);
    }
    // Raising level 3 to 4 through the list moves attack damage from 40 to 50 and its cost from 13
    // to 14, with one report.
    stats.StatList[0]->StatLevel(4);
    EXPECT_EQ(stats.AttackDamage.BaseValue(), 50.0f);
    EXPECT_EQ(stats.AttackDamage.StatUpgradeCost, 14);
    EXPECT_EQ(reports, 1);
    stats.StatList[3]->StatLevel(3);
    EXPECT_EQ(stats.AttackSpeed.StatUpgradeCost, 46);

    // 121 is the loaded critical damage and 50 the attack damage after the upgrade above, so this
    // also shows that power is worked out from current values.
    EXPECT_EQ(stats.CalculatePower(),
              stats.AttackSpeed.Value() * (stats.CriticalChance.Value() * 121.0f + 50.0f));
}

TEST_F(StatsSaveRoundTrip, TheListInAFileNeverReplacesTheFields) {
    CharacterStats stats;
    Json json = Vexmoor::WriteJson(stats);
    // The list entry and the field are made to disagree: 999 at level 9 against 20 at level 1.
    // Only the field's numbers may come out, and list index 0 must again be the field itself.
    json["StatList"][0]["_baseValue"] = 999.0f;
    json["StatList"][0]["_level"] = 9;
    json["AttackDamage"]["_level"] = 1;
    json["AttackDamage"]["_baseValue"] = 20.0f;
    saves.SaveFile(json.dump(4), SaveService::FileNameOf("Player"));

    const std::optional<CharacterStats> loaded = saves.LoadCharacterStats<CharacterStats>("Player");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->AttackDamage.StatLevel(), 1);
    EXPECT_EQ(loaded->StatList[0]->BaseValue(), 20.0f);
    EXPECT_EQ(loaded->StatList[0], &loaded->AttackDamage);
}

TEST_F(StatsSaveRoundTrip, AbsentFieldsKeepTheStartValues) {
    // Only two fields of one stat are given. The cost stays at its start value of 10 despite level
    // 2, so loading does not work out a cost from the level.
    saves.SaveFile(R"({"AttackDamage": {"_level": 2, "_baseValue": 30}})",
                   SaveService::FileNameOf("Companion"));
    const std::optional<CharacterStats> loaded = saves.LoadCharacterStats<CharacterStats>("Companion");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->AttackDamage.StatLevel(), 2);
    EXPECT_EQ(loaded->AttackDamage.BaseValue(), 30.0f);
    EXPECT_EQ(loaded->AttackDamage.StatName(), "ATK");
    EXPECT_EQ(loaded->AttackDamage.StatUpgradeCost, 10);
    EXPECT_EQ(loaded->Health.BaseValue(), 110.0f);
}

TEST_F(StatsSaveRoundTrip, AMistypedStatFileIsSetAsideAndGivesNothing) {
    saves.SaveFile(R"({"Health": {"_level": "high"}})", SaveService::FileNameOf("Player"));
    EXPECT_FALSE(saves.LoadCharacterStats<CharacterStats>("Player").has_value());
    // After the failed load the file is no longer found under its own name, so a later load sees
    // no save instead of failing on the same text again.
    EXPECT_FALSE(saves.CheckFileExists("Player"));
}

}  // namespace
