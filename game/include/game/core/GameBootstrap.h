#pragma once
// The game's component in the first scene. It waits for the publisher package to finish starting; then it
// keeps its object across scene loads, creates the UI root under it and creates the Game, which it steps
// every frame and every physics step from then on. Nothing of the game runs before the package's start-up
// event.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/platform/DataFolder.h"
#include "game/core/Game.h"

namespace Vexmoor {

struct AssetProvider;
struct GameConfig;

class GameBootstrap : public engine::Component {
public:
    // The scene assembly gives the asset provider, the game configuration (the live copy the game changes),
    // the UI root's template, the data folder the game saves in and the notification texts.
    GameBootstrap(std::shared_ptr<const AssetProvider> assetProvider, std::shared_ptr<GameConfig> gameConfig,
                  engine::Template mainUI, engine::DataFolder saveFolder,
                  std::vector<std::string> notificationTexts = {});

    // Written to the preference "UseDebug" at every start.
    bool UseDebug = false;

    // Empty until start-up has run.
    Game* GameInstance() const noexcept { return _gameInstance.get(); }

    // The start-up, run once by the package's start-up event.
    void GameInit();

protected:
    // Subscribes GameInit to the package's start-up event.
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<GameConfig> _gameConfig;
    engine::Template _mainUI;
    engine::DataFolder _saveFolder;
    std::vector<std::string> _notificationTexts;  // configured; no flow reads them
    std::unique_ptr<Game> _gameInstance;
};

}  // namespace Vexmoor
