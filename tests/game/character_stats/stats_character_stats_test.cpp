/*
 * Checks the record that groups six stats: its start values, the rules that reprice and raise a
 * stat on each level, equipment bonuses and copying. Setting a level calls the static reporter,
 * then the rule the record registered on construction, then listeners added later. The rule sets
 * the new cost and the new base, which in turn raises the base and value events. StatList points
 * at the record's own fields in StatType order, so a copy must have pointers and rules of its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "game/character_stats/CharacterStats.h"
#include "game/configs/ConfigEnums.h"

namespace {

using Dulm::CharacterStats::CharacterStat;
using Dulm::CharacterStats::CharacterStats;
using Dulm::CharacterStats::StatModType;
using Vexmoor::StatType;

// Builds a float from its exact bit pattern, for results that a short decimal literal would not
// hit.
float Bits(std::uint32_t raw) {
    return std::bit_cast<float>(raw);
}

class StatsCharacterStats : public ::testing::Test {
protected:
    // The reporter is static and may refer to a test's local log. Clearing it here also covers a
    // test that ends early on a failed ASSERT.
    void TearDown() override { CharacterStat::SetUpgradeReporter({}); }
};

TEST_F(StatsCharacterStats, AFreshRecordHasTheStartValuesAndPower22) {
    CharacterStats stats;
    struct Start {
        CharacterStat* stat;
        const char* name;
        float base;
        int cost;
    };
    // The rows follow the StatType order, because the loop uses one index for the row, the list
    // entry and the enum value.
    const Start starts[] = {
        {&stats.AttackDamage, "ATK", 10.0f, 10},
        {&stats.Health, "HP", 110.0f, 8},
        {&stats.HealthRecoveryRate, "HP Recovery", 6.3f, 8},
        {&stats.AttackSpeed, "ASPD", 1.0f, 22},
        {&stats.CriticalChance, "Crit Hit Chance", 0.1f, 9},
        {&stats.CriticalDamage, "Crit Hit Damage", 120.0f, 9},
    };
    ASSERT_EQ(stats.StatList.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(starts[i].name);
        EXPECT_EQ(stats.StatList[i], starts[i].stat)
            << "StatList holds the fields themselves, in StatType order";
        EXPECT_EQ(starts[i].stat->StatName(), starts[i].name);
        EXPECT_EQ(starts[i].stat->BaseValue(), starts[i].base);
        EXPECT_EQ(starts[i].stat->Value(), starts[i].base);
        EXPECT_EQ(starts[i].stat->StatLevel(), 0);
        EXPECT_EQ(starts[i].stat->StatUpgradeCost, starts[i].cost);
        // The record registers this one listener itself; without it a new level would change
        // neither cost nor base.
        EXPECT_EQ(starts[i].stat->OnStatLevelChanged.ListenerCount(), 1u) << "the level-up rule";
        EXPECT_EQ(&stats.GetStat(static_cast<StatType>(i)), starts[i].stat);
    }

    // Power is a stored result: it stays 0 until CalculatePower runs, which also moves the old
    // figure to PrevPower.
    EXPECT_EQ(stats.Power(), 0.0f);
    EXPECT_EQ(stats.CalculatePower(), 22.0f);
    EXPECT_EQ(stats.Power(), 22.0f);
    EXPECT_EQ(stats.PrevPower(), 0.0f);
    stats.AttackDamage.BaseValue(20.0f);
    // Ten more attack raises the power by ten, from 22 to 32.
    EXPECT_EQ(stats.CalculatePower(), 32.0f);
    EXPECT_EQ(stats.PrevPower(), 22.0f);
}

// What a stat must show after reaching one level: the cost of the next upgrade and the new base.
struct LevelRow {
    int cost;
    float base;
};

struct RuleCase {
    StatType type;
    std::array<LevelRow, 5> levels;  // levels 1 to 5
};

class StatsLevelUpRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(StatsLevelUpRules, LevelsOneToFive) {
    CharacterStats stats;
    // Fetched through the list, so the test also relies on the enum value being the stat's index.
    CharacterStat& stat = *stats.StatList[static_cast<std::size_t>(GetParam().type)];
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(stat.StatName() + " level " + std::to_string(level));
        // Levels are bought one by one on the same stat, so each row is checked after the ones
        // before it have been applied.
        stat.StatLevel(stat.StatLevel() + 1);
        const LevelRow& row = GetParam().levels[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(stat.StatLevel(), level);
        EXPECT_EQ(stat.StatUpgradeCost, row.cost);
        // Comparing bits demands the exact single precision result: for level five of health
        // recovery even 9.8f itself would fail.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(stat.BaseValue()), std::bit_cast<std::uint32_t>(row.base))
            << stat.BaseValue() << " vs " << row.base;
    }
}

// Bases grow evenly, costs by their own rule: attack at level 3 has 10 x (3 + 1) = 40 and costs 10
// + 3 = 13, attack speed has 1 + 0.03 and costs 22 + 3 x 8 = 46.
INSTANTIATE_TEST_SUITE_P(
    Stats, StatsLevelUpRules,
    ::testing::Values(
        RuleCase{StatType::ATK, {{{11, 20.0f}, {12, 30.0f}, {13, 40.0f}, {14, 50.0f}, {15, 60.0f}}}},
        RuleCase{StatType::HP, {{{8, 120.0f}, {8, 130.0f}, {9, 140.0f}, {9, 150.0f}, {10, 160.0f}}}},
        // (L + 1) x 0.7 + 5.6 in single precision: 7, 7.7, 8.4, 9.1 and a hair below 9.8.
        RuleCase{StatType::HPRecoveryRate,
                 {{{8, 7.0f}, {8, 7.7f}, {9, 8.4f}, {9, 9.1f}, {10, Bits(0x411CCCCCu)}}}},
        RuleCase{StatType::ASPD, {{{30, 1.01f}, {38, 1.02f}, {46, 1.03f}, {54, 1.04f}, {62, 1.05f}}}},
        RuleCase{StatType::CritChance, {{{16, 0.2f}, {24, 0.3f}, {31, 0.4f}, {39, 0.5f}, {47, 0.6f}}}},
        RuleCase{StatType::CritDamage, {{{6, 121.0f}, {6, 122.0f}, {7, 123.0f}, {7, 124.0f}, {7, 125.0f}}}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) {
        return std::string(Vexmoor::EnumName(info.param.type));
    });

// The base is one step of float precision below 9.8, and rounding the final value to four decimals
// brings it back to 9.8f. Going straight from 0 to 5 is enough, since the rule works from the
// level and not from the number of steps.
TEST_F(StatsCharacterStats, TheRoundedValueOfALevelFiveHealthRecovery) {
    CharacterStats stats;
    stats.HealthRecoveryRate.StatLevel(5);
    EXPECT_EQ(stats.HealthRecoveryRate.Value(), 9.8f);
}

TEST_F(StatsCharacterStats, BuyingALevelRunsReportRuleAndListenersInOrder) {
    std::vector<std::string> log;
    CharacterStat::SetUpgradeReporter([&](const std::string& name, int level) {
        log.push_back("report " + name + " " + std::to_string(level));
    });
    CharacterStats stats;
    CharacterStat& attack = stats.AttackDamage;
    // By the time the base event fires the cost already reads 11, so the rule sets the cost before
    // the base.
    attack.OnBaseStatChanged.Add(
        [&](CharacterStat& s) { log.push_back("base cost " + std::to_string(s.StatUpgradeCost)); });
    // Reading the value inside its own change event is allowed: the single "value 20" entry shows
    // that the read starts no second recomputation.
    attack.OnStatChanged.Add(
        [&](CharacterStat& s) { log.push_back("value " + std::to_string(static_cast<int>(s.Value()))); });
    // Added after the rule from the constructor, so it runs after it and sees the finished
    // upgrade.
    attack.OnStatLevelChanged.Add(
        [&](CharacterStat& s) { log.push_back("quest " + std::to_string(s.StatLevel())); });

    attack.StatLevel(attack.StatLevel() + 1);

    EXPECT_EQ(log, (std::vector<std::string>{"report ATK 1", "base cost 11", "value 20", "quest 1"}));
    EXPECT_EQ(attack.BaseValue(), 20.0f);
    EXPECT_EQ(attack.StatUpgradeCost, 11);
}

// The level-up rule does not depend on the reporter: the base still rises from 10 to 20.
TEST_F(StatsCharacterStats, WithoutAReporterNothingIsReported) {
    CharacterStats stats;
    stats.AttackDamage.StatLevel(1);  // no reporter installed: must simply not report
    EXPECT_EQ(stats.AttackDamage.BaseValue(), 20.0f);
}

TEST_F(StatsCharacterStats, EquipmentModifiersGoToAttackAndHealthOnly) {
    CharacterStats stats;
    const int sword = 0, shield = 0;
    int attackChanges = 0;
    stats.AttackDamage.OnStatChanged.Add([&](CharacterStat&) { ++attackChanges; });

    // The owner's address is the key here too. Nothing has read the value before the next check,
    // so the event comes from AddModifier itself.
    stats.AddModifier(StatType::ATK, 1.2f, StatModType::PercentAdd, &sword);
    EXPECT_EQ(attackChanges, 1) << "the stat is recomputed at once";
    EXPECT_EQ(stats.AttackDamage.Value(), 12.0f);
    ASSERT_EQ(stats.AttackDamage.StatModifiers().size(), 1u);
    EXPECT_EQ(stats.AttackDamage.StatModifiers()[0].Order, 0) << "order 0 whatever the type";

    // The same source replaces its modifier.
    stats.AddModifier(StatType::ATK, 1.5f, StatModType::PercentAdd, &sword);
    EXPECT_EQ(stats.AttackDamage.StatModifiers().size(), 1u);
    // The new bonus applies to the base, 10 x 1.5 = 15, and not on top of the former 12.
    EXPECT_EQ(stats.AttackDamage.Value(), 15.0f);

    stats.AddModifier(StatType::HP, 1.1f, StatModType::PercentAdd, &shield);
    EXPECT_EQ(stats.Health.Value(), 121.0f);

    for (StatType ignored :
         {StatType::HPRecoveryRate, StatType::ASPD, StatType::CritChance, StatType::CritDamage}) {
        // For these four types the call is silently ignored, even with an owner that already has a
        // bonus on health.
        stats.AddModifier(ignored, 5.0f, StatModType::Flat, &shield);
    }
    for (CharacterStat* stat : stats.StatList) {
        if (stat == &stats.AttackDamage || stat == &stats.Health)
            continue;
        EXPECT_TRUE(stat->StatModifiers().empty()) << stat->StatName();
    }
}

// All three share order 0 and so form one run, in which bonuses are summed: 5 % and 10 % give
// 11.5, where multiplying would give 11.55.
TEST_F(StatsCharacterStats, SeveralItemBonusesOnOneStatAddTheirPercentages) {
    CharacterStats stats;
    const int weapon = 0, skill = 0, companion = 0;
    stats.AddModifier(StatType::ATK, 1.05f, StatModType::PercentAdd, &weapon);
    EXPECT_EQ(stats.AttackDamage.Value(), 10.5f) << "one item keeps its own multiplier";
    stats.AddModifier(StatType::ATK, 1.1f, StatModType::PercentAdd, &skill);
    EXPECT_EQ(stats.AttackDamage.Value(), 11.5f) << "5 % and 10 % give x1.15";
    stats.AddModifier(StatType::ATK, 1.0f, StatModType::PercentAdd, &companion);
    EXPECT_EQ(stats.AttackDamage.Value(), 11.5f) << "a 0 % bonus changes nothing";
}

TEST_F(StatsCharacterStats, ACopyIsBoundToItsOwnFields) {
    CharacterStats original;
    original.AttackDamage.StatLevel(2);
    int originalListenerCalls = 0;
    original.AttackDamage.OnStatChanged.Add([&](CharacterStat&) { ++originalListenerCalls; });

    // The copy takes the values and gets its own rule and list, but not the listener added to the
    // original above.
    CharacterStats copy(original);
    ASSERT_EQ(copy.StatList.size(), 6u);
    EXPECT_EQ(copy.StatList[0], &copy.AttackDamage);
    EXPECT_EQ(copy.StatList[3], &copy.AttackSpeed);
    EXPECT_EQ(copy.AttackDamage.StatLevel(), 2);
    EXPECT_EQ(copy.AttackDamage.OnStatLevelChanged.ListenerCount(), 1u);
    EXPECT_EQ(copy.AttackDamage.OnStatChanged.ListenerCount(), 0u);

    // A level bought through the copy's list changes the copy's field and price, not the original.
    copy.StatList[0]->StatLevel(3);
    EXPECT_EQ(copy.AttackDamage.BaseValue(), 40.0f);
    EXPECT_EQ(copy.AttackDamage.StatUpgradeCost, 13);
    EXPECT_EQ(original.AttackDamage.BaseValue(), 30.0f);
    EXPECT_EQ(originalListenerCalls, 0);

    // Assignment keeps the target's listeners and rules (once).
    original = copy;
    EXPECT_EQ(original.StatList[0], &original.AttackDamage);
    EXPECT_EQ(original.AttackDamage.OnStatLevelChanged.ListenerCount(), 1u);
    // This read does the recomputation that the assignment left pending, and so triggers the
    // listener counted below.
    EXPECT_EQ(original.AttackDamage.Value(), 40.0f);
    EXPECT_EQ(originalListenerCalls, 1) << "the assigned value is recomputed on the next read";
    // Goes through the target's own list, showing that it still leads to its own field and rule
    // after the assignment.
    original.StatList[0]->StatLevel(4);
    EXPECT_EQ(original.AttackDamage.StatUpgradeCost, 14);
}

}  // namespace
