/*
 * Connects the engine's component callbacks to the Game object. The constructor rejects missing
 * configuration, Awake subscribes to the SDK's initialised event, and GameInit, run by that event,
 * builds the UI and the game. Until then Update and FixedUpdate do nothing.
 */
#include "game/core/GameBootstrap.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/MainUI.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

GameBootstrap::GameBootstrap(std::shared_ptr<const AssetProvider> assetProvider,
                             std::shared_ptr<GameConfig> gameConfig, engine::Template mainUI,
                             engine::DataFolder saveFolder, std::vector<std::string> notificationTexts)
    : _assetProvider(std::move(assetProvider)),
      _gameConfig(std::move(gameConfig)),
      _mainUI(std::move(mainUI)),
      _saveFolder(std::move(saveFolder)),
      _notificationTexts(std::move(notificationTexts)) {
    // The checks read the members because the parameters have already been moved from and would be
    // empty.
    if (!_assetProvider)
        throw std::invalid_argument("GameBootstrap: no asset provider");
    if (!_gameConfig)
        throw std::invalid_argument("GameBootstrap: no game configuration");
    if (!_mainUI)
        throw std::invalid_argument("GameBootstrap: no UI root template");
}

void GameBootstrap::Awake() {
    // Tied to this component's lifetime: a destroyed bootstrap is never called.
    OttaroSDK::Ottaro::OnInitialized.Add(this, &GameBootstrap::GameInit);
}

void GameBootstrap::GameInit() {
    engine::Log::Info("Start Game Init...");
    // Set before the Game is built, because its constructor already enters the first state.
    PrefsSaver::UseDebug(UseDebug);
    // The UI root is created under this object, so keeping it across scene loads keeps the UI too.
    engine::DontDestroyOnLoad(gameObject());
    MainUI& mainUI = engine::Instantiate<MainUI>(_mainUI, transform());
    // The Game constructor enters a state; if that throws, _gameInstance has not been touched.
    auto game = std::make_unique<Game>(_assetProvider, mainUI, _gameConfig, _saveFolder);
    _gameInstance = std::move(game);
    engine::Log::Info("Game Init complete!");
}

void GameBootstrap::Update() {
    if (_gameInstance)
        _gameInstance->OnUpdate();
}

void GameBootstrap::FixedUpdate() {
    if (_gameInstance)
        _gameInstance->OnFixedUpdate();
}

}  // namespace Vexmoor
