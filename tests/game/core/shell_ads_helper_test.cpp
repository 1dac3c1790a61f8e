#include <gtest/gtest.h>

#include "game/core/AdsHelper.h"

namespace {

using Vexmoor::AdsHelper;

TEST(ShellAdsHelper, TheCooldownRunsOutAndThenStops) {
    // With the initial values the cooldown is off after the first frame.
    EXPECT_FALSE(AdsHelper::IsIntersititalCooldownOff);
    EXPECT_EQ(AdsHelper::CurrentInterstitialCooldown, 0.0f);
    AdsHelper::CountDown(0.016f);
    EXPECT_TRUE(AdsHelper::IsIntersititalCooldownOff);

    // Restarted with 1 s: off on the frame that reaches 0 or less, and no longer counted after that.
    AdsHelper::IsIntersititalCooldownOff = false;
    AdsHelper::CurrentInterstitialCooldown = 1.0f;
    AdsHelper::CountDown(0.5f);
    EXPECT_FALSE(AdsHelper::IsIntersititalCooldownOff);
    AdsHelper::CountDown(0.5f);
    EXPECT_TRUE(AdsHelper::IsIntersititalCooldownOff);
    EXPECT_EQ(AdsHelper::CurrentInterstitialCooldown, 0.0f);
    AdsHelper::CountDown(0.5f);
    EXPECT_EQ(AdsHelper::CurrentInterstitialCooldown, 0.0f);
}

}  // namespace
