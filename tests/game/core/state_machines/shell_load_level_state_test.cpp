/*
 * Drives a level-loading state against a live engine runtime with two registered scenes, whose
 * builders create marker objects and, for the second one, write to a journal. Entering the state
 * requests the load; the next frame builds the scene and then runs the payload's callback, so the
 * tests step the runtime before they expect journal entries.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/core/state_machines/game_states/LoadLevelPayload.h"
#include "game/core/state_machines/game_states/LoadLevelState.h"

namespace {

using Vexmoor::LoadLevelPayload;
using Vexmoor::LoadLevelState;

constexpr float kFrame = 1.0f / 60.0f;

class ShellLoadLevelState : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.RegisterScene("First", [] { engine::GameObject::Create("FirstObject"); });
        runtime.RegisterScene("Game", [this] {
            journal.push_back("built");
            engine::GameObject::Create("GameObject");
        });
        runtime.LoadScene("First");
    }

    engine::Runtime runtime;
    Vexmoor::GameStateMachine machine{nullptr, {}, nullptr, engine::DataFolder::Volatile()};
    std::vector<std::string> journal;
};

TEST_F(ShellLoadLevelState, LoadsTheSceneInALaterFrameInPlaceOfTheLoadedOneThenReportsCompletion) {
    LoadLevelState state(machine);
    state.Enter(LoadLevelPayload("Game", [this] {
        // std::to_string turns the bool into "1" or "0", so "complete in Game 1" proves that the
        // new scene is active and its object can be found while the callback runs.
        journal.push_back("complete in " + engine::SceneManager::ActiveSceneName() + " " +
                          std::to_string(engine::GameObject::Find("GameObject") != nullptr));
    }));
    EXPECT_TRUE(journal.empty());
    EXPECT_NE(engine::GameObject::Find("FirstObject"), nullptr);

    runtime.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "complete in Game 1"}));
    EXPECT_EQ(engine::GameObject::Find("FirstObject"), nullptr);

    // Further frames must add nothing: one Enter gives one build and one callback.
    runtime.RunFrames(3, kFrame);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ShellLoadLevelState, AnEmptyCallbackOnlyLoadsAndAnUnknownSceneFails) {
    LoadLevelState state(machine);
    state.Enter(LoadLevelPayload("Game", {}));
    runtime.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"built"}));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");

    // The unknown name is refused inside Enter itself, without a frame step.
    EXPECT_THROW(state.Enter(LoadLevelPayload("Nowhere", {})), std::invalid_argument);
}

}  // namespace
