#pragma once
// The UI root: lives under the bootstrap object for the whole process, creates the game canvas and keeps the
// registry of its panels. Every part of the game reaches a panel only through GetPanel by the panel's type.
//
// Panels are registered under their concrete type in hierarchy order (depth first, parents before children,
// siblings in order) and each is initialised right after its own registration, so a panel's InitPanel can
// reach only the panels that stand before it in the canvas. There is one panel per concrete type.

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Canvas;
}

class DebugPanel;

namespace Vexmoor {

class GameStateMachine;
struct AssetProvider;
struct GameConfig;

class MainUI : public engine::Component {
public:
    // The distance in front of the camera at which the game canvas is drawn.
    static constexpr float GameCanvasPlaneDistance = 5.0f;

    // `gameCanvasPrefab` builds the game canvas (a Canvas on its root, every panel below it);
    // `debugCanvasPrefab` the debug canvas (may be empty when the build has none); `menuCanvas` an optional
    // canvas object of the UI root's own template, destroyed once the game canvas exists.
    explicit MainUI(engine::Template gameCanvasPrefab, engine::Template debugCanvasPrefab = {},
                    engine::Handle<engine::GameObject> menuCanvas = {});

    // Called once at start-up, before the game scene loads: keeps the three references and, when the saved
    // debug flag is set, creates the debug canvas under the UI root and hands its debug panel what it edits.
    void InitUI(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                std::shared_ptr<GameConfig> config);

    // Destroys the menu canvas, creates the game canvas (drawn by the camera service's camera at the plane
    // distance 5), makes it the active canvas and registers its panels; with a debug panel, initialises it
    // and the recording shortcut. Each call creates a new canvas whose panels replace the registry's
    // contents.
    void InitGameCanvas();

    // Registers every panel under `canvas` (inactive ones included) in hierarchy order, replacing the
    // registry's contents, and initialises each right after its registration. Throws std::logic_error when a
    // second panel of one concrete type is found (the panels before it stay registered and initialised).
    void InitPanels(engine::Canvas& canvas);

    // The panel registered under TPanel. Throws std::out_of_range when none is, and
    // engine::MissingReferenceError when it has been destroyed.
    template <class TPanel>
    requires std::derived_from<TPanel, UIPanel> TPanel& GetPanel() const {
        return static_cast<TPanel&>(Registered(typeid(TPanel)));
    }

    // Shows the panel registered under TPanel (its EnablePanel), after hiding every shown panel when
    // `disableOther`.
    template <class TPanel>
    requires std::derived_from<TPanel, UIPanel>
    void EnablePanel(bool disableOther) {
        UIPanel& panel = Registered(typeid(TPanel));
        if (disableOther)
            DisableAllPanels();
        panel.EnablePanel();
    }

    // Hides the panel registered under TPanel (its DisablePanel).
    template <class TPanel>
    requires std::derived_from<TPanel, UIPanel>
    void DisablePanel() { Registered(typeid(TPanel)).DisablePanel(); }

    // DisablePanel of every registered panel whose object is active, in registration order.
    void DisableAllPanels();
    // OnUpdate of every registered panel, shown or not, in registration order. Called every frame.
    void UpdatePanels();
    // Shows or hides the whole game canvas.
    void SwitchUI();

    // The canvas in use: the game canvas once it exists; nullptr before.
    engine::Canvas* ActiveCanvas() const noexcept { return _activeCanvas.Get(); }
    // The registered panels in registration order (destroyed ones left out).
    std::vector<UIPanel*> Panels() const;
    // The debug canvas, when the debug flag made one.
    engine::GameObject* DebugCanvas() const noexcept { return _debugCanvas.Get(); }
    // The debug panel of the debug canvas (none without the debug flag).
    ::DebugPanel* GetDebugPanel() const noexcept { return _debugPanel.Get(); }

private:
    struct Entry {
        std::type_index type;
        engine::Handle<UIPanel> panel;
    };

    UIPanel& Registered(std::type_index type) const;

    engine::Template _gameCanvasPrefab;
    engine::Template _debugCanvasPrefab;
    std::vector<Entry> _panels;  // registration order
    std::unordered_map<std::type_index, std::size_t> _panelIndex;
    GameStateMachine* _gameStateMachine = nullptr;  // lives for the whole process
    engine::Handle<engine::Canvas> _gameCanvas;
    engine::Handle<engine::GameObject> _menuCanvas;
    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<GameConfig> _gameConfig;
    engine::Handle<engine::Canvas> _activeCanvas;
    engine::Handle<engine::GameObject> _debugCanvas;
    engine::Handle<::DebugPanel> _debugPanel;
};

}  // namespace Vexmoor
