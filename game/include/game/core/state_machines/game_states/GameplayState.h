#pragma once
// The game state of play, entered once the scene "Game" has loaded and never left.
//
// Entering creates the long-lived actors of play (hit effects, projectile manager, squad, coin drop), builds
// the level that the saved progress points to ("CurrentLevelID", the last main level once past the end) and
// hooks the quest tracker and the bonus-level entry. Every later level is built behind the in-level display's
// map transition: the old level stops at once, and when the transition ends it is destroyed and the next one
// built in the same frame (the car passes from one to the other). A won level advances the saved progress; a
// lost one is reported and opens the lose dialog. Every frame the running level takes its step.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/core/state_machines/UpdatableInterfaces.h"
#include "game/core/state_machines/game_states/State.h"

namespace Vexmoor {

class CharacterSquad;
class DamageParticleVFX;
class Level;
class MainUI;
class PlayerQuests;
class ProjectileManager;
class SoftCurrencyDrop;
struct AssetProvider;
struct GameConfig;

class GameplayState : public State, public IUpdateState, public IFixedUpdateState {
public:
    GameplayState(std::shared_ptr<const AssetProvider> assetProvider, std::shared_ptr<GameConfig> gameConfig,
                  engine::Handle<MainUI> ui);

    // The running level's per-frame step; nothing while no level runs (before the first, during a swap).
    void Update() override;
    void Enter() override;
    // No flow leaves the state.
    void Exit() override {}
    void FixedUpdate() override {}

    // Builds a level from `levelPrefab`: at once when there is none yet, else behind the map transition.
    void InitLevel(const engine::Template& levelPrefab);
    // The handlers of the level's OnLevelWin and OnLevelLose.
    void OnGameWin();
    void OnGameLose();
    // Asks for an interstitial at a level end ("LevelEnd") when the interstitial cooldown is off and ads are
    // not removed, then restarts the cooldown (no flow of the game calls it; the debug panel does).
    void ShowInterstitial();

    // The main level template for the saved progress: the entry min("CurrentLevelID", N - 1) of the main list
    // (entry 0 for a negative saved index).
    engine::Template LevelTemplateForProgress() const;
    // The number of main levels.
    int MainLevelCount() const;

    Level* CurrentLevel() const noexcept { return _currentLevel.Get(); }
    int CurrentLevelNumber() const noexcept { return _currentLevelNumber; }
    bool IsLevelInited() const noexcept { return _levelInited; }
    CharacterSquad* Squad() const noexcept { return _characterSquad.Get(); }
    ProjectileManager* Projectiles() const noexcept { return _projectileManager.Get(); }
    DamageParticleVFX* HitEffects() const noexcept { return _damageParticleVFX.Get(); }
    SoftCurrencyDrop* CoinDrop() const noexcept { return _softCurrencyDrop.Get(); }

private:
    // Steps B1 to B6: makes the level, wires it and lets it run.
    void BuildLevel(const engine::Template& levelPrefab);
    void HookQuests();
    // The LevelName of the main level template at `index`; none outside the main list.
    std::optional<std::string> MainLevelName(int index) const;
    // The number of levels of bonus mode `entry` of the asset provider's bonus list (0 when there is none).
    int BonusLevelCount(std::size_t entry) const;

    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<GameConfig> _gameConfig;
    engine::Handle<MainUI> _mainUI;
    engine::Handle<Level> _currentLevel;
    int _currentLevelNumber = 0;
    engine::Handle<CharacterSquad> _characterSquad;
    engine::Handle<ProjectileManager> _projectileManager;
    engine::Handle<DamageParticleVFX> _damageParticleVFX;
    engine::Handle<SoftCurrencyDrop> _softCurrencyDrop;
    engine::Handle<PlayerQuests> _playerQuests;
    bool _levelInited = false;
};

}  // namespace Vexmoor
