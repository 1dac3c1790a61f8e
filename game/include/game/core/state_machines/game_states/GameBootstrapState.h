#pragma once
// The first game state, active only during start-up: creates and registers the services, initialises the UI
// root, creates the tutorial, overlays the saved game configuration and asks for the scene "Game", whose load
// enters the gameplay state. It leaves itself from inside its own Enter.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/platform/DataFolder.h"
#include "game/core/state_machines/StateInterfaces.h"
#include "game/core/state_machines/game_states/State.h"

namespace Vexmoor {

class GameStateMachine;
class MainUI;
class SaveService;
struct AssetProvider;
struct GameConfig;

class GameBootstrapState : public State, public IState {
public:
    // The scene the game plays in.
    static constexpr const char* GameSceneName = "Game";

    // The save service it makes keeps its files in `saveFolder`.
    GameBootstrapState(std::shared_ptr<const AssetProvider> assetProvider, engine::Handle<MainUI> mainUI,
                       GameStateMachine& gameStateMachine, std::shared_ptr<GameConfig> gameConfig,
                       engine::DataFolder saveFolder);

    void Enter() override;
    void Exit() override {}

    // Creates the services and registers them with the ServiceContainer, in the order input, camera, save,
    // currency, vibration, notification, audio, analytics, time. Fails when one is registered already.
    void SetupServices();

private:
    // Unless the tutorial is complete, creates it from the asset provider's template and initialises it with
    // the machine, the UI root and the asset provider (a provider naming no template gives a game without the
    // tutorial: every tutorial hook then finds none and every lock is open).
    void CreateTutorial();

    GameStateMachine& _gameStateMachine;
    std::shared_ptr<const AssetProvider> _assetProvider;
    engine::Handle<MainUI> _mainUI;
    std::shared_ptr<GameConfig> _gameConfig;
    engine::DataFolder _saveFolder;
    std::shared_ptr<SaveService> _saveService;
};

}  // namespace Vexmoor
