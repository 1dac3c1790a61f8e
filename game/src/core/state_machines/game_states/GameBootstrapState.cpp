/*
 * Brings the game up and hands over to level loading. Enter creates and registers the services,
 * initialises the UI, creates the tutorial if it is still due, loads the saved config and then
 * enters LoadLevelState with a callback that goes on to GameplayState. The order matters:
 * SetupServices fills both ServiceContainer and _saveService, which the later steps can then use.
 * A required template that is missing stops the sequence with an exception.
 */
#include "game/core/state_machines/game_states/GameBootstrapState.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Log.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/GameConfig.h"
#include "game/core/PrefsSaver.h"
#include "game/core/Templates.h"
#include "game/core/services/AnalyticService.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/TimeService.h"
#include "game/core/services/VibrationService.h"
#include "game/core/services/input/MobileInputService.h"
#include "game/core/services/input/PCInputService.h"
#include "game/core/services/notification/AndroidNotificationService.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/core/state_machines/game_states/GameplayState.h"
#include "game/core/state_machines/game_states/LoadLevelPayload.h"
#include "game/core/state_machines/game_states/LoadLevelState.h"
#include "game/ui/MainUI.h"
#include "game/ui/tutorial/Tutorial.h"

namespace Vexmoor {

// Only stores its arguments, because it runs while the GameStateMachine is still being
// constructed. That machine owns this state, so the reference stays valid for the state's
// lifetime.
GameBootstrapState::GameBootstrapState(std::shared_ptr<const AssetProvider> assetProvider,
                                       engine::Handle<MainUI> mainUI, GameStateMachine& gameStateMachine,
                                       std::shared_ptr<GameConfig> gameConfig, engine::DataFolder saveFolder)
    : _gameStateMachine(gameStateMachine),
      _assetProvider(std::move(assetProvider)),
      _mainUI(mainUI),
      _gameConfig(std::move(gameConfig)),
      _saveFolder(std::move(saveFolder)) {}

void GameBootstrapState::Enter() {
    SetupServices();
    _mainUI->InitUI(_gameStateMachine, _assetProvider, _gameConfig);
    CreateTutorial();
    // Loads into the existing object, the same one the UI was given above, so those who share the
    // pointer need not be handed a new config.
    _saveService->LoadGameConfig(*_gameConfig);
    engine::Log::Info("Loading game scene...");
    // The callback captures the machine and not this state, so it relies only on the machine still
    // existing when the load is done.
    GameStateMachine* machine = &_gameStateMachine;
    _gameStateMachine.Enter<LoadLevelState>(
        LoadLevelPayload(GameSceneName, [machine] { machine->Enter<GameplayState>(); }));
}

void GameBootstrapState::SetupServices() {
    engine::Log::Info("Init game services");

    // Made on every platform; if the mouse service is chosen below, this one is simply let go at
    // the end of the function.
    auto inputService = std::make_shared<MobileInputService>(*_mainUI);
    auto cameraService = std::make_shared<CameraService>();
    _saveService = std::make_shared<SaveService>(_saveFolder);
    auto currencyService = std::make_shared<CurrencyService>();
    // Takes its switch from the preference "IsVibrationDisabled".
    auto vibrationService = std::make_shared<VibrationService>();
    auto notificationService = std::make_shared<AndroidNotificationService>();

    AudioService& audioService = engine::Instantiate<AudioService>(
        RequireTemplate(_assetProvider->AudioServicePrefab, "AssetProvider.AudioServicePrefab"));
    // The game scene is loaded next, and without this call the object would go with the current
    // scene. The camera rig and the mouse pointer object are kept for the same reason.
    engine::DontDestroyOnLoad(audioService.gameObject());
    audioService.Init();

    auto analyticService = std::make_shared<AnalyticService>();
    auto timeService = std::make_shared<TimeService>();

    engine::GameObject& cameraRig =
        engine::Instantiate(RequireTemplate(_assetProvider->CameraPrefab, "AssetProvider.CameraPrefab"));
    cameraService->CurrentCamera(cameraRig.GetComponentInChildren<engine::Camera>());
    cameraService->CurrentVirtualCamera(cameraRig.GetComponentInChildren<engine::VirtualCamera>());
    cameraService->CameraBrain(cameraRig.GetComponentInChildren<engine::CameraBrain>());
    engine::DontDestroyOnLoad(cameraRig);

    // Registration waits until both templates have been instantiated, so a missing one throws
    // before the container is touched. The container refuses duplicates, so a second Enter in the
    // same session would fail here unless it was cleared in between.
    ServiceContainer& services = ServiceContainer::Instance();
    if (PCInputService::UseOnThisPlatform()) {
        // With a mouse the pointer is the mouse, on its own object kept across scene loads.
        engine::GameObject& pointer = engine::GameObject::Create("PCInputService");
        engine::DontDestroyOnLoad(pointer);
        // Both branches register under the base type InputService, so users look it up the same
        // way whichever one is active.
        services.Set<InputService>(pointer.AddComponent<PCInputService>());
    } else {
        services.Set<InputService>(std::move(inputService));
    }
    services.Set<CameraService>(std::move(cameraService));
    // Copied, not moved like its neighbours, because Enter still needs _saveService to load the
    // config.
    services.Set<SaveService>(_saveService);
    services.Set<CurrencyService>(std::move(currencyService));
    services.Set<VibrationService>(std::move(vibrationService));
    services.Set<NotificationService>(std::move(notificationService));
    // Passed by reference because the service is a component on an instantiated object and not
    // held by a shared_ptr here.
    services.Set<AudioService>(audioService);
    services.Set<AnalyticService>(std::move(analyticService));
    services.Set<TimeService>(std::move(timeService));

    engine::Log::Info("Game services init complete!");
}

// Does nothing once the tutorial is complete. An empty prefab name is allowed here and means there
// is no tutorial, unlike the audio and camera prefabs, whose empty names throw; a name that is set
// but not registered throws here too.
void GameBootstrapState::CreateTutorial() {
    if (PrefsSaver::IsTutorialComplete())
        return;
    if (_assetProvider->TutorialPrefab.empty())
        return;
    Tutorial& tutorial = engine::Instantiate<Tutorial>(
        RequireTemplate(_assetProvider->TutorialPrefab, "AssetProvider.TutorialPrefab"));
    tutorial.Init(_gameStateMachine, *_mainUI, _assetProvider);
}

}  // namespace Vexmoor
