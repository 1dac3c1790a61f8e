/*
 * Takes the UI from the menu to the game canvas and keeps the register of panels found under that
 * canvas. InitUI stores the shared dependencies and, when the debug flag is set, creates the debug
 * canvas. InitGameCanvas later replaces the menu, and InitPanels registers each panel and hands it
 * those dependencies, so InitUI has to come first. Panels sit in discovery order behind handles,
 * with an index by concrete type; the loops skip a handle that has gone empty, so slots never
 * shift.
 */
#include "game/ui/MainUI.h"

#include <utility>

#include "engine/base/TypeName.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "game/configs/AssetProvider.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/debug/DebugForCreo.h"
#include "game/debug/DebugPanel.h"

namespace Vexmoor {

MainUI::MainUI(engine::Template gameCanvasPrefab, engine::Template debugCanvasPrefab,
               engine::Handle<engine::GameObject> menuCanvas)
    : _gameCanvasPrefab(std::move(gameCanvasPrefab)),
      _debugCanvasPrefab(std::move(debugCanvasPrefab)),
      _menuCanvas(menuCanvas) {}

void MainUI::InitUI(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                    std::shared_ptr<GameConfig> config) {
    _gameStateMachine = &stateMachine;
    _assetProvider = std::move(assetProvider);
    _gameConfig = std::move(config);
    if (!PrefsSaver::UseDebug())
        return;
    if (!_debugCanvasPrefab) {
        engine::Log::Warning("MainUI: the debug flag is set, but this build has no debug canvas");
        return;
    }
    engine::GameObject& debugCanvas = engine::Instantiate(_debugCanvasPrefab, transform());
    _debugCanvas = debugCanvas;
    // BuildDebugCanvas leaves the DebugPanel node inactive, hence the search that includes
    // inactive children.
    _debugPanel = debugCanvas.GetComponentInChildren<DebugPanel>(true);
    if (DebugPanel* panel = _debugPanel.Get()) {
        panel->SetAssets(
            DebugAssets{_gameConfig, _assetProvider ? _assetProvider->LevelDatabase.Get() : nullptr});
    }
}

void MainUI::InitGameCanvas() {
    if (engine::GameObject* menu = _menuCanvas.Get())
        engine::Destroy(*menu);
    engine::Canvas& canvas = engine::Instantiate<engine::Canvas>(_gameCanvasPrefab);
    _gameCanvas = &canvas;
    canvas.worldCamera(ServiceContainer::Instance().Get<CameraService>().CurrentCamera());
    canvas.planeDistance(GameCanvasPlaneDistance);
    _activeCanvas = &canvas;
    InitPanels(canvas);
    // The debug panel gets the state machine here rather than in InitUI. InitPanels has just
    // thrown if the pointer was null, so the dereference below holds.
    if (DebugPanel* panel = _debugPanel.Get()) {
        panel->Init(*_gameStateMachine);
        if (auto* creo = engine::FindFirstObjectOfType<DebugForCreo>(true))
            creo->Init(*this, *panel);
    }
}

void MainUI::InitPanels(engine::Canvas& canvas) {
    if (_gameStateMachine == nullptr)
        throw std::logic_error("MainUI: InitPanels before InitUI");
    const std::vector<UIPanel*> found = canvas.GetComponentsInChildren<UIPanel>(true);
    // Emptying both containers together lets a later canvas register the same panel types without
    // hitting the duplicate check.
    _panels.clear();
    _panelIndex.clear();
    for (UIPanel* panel : found) {
        // typeid of the dereferenced pointer yields the dynamic type, so a panel is filed under
        // its own class and a lookup by a base class does not find it.
        const std::type_index type = typeid(*panel);
        // The index holds the slot the panel is about to take: with two panels stored, the third
        // gets 2. This relies on the push_back below and on entries never being erased singly.
        const auto [it, inserted] = _panelIndex.try_emplace(type, _panels.size());
        if (!inserted) {
            throw std::logic_error("MainUI: a second panel of the type " + engine::TypeName(type) +
                                   " (on \"" + panel->name() + "\") is under the canvas \"" + canvas.name() +
                                   "\"");
        }
        _panels.push_back(Entry{type, panel});
        // A panel is registered before its InitPanel runs, so at that point it can find itself and
        // earlier panels, but not later ones.
        panel->InitPanel(*_gameStateMachine, _assetProvider, *this, _gameConfig);
    }
}

void MainUI::DisableAllPanels() {
    // A panel's DisablePanel may hide others; each is looked at when its turn comes.
    for (std::size_t i = 0; i < _panels.size(); ++i) {
        UIPanel* panel = _panels[i].panel.Get();
        if (panel != nullptr && panel->gameObject().activeSelf())
            panel->DisablePanel();
    }
}

void MainUI::UpdatePanels() {
    for (std::size_t i = 0; i < _panels.size(); ++i) {
        if (UIPanel* panel = _panels[i].panel.Get())
            panel->OnUpdate();
    }
}

void MainUI::SwitchUI() {
    // Needs InitGameCanvas to have run, since the canvas handle is dereferenced unchecked.
    engine::Canvas& canvas = *_gameCanvas;
    canvas.gameObject().SetActive(!canvas.gameObject().activeSelf());
}

std::vector<UIPanel*> MainUI::Panels() const {
    std::vector<UIPanel*> out;
    out.reserve(_panels.size());
    for (const Entry& entry : _panels) {
        if (UIPanel* panel = entry.panel.Get())
            out.push_back(panel);
    }
    return out;
}

UIPanel& MainUI::Registered(std::type_index type) const {
    const auto it = _panelIndex.find(type);
    if (it == _panelIndex.end()) {
        throw std::out_of_range("MainUI: no panel is registered under " + engine::TypeName(type));
    }
    return *_panels[it->second].panel;
}

}  // namespace Vexmoor
