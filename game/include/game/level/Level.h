#pragma once
// The running level: built from a level template, it starts (two frames after building, or on the tutorial
// narrator's continue), spawns each wave of enemies behind the car, moves road, car, camera, projectiles,
// coins, squad and enemies every frame, pays coins for kills, saves the squad's stats at every wave end, and
// after the last wave runs the boss wave (main levels; introduced in slow motion except on "CurrentLevelID"
// 0, 1 and 3), starts the waves over (looping levels) or opens the reward dialog (bonus levels). It raises
// OnLevelWin 1.5 s of game time after the boss or the last bonus wave is beaten and OnLevelLose when the
// player character dies.
//
// A level ends once: a death while the win is pending cancels the win, a death after the win is ignored, and
// the boss's death goes straight to the win. Whenever the level ends or is destroyed during the boss
// introduction, the time scale, the boss camera and the banner are restored. Destroying the level removes the
// handlers it added to the screens and credits the coins still in the air.
//
// There is one level at a time; the gameplay state builds it, lends it the squad, projectile manager, hit
// effects and coin drop, and destroys it when it builds the next one. The first level makes the car.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/world/CameraBrain.h"
#include "game/characters/ICombatLevel.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/GameConfig.h"
#include "game/configs/LevelWave.h"
#include "game/level/LevelProceduralBackground.h"

namespace Vexmoor {

class BossEnemy;
class Car;
class CharacterSquad;
class CurrencyService;
class DamageParticleVFX;
class Enemy;
class LevelNamePanel;
class LevelProgressBar;
class MainGameplayPanel;
class MainUI;
class PlayerQuests;
class ProjectileManager;
class ITutorialNarrator;
class SaveService;
class SoftCurrencyDrop;
class VibrationService;

class Level : public engine::Component, public ICombatLevel {
public:
    static constexpr int StartDelayFrames = 2;
    static constexpr float WinDelaySeconds = 1.5f;
    static constexpr float BossIntroTimeScale = 0.1f;
    static constexpr float BossAnnounceSeconds = 2.0f;  // real time
    static constexpr float BossOutroSeconds = 0.5f;     // real time
    static constexpr int BossIntroCameraPriority = 1000;
    static constexpr int BossCameraRestPriority = -1;
    static constexpr int BossCoinCount = 5;
    static constexpr int EnemyCoinCount = 2;
    static constexpr float DebugEnemyKillDamage = 100000000.0f;
    static constexpr float DebugPlayerKillDamage = 99999.0f;

    // ---- set in the level template ----
    engine::Event<> OnLevelLose;
    engine::Event<> OnLevelStart;  // no flow raises it
    engine::Event<> OnLevelWin;
    bool IsWavesLooping = false;
    std::string LevelName;
    int LevelNumber = 0;
    int LevelLoopNumber = -1;
    int BonusLevelReward = 0;
    float EnemyHealth = 0.0f;
    float BossHealth = 0.0f;
    float EnemyDamage = 5.0f;
    float BossDamage = 5.0f;
    int EnemiesPerWave = 0;
    Vexmoor::LevelType LevelType = LevelType::defaultLevel;

    // Wires a freshly made level: services, squad and car, road, start gate, the player's events, the
    // screens.
    void InitLevel(std::shared_ptr<const GameConfig> config,
                   std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui, CharacterSquad& squad,
                   ProjectileManager& projectileManager, DamageParticleVFX& damageParticle,
                   SoftCurrencyDrop& softCurrencyDrop);
    // The per-frame step (nothing once the level has ended): road, car, camera, projectiles, coins, squad,
    // enemies.
    void UpdateLevel();

    // Starts the first wave and reports the level start (once; later calls do nothing).
    void StartLevel();
    // Makes `wave` current and spawns it; false (nothing happens) once the level has ended or the boss is
    // beaten.
    bool StartWave(const LevelWave& wave);
    void SpawnEnemies(const LevelWave& wave);
    void OnWaveEnd();
    // No enemy of the current wave has health left.
    bool IsWaveEnd() const;
    void OnEnemyDied(Enemy& enemy);
    void UpdateEnemies();
    void OnPlayerDied();
    // Starts the boss wave: at the end of the last wave (false) or from the wave bar's boss button (true,
    // which first removes the enemies of the running wave).
    void SwitchToBossWave(bool isFromButton);
    // The continue after a death: the waves start again from wave 0 (repeating until the boss is called when
    // the death came in the boss wave). Nothing once the level is won.
    void SwitchToEnemyWave();
    void DEBUG_KillAllEnemies();
    void DEBUG_KillPlayer();

    // The coins and the number of coins an enemy of the current wave pays when it dies.
    static int KillReward(float softCurrencyMultiplier, int levelNumber, bool bossWave);
    // Base health (or damage) scaled for a loop: times (loop number x 1.1) from loop 1 on.
    static float LoopScaled(float base, int levelLoopNumber);
    // Whether the boss wave of the saved level "CurrentLevelID" `levelID` is introduced in slow motion.
    static bool HasBossIntro(int levelID);
    // The name the banner and the wave bar show: LevelName, or "NORMAL " and the loop number from loop 1 on.
    std::string DisplayName() const;

    // ---- ICombatLevel ----
    const std::vector<engine::Handle<Enemy>>& CurrentEnemies() const override { return _currentEnemies; }
    engine::Transform& LevelTransform() override { return transform(); }

    bool IsStarted() const noexcept { return _isLevelStarted; }
    bool IsEnded() const noexcept { return _isLevelEnded; }
    bool IsBossDefeated() const noexcept { return _isBossDefeated; }
    bool IsWon() const noexcept { return _isLevelWon; }
    bool IsWinPending() const noexcept { return _winDelay.IsRunning(); }
    // Calls off a win still in its delay: a level being replaced must not end any more (its win would build
    // the next level over the one already chosen).
    void CancelPendingWin();
    bool IsBossIntroRunning() const noexcept { return _bossIntroRunning; }
    int CurrentWaveNumber() const noexcept { return _currentWaveNumber; }
    const std::optional<LevelWave>& CurrentWave() const noexcept { return _currentWave; }
    bool IsBossWaveCurrent() const noexcept { return _currentWave && _currentWave->Type == WaveType::boss; }
    const std::vector<LevelWave>& Waves() const noexcept { return _waves; }
    const LevelWave& BossWave() const noexcept { return _bossWave; }
    LevelProceduralBackground* Background() const noexcept { return _levelProceduralBackground.get(); }

    // ---- template wiring ----
    void SetWaves(std::vector<LevelWave> waves, LevelWave bossWave) {
        _waves = std::move(waves);
        _bossWave = std::move(bossWave);
    }
    void SetLevelChunkPrefabs(std::vector<engine::Template> chunks) {
        _levelChunkPrefabs = std::move(chunks);
    }
    void SetChunkContainer(engine::Handle<engine::Transform> container) noexcept {
        _chunkContainer = container;
    }

protected:
    void OnDestroy() override;

private:
    engine::Routine StartDelay();
    engine::Routine ShowBoss();
    engine::Routine LevelWinDelay();
    void StartWinDelay();
    // Ends a running boss introduction at once: time scale 1, boss camera down, banner off.
    void EndBossIntro();
    void OnBossDied(Enemy& boss);
    void OnQuestShown();
    void DestroyCurrentEnemies();
    void SwitchBossBanner(bool value);
    int WaveCount() const noexcept { return static_cast<int>(_waves.size()); }
    const LevelWave& WaveAt(int index) const;

    std::vector<LevelWave> _waves;
    LevelWave _bossWave;
    std::vector<engine::Template> _levelChunkPrefabs;
    engine::Handle<engine::Transform> _chunkContainer;

    engine::Handle<ProjectileManager> _projectileManager;
    engine::Handle<DamageParticleVFX> _damageParticleVFX;
    engine::Handle<CharacterSquad> _characterSquad;
    engine::Handle<Car> _car;
    std::unique_ptr<LevelProceduralBackground> _levelProceduralBackground;
    std::shared_ptr<const GameConfig> _gameConfig;
    std::shared_ptr<const AssetProvider> _assetProvider;
    bool _isLevelStarted = false;
    bool _isLevelEnded = false;
    bool _isBossDefeated = false;
    bool _isLevelWon = false;
    engine::Handle<engine::CameraBrain> _cameraBrain;
    CurrencyService* _currencyService = nullptr;  // registered services live for the whole process
    VibrationService* _vibrationService = nullptr;
    SaveService* _saveService = nullptr;
    engine::Handle<LevelProgressBar> _levelProgressBar;
    engine::Handle<PlayerQuests> _playerQuests;
    engine::Handle<MainUI> _mainUI;
    engine::Handle<MainGameplayPanel> _mainGameplayPanel;
    std::vector<engine::Handle<Enemy>> _currentEnemies;
    int _currentWaveNumber = 0;
    std::optional<LevelWave> _currentWave;
    engine::Handle<LevelNamePanel> _levelNamePanel;
    engine::Handle<SoftCurrencyDrop> _softCurrencyDrop;

    engine::RoutineHandle _winDelay;
    engine::RoutineHandle _bossIntro;
    bool _bossIntroRunning = false;
    bool _bossBannerShown = false;
    engine::Handle<BossEnemy> _introBoss;

    // Handlers this level added to objects that outlive it.
    engine::EventToken _questToken;
    engine::EventToken _narratorStartToken;
    engine::EventToken _narratorOnceToken;
    engine::Handle<ITutorialNarrator> _narrator;
    engine::EventToken _playerDiedToken;
    engine::EventToken _playerDamagedToken;
};

}  // namespace Vexmoor
