#pragma once
// The game's one state machine, with its three states: start-up (GameBootstrapState), loading a scene
// (LoadLevelState) and play (GameplayState).

#include <memory>

#include "engine/core/Handle.h"
#include "engine/platform/DataFolder.h"
#include "game/core/state_machines/UpdateStateMachine.h"

namespace Vexmoor {

class MainUI;
struct AssetProvider;
struct GameConfig;

class GameStateMachine : public UpdateStateMachine {
public:
    // The start-up state makes the save service on `saveFolder`.
    GameStateMachine(std::shared_ptr<const AssetProvider> assetProvider, engine::Handle<MainUI> ui,
                     std::shared_ptr<GameConfig> gameConfig, engine::DataFolder saveFolder);

    // The state table (the debug tools reach the gameplay state through it).
    using StateMachine::States;
};

}  // namespace Vexmoor
