#pragma once
// The game state of play, entered once the scene "Game" has loaded and never left.
//
// On entering it resets the loop count and creates the game canvas with its panels. The actors of play (hit
// effects, projectile manager, squad, coin drop), the first level, the quest and bonus-level hooks, the stat
// panel and the main theme join Enter with the parts that build them, and the running level joins Update.

#include <memory>

#include "core/state_machines/UpdatableInterfaces.h"
#include "core/state_machines/game_states/State.h"
#include "engine/Handle.h"

namespace Vexmoor {

class MainUI;
struct AssetProvider;
struct GameConfig;

class GameplayState : public State, public IUpdateState, public IFixedUpdateState {
public:
    GameplayState(std::shared_ptr<const AssetProvider> assetProvider, std::shared_ptr<GameConfig> gameConfig,
                  engine::Handle<MainUI> ui);

    // The per-frame step of play: nothing while no level runs.
    void Update() override;
    void Enter() override;
    // No flow leaves the state.
    void Exit() override {}
    void FixedUpdate() override {}

private:
    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<GameConfig> _gameConfig;
    engine::Handle<MainUI> _mainUI;
};

}  // namespace Vexmoor
