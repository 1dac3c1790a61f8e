/*
 * Owns the game's state machine and drives it each frame together with the UI panels and the ad
 * cooldown; the fixed step reaches the state machine alone. The UI is held as a plain pointer, so
 * it must outlive the Game.
 */
#include "game/core/Game.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/core/AdsHelper.h"
#include "game/core/state_machines/game_states/GameBootstrapState.h"
#include "game/ui/MainUI.h"

namespace Vexmoor {

Game::Game(std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
           std::shared_ptr<GameConfig> gameConfig, engine::DataFolder saveFolder)
    : _mainUI(&ui) {
    engine::Time::targetFrameRate(TargetFrameRate);
    _gameStateMachine = std::make_unique<GameStateMachine>(std::move(assetProvider), _mainUI,
                                                           std::move(gameConfig), std::move(saveFolder));
    _gameStateMachine->Enter<GameBootstrapState>();
}

// The state runs before the panels, so the panels update after this frame's state changes.
void Game::OnUpdate() {
    _gameStateMachine->UpdateState();
    _mainUI->UpdatePanels();
    AdsHelper::CountDown(engine::Time::deltaTime());
}

void Game::OnFixedUpdate() {
    _gameStateMachine->FixedUpdateState();
}

}  // namespace Vexmoor
