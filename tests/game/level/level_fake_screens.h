/*
 * Both components answer their interfaces from plain fields and never raise an event themselves.
 * The test decides when a continue press or a bonus level load happens by raising the public
 * event, while the stage number is set by the test and read by the game at its next query.
 * Requests that a test has no use for are accepted and dropped.
 */
#pragma once
// Stand-ins for the screens beyond the level that the level run drives: a tutorial with its narrator, the
// bonus modes' reward dialog and mode switch, and the bonus-level entry. Each records what it was asked.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/configs/AssetNames.h"
#include "game/configs/ConfigEnums.h"
#include "game/level/LevelScreenHooks.h"
#include "game/ui/tutorial/ITutorial.h"

namespace level_test {

class FakeNarratorTutorial : public engine::Component,
                             public Vexmoor::ITutorial,
                             public Vexmoor::ITutorialNarrator {
public:
    explicit FakeNarratorTutorial(int stage) : stage_(stage) {}

    int CurrentStage() const override { return stage_; }
    bool IsOnMainStage() const override { return false; }
    void IsOnMainStage(bool) override {}
    engine::Event<int>& OnNewTutorialStage() override { return stageEvent_; }
    engine::GameObject* Isolation() const override { return nullptr; }
    void ShowTutorialFinger(const Vexmoor::TutorialFingerRequest&) override {}
    void HideTutorialFinger() override {}

    engine::Event<>& OnNarratorContinuePressed() override { return continuePressed; }
    void ShowTutorialNarator() override { ++narratorShown; }

    // Changes only what CurrentStage answers. OnNewTutorialStage is not raised, so its listeners
    // hear nothing of the move.
    void Stage(int stage) { stage_ = stage; }

    engine::Event<> continuePressed;
    int narratorShown = 0;

private:
    int stage_;
    engine::Event<int> stageEvent_;
};

struct RewardRequest {
    int amount;
    Vexmoor::CurrencyType currency;
    Vexmoor::SpriteName sprite;
};

class FakeBonusScreens : public engine::Component,
                         public Vexmoor::IBonusLevelRewardDialog,
                         public Vexmoor::IBonusModeSwitch,
                         public Vexmoor::IBonusLevelEntry {
public:
    void ShowBonusReward(int rewardAmount, Vexmoor::CurrencyType currencyType,
                         const Vexmoor::SpriteName& currencySprite) override {
        // The sprite arrives by reference and is copied into the record, which can therefore be
        // read after the caller's value is gone.
        rewards.push_back({rewardAmount, currencyType, currencySprite});
    }
    void SwitchToNormalMode() override { modes.push_back("normal"); }
    void SwitchToBonusMode() override { modes.push_back("bonus"); }
    engine::Event<const engine::Template&>& OnLoadBonusLevel() override { return loadBonusLevel; }

    std::vector<RewardRequest> rewards;
    // Both switches write to one list, so their order is kept: entering a bonus level and leaving
    // it reads "bonus", "normal".
    std::vector<std::string> modes;
    engine::Event<const engine::Template&> loadBonusLevel;
};

}  // namespace level_test
