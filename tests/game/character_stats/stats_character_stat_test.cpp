/*
 * Pins down how one stat turns its base value and modifiers into a final value, and when it
 * recomputes and tells its listeners. Modifiers are applied in ascending order number, the result
 * is rounded and cached, and a change to the list only marks the cache stale until the next read.
 * Modifiers are tied to their owners by address. The upgrade reporter is static and shared by all
 * stats, so a test that installs one also clears it before its captured log goes out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/character_stats/CharacterStat.h"

namespace {

using Dulm::CharacterStats::CharacterStat;
using Dulm::CharacterStats::StatModifier;
using Dulm::CharacterStats::StatModType;

// One row of the table: modifiers in the order they are added, and the value they must give on a
// base of 10.
struct ModCase {
    const char* name;
    std::vector<StatModifier> mods;
    float expected;
};

class StatsFinalValue : public ::testing::TestWithParam<ModCase> {};

TEST_P(StatsFinalValue, AppliesTheSortedModifiersToTheBase) {
    CharacterStat stat(10.0f, 0, "ATK");
    // No read happens between the additions, so the one at the end sees the complete list.
    for (const StatModifier& mod : GetParam().mods)
        stat.AddModifier(mod);
    EXPECT_EQ(stat.Value(), GetParam().expected);
}

// Only the addresses matter: three separate objects stand for three owners although their values
// are equal.
const int kA = 0, kB = 0, kC = 0;  // modifier owners

// A PercentAdd amount is a whole multiplier (1.2 means +20 %), while a PercentMult amount is the
// bonus alone (0.2 means +20 %). DefaultOrderByType thus gives (10 + 5) x 1.2 x 1.5 = 27.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatsFinalValue,
    ::testing::Values(
        ModCase{"NoModifier", {}, 10.0f},
        ModCase{"OnePercentAddScalesByItsMultiplier", {{1.2f, StatModType::PercentAdd}}, 12.0f},
        // Several bonuses of one run add their percentages: 5 % and 10 % give x1.15.
        ModCase{"AdjacentPercentAddsAddTheirBonuses",
                {{1.05f, StatModType::PercentAdd, &kA}, {1.1f, StatModType::PercentAdd, &kB}},
                11.5f},
        ModCase{"ThreeAdjacentPercentAdds",
                {{1.05f, StatModType::PercentAdd, &kA},
                 {1.1f, StatModType::PercentAdd, &kB},
                 {1.2f, StatModType::PercentAdd, &kC}},
                13.5f},
        ModCase{"PercentMultScalesByOnePlusItsAmount", {{0.2f, StatModType::PercentMult}}, 12.0f},
        ModCase{"FlatAdds", {{5.0f, StatModType::Flat}}, 15.0f},
        // Default orders put Flat, then PercentAdd, then PercentMult, whatever the order they were added in.
        ModCase{
            "DefaultOrderByType",
            {{0.5f, StatModType::PercentMult}, {1.2f, StatModType::PercentAdd}, {5.0f, StatModType::Flat}},
            27.0f},
        // Explicit orders win over the type: (10 x 2) + 5.
        ModCase{"ExplicitOrder", {{5.0f, StatModType::Flat, 2}, {1.0f, StatModType::PercentMult, 1}}, 25.0f},
        // Runs split by another type are applied separately: ((10 x 1.1) + 5) x 1.2.
        ModCase{"SeparatedPercentAddRuns",
                {{1.2f, StatModType::PercentAdd, 3},
                 {5.0f, StatModType::Flat, 2},
                 {1.1f, StatModType::PercentAdd, 1}},
                19.2f},
        ModCase{"UnknownTypeIsSkipped", {{3.0f, static_cast<StatModType>(150)}}, 10.0f}),
    [](const ::testing::TestParamInfo<ModCase>& info) { return std::string(info.param.name); });

// Rounding happens on the final value: 1 x 1.123456 becomes 1.1235.
TEST(StatsCharacterStat, FinalValueIsRoundedToFourDecimalsHalfToEven) {
    CharacterStat stat(1.0f, 0, "");
    stat.AddModifier({0.123456f, StatModType::PercentMult});
    EXPECT_EQ(stat.Value(), 1.1235f);

    // 1.03125 and 1.09375 are exact halves at the fifth decimal.
    CharacterStat down(1.03125f, 0, "");
    // The tie goes to the even last digit: 10312.5 becomes 10312, but 10937.5 below becomes 10938.
    EXPECT_EQ(down.Value(), 1.0312f);
    CharacterStat up(1.09375f, 0, "");
    EXPECT_EQ(up.Value(), 1.0938f);
}

TEST(StatsCharacterStat, ConstructorSetsBaseThenLevelThenName) {
    std::vector<std::string> reports;
    // Installed before the construction, so that a report made by the constructor itself would be
    // caught.
    CharacterStat::SetUpgradeReporter(
        [&](const std::string& name, int level) { reports.push_back(name + ":" + std::to_string(level)); });
    CharacterStat stat(7.5f, 3, "ATK");
    // The reporter outlives this test and its lambda refers to the local list, so it must be
    // cleared here.
    CharacterStat::SetUpgradeReporter({});

    EXPECT_EQ(stat.BaseValue(), 7.5f);
    EXPECT_EQ(stat.StatLevel(), 3);
    EXPECT_EQ(stat.StatName(), "ATK");
    // Only named stats are reported, and while the constructor sets level 3 the name is still
    // empty.
    EXPECT_TRUE(reports.empty()) << "the name is stored after the level";
    EXPECT_TRUE(stat.StatModifiers().empty());

    CharacterStat unnamed;
    EXPECT_EQ(unnamed.StatName(), "");
    EXPECT_EQ(unnamed.Value(), 0.0f);
}

// The counters tell the two events apart: one follows each assignment of the base, the other each
// recomputation.
TEST(StatsCharacterStat, TheCachedValueIsRecomputedOnlyWhenStale) {
    CharacterStat stat(10.0f, 0, "HP");
    int changed = 0, baseChanged = 0;
    stat.OnStatChanged.Add([&](CharacterStat& s) {
        ++changed;
        EXPECT_EQ(&s, &stat);
    });
    stat.OnBaseStatChanged.Add([&](CharacterStat&) { ++baseChanged; });

    EXPECT_EQ(stat.Value(), 10.0f);
    EXPECT_EQ(changed, 0) << "the constructor already computed the value";

    // The same base value on a clean stat: the base event, no recomputation.
    stat.BaseValue(10.0f);
    EXPECT_EQ(baseChanged, 1);
    EXPECT_EQ(changed, 0);

    // A different base recomputes at once, without waiting for a read, and the old result moves to
    // PrevValue.
    stat.BaseValue(20.0f);
    EXPECT_EQ(baseChanged, 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(stat.PrevValue(), 10.0f);

    // A new modifier only marks the value stale; the next read recomputes it once.
    stat.AddModifier({5.0f, StatModType::Flat});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(stat.Value(), 25.0f);
    // The second read comes from the cache, so the count stays at one more than before.
    EXPECT_EQ(stat.Value(), 25.0f);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(stat.PrevValue(), 20.0f);

    // The change event follows the recomputation, not a difference in value: it fires although the
    // result is 25 again.
    stat.MarkDirty();
    EXPECT_EQ(stat.CalculateStatValue(), 25.0f);
    EXPECT_EQ(changed, 3);
}

// The source address is the key. Sums on the base of 10 run 1 + 2 + 3 = 16, then 4 + 2 + 3 = 19,
// then 4 + 2 + 6 = 22.
TEST(StatsCharacterStat, ChangeModifierReplacesTheOneOfTheSameSourceInPlace) {
    const int first = 0, second = 0;
    CharacterStat stat(10.0f, 0, "ATK");
    stat.AddModifier({1.0f, StatModType::Flat, &first});
    stat.AddModifier({2.0f, StatModType::Flat, &second});
    stat.AddModifier({3.0f, StatModType::Flat});
    EXPECT_EQ(stat.Value(), 16.0f);

    EXPECT_TRUE(stat.ChangeModifier({4.0f, StatModType::Flat, &first}));
    ASSERT_EQ(stat.StatModifiers().size(), 3u);
    EXPECT_EQ(stat.StatModifiers()[0].Value, 4.0f);
    EXPECT_EQ(stat.StatModifiers()[0].Source, &first);
    EXPECT_EQ(stat.Value(), 19.0f);

    // A null source matches the modifier that has none.
    EXPECT_TRUE(stat.ChangeModifier({6.0f, StatModType::Flat}));
    EXPECT_EQ(stat.StatModifiers()[2].Value, 6.0f);

    const int stranger = 0;
    // An unknown source is refused, not added, so the list and the value stay as they were.
    EXPECT_FALSE(stat.ChangeModifier({9.0f, StatModType::Flat, &stranger}));
    EXPECT_EQ(stat.StatModifiers().size(), 3u);
    EXPECT_EQ(stat.Value(), 22.0f);
}

// RemoveModifier compares whole modifiers, while RemoveAllModifiersFromSource looks at the owner
// alone.
TEST(StatsCharacterStat, RemovingModifiers) {
    const int owner = 0, other = 0;
    CharacterStat stat(10.0f, 0, "ATK");
    const StatModifier a(1.0f, StatModType::Flat, &owner);
    const StatModifier b(2.0f, StatModType::Flat, &owner);
    const StatModifier c(4.0f, StatModType::Flat, &other);
    stat.AddModifier(a);
    stat.AddModifier(b);
    stat.AddModifier(c);
    EXPECT_EQ(stat.Value(), 17.0f);

    EXPECT_TRUE(stat.RemoveModifier(b));
    EXPECT_FALSE(stat.RemoveModifier(b));
    // The amount fits a and the source fits c, but no single modifier has both, so nothing is
    // removed.
    EXPECT_FALSE(stat.RemoveModifier({1.0f, StatModType::Flat, &other}));
    EXPECT_EQ(stat.Value(), 15.0f);

    // With b back the owner has two modifiers again; one call takes both, leaving 10 + 4 = 14.
    stat.AddModifier(b);
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&owner));
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(&owner));
    ASSERT_EQ(stat.StatModifiers().size(), 1u);
    EXPECT_EQ(stat.StatModifiers()[0], c);
    EXPECT_EQ(stat.Value(), 14.0f);
}

// A modifier without an explicit order takes the number of its type, 200 for PercentAdd and 300
// for PercentMult; one without a source has a null one.
TEST(StatsCharacterStat, ModifierConstructorsAndOrderComparison) {
    const int owner = 0;
    const StatModifier byType(1.0f, StatModType::PercentMult);
    EXPECT_EQ(byType.Order, 300);
    EXPECT_EQ(byType.Source, nullptr);
    const StatModifier withOrder(1.0f, StatModType::Flat, 7);
    EXPECT_EQ(withOrder.Order, 7);
    EXPECT_EQ(withOrder.Source, nullptr);
    const StatModifier withSource(1.0f, StatModType::PercentAdd, &owner);
    EXPECT_EQ(withSource.Order, 200);
    EXPECT_EQ(withSource.Source, &owner);
    const StatModifier full(1.0f, StatModType::Flat, -3, &owner);
    EXPECT_EQ(full.Order, -3);

    const CharacterStat stat;
    EXPECT_EQ(stat.CompareModifierOrder(full, withOrder), -1);
    EXPECT_EQ(stat.CompareModifierOrder(withOrder, full), 1);
    // Only the order numbers count: 200 against 200 is a tie despite different types, amounts and
    // sources.
    EXPECT_EQ(stat.CompareModifierOrder(withSource, StatModifier(5.0f, StatModType::Flat, 200)), 0);
}

// The log proves the order: the reporter runs first, then the stat's own listeners. The unnamed
// stat leaves no entry, and once the reporter is cleared only the listener still writes.
TEST(StatsCharacterStat, LevelsOfNamedStatsAreReportedBeforeTheListeners) {
    std::vector<std::string> log;
    CharacterStat::SetUpgradeReporter([&](const std::string& name, int level) {
        log.push_back("report " + name + " " + std::to_string(level));
    });
    CharacterStat named(1.0f, 0, "ASPD");
    named.OnStatLevelChanged.Add(
        [&](CharacterStat& s) { log.push_back("listener " + std::to_string(s.StatLevel())); });
    named.StatLevel(4);

    CharacterStat unnamed;
    unnamed.StatLevel(2);

    CharacterStat::SetUpgradeReporter({});
    named.StatLevel(5);

    EXPECT_EQ(log, (std::vector<std::string>{"report ASPD 4", "listener 4", "listener 5"}));
}

}  // namespace
