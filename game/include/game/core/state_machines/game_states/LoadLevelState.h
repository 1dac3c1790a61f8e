#pragma once
// The game state that loads a scene by name in place of the loaded scenes and reports when it has loaded.
// It has no per-frame steps.

#include "game/core/state_machines/StateInterfaces.h"
#include "game/core/state_machines/game_states/LoadLevelPayload.h"
#include "game/core/state_machines/game_states/State.h"

namespace Vexmoor {

class GameStateMachine;

class LoadLevelState : public State, public IPayloadState<LoadLevelPayload> {
public:
    explicit LoadLevelState(GameStateMachine& gameStateMachine) : _gameStateMachine(gameStateMachine) {}

    // Starts loading the scene payload.LevelToLoad and returns at once; once the scene has loaded (in a later
    // frame), payload.OnLoadComplete runs when it is set. Throws std::invalid_argument for an unknown scene.
    void Enter(LoadLevelPayload payload) override;
    void Exit() override {}

private:
    GameStateMachine& _gameStateMachine;
};

}  // namespace Vexmoor
