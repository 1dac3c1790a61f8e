#pragma once
// The game's debug panel for testers (only in a game started with the debug flag): changes the main level and
// restarts it, hands out currencies and keys, stores the ads flag, kills the enemies or the player character
// of the running level, and edits tuning values through its pages. Closing it (deactivating its object) saves
// the game configuration: the only place where "gameConfig.yqd" is written.
//
// The panel's object is shown and hidden by the debug toggle (a control outside it, in the debug canvas); the
// toggle's own object is shown and hidden by SwitchDebugUI (the recording shortcut). The kill buttons stay
// bound to the level that was wired last.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/common/singletons/Singleton.h"
#include "game/debug/DebugPage.h"
#include "game/level/LevelScreenHooks.h"

class StateMachine;

namespace Vexmoor {
class Level;
}

class DebugPanel : public Singleton<DebugPanel>, public Vexmoor::IGameplayDebug {
public:
    static constexpr float PageButtonSpacing = 10.0f;

    // The controls, set when the debug canvas is assembled.
    struct Controls {
        engine::Handle<engine::TextInput> levelChangeField;
        engine::Handle<engine::Button> restartLevelButton;
        engine::Handle<engine::Button> menuButton;
        engine::Handle<engine::Button> addCoinsButton;
        engine::Handle<engine::Button> addCrystalsButton;
        engine::Handle<engine::Button> addBossKeyButton;
        engine::Handle<engine::Button> addGoldKetButton;
        engine::Handle<engine::Toggle> adsToggle;
        engine::Handle<engine::Toggle> debugPanelToggle;
        engine::Handle<engine::Button> killEnemiesButton;
        engine::Handle<engine::Button> killPlayerButton;
        engine::Handle<engine::GameObject> gamePlayDebug;  // holds the two kill buttons
    };
    // The row templates and the page button template with its parent.
    struct Prefabs {
        engine::Template variableItemNum;
        engine::Template variableItemVector3;
        engine::Template variableItemBool;
        engine::Template level;
        engine::Template pageSwitchButton;
        engine::Handle<engine::Transform> pageSwitchButtonsContainer;
    };

    void Wire(Controls controls, Prefabs prefabs);
    // What the panel and its pages edit (the UI root hands it over when it creates the debug canvas).
    void SetAssets(const DebugAssets& assets);

    // Initialises the pages whose objects are active (each gets a page button named after it, side by side;
    // the first page is shown), binds the level field (showing the saved "CurrentLevelID" + 1) and the other
    // controls; the debug toggle opens and closes the panel.
    void Init(StateMachine& stateMachine);

    // The level field's change: the typed number clamped to 1..the number of main levels, shown again and
    // saved as "CurrentLevelID" = number - 1. A text that is not a number changes nothing.
    void ChangeLevel(const std::string& text);
    // Saves the field's level, builds it behind the map transition and closes the panel.
    void RestartLevel();
    // Page `id` shown, every other page hidden.
    void EnablePage(int id);
    // With true: the kill buttons act on the running level from now on. The gameplay block is shown when
    // `state` is true and the debug toggle is shown, hidden otherwise.
    void SwitchGameplayDebug(bool state) override;
    // Shows or hides the debug toggle, and the gameplay block with the opposite of its current visibility.
    void SwitchDebugUI();

    const std::vector<engine::Handle<DebugPage>>& Pages() const noexcept { return _pages; }
    const Controls& GetControls() const noexcept { return _controls; }
    // The level the kill buttons act on (none before a level was wired).
    Vexmoor::Level* GameplayLevel() const noexcept { return _gameplayLevel.Get(); }

protected:
    // Saves the game configuration.
    void OnDisable() override;

private:
    int MainLevelCount() const;

    DebugAssets _assets;
    Controls _controls;
    Prefabs _prefabs;
    std::vector<engine::Handle<DebugPage>> _pages;
    std::vector<engine::Handle<engine::GameObject>> _pageButtons;
    StateMachine* _stateMachine = nullptr;  // the game's machine lives for the process
    engine::Handle<Vexmoor::Level> _gameplayLevel;
};
