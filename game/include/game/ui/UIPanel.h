#pragma once
// The base of every screen, dialog and overlay of the game. A panel sits under the game canvas, is registered
// with the UI root under its concrete type and is shown exactly while its game object is active. The UI root
// initialises it once, right after registering it, and gives it its per-frame step every frame, shown or not.
//
// Overrides of InitPanel, EnablePanel and DisablePanel call the base's version first unless the panel says
// otherwise.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/IPanel.h"

namespace Vexmoor {

class GameStateMachine;
class MainUI;
struct AssetProvider;
struct GameConfig;

class UIPanel : public engine::Component, public IPanel {
public:
    // Stores the four references the panel works with.
    virtual void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                           MainUI& ui, std::shared_ptr<GameConfig> config);
    // Shows the panel (activates its object).
    virtual void EnablePanel();
    // Shows the panel after `delay` seconds of game time, through EnablePanel. The wait runs on the UI root,
    // so it goes on while the panel itself is inactive; nothing happens if the panel is destroyed meanwhile.
    virtual void EnableWithDelay(float delay);
    // Hides the panel (deactivates its object).
    virtual void DisablePanel();
    // The per-frame step; the base does nothing.
    virtual void OnUpdate();

protected:
    UIPanel() = default;

    // Empty until InitPanel. The state machine and the UI root live for the whole process.
    GameStateMachine* _stateMachine = nullptr;
    std::shared_ptr<const AssetProvider> _assetProvider;
    engine::Handle<MainUI> _mainUI;
    std::shared_ptr<GameConfig> _gameConfig;
};

}  // namespace Vexmoor
