#pragma once
// The running game: the UI root and the one state machine. Creating it runs the whole start-up state; from
// then on the bootstrap component steps it every frame and every physics step.

#include <memory>

#include "engine/core/Handle.h"
#include "game/core/state_machines/GameStateMachine.h"

namespace Vexmoor {

class MainUI;
struct AssetProvider;
struct GameConfig;

class Game {
public:
    // The target frame rate the game asks the engine for.
    static constexpr int TargetFrameRate = 60;

    // Sets the target frame rate, builds the state machine and enters GameBootstrapState (which ends in
    // LoadLevelState, waiting for the scene "Game"). The game saves in `saveFolder`.
    Game(std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
         std::shared_ptr<GameConfig> gameConfig, engine::DataFolder saveFolder);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameStateMachine& StateMachine() noexcept { return *_gameStateMachine; }

    // One frame: the active state's step, the panels' steps, then the interstitial cooldown.
    void OnUpdate();
    // One physics step: the active state's fixed step.
    void OnFixedUpdate();

private:
    engine::Handle<MainUI> _mainUI;
    std::unique_ptr<GameStateMachine> _gameStateMachine;
};

}  // namespace Vexmoor
