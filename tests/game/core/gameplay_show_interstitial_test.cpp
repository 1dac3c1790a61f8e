/*
 * Checks when GameplayState asks for an interstitial ad and which cooldown it then starts.
 * ShowInterstitial depends on AdsHelper's static fields and on the stored preferences; a request
 * comes back as OnAdShowFailed, and the listener notes its type in requests_. A refused ad still
 * starts the cooldown and still counts as the first one watched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Session.h"
#include "game/configs/GameConfig.h"
#include "game/core/AdsHelper.h"
#include "game/core/PrefsSaver.h"
#include "game/core/state_machines/game_states/GameplayState.h"
#include "ottaro/Ottaro.h"
#include "ottaro/advertising/AdvertisingManager.h"

namespace {

using OttaroSDK::Ottaro;
using Vexmoor::AdsHelper;
using AdType = Ottaro::AdType;

class GameplayShowInterstitial : public ::testing::Test {
protected:
    void SetUp() override {
        Ottaro::ResetStaticState();
        // Static, so a value left by another test would decide whether the first request goes out.
        AdsHelper::IsIntersititalCooldownOff = true;
        AdsHelper::CurrentInterstitialCooldown = 0.0f;
        config_->InterstitialAdsCooldown = 30.0f;
        config_->FirstInterstitialAdsCooldown = 300.0f;
        // No ad service runs here: every request is refused, which the facade reports per type.
        Ottaro::InitAdvertisingManager({});
        Ottaro::OnAdShowFailed.Add([this](AdType type) { requests_.push_back(type); });
    }
    void TearDown() override {
        Ottaro::ResetStaticState();
        AdsHelper::IsIntersititalCooldownOff = false;
        AdsHelper::CurrentInterstitialCooldown = 0.0f;
    }

    engine::Session session_;  // fresh preferences
    // Has to stay above state_, which takes it in its initialiser.
    std::shared_ptr<Vexmoor::GameConfig> config_ = std::make_shared<Vexmoor::GameConfig>();
    Vexmoor::GameplayState state_{nullptr, config_, nullptr};
    std::vector<AdType> requests_;
};

TEST_F(GameplayShowInterstitial, TheFirstRequestStartsTheLongCooldownAndLaterOnesTheShortOne) {
    state_.ShowInterstitial();
    EXPECT_EQ(requests_, (std::vector<AdType>{AdType::Interstitial}));
    EXPECT_EQ(AdsHelper::CurrentInterstitialCooldown, 300.0f);
    EXPECT_FALSE(AdsHelper::IsIntersititalCooldownOff);
    EXPECT_TRUE(Vexmoor::PrefsSaver::IsFirstAdWatched());

    state_.ShowInterstitial();  // the cooldown runs: nothing
    EXPECT_EQ(requests_.size(), 1u);
    // Counts the whole 300 off, so the third call may ask again; the flag stored by the first call
    // then selects 30 instead of 300.
    AdsHelper::CountDown(300.0f);
    state_.ShowInterstitial();
    EXPECT_EQ(requests_.size(), 2u);
    EXPECT_EQ(AdsHelper::CurrentInterstitialCooldown, 30.0f);
}

TEST_F(GameplayShowInterstitial, RemovedAdsAskForNothing) {
    Vexmoor::PrefsSaver::IsAdsRemoved(true);
    state_.ShowInterstitial();
    EXPECT_TRUE(requests_.empty());
    EXPECT_TRUE(AdsHelper::IsIntersititalCooldownOff);
    // A skipped request leaves the flag unset, so the long first cooldown is not used up.
    EXPECT_FALSE(Vexmoor::PrefsSaver::IsFirstAdWatched());
}

}  // namespace
