/*
 * Builds the three game states and registers each under its own type. It enters none of them; that
 * is left to the caller.
 */
#include "game/core/state_machines/GameStateMachine.h"

#include <utility>

#include "game/core/state_machines/game_states/GameBootstrapState.h"
#include "game/core/state_machines/game_states/GameplayState.h"
#include "game/core/state_machines/game_states/LoadLevelState.h"

namespace Vexmoor {

GameStateMachine::GameStateMachine(std::shared_ptr<const AssetProvider> assetProvider,
                                   engine::Handle<MainUI> ui, std::shared_ptr<GameConfig> gameConfig,
                                   engine::DataFolder saveFolder) {
    // The asset provider and the config are copied here because GameplayState needs them further
    // down, where the last use moves them. The save folder has no later use, so it is moved at
    // once.
    AddState<GameBootstrapState>(
        std::make_unique<GameBootstrapState>(assetProvider, ui, *this, gameConfig, std::move(saveFolder)));
    AddState<LoadLevelState>(std::make_unique<LoadLevelState>(*this));
    AddState<GameplayState>(
        std::make_unique<GameplayState>(std::move(assetProvider), std::move(gameConfig), ui));
}

}  // namespace Vexmoor
