/*
 * Checks the saved preferences through two tables that pair each key's text with its getter and
 * setter, so one loop can test every listed property against the raw store. Further tests cover
 * the defaults, the storage form of flags and the lookup of a balance by currency type. The
 * fixture empties the store around each test, because the expected defaults depend on missing
 * keys.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "game/core/PrefsSaver.h"

namespace {

using Vexmoor::CurrencyType;
using Vexmoor::PrefsSaver;

// The getter and setter share one name in PrefsSaver. The pointer types of these two fields make
// the compiler pick the right overload for each.
struct IntKey {
    const char* key;
    int (*get)();
    void (*set)(int);
};
struct FlagKey {
    const char* key;
    bool (*get)();
    void (*set)(bool);
};

// #Name turns the property's name into the key text, so an entry works only when the stored key is
// spelled exactly like the property. A renamed key needs its own entry written by hand.
#define INT_KEY(Name)                               \
    IntKey {                                        \
#Name, &PrefsSaver::Name, &PrefsSaver::Name \
    }
#define FLAG_KEY(Name)                              \
    FlagKey {                                       \
#Name, &PrefsSaver::Name, &PrefsSaver::Name \
    }

const std::vector<IntKey> kIntKeys = {
    INT_KEY(CurrentLevelID),
    INT_KEY(CurrentLevel),
    INT_KEY(LoopsCount),
    INT_KEY(CurrentGoldRushLevelID),
    INT_KEY(CurrentBossRushLevelID),
    INT_KEY(SoftCurrency),
    INT_KEY(HardCurrency),
    INT_KEY(BossRushKeyCurrency),
    INT_KEY(GoldRushKeyCurrency),
    INT_KEY(CurrentQuestID),
    INT_KEY(QuestEnemiesDefeated),
    INT_KEY(GearItemsSummoned),
    INT_KEY(SkillsItemsSummoned),
    INT_KEY(CompanionsItemsSummoned),
    INT_KEY(CameraSetupID),
    INT_KEY(CurrentTutorialStage),
};
const std::vector<FlagKey> kFlagKeys = {
    FLAG_KEY(IsAutoSkillUse),      FLAG_KEY(IsAdsRemoved),    FLAG_KEY(IsFirstAdWatched),
    FLAG_KEY(IsVibrationDisabled), FLAG_KEY(IsSoundDisabled), FLAG_KEY(UseDebug),
    FLAG_KEY(IsTutorialComplete),
};

class ShellPrefsSaver : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
};

// The set drops repeated names, so 16 int keys and 7 flags give 23 only if no name occurs twice. A
// property added to PrefsSaver is covered here only after it is added to a table, and the number
// must then change too.
TEST_F(ShellPrefsSaver, TheGameOwnsTwentyThreeDistinctKeys) {
    std::set<std::string> names;
    for (const auto& k : kIntKeys)
        names.insert(k.key);
    for (const auto& k : kFlagKeys)
        names.insert(k.key);
    EXPECT_EQ(names.size(), 23u);
}

TEST_F(ShellPrefsSaver, AFreshInstallReadsZeroAndFalseEverywhere) {
    for (const auto& k : kIntKeys)
        EXPECT_EQ(k.get(), 0) << k.key;
    for (const auto& k : kFlagKeys)
        EXPECT_FALSE(k.get()) << k.key;
    // Nothing was written by reading.
    for (const auto& k : kIntKeys)
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(k.key)) << k.key;
}

TEST_F(ShellPrefsSaver, EveryIntPropertyWritesAndReadsItsOwnKey) {
    int value = 1;
    for (const auto& k : kIntKeys) {
        // Tests both directions with different numbers. The first key is set to 1007 and read raw,
        // then stored raw as -1 and read through the getter; the second uses 2007 and -2, and so
        // on.
        k.set(value * 1000 + 7);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(k.key), value * 1000 + 7) << k.key;
        engine::PlayerPrefs::SetInt(k.key, -value);
        EXPECT_EQ(k.get(), -value) << k.key;
        ++value;
    }
    // Each key kept its own last value.
    value = 1;
    // Walks the table in the same order and expects -1, -2, down to -16. If two properties shared
    // a key, the later write would have replaced the earlier value.
    for (const auto& k : kIntKeys)
        EXPECT_EQ(k.get(), -(value++)) << k.key;
}

TEST_F(ShellPrefsSaver, FlagsAreStoredAsOneAndZeroAndReadTrueOnlyForOne) {
    for (const auto& k : kFlagKeys) {
        k.set(true);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(k.key), 1) << k.key;
        EXPECT_TRUE(k.get()) << k.key;
        k.set(false);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(k.key), 0) << k.key;
        // Switching a flag off stores an explicit 0 and keeps the key, rather than deleting it.
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(k.key)) << k.key;
        EXPECT_FALSE(k.get()) << k.key;
        // Only a stored 1 counts as true, so a getter that tested for nonzero would fail on each
        // of these values.
        for (const int stored : {2, -1, 100}) {
            engine::PlayerPrefs::SetInt(k.key, stored);
            EXPECT_FALSE(k.get()) << k.key << " stored as " << stored;
        }
    }
}

TEST_F(ShellPrefsSaver, CurrencyValueByTypeReadsTheFourBalancesAndMinusOneOtherwise) {
    // Four different amounts, so a type mapped to the wrong balance shows up as a wrong number.
    PrefsSaver::SoftCurrency(11);
    PrefsSaver::HardCurrency(22);
    PrefsSaver::GoldRushKeyCurrency(33);
    PrefsSaver::BossRushKeyCurrency(44);
    EXPECT_EQ(PrefsSaver::GetCurrencyValueByType(CurrencyType::soft), 11);
    EXPECT_EQ(PrefsSaver::GetCurrencyValueByType(CurrencyType::hard), 22);
    EXPECT_EQ(PrefsSaver::GetCurrencyValueByType(CurrencyType::keyGoldRush), 33);
    EXPECT_EQ(PrefsSaver::GetCurrencyValueByType(CurrencyType::keyBossRush), 44);
    // The casts make values outside the four types above, one past either end, to reach the
    // fallback answer of -1.
    EXPECT_EQ(PrefsSaver::GetCurrencyValueByType(static_cast<CurrencyType>(4)), -1);
    EXPECT_EQ(PrefsSaver::GetCurrencyValueByType(static_cast<CurrencyType>(-1)), -1);
}

}  // namespace
