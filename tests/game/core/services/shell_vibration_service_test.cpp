/*
 * Drives the vibration service and checks both ends: the impacts that reach the haptics recorder
 * and the switch kept in the preferences. Both are state outside the service object, so the
 * fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/VibrationService.h"

namespace {

using engine::HapticImpact;
using Vexmoor::PrefsSaver;
using Vexmoor::VibrationService;

class ShellVibrationService : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        engine::Haptics::Clear();
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        engine::Haptics::Clear();
    }
};

TEST_F(ShellVibrationService, PlaysImpactsWhileHapticsAreOn) {
    // With the preferences just deleted, the missing switch reads as not disabled, so vibration is
    // on by default.
    VibrationService vibration;
    EXPECT_FALSE(vibration.IsVibrationDisabled());
    vibration.PlayVibration(HapticImpact::Light);
    vibration.PlayVibration(HapticImpact::Soft);
    vibration.PlayVibration(HapticImpact::Warning);
    EXPECT_EQ(engine::Haptics::Recorded(),
              (std::vector<HapticImpact>{HapticImpact::Light, HapticImpact::Soft, HapticImpact::Warning}));
}

TEST_F(ShellVibrationService, TheStoredSwitchSilencesEveryImpact) {
    // Stored before the service is built, as a choice left over from an earlier run would be.
    PrefsSaver::IsVibrationDisabled(true);
    VibrationService vibration;
    EXPECT_TRUE(vibration.IsVibrationDisabled());
    vibration.PlayVibration(HapticImpact::Light);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
}

TEST_F(ShellVibrationService, SwitchingStoresThePreferenceAndTakesEffectAtOnce) {
    VibrationService vibration;
    vibration.DisableVibrations();
    EXPECT_TRUE(vibration.IsVibrationDisabled());
    // Reads the raw key rather than the service's answer, to prove that the switch was stored and
    // not only held in memory.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsVibrationDisabled"), 1);
    vibration.PlayVibration(HapticImpact::Soft);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());

    vibration.EnableVibrations();
    EXPECT_FALSE(vibration.IsVibrationDisabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsVibrationDisabled"), 0);
    vibration.PlayVibration(HapticImpact::Soft);
    // A single entry shows that the impact played while disabled was dropped, not held back until
    // vibration was enabled again.
    EXPECT_EQ(engine::Haptics::Recorded(), std::vector<HapticImpact>{HapticImpact::Soft});
}

}  // namespace
