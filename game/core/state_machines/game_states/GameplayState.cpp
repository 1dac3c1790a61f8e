#include "core/state_machines/game_states/GameplayState.h"

#include <utility>

#include "core/PrefsSaver.h"
#include "ui/MainUI.h"

namespace Vexmoor {

GameplayState::GameplayState(std::shared_ptr<const AssetProvider> assetProvider,
                             std::shared_ptr<GameConfig> gameConfig, engine::Handle<MainUI> ui)
    : _assetProvider(std::move(assetProvider)), _gameConfig(std::move(gameConfig)), _mainUI(ui) {}

void GameplayState::Update() {}

void GameplayState::Enter() {
    // Every start of the game counts its loops afresh.
    PrefsSaver::LoopsCount(1);
    _mainUI->InitGameCanvas();
    // Next, with the parts that build them: the in-level display and its footer, the hit effects, projectile
    // manager, squad and coin drop, the level for the saved progress, the squad's widgets, the quest and
    // bonus-level hooks, the stat-upgrade panel and the main theme.
}

}  // namespace Vexmoor
